// The one text measurement service: every label fit and every drawn line is measured here.
//
// A family name resolves through fontconfig (family, bold or regular weight, italic or roman
// slant) to an installed font file ("Times New Roman" to Liberation Serif, "Arial" to Liberation
// Sans, "Verdana" to DejaVu Sans, any other name to whatever fontconfig picks), and sizes are
// taken from that file with FreeType at the font's point size and 96 pixels per inch. The demo
// and the headless publisher measure alike, so a form publishes the same page in both.
//
// A family whose file cannot be found or opened is measured in the default family "DejaVu Sans";
// when that fails too, an Exception names the family and the cause. The size is taken by its
// magnitude, at least 1 and at most 16384 points. Every font question is answered once and kept
// for the run: the face a family resolves to in a style and size, whether a family has a
// metric-compatible face, a face's line metrics and its glyphs. So the fontconfig and FreeType
// work of a form grows with the distinct fonts it names, never with its controls (one lock guards
// the caches, so the measurements may be called from any thread).
//
// Web pages size their fonts in CSS pixels, not points: a TPixelFont measures text as a browser
// sets it, with the browser's own line height, in the same faces.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Graphics.h"

// A font at a size in CSS pixels (96 to the inch), as a web page gives it.
struct TPixelFont {
  std::string Family;
  bool Bold = false;
  bool Italic = false;
  int Pixels = 16;  // taken as at least 1 and at most the point limit's pixels
};

// Width of one line of UTF-8 text in pixels: the sum of the unhinted glyph advances with the
// font's kerning pairs, rounded up, so a control fitted to the text also holds it when a browser
// draws it with a metric-compatible font. Empty text is 0 wide. An ill-formed UTF-8 sequence
// counts as U+FFFD; control and zero-width format characters take no room; a character the face
// lacks is measured in the font fontconfig names for it (else as the face's missing-glyph box).
int TextWidth(const TFont& Font, std::string_view Text);

// Height of one line: the font's ascender plus descender, each rounded to whole pixels (up,
// as the face's size metrics give them). Verdana at 7 points is 12, Times New Roman at 12 is 19.
int TextLineHeight(const TFont& Font);

// The font file the family resolves to (after the fallback above), for painters that must draw
// with the same face.
std::string ResolveFontFile(const TFont& Font);

// The same measurements for a font sized in pixels.
int TextWidth(const TPixelFont& Font, std::string_view Text);
// A browser's normal line height for the font: the face's ascent, descent and line gap (from the
// OS/2 table when the face asks for its typographic metrics, else from the horizontal header),
// unhinted at the size and each rounded to whole pixels. Liberation Serif at 16 px is 18.
int NormalLineHeight(const TPixelFont& Font);
// The other way browsers set a normal line: the same ascent and descent, or the OS/2 table's
// Windows ascent and descent where they are larger, each rounded up to whole pixels, and no line
// gap (Firefox's). DejaVu Sans at 10 px is 13, Liberation Serif at
// 16 px is 19.
int RoundedUpLineHeight(const TPixelFont& Font);
// The family of the face that measures Font: "DejaVu Serif" for "serif" on a machine whose
// fontconfig prefers it.
std::string MeasuredFamily(const TPixelFont& Font);

// Whether fontconfig finds Family itself or a face it names as metric-compatible with it (an
// alias of binding "same": Liberation Sans for Arial, Liberation Serif for Times New Roman). A
// browser draws a family only then, and any other in its default font; TextWidth and the others
// measure any family in whatever face fontconfig picks.
bool HasMetricCompatibleFace(const std::string& Family);

// How many times fontconfig has been asked to match a font in this process. Each distinct
// question is asked once, so a caller can see that its work does not ask again per control.
uint64_t FontconfigQueryCount();
