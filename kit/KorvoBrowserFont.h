// The font a browser draws a kit control's HTML text in.
//
// The window shows a control's text in its display font, made from the stored settings of its
// HTML font (TKorvoHtmlFont::ApplyToFont: HTML sizes as points). A browser follows what the page
// says, in pixels, and what it has installed: a face the page names is drawn only when that
// family, or a face metric-compatible with it, is installed; otherwise the browser's default
// family draws it. The design checks measure text in both, since either may be what a visitor
// sees.
//
// The browser engines agree on the sizes and on which faces they take, and differ in their
// default and generic families and in how they round a line:
//   Chromium  default Times New Roman (Liberation Serif), sans-serif Arial (Liberation Sans);
//             a line is the ascent, descent and line gap, each rounded to whole pixels
//   Firefox   default, serif and sans-serif as fontconfig prefers them (DejaVu Serif and
//             DejaVu Sans); a line is the ascent and descent (at least the Windows ones of the
//             OS/2 table), each rounded up, without the gap
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Classes.h"
#include "platform/TextMeasure.h"

class TKorvoHtmlFont;

enum TBrowserEngine : uint8_t { beChromium, beFirefox };
using TBrowserEngines = TSet<TBrowserEngine>;
inline constexpr TBrowserEngines AllBrowserEngines{beChromium, beFirefox};

// "Chromium", "Firefox".
const char* BrowserEngineName(TBrowserEngine Engine);

// The family Chromium draws text in when the page names none it has (its standard font,
// Liberation Serif through fontconfig on a machine without Times New Roman itself).
inline constexpr const char* BrowserDefaultFamily = "Times New Roman";

struct TBrowserTextFont {
  TPixelFont Font;
  // The face the page names when the browser has nothing of it and draws Font instead; empty
  // when it draws the face the page names, or the page names none.
  std::string Missing;
};

// The font of the text inside the font tag of HtmlFont in Engine: the first family of the face
// list ("Verdana, Arial, sans-serif") that is installed, else the engine's default family; the
// size attribute read as a browser reads it, else 16 px; bold and italic from the styles. An
// element left to the browser (Default) or written as a placeholder (Dynamics) has no attribute
// in the page, so the browser's own setting holds.
TBrowserTextFont BrowserFont(const TKorvoHtmlFont& HtmlFont, TBrowserEngine Engine = beChromium);

// The height of a line of Font with the normal line height of Engine.
int BrowserLineHeight(const TPixelFont& Font, TBrowserEngine Engine);

// The pixels of a font tag's size attribute as a browser reads it: blanks skipped, then a sign
// and the digits that follow (anything after them ignored), a signed size counted from 3, the
// result kept in 1 ... 7, sizes 1 to 7 being 10, 13, 16, 18, 24, 32 and 48 px. Nothing when the
// value has no digits, which the browser ignores.
std::optional<int> HtmlFontSizePixels(std::string_view Value);
