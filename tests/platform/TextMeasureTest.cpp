// The text measurement service: family resolution, line heights, widths, UTF-8 and fallback.
//
// The expected numbers hold for the fonts the machines install: fonts-liberation2 (metric
// compatible with Times New Roman and Arial) and fonts-dejavu-core (fontconfig's choice for
// Verdana).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/TextMeasure.h"

namespace {

std::unique_ptr<TFont> MakeFont(const std::string& Name, int Size, TFontStyles Style = {}) {
  auto Font = std::make_unique<TFont>();
  Font->SetName(Name);
  Font->SetSize(Size);
  Font->SetStyle(Style);
  return Font;
}

int Width(const std::string& Name, int Size, std::string_view Text, TFontStyles Style = {}) {
  return TextWidth(*MakeFont(Name, Size, Style), Text);
}

std::string FileName(const std::string& Path) {
  return std::filesystem::path(Path).filename().string();
}

// --- Resolution -----------------------------------------------------------------------------

struct TResolveCase {
  std::string Family;
  TFontStyles Style;
  std::string File;  // the file name fontconfig resolves the family to
};

TEST(TextMeasureTest, FamiliesResolveToMetricCompatibleFonts) {
  const std::vector<TResolveCase> Cases = {
      {"Times New Roman", {}, "LiberationSerif-Regular.ttf"},
      {"Times New Roman", {fsBold}, "LiberationSerif-Bold.ttf"},
      {"Times New Roman", {fsItalic}, "LiberationSerif-Italic.ttf"},
      {"Times New Roman", {fsBold, fsItalic}, "LiberationSerif-BoldItalic.ttf"},
      {"Arial", {}, "LiberationSans-Regular.ttf"},
      {"Arial", {fsItalic}, "LiberationSans-Italic.ttf"},
      {"Verdana", {}, "DejaVuSans.ttf"},
      {"Verdana", {fsBold}, "DejaVuSans-Bold.ttf"},
      // Underline and strike-out do not choose another file.
      {"Verdana", {fsUnderline, fsStrikeOut}, "DejaVuSans.ttf"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Family + " style " + std::to_string(C.Style.Bits()));
    EXPECT_EQ(FileName(ResolveFontFile(*MakeFont(C.Family, 10, C.Style))), C.File);
  }
}

TEST(TextMeasureTest, ResolutionIsDeterministicAndNamesAnExistingFile) {
  for (const std::string Family : {"MS Sans Serif", "Tahoma", "Courier New", "Verdana", ""}) {
    SCOPED_TRACE(Family);
    const std::string First = ResolveFontFile(*MakeFont(Family, 8));
    EXPECT_TRUE(std::filesystem::is_regular_file(First)) << First;
    EXPECT_EQ(ResolveFontFile(*MakeFont(Family, 8)), First);
    EXPECT_EQ(ResolveFontFile(*MakeFont(Family, 30)), First);  // the size does not choose
  }
}

TEST(TextMeasureTest, UnknownFamilyFallsBack) {
  const auto Unknown = MakeFont("No Such Family Korvo", 10);
  const std::string File = ResolveFontFile(*Unknown);
  EXPECT_TRUE(std::filesystem::is_regular_file(File)) << File;
  EXPECT_GT(TextLineHeight(*Unknown), 0);
  EXPECT_GT(TextWidth(*Unknown, "Korvo"), 0);
  // fontconfig's default sans-serif family is the built-in default here.
  EXPECT_EQ(File, ResolveFontFile(*MakeFont("DejaVu Sans", 10)));
  EXPECT_EQ(TextWidth(*Unknown, "Korvo"), Width("DejaVu Sans", 10, "Korvo"));
}

// --- Line height ----------------------------------------------------------------------------

struct THeightCase {
  std::string Family;
  int Size;
  TFontStyles Style;
  int Height;
};

TEST(TextMeasureTest, LineHeightIsAscenderPlusDescenderInWholePixels) {
  const std::vector<THeightCase> Cases = {
      {"Verdana", 7, {}, 12},           // DejaVu Sans: 8.66 up to 9, 2.20 up to 3
      {"Times New Roman", 12, {}, 19},  // Liberation Serif: 14.26 up to 15, 3.46 up to 4
      {"Times New Roman", 12, {fsBold}, 19},
      {"Arial", 8, {}, 13},  // Liberation Sans: 9.66 up to 10, 2.26 up to 3
      {"Arial", 10, {}, 16},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Family + " " + std::to_string(C.Size));
    EXPECT_EQ(TextLineHeight(*MakeFont(C.Family, C.Size, C.Style)), C.Height);
  }
}

TEST(TextMeasureTest, LineHeightGrowsWithTheSize) {
  int Last = 0;
  for (int Size = 1; Size <= 72; ++Size) {
    const int Height = TextLineHeight(*MakeFont("Verdana", Size));
    EXPECT_GE(Height, Last) << Size;
    Last = Height;
  }
}

// Chromium's line heights for these faces and sizes (the height of a table cell holding one line
// of text in a page without a doctype).
TEST(TextMeasureTest, NormalLineHeightIsTheBrowsers) {
  const struct {
    std::string Family;
    int Pixels;
    int Height;
  } Cases[] = {
      {"Times New Roman", 10, 11}, {"Times New Roman", 13, 16}, {"Times New Roman", 16, 18},
      {"Times New Roman", 24, 27}, {"Times New Roman", 48, 55}, {"Arial", 13, 15},
      {"Arial", 24, 28},           {"Courier New", 16, 18},     {"DejaVu Sans", 16, 19},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Family + " " + std::to_string(C.Pixels) + " px");
    EXPECT_EQ(NormalLineHeight(TPixelFont{C.Family, false, false, C.Pixels}), C.Height);
  }
}

// Firefox's lines: the ascent and descent rounded up, at least the OS/2 table's Windows ones.
// Nimbus Sans (fontconfig's Helvetica) sets those a third past its header's: 23 px at 16 px,
// not 17.
TEST(TextMeasureTest, RoundedUpLineHeightIsFirefoxs) {
  const struct {
    std::string Family;
    int Pixels;
    int Height;
  } Cases[] = {{"DejaVu Sans", 10, 13},
               {"Liberation Serif", 16, 19},
               {"Nimbus Sans", 13, 18},
               {"Nimbus Sans", 16, 23},
               {"Nimbus Sans", 48, 67}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Family + " " + std::to_string(C.Pixels) + " px");
    EXPECT_EQ(RoundedUpLineHeight(TPixelFont{C.Family, false, false, C.Pixels}), C.Height);
  }
}

TEST(TextMeasureTest, PixelFontsMeasureLikePointFonts) {
  // Chromium: 199.67 px at 16 px, 124.80 at 10 px.
  const std::string Text = "Hamburgefonstiv Quick brown";
  EXPECT_EQ(TextWidth(TPixelFont{"Times New Roman", false, false, 16}, Text), 200);
  EXPECT_EQ(TextWidth(TPixelFont{"Times New Roman", false, false, 10}, Text), 125);
  EXPECT_EQ(TextWidth(TPixelFont{"Times New Roman", false, false, 16}, Text),
            Width("Times New Roman", 12, Text));
  EXPECT_EQ(TextWidth(TPixelFont{"Arial", true, false, 24}, "Korvo"),
            Width("Arial", 18, "Korvo", {fsBold}));
  EXPECT_EQ(TextWidth(TPixelFont{"Arial", false, false, 24}, ""), 0);
  // Sizes out of range are kept in it, as for points.
  EXPECT_GT(TextWidth(TPixelFont{"Arial", false, false, 0}, "Korvo"), 0);
  EXPECT_GT(NormalLineHeight(TPixelFont{"Arial", false, false, -5}), 0);
}

TEST(TextMeasureTest, MetricCompatibleFacesAreTheOnesABrowserDraws) {
  for (const char* Family :
       {"Times New Roman", "Arial", "Courier New", "arial", "Liberation Sans", "DejaVu Sans"})
    EXPECT_TRUE(HasMetricCompatibleFace(Family)) << Family;
  // fontconfig has faces for them, but none of their metrics.
  for (const char* Family :
       {"Verdana", "Georgia", "Tahoma", "Comic Sans MS", "sans-serif", "No Such Family Korvo", ""})
    EXPECT_FALSE(HasMetricCompatibleFace(Family)) << Family;
}

// Each question goes to fontconfig once, whatever the size, the pixel or point font, or how
// often it is asked. The families are ones no other case here asks about.
TEST(TextMeasureTest, FontconfigIsAskedEachQuestionOnce) {
  const auto QueriesOf = [](const auto& Ask) {
    const uint64_t Before = FontconfigQueryCount();
    Ask();
    return FontconfigQueryCount() - Before;
  };
  const auto ManySizes = [](const std::string& Family, TFontStyles Style) {
    for (int Size = 6; Size <= 40; ++Size) {
      EXPECT_GT(Width(Family, Size, "Korvo", Style), 0);
      EXPECT_GT(TextLineHeight(*MakeFont(Family, Size, Style)), 0);
      const TPixelFont Pixels{Family, Style.Contains(fsBold), false, Size};
      EXPECT_GT(NormalLineHeight(Pixels) + RoundedUpLineHeight(Pixels), 0);
      EXPECT_FALSE(MeasuredFamily(Pixels).empty());
    }
  };
  EXPECT_EQ(QueriesOf([&] { ManySizes("Nimbus Sans", {}); }), 1u);
  EXPECT_EQ(QueriesOf([&] { ManySizes("Nimbus Sans", {fsBold}); }), 1u) << "another style";
  EXPECT_EQ(QueriesOf([&] { ManySizes("Nimbus Sans", {}); }), 0u);
  // A character the face lacks: its fallback is looked up once for every size.
  EXPECT_EQ(QueriesOf([] {
              for (int Size = 6; Size <= 40; ++Size) Width("Nimbus Mono PS", Size, "\u4e2d");
            }),
            2u);
  EXPECT_EQ(QueriesOf([] {
              for (int I = 0; I < 100; ++I) HasMetricCompatibleFace("Nimbus Roman");
            }),
            1u);
}

// --- Width ----------------------------------------------------------------------------------

struct TWidthCase {
  std::string Family;
  int Size;
  std::string Text;
  int Width;
};

TEST(TextMeasureTest, WidthOfTheExamplePageTexts) {
  // The example page, designed on Windows, had 53, 109, 79 and 8 pixels: GDI rounds each
  // hinted advance of Verdana at a 9-pixel em, and DejaVu Sans is a little narrower than
  // Verdana. Liberation Serif has Times New Roman's advances (K 1479, o 1024, ... of 2048):
  // "KorvoLabel7" is 85.3 pixels at 12 points (and 78.2 at 11).
  const std::vector<TWidthCase> Cases = {
      {"Verdana", 7, "KorvoCell:", 48},             // 47.03
      {"Verdana", 7, "KorvoGenericControl:", 100},  // 99.51
      {"Times New Roman", 12, "KorvoLabel7", 86},   // 85.31
      {"Times New Roman", 12, "0", 8},              // 8.00 exactly: not rounded up to 9
      {"Times New Roman", 12, "00000", 40},
      {"Arial", 10, "0", 8},  // 1139 of 2048 at 13.33 pixels: 7.42
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Family + " " + std::to_string(C.Size) + " \"" + C.Text + "\"");
    EXPECT_EQ(Width(C.Family, C.Size, C.Text), C.Width);
  }
}

TEST(TextMeasureTest, EmptyTextHasNoWidth) {
  EXPECT_EQ(Width("Verdana", 7, ""), 0);
  EXPECT_EQ(Width("Times New Roman", 72, ""), 0);
  EXPECT_EQ(Width("Verdana", 7, "\n"), 0);  // control characters draw nothing
  EXPECT_EQ(Width("Verdana", 7, "\x01\x7F"), 0);
}

TEST(TextMeasureTest, LongerTextIsNeverNarrower) {
  const std::vector<std::pair<std::string, int>> Cases = {
      {"Verdana", 7}, {"Times New Roman", 12}, {"Arial", 9}, {"MS Sans Serif", 8}};
  const std::string Text = "AVAWAY Ta To LT fi ffl KorvoGenericControl: 0123456789 Wave, yes.";
  for (const auto& [Family, Size] : Cases) {
    SCOPED_TRACE(Family);
    const auto Font = MakeFont(Family, Size);
    int Last = 0;
    for (size_t Length = 1; Length <= Text.size(); ++Length) {
      const int W = TextWidth(*Font, std::string_view(Text).substr(0, Length));
      EXPECT_GE(W, Last) << Text.substr(0, Length);
      EXPECT_GT(W, 0);
      Last = W;
    }
  }
}

TEST(TextMeasureTest, WidthIsNearlyAdditive) {
  // Rounding up costs at most one pixel per part; a kerning pair across the join is small.
  const std::vector<std::pair<std::string, std::string>> Parts = {{"Korvo", "Cell:"},
                                                                  {"Korvo", "GenericControl:"},
                                                                  {"Hello ", "world"},
                                                                  {"A", "V"},
                                                                  {"1234", "5678"}};
  for (const std::string Family : {"Verdana", "Times New Roman", "Arial"}) {
    const auto Font = MakeFont(Family, 10);
    for (const auto& [A, B] : Parts) {
      SCOPED_TRACE(Family + ": " + A + "|" + B);
      const int Whole = TextWidth(*Font, A + B);
      const int Sum = TextWidth(*Font, A) + TextWidth(*Font, B);
      EXPECT_LE(Whole, Sum + 1);
      EXPECT_GE(Whole, Sum - 2);
    }
  }
  // Same advances, no kerning: the repeated text is exactly as wide, up to rounding.
  const auto Times = MakeFont("Times New Roman", 12);
  EXPECT_EQ(TextWidth(*Times, "0000"), 4 * TextWidth(*Times, "0"));
}

TEST(TextMeasureTest, WidthGrowsWithTheSize) {
  int Last = 0;
  for (int Size = 1; Size <= 72; ++Size) {
    const int W = Width("Times New Roman", Size, "KorvoLabel7");
    EXPECT_GE(W, Last) << Size;
    Last = W;
  }
  EXPECT_GE(Width("Verdana", 14, "KorvoCell:"), 2 * Width("Verdana", 7, "KorvoCell:") - 2);
}

TEST(TextMeasureTest, BoldIsNotNarrowerThanRegular) {
  const std::vector<std::string> Texts = {"KorvoCell:", "KorvoGenericControl:", "il1", "W",
                                          "Grüße"};
  for (const std::string Family : {"Verdana", "Times New Roman", "Arial", "MS Sans Serif"}) {
    for (const auto& Text : Texts) {
      SCOPED_TRACE(Family + " \"" + Text + "\"");
      EXPECT_GE(Width(Family, 10, Text, {fsBold}), Width(Family, 10, Text));
      EXPECT_GE(Width(Family, 10, Text, {fsBold, fsItalic}), Width(Family, 10, Text, {fsItalic}));
    }
  }
}

TEST(TextMeasureTest, MultiByteTextMeasures) {
  const std::vector<std::string> Texts = {
      "Grüße", "Привет", "Ελληνικά", "日本語", "😀", "€ 10,–", "e\xCC\x81",  // e + combining acute
  };
  for (const std::string Family : {"Verdana", "Times New Roman"}) {
    for (const auto& Text : Texts) {
      SCOPED_TRACE(Family + " \"" + Text + "\"");
      EXPECT_GT(Width(Family, 10, Text), 0);
    }
  }
  // A two-byte letter is one character: "é" is as wide as "e" in DejaVu Sans.
  EXPECT_EQ(Width("Verdana", 7, "\xC3\xA9"), Width("Verdana", 7, "e"));
  EXPECT_EQ(Width("Verdana", 7, "\xC3\xA9\xC3\xA9\xC3\xA9"), Width("Verdana", 7, "eee"));
}

struct TInvalidCase {
  std::string Name;
  std::string Invalid;
  std::string Same;  // well-formed text that decodes alike (U+FFFD is EF BF BD)
};

TEST(TextMeasureTest, InvalidUtf8CountsAsReplacementCharacters) {
  const std::string R = "\xEF\xBF\xBD";
  const std::vector<TInvalidCase> Cases = {
      {"stray continuation", "a\x80z", "a" + R + "z"},
      {"byte FF", "a\xFFz", "a" + R + "z"},
      {"two stray bytes", "\x80\x80", R + R},
      {"truncated two-byte at end", "a\xC3", "a" + R},
      {"truncated three-byte", "\xE2\x82z", R + "z"},
      {"truncated four-byte", "\xF0\x9F\x98z", R + "z"},
      {"overlong slash", "\xC0\xAF", R + R},
      {"overlong three-byte", "\xE0\x80\xAF", R + R + R},
      {"surrogate", "\xED\xA0\x80", R + R + R},
      {"above U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
      {"lead followed by ASCII",
       "\xC3"
       "A",
       R + "A"},
  };
  const auto Font = MakeFont("Verdana", 10);
  ASSERT_GT(TextWidth(*Font, R), 0);
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(TextWidth(*Font, C.Invalid), TextWidth(*Font, C.Same));
  }
}

TEST(TextMeasureTest, OddSizesDoNotFail) {
  for (int Size : {0, -8, 1, 500, 100000}) {
    SCOPED_TRACE(Size);
    const auto Font = MakeFont("Verdana", Size);
    EXPECT_GE(TextWidth(*Font, "Korvo"), 0);
    EXPECT_GT(TextLineHeight(*Font), 0);
  }
  // A negative size is taken by its magnitude.
  EXPECT_EQ(Width("Verdana", -8, "Korvo"), Width("Verdana", 8, "Korvo"));
}

TEST(TextMeasureTest, LongTextMeasures) {
  const std::string Text(100000, 'W');
  const int W = Width("Verdana", 7, Text);
  EXPECT_GE(W, 100000 * 9);  // DejaVu's W is about 9.5 pixels at 7 points
  EXPECT_LE(W, 100000 * 10);
}

}  // namespace
