// The fonts a page carries, for a generator whose CarryFonts is on.
//
// The kit measures a control's text (a label fitting its caption, the design checks) in the
// display font: the face fontconfig resolves for the HTML font's name, at the point size of its
// HTML size. A browser draws the face it has under that name, or another, at its own pixels for
// the HTML size. A page that carries its fonts closes both gaps in its style element:
//   - an @font-face rule for each family the page names (the first of each face list, which a
//     browser tries first) and for the kit's default face (the body's family when a control
//     names none), in each style, pointing at the very file the kit measured with, copied into
//     the folder beside the page (PAGE_files/fonts/);
//   - a rule for each HTML size the page writes whose display size is not what a browser draws
//     (1, 2 and 4 are 7, 10 and 14 pt in the display font, 10, 13 and 18 px in a browser), so
//     that the text is drawn at the size it was measured at. The display sizes stay as they are:
//     every form designed so far keeps the sizes it was fitted to;
//   - a line height for each font tag the page writes, and for the cells' own text, as the window
//     measures the line: engines round a face's ascent and descent their own way, and Chromium
//     adds the face's line gap.
// Readers that do not load fonts or style rules (many mail clients) fall back to the faces and
// sizes the page names, as a page without them does.
//
//  1. TCarriedFonts     the style rules and the font files of one page
//  2. Gathering         from the kit controls below a container
//  3. Files             the folder beside the page, and copying the files into it
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TWinControl;

// --- 1. TCarriedFonts -------------------------------------------------------------------------

struct TCarriedFontFile {
  std::string Source;  // the installed font file the kit measures with
  std::string Name;    // its name in the page's fonts folder, unique there
};

struct TCarriedFonts {
  // The lines of CSS for the page's style element, each indented by a tab.
  std::vector<std::string> StyleRules;
  std::vector<TCarriedFontFile> Files;
};

// --- 2. Gathering -----------------------------------------------------------------------------

// What a page of the kit controls below Container carries when it is written to PageFileName
// (which only names the folder the rules point into).
TCarriedFonts GatherCarriedFonts(const TWinControl& Container, std::string_view PageFileName);

// --- 3. Files ---------------------------------------------------------------------------------

// The folder beside the page that holds its fonts: "out/page_files/fonts" for "out/page.html".
std::string CarriedFontsFolder(std::string_view PageFileName);
// The same folder as the page's rules name it: relative to the page, each part URL-encoded.
std::string CarriedFontsUrl(std::string_view PageFileName);

// Copies every file of Fonts into CarriedFontsFolder(PageFileName), creating the folder. Each
// file is written whole or not at all (a temporary file renamed into place). Raises
// EFCreateError naming the file and the cause.
void CopyCarriedFonts(const TCarriedFonts& Fonts, std::string_view PageFileName);
