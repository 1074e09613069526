#include "kit/KorvoCarriedFonts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "kit/KorvoBrowserFont.h"
#include "kit/KorvoCtrls.h"
#include "kit/KorvoFont.h"
#include "kit/KorvoGenerator.h"
#include "platform/FileReplace.h"
#include "platform/SysUtils.h"
#include "platform/TextMeasure.h"

namespace {

// --- CSS text ---

// A CSS string in double quotes. Quotes, backslashes and control characters are escaped, and so
// are "<", ">" and "&": the text sits inside a style element, which "</style" would end.
std::string CssString(std::string_view Text) {
  std::string Quoted = "\"";
  for (const char C : Text) {
    const auto Byte = static_cast<unsigned char>(C);
    if (Byte < 0x20 || Byte == 0x7F || C == '"' || C == '\\' || C == '<' || C == '>' || C == '&') {
      char Escape[8];
      std::snprintf(Escape, sizeof Escape, "\\%X ", Byte);
      Quoted += Escape;
    } else {
      Quoted += C;
    }
  }
  return Quoted + "\"";
}

// A path part for a URL: everything but the unreserved characters percent-encoded.
std::string UrlPart(std::string_view Text) {
  std::string Encoded;
  for (const char C : Text) {
    const auto Byte = static_cast<unsigned char>(C);
    if (std::isalnum(Byte) || C == '-' || C == '.' || C == '_' || C == '~') {
      Encoded += C;
    } else {
      char Escape[4];
      std::snprintf(Escape, sizeof Escape, "%%%02X", Byte);
      Encoded += Escape;
    }
  }
  return Encoded;
}

// Line / Pixels as a CSS number: "1.1875" for 19 / 16, without trailing zeros.
std::string FactorText(int Line, int Pixels) {
  char Text[32];
  std::snprintf(Text, sizeof Text, "%.6f", static_cast<double>(Line) / Pixels);
  std::string Factor = Text;
  while (Factor.back() == '0') Factor.pop_back();
  if (Factor.back() == '.') Factor.pop_back();
  return Factor;
}

// --- Faces ---

// The name a page file goes by without its folder and extension: "page" for "out/page.html".
std::string PageStem(std::string_view PageFileName) {
  const std::string Stem = ExtractFileName(ChangeFileExt(PageFileName, ""));
  return Stem.empty() ? "page" : Stem;
}

// CSS's generic families: a page cannot define a face under these names.
bool IsGenericFamily(std::string_view Family) {
  for (const char* Generic :
       {"serif", "sans-serif", "monospace", "cursive", "fantasy", "system-ui"})
    if (SameText(Family, Generic)) return true;
  return false;
}

// The first family of a face list ("Verdana, Arial, sans-serif"), blanks and quotes taken off:
// the one a browser looks for first.
std::string FirstFamily(std::string_view FaceList) {
  std::string_view First = FaceList.substr(0, FaceList.find(','));
  const auto Blank = [](char C) { return C == ' ' || C == '\t' || C == '"' || C == '\''; };
  while (!First.empty() && Blank(First.front())) First.remove_prefix(1);
  while (!First.empty() && Blank(First.back())) First.remove_suffix(1);
  return std::string(First);
}

bool Written(const TKorvoHtmlFont& Font, TKorvoFontElement Element) {
  return !Font.Default().Contains(Element) && !Font.Dynamics().Contains(Element);
}

// The four styles a page may set a family's text in: a caption's own <b> and <i> included.
const std::array<TFontStyles, 4>& FaceStyles() {
  static const std::array<TFontStyles, 4> Styles{
      TFontStyles{}, TFontStyles{fsBold}, TFontStyles{fsItalic}, TFontStyles{fsBold, fsItalic}};
  return Styles;
}

class TGathering {
 public:
  explicit TGathering(std::string_view PageFileName) : FUrl(CarriedFontsUrl(PageFileName)) {}

  void AddControlFont(const TKorvoHtmlFont& Font) {
    if (Written(Font, feName)) {
      const std::string Family = FirstFamily(Font.FontName());
      // A generic name stays the reader's: the page cannot give it a face.
      if (!Family.empty() && !IsGenericFamily(Family)) AddFamily(Family, Font.FontName());
    }
    if (Written(Font, feSize)) AddSize(Font);
    AddLine(Font);
  }

  // The kit measures text whose font names no face in its default face; the page's body then
  // names that face too, so every reader draws it alike.
  void AddDefaultFamily() {
    AddFamily(TKorvoHtmlFont::DefaultFontName, TKorvoHtmlFont::DefaultFontName);
    FBodyFamily = TKorvoHtmlFont::DefaultFontName;
    TFont Default;
    TKorvoHtmlFont().ApplyToFont(Default);
    FCellLine = TextLineHeight(Default);
    FCellPixels = Default.Size() * 4 / 3;
  }

  TCarriedFonts Finish() && {
    TCarriedFonts Result;
    for (const auto& [Key, File] : FFaces)
      Result.StyleRules.push_back("\t@font-face { font-family: " + CssString(Key.Family) +
                                  "; src: url(" + CssString(FUrl + UrlPart(File)) +
                                  "); font-weight: " + (Key.Bold ? "bold" : "normal") +
                                  "; font-style: " + (Key.Italic ? "italic" : "normal") + " }");
    if (!FBodyFamily.empty())
      Result.StyleRules.push_back("\tbody { font-family: " + CssString(FBodyFamily) + " }");
    // A table resets the line height in the mode these pages are drawn in, so the cells get
    // theirs; text in no font tag is the cell's. As a factor of the font's size, so that free
    // HTML setting a larger font of its own (a heading) gets a line that holds it.
    if (FCellLine > 0)
      Result.StyleRules.push_back("\ttd { line-height: " + FactorText(FCellLine, FCellPixels) +
                                  " }");
    for (const auto& [Selector, Line] : FLines)
      Result.StyleRules.push_back("\t" + Selector + " { line-height: " + std::to_string(Line) +
                                  "px }");
    for (const auto& [Value, Points] : FSizes)
      Result.StyleRules.push_back("\tfont[size=" + CssString(Value) +
                                  "] { font-size: " + std::to_string(Points) + "pt }");
    for (const auto& [Source, Name] : FFiles) Result.Files.push_back({Source, Name});
    return Result;
  }

 private:
  struct TFaceKey {
    std::string Family;
    bool Bold = false;
    bool Italic = false;
    auto operator<=>(const TFaceKey&) const = default;
  };

  // Each style of Family, from the file the kit measures FaceList in.
  void AddFamily(const std::string& Family, const std::string& FaceList) {
    for (const TFontStyles Style : FaceStyles()) {
      TFaceKey Key{Family, Style.Contains(fsBold), Style.Contains(fsItalic)};
      if (FFaces.contains(Key)) continue;
      TFont Measured;
      Measured.SetName(FaceList);
      Measured.SetStyle(Style);
      FFaces.emplace(std::move(Key), FileName(ResolveFontFile(Measured)));
    }
  }

  // A size the display font sets at other pixels than a browser: drawn at the display's points.
  void AddSize(const TKorvoHtmlFont& Font) {
    const std::optional<int> Pixels = HtmlFontSizePixels(Font.FontSize());
    if (!Pixels) return;  // a size a browser ignores is its base size, as in the display font
    TFont Display;
    Font.ApplyToFont(Display);
    // Points are 4/3 pixels: compared in whole numbers.
    if (Display.Size() * 4 != *Pixels * 3) FSizes.emplace(Font.FontSize(), Display.Size());
  }

  // The lines of the text in Font's tag as the window sets them: each engine rounds a face's
  // ascent and descent its own way, and one adds the face's line gap, so the page says how high
  // a line is. One rule per tag as it is written, by its face and size attributes; a style that
  // sets a taller line than another of the same tag wins, so that neither is cut.
  void AddLine(const TKorvoHtmlFont& Font) {
    if (Font.Dynamics().Contains(feName) || Font.Dynamics().Contains(feSize)) return;
    const bool Face = Written(Font, feName) && !Font.FontName().empty();
    const bool Size = Written(Font, feSize) && !Font.FontSize().empty();
    if (!Face && !Size) return;  // no such attribute: the text is the cell's
    std::string Selector = "font";
    Selector += Face ? "[face=" + CssString(Font.FontName()) + "]" : ":not([face])";
    Selector += Size ? "[size=" + CssString(Font.FontSize()) + "]" : ":not([size])";
    TFont Display;
    Font.ApplyToFont(Display);
    int& Line = FLines[Selector];
    Line = std::max(Line, TextLineHeight(Display));
  }

  // The name Source goes by in the fonts folder: its own, or numbered when another file of the
  // same name is carried already.
  std::string FileName(const std::string& Source) {
    if (const auto Found = FFiles.find(Source); Found != FFiles.end()) return Found->second;
    std::string Name = ExtractFileName(Source);
    for (int Number = 2; FNames.contains(Name); ++Number)
      Name = std::to_string(Number) + "-" + ExtractFileName(Source);
    FNames.insert(Name);
    FFiles.emplace(Source, Name);
    return Name;
  }

  std::string FUrl;
  std::map<TFaceKey, std::string> FFaces;  // face to its name in the fonts folder
  std::map<std::string, int> FSizes;       // size attribute to display points
  std::map<std::string, std::string> FFiles;
  std::set<std::string> FNames;
  std::string FBodyFamily;
  int FCellLine = 0;
  int FCellPixels = 16;
  std::map<std::string, int> FLines;  // font tag selector to its line height in pixels
};

}  // namespace

// --- Gathering --------------------------------------------------------------------------------

TCarriedFonts GatherCarriedFonts(const TWinControl& Container, std::string_view PageFileName) {
  TGathering Gathering(PageFileName);
  Gathering.AddDefaultFamily();
  for (const TControl* Control : GetAllControls(Container))
    if (const auto* Kit = dynamic_cast<const TKorvoCustomControl*>(Control);
        Kit != nullptr && Kit->HtmlFont() != nullptr)
      Gathering.AddControlFont(*Kit->HtmlFont());
  return std::move(Gathering).Finish();
}

// --- Files ------------------------------------------------------------------------------------

std::string CarriedFontsFolder(std::string_view PageFileName) {
  return ExtractFilePath(PageFileName) + PageStem(PageFileName) + "_files/fonts";
}

std::string CarriedFontsUrl(std::string_view PageFileName) {
  return UrlPart(PageStem(PageFileName) + "_files") + "/fonts/";
}

void CopyCarriedFonts(const TCarriedFonts& Fonts, std::string_view PageFileName) {
  if (Fonts.Files.empty()) return;
  const std::filesystem::path Folder = CarriedFontsFolder(PageFileName);
  std::error_code Error;
  std::filesystem::create_directories(Folder, Error);
  if (Error)
    throw EFCreateError(Folder.string() +
                        ": cannot create the page's fonts folder: " + Error.message());
  for (const TCarriedFontFile& File : Fonts.Files) {
    const std::filesystem::path Target = Folder / File.Name;
    TReplacementFile Replacement(Target);
    if (!Replacement.Created())
      throw EFCreateError(Target.string() + ": cannot create the font file: " +
                          std::generic_category().message(Replacement.Cause()));
    std::filesystem::copy_file(File.Source, Replacement.Path(),
                               std::filesystem::copy_options::overwrite_existing, Error);
    if (!Error) Replacement.Commit(Error);
    if (Error)
      throw EFCreateError(Target.string() + ": cannot copy the font " + File.Source + ": " +
                          Error.message());
  }
}
