/*
 * Checks the HTML font on its own: the markup it writes around content, the two sets that say
 * which of colour, name and size are left to the browser or filled in later, and the display font
 * derived from it. Setting a value takes its element out of Default and reports a change, and the
 * markup is then built from the values and both sets. Assign and SetDefault change several
 * settings at once, so their tests also count and order the reports. The display font ignores the
 * sets and uses the stored values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "kit/KorvoFont.h"
#include "tests/support/CaseName.h"

namespace {

// A font as the owning control would set it up for the page: Verdana, size -2, black, nothing
// left to the browser.
void Verdana(TKorvoHtmlFont& F) {
  F.SetFontName("Verdana");
  F.SetFontSize("-2");
  F.SetFontColor(clBlack);
  // The three setters have already taken their elements out of Default; the empty set states the
  // result and resets nothing.
  F.SetDefault({});
}

}  // namespace

// --- Markup -----------------------------------------------------------------------------------

struct MarkupCase {
  const char* Label;
  std::function<void(TKorvoHtmlFont&)> Setup;
  // Opening and closing parts are compared separately, so a case also shows that the elements
  // close in reverse order.
  const char* Opening;
  const char* Closing;
};
void PrintTo(const MarkupCase& C, std::ostream* Out) { *Out << C.Label; }

class FontMarkup : public testing::TestWithParam<MarkupCase> {};

TEST_P(FontMarkup, WrapsTheContent) {
  TKorvoHtmlFont Font;
  // Written once before the settings change: the markup of the old settings must not stay.
  EXPECT_EQ(Font.OpenMarkup() + Font.CloseMarkup(), "");
  GetParam().Setup(Font);
  EXPECT_EQ(Font.OpenMarkup(), GetParam().Opening);
  EXPECT_EQ(Font.CloseMarkup(), GetParam().Closing);
}

// The font element is outermost, followed by b, i and u. It appears as soon as one element has
// left Default, even if no attribute can be written.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontMarkup,
    testing::Values(
        MarkupCase{"new object", [](auto&) {}, "", ""},
        MarkupCase{"all three written", Verdana,
                   R"(<font face="Verdana" size="-2" color="#000000">)", "</font>"},
        MarkupCase{"bold and italic inside the font",
                   [](auto& F) {
                     Verdana(F);
                     F.SetFontStyle({fsBold, fsItalic});
                   },
                   R"(<font face="Verdana" size="-2" color="#000000"><b><i>)", "</i></b></font>"},
        MarkupCase{"every style, strike-out writes nothing",
                   [](auto& F) {
                     // The styles are listed in another order on purpose: the order of the tags
                     // does not follow the order of the set.
                     F.SetFontStyle({fsUnderline, fsStrikeOut, fsItalic, fsBold});
                   },
                   "<b><i><u>", "</u></i></b>"},
        MarkupCase{"dynamic colour becomes the placeholder",
                   [](auto& F) {
                     Verdana(F);
                     // The colour was written before and now gives way to the placeholder. The
                     // placeholder follows the size without a space.
                     F.SetDynamics({feColor});
                   },
                   R"(<font face="Verdana" size="-2"{_font}>)", "</font>"},
        MarkupCase{"all dynamic: element with placeholder, never the placeholder alone",
                   [](auto& F) {
                     // A new object has all three elements in Default; making them dynamic takes
                     // them out, which is why the font element appears at all.
                     F.SetDynamics({feColor, feName, feSize});
                   },
                   "<font{_font}>", "</font>"},
        MarkupCase{"underline on a new object", [](auto& F) { F.SetFontStyle({fsUnderline}); },
                   "<u>", "</u>"},
        MarkupCase{"strike-out alone", [](auto& F) { F.SetFontStyle({fsStrikeOut}); }, "", ""},
        MarkupCase{"colour written alone", [](auto& F) { F.SetFontColor(clBlack); },
                   R"(<font color="#000000">)", "</font>"},
        MarkupCase{"system colour as RGB", [](auto& F) { F.SetFontColor(clBtnShadow); },
                   R"(<font color="#A0A0A0">)", "</font>"},
        MarkupCase{"empty name and size make a bare tag",
                   [](auto& F) {
                     // An empty value still counts as set, so name and size leave Default and call
                     // for the element, but empty attributes are not written. The colour stays in
                     // Default.
                     F.SetFontName("");
                     F.SetFontSize("");
                   },
                   "<font>", "</font>"},
        MarkupCase{"dynamic size with empty value", [](auto& F) { F.SetDynamics({feSize}); },
                   "<font{_font}>", "</font>"},
        // Default replaces the whole set: colour and size leave it, only the face goes.
        MarkupCase{"name reset by Default",
                   [](auto& F) {
                     F.SetFontName("Verdana");
                     // Size has left Default too, but its value is empty and so leaves no trace;
                     // only the black colour is written.
                     F.SetDefault({feName});
                   },
                   R"(<font color="#000000">)", "</font>"},
        MarkupCase{"None is written as it is", [](auto& F) { F.SetFontSize("None"); },
                   R"(<font size="None">)", "</font>"},
        MarkupCase{"only quotes are escaped", [](auto& F) { F.SetFontName(R"(A"B&<C>)"); },
                   R"(<font face="A&quot;B&<C>">)", "</font>"},
        MarkupCase{"Default wins over Dynamics after Assign",
                   [](auto& F) {
                     F.SetDynamics({feColor});
                     // Assign copies the Default set of a new object, which holds all three, but
                     // leaves Dynamics alone. The colour is then in both sets, and Default
                     // decides: no element and no placeholder. The temporary source lives until
                     // the call has ended.
                     F.Assign(std::make_unique<TKorvoHtmlFont>().get());
                   },
                   "", ""}),
    CaseNames(&MarkupCase::Label));

// --- Element sets -----------------------------------------------------------------------------

struct SetsCase {
  const char* Label;
  std::function<void(TKorvoHtmlFont&)> Setup;  // before counting reports
  std::function<void(TKorvoHtmlFont&)> Write;
  TKorvoFontElementSet Default;
  TKorvoFontElementSet Dynamics;
  // The number of change reports caused by Write alone.
  int Reports;
};
void PrintTo(const SetsCase& C, std::ostream* Out) { *Out << C.Label; }

class FontElementSets : public testing::TestWithParam<SetsCase> {};

TEST_P(FontElementSets, StayDisjointAndReport) {
  const SetsCase& C = GetParam();
  TKorvoHtmlFont Font;
  // Runs before the handler is attached, so its reports are not counted.
  C.Setup(Font);
  int Reports = 0;
  Font.SetOnChange(TNotifyEvent([&](TObject* Sender) {
    EXPECT_EQ(Sender, &Font);
    ++Reports;
  }));
  C.Write(Font);
  EXPECT_EQ(Font.Default(), C.Default);
  EXPECT_EQ(Font.Dynamics(), C.Dynamics);
  EXPECT_EQ(Reports, C.Reports);
}

const auto Nothing = [](TKorvoHtmlFont&) {};
// Also the Default set of a new object, as the case that only sets a style shows.
constexpr TKorvoFontElementSet All{feColor, feName, feSize};

// Each value setter reports once, SetDynamics not at all, and SetDefault once for each element in
// the new set, even when that element was in Default already. Both setters take their elements out
// of the other set, so the two do not overlap.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontElementSets,
    testing::Values(
        SetsCase{
            "colour", Nothing, [](auto& F) { F.SetFontColor(clRed); }, {feName, feSize}, {}, 1},
        SetsCase{
            "name", Nothing, [](auto& F) { F.SetFontName("Arial"); }, {feColor, feSize}, {}, 1},
        SetsCase{"size", Nothing, [](auto& F) { F.SetFontSize("2"); }, {feColor, feName}, {}, 1},
        SetsCase{"style", Nothing, [](auto& F) { F.SetFontStyle({fsBold}); }, All, {}, 1},
        SetsCase{"dynamics report nothing",
                 Nothing,
                 [](auto& F) { F.SetDynamics({feSize}); },
                 {feColor, feName},
                 {feSize},
                 0},
        SetsCase{
            "empty default reports nothing", Nothing, [](auto& F) { F.SetDefault({}); }, {}, {}, 0},
        SetsCase{"default reads back as written",
                 Nothing,
                 [](auto& F) { F.SetDefault({feName}); },
                 {feName},
                 {},
                 1},
        SetsCase{"default once per element",
                 [](auto& F) { F.SetDynamics(All); },
                 [](auto& F) { F.SetDefault(All); },
                 All,
                 {},
                 3},
        SetsCase{"default takes only its elements out of dynamics",
                 [](auto& F) { F.SetDynamics(All); },
                 [](auto& F) { F.SetDefault({feColor}); },
                 {feColor},
                 {feName, feSize},
                 1},
        SetsCase{"stored sets win when read after the values",
                 Nothing,
                 [](auto& F) {
                   // Four value setters report once each, the empty style included; SetDefault
                   // adds one for the size and SetDynamics none, which makes five. Written after
                   // the values, the sets undo what the setters did to Default.
                   F.SetFontColor(clRed);
                   F.SetFontName("Arial");
                   F.SetFontSize("+1");
                   F.SetFontStyle({});
                   F.SetDefault({feSize});
                   F.SetDynamics({feColor});
                 },
                 {feSize},
                 {feColor},
                 5}),
    CaseNames(&SetsCase::Label));

TEST(KorvoHtmlFont, DefaultResetsSizeThenColourThenName) {
  TKorvoHtmlFont Font;
  Font.SetFontSize("5");
  Font.SetFontColor(clRed);
  Font.SetFontName("Arial");
  std::vector<std::string> Seen;
  // The handler reads the font in the middle of SetDefault, so each entry shows which values had
  // been reset by then.
  Font.SetOnChange(TNotifyEvent([&](TObject*) {
    Seen.push_back(Font.FontSize() + "/" + ColorToHtml(Font.FontColor()) + "/" + Font.FontName());
  }));
  // The set is written in the opposite order, yet size goes first, then colour, then name.
  Font.SetDefault({feName, feColor, feSize});
  EXPECT_EQ(Seen, (std::vector<std::string>{"/#FF0000/Arial", "/#000000/Arial",
                                            "/#000000/Times New Roman"}));
}

TEST(KorvoHtmlFont, FontSizeIsCutTo255CharactersAtACharacterBoundary) {
  TKorvoHtmlFont Font;
  Font.SetFontSize(std::string(300, '1'));
  EXPECT_EQ(Font.FontSize(), std::string(255, '1'));
  // One character of three bytes in UTF-8.
  const std::string Euro = "\xE2\x82\xAC";
  // The limit counts characters, not bytes: 254 digits and one sign make 255 characters in 257
  // bytes. The second sign is dropped whole, never cut in the middle.
  Font.SetFontSize(std::string(254, '1') + Euro + Euro);
  EXPECT_EQ(Font.FontSize(), std::string(254, '1') + Euro);
}

// --- Assign -----------------------------------------------------------------------------------

TEST(KorvoHtmlFont, AssignCopiesAllButDynamicsAndReportsOnce) {
  TKorvoHtmlFont Source;
  Source.SetFontName("Verdana");
  Source.SetFontSize("+1");
  Source.SetFontColor(clBlue);
  Source.SetFontStyle({fsItalic});
  // Source and target get different dynamic elements, so the test can tell a set that was kept
  // from one that was copied.
  Source.SetDynamics({feName});
  TKorvoHtmlFont Target;
  Target.SetDynamics({feSize});
  std::vector<TObject*> Senders;
  Target.SetOnChange(TNotifyEvent([&](TObject* Sender) { Senders.push_back(Sender); }));
  Target.Assign(&Source);
  EXPECT_EQ(Target.FontName(), "Verdana");
  EXPECT_EQ(Target.FontSize(), "+1");
  EXPECT_EQ(Target.FontColor(), clBlue);
  EXPECT_EQ(Target.FontStyle(), TFontStyles{fsItalic});
  EXPECT_EQ(Target.Default(), TKorvoFontElementSet{});
  EXPECT_EQ(Target.Dynamics(), TKorvoFontElementSet{feSize});
  // Four values and the Default set are copied, but listeners hear of it once, with the target as
  // sender.
  EXPECT_EQ(Senders, std::vector<TObject*>{&Target});
  // The size is dynamic in the target, so the copied +1 gives way to the placeholder. The name was
  // dynamic only in the source and is written normally.
  EXPECT_EQ(Target.OpenMarkup(), R"(<font face="Verdana" color="#0000FF"{_font}><i>)");
}

TEST(KorvoHtmlFont, AssignFromAnotherClassFailsAndKeepsSettings) {
  TKorvoHtmlFont Target;
  Target.SetFontName("Arial");
  int Reports = 0;
  Target.SetOnChange(TNotifyEvent([&](TObject*) { ++Reports; }));
  TFont Screen;
  try {
    // The message names both classes; a null source is called nil in the second part.
    Target.Assign(&Screen);
    FAIL() << "no error";
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), "Cannot assign a TFont to a TKorvoHtmlFont");
  }
  try {
    Target.Assign(nullptr);
    FAIL() << "no error";
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), "Cannot assign a nil to a TKorvoHtmlFont");
  }
  // The class is checked before anything is copied, so a refused source leaves the values alone
  // and reports nothing.
  EXPECT_EQ(Target.FontName(), "Arial");
  EXPECT_EQ(Reports, 0);
}

// --- Display font -----------------------------------------------------------------------------

struct SizeCase {
  const char* FontSize;
  int Points;
};
// The quotation marks make an empty size or a leading space visible in the output.
void PrintTo(const SizeCase& C, std::ostream* Out) { *Out << '"' << C.FontSize << '"'; }

class DisplaySize : public testing::TestWithParam<SizeCase> {};

TEST_P(DisplaySize, MapsTheHtmlSizeToPoints) {
  TKorvoHtmlFont Font;
  Font.SetFontSize(GetParam().FontSize);
  TFont Screen;
  // A size that no case expects, so a call that leaves the font untouched cannot pass.
  Screen.SetSize(99);
  Font.ApplyToFont(Screen);
  EXPECT_EQ(Screen.Size(), GetParam().Points);
}

// Plain numbers are sizes 1 to 7, signed ones are added to the base 3, and results outside the
// range are moved to its nearest end: -5 gives -2, then 1, thus 7 points. The largest int after a
// plus sign must end at 7 without overflowing in the addition. A number too large for an int
// counts as no number.
INSTANTIATE_TEST_SUITE_P(Cases, DisplaySize,
                         testing::Values(SizeCase{"+1", 14}, SizeCase{"-2", 7}, SizeCase{"3", 12},
                                         SizeCase{"7", 36}, SizeCase{"9", 36}, SizeCase{"0", 7},
                                         SizeCase{"-5", 7}, SizeCase{"1", 7}, SizeCase{"2", 10},
                                         SizeCase{"4", 14}, SizeCase{"5", 18}, SizeCase{"6", 24},
                                         SizeCase{"+0", 12}, SizeCase{"-0", 12}, SizeCase{"+4", 36},
                                         SizeCase{"+2147483647", 36}, SizeCase{"-2147483648", 7},
                                         // No number: the base size.
                                         SizeCase{"", 12}, SizeCase{"None", 12},
                                         SizeCase{"none", 12}, SizeCase{"big", 12},
                                         SizeCase{"+", 12}, SizeCase{" 3", 12},
                                         SizeCase{"99999999999", 12}),
                         NumberedCaseNames(&SizeCase::FontSize));

TEST(KorvoHtmlFont, DisplayFontShowsStoredValuesWhateverTheSets) {
  TKorvoHtmlFont Font;
  TFont Screen;
  Font.ApplyToFont(Screen);
  EXPECT_EQ(Screen.Name(), "Times New Roman");
  EXPECT_EQ(Screen.Color(), clBlack);
  EXPECT_EQ(Screen.Size(), 12);
  EXPECT_EQ(Screen.Style(), TFontStyles{});

  Font.SetFontName("Verdana");
  Font.SetFontColor(clBtnFace);
  Font.SetFontSize("+2");
  Font.SetFontStyle({fsStrikeOut, fsBold});
  // In markup this would hide all three values behind the placeholder; on screen they still have
  // to appear.
  Font.SetDynamics({feName, feColor, feSize});
  Font.ApplyToFont(Screen);
  EXPECT_EQ(Screen.Name(), "Verdana");
  EXPECT_EQ(Screen.Color(), clBtnFace);  // system colours stay system colours on screen
  // The base 3 plus 2 gives size 5, shown as 18 points.
  EXPECT_EQ(Screen.Size(), 18);
  // Strike-out has no tag in the markup but does reach the display font.
  EXPECT_EQ(Screen.Style(), (TFontStyles{fsStrikeOut, fsBold}));
}
