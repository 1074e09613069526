// The font a browser draws a kit control's text in: the face when it is installed (itself or a
// metric-compatible one), else the default; HTML sizes in pixels.
//
// The families hold for the fonts the machines install: fonts-liberation2 (metric compatible with
// Times New Roman, Arial and Courier New), fonts-dejavu-core, and no Verdana, Georgia or Tahoma.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "kit/KorvoBrowserFont.h"
#include "kit/KorvoFont.h"

namespace {

TEST(HtmlFontSize, ReadsAsABrowserReadsIt) {
  const struct {
    const char* Value;
    std::optional<int> Pixels;
  } Cases[] = {
      {"1", 10},
      {"2", 13},
      {"3", 16},
      {"4", 18},
      {"5", 24},
      {"6", 32},
      {"7", 48},
      {"-2", 10},
      {"-1", 13},
      {"+1", 18},
      {"+4", 48},
      {"0", 10},
      {"9", 48},
      {"-5", 10},
      {" +2", 24},
      {"2px", 13},
      {"+99999999999", 48},
      {"None", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(HtmlFontSizePixels(Case.Value), Case.Pixels) << Case.Value;
}

struct TBrowserFontCase {
  const char* Name;
  std::function<void(TKorvoHtmlFont&)> Setup;
  const char* Family;
  int Pixels;
  const char* Missing;
  bool Bold = false;
};
void PrintTo(const TBrowserFontCase& Case, std::ostream* Out) { *Out << Case.Name; }

class BrowserTextFont : public testing::TestWithParam<TBrowserFontCase> {};

TEST_P(BrowserTextFont, IsWhatTheBrowserHasOfWhatThePageSays) {
  TKorvoHtmlFont HtmlFont;
  GetParam().Setup(HtmlFont);
  const TBrowserTextFont Font = BrowserFont(HtmlFont);
  EXPECT_EQ(Font.Font.Family, GetParam().Family);
  EXPECT_EQ(Font.Font.Pixels, GetParam().Pixels);
  EXPECT_EQ(Font.Missing, GetParam().Missing);
  EXPECT_EQ(Font.Font.Bold, GetParam().Bold);
  EXPECT_FALSE(Font.Font.Italic);
}

void Face(TKorvoHtmlFont& F, const char* Name, const char* Size) {
  F.SetFontName(Name);
  F.SetFontSize(Size);
}

// Firefox takes the same faces; where the page names none it has, or a generic family, it draws
// fontconfig's choice for the generic name (DejaVu Serif for "serif" on these machines).
TEST(BrowserTextFontInFirefox, IsFontconfigsChoiceWhereChromiumHasItsOwn) {
  const struct {
    const char* Face;
    const char* Family;  // as Firefox asks for it
    const char* Measured;
    const char* Missing;
  } Cases[] = {
      {"", "serif", "DejaVu Serif", ""},
      {"Arial", "Arial", "Liberation Sans", ""},
      {"Verdana", "serif", "DejaVu Serif", "Verdana"},
      {"Tahoma, sans-serif", "sans-serif", "DejaVu Sans", ""},
      {"Verdana, 'Courier New'", "Courier New", "Liberation Mono", ""},
  };
  for (const auto& Case : Cases) {
    TKorvoHtmlFont HtmlFont;
    Face(HtmlFont, Case.Face, "-2");
    HtmlFont.SetDefault({feColor});
    const TBrowserTextFont Font = BrowserFont(HtmlFont, beFirefox);
    EXPECT_EQ(Font.Font.Family, Case.Family) << Case.Face;
    EXPECT_EQ(MeasuredFamily(Font.Font), Case.Measured) << Case.Face;
    EXPECT_EQ(Font.Missing, Case.Missing) << Case.Face;
    EXPECT_EQ(Font.Font.Pixels, 10) << Case.Face;
  }
}

// The normal line as each engine rounds it, measured in both browsers: Chromium rounds the
// ascent, the descent and the line gap; Firefox rounds the ascent and descent up and leaves out
// the gap.
TEST(BrowserLineHeight, IsRoundedAsEachEngineRoundsIt) {
  const struct {
    const char* Family;
    int Pixels;
    int Chromium;
    int Firefox;
  } Cases[] = {
      {"DejaVu Sans", 10, 11, 13},      {"DejaVu Sans", 18, 21, 22},
      {"DejaVu Serif", 32, 38, 38},     {"Liberation Serif", 10, 11, 12},
      {"Liberation Serif", 13, 16, 15}, {"Liberation Serif", 48, 55, 54},
      {"Liberation Sans", 32, 37, 36},  {"Liberation Mono", 18, 20, 21},
  };
  for (const auto& Case : Cases) {
    const TPixelFont Font{Case.Family, false, false, Case.Pixels};
    EXPECT_EQ(BrowserLineHeight(Font, beChromium), Case.Chromium) << Case.Family << Case.Pixels;
    EXPECT_EQ(BrowserLineHeight(Font, beFirefox), Case.Firefox) << Case.Family << Case.Pixels;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrowserTextFont,
    testing::Values(
        // A new font writes no attribute: the browser's own font and size.
        TBrowserFontCase{"NothingWritten", [](TKorvoHtmlFont&) {}, "Times New Roman", 16, ""},
        TBrowserFontCase{"MetricCompatibleFace", [](TKorvoHtmlFont& F) { Face(F, "Arial", "-2"); },
                         "Arial", 10, ""},
        TBrowserFontCase{"MissingFace", [](TKorvoHtmlFont& F) { Face(F, "Verdana", "-2"); },
                         "Times New Roman", 10, "Verdana"},
        TBrowserFontCase{"FirstInstalledOfAList",
                         [](TKorvoHtmlFont& F) { Face(F, "Verdana, 'Courier New', Arial", "5"); },
                         "Courier New", 24, ""},
        TBrowserFontCase{"GenericName",
                         [](TKorvoHtmlFont& F) { Face(F, "Tahoma, sans-serif", "+1"); }, "Arial",
                         18, ""},
        TBrowserFontCase{"NoneOfAListInstalled",
                         [](TKorvoHtmlFont& F) { Face(F, "Verdana, Georgia", "None"); },
                         "Times New Roman", 16, "Verdana, Georgia"},
        // Elements left to the browser or made placeholders write no attribute.
        TBrowserFontCase{"LeftToTheBrowser",
                         [](TKorvoHtmlFont& F) {
                           Face(F, "Arial", "7");
                           F.SetDefault({feName, feSize});
                         },
                         "Times New Roman", 16, ""},
        TBrowserFontCase{"Placeholders",
                         [](TKorvoHtmlFont& F) {
                           Face(F, "Arial", "7");
                           F.SetDynamics({feName, feSize});
                         },
                         "Times New Roman", 16, ""},
        TBrowserFontCase{"Bold",
                         [](TKorvoHtmlFont& F) {
                           Face(F, "Arial", "");
                           F.SetFontStyle({fsBold, fsUnderline});
                         },
                         "Arial", 16, "", true}),
    [](const testing::TestParamInfo<TBrowserFontCase>& Info) {
      return std::string(Info.param.Name);
    });

}  // namespace
