// The korvo-publish program on forms at the edges of what a form file can hold: numbers at the
// 32-bit limits, and controls that the page leaves out. Each form must publish (exit 0) without
// a report of the sanitizers the program may be built with, and with the warning that tells the
// user what will be missing or cut.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Process.h"
#include "tests/support/Browsers.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

struct TProgramRun {
  int Status = -1;
  std::string Out, Err;
};

// Runs the program on Form, the page going to Page, with More arguments, and collects its
// standard output and error.
TProgramRun RunPublish(const fs::path& Form, const fs::path& Page,
                       const std::vector<std::string>& More = {},
                       const std::vector<std::string>& Environment = {}) {
  const fs::path Err = fs::path(Page).replace_extension(".err");
  std::vector<std::string> Arguments = {KORVO_PUBLISH_PROGRAM, Form.string(), "-o", Page.string()};
  Arguments.insert(Arguments.end(), More.begin(), More.end());
  // CTest's own time limit stops a program that hangs; this one only bounds the run.
  const TProcessResult Result =
      RunProcess(Arguments, Err.string(), std::chrono::minutes(10), 1u << 20, Environment);
  TProgramRun Run;
  Run.Status =
      WIFEXITED(Result.Status) ? WEXITSTATUS(Result.Status) : 128 + WTERMSIG(Result.Status);
  Run.Out = Result.Output;
  Run.Err = ReadFile(Err);
  return Run;
}

// A form of 400 x 300 with the given components inside, as a form file.
std::string FormText(const std::string& Components) {
  return "object F: TForm\n  ClientWidth = 400\n  ClientHeight = 300\n" + Components + "end\n";
}

// One component: its class, its name and its lines (properties and children), indented.
std::string Object(const std::string& Class, const std::string& Name, const std::string& Body) {
  std::string Text = "object " + Name + ": " + Class + "\n";
  std::istringstream Lines(Body);
  for (std::string Line; std::getline(Lines, Line);) Text += "  " + Line + "\n";
  return Text + "end\n";
}

std::string Bounds(const std::string& Left, const std::string& Top, const std::string& Width,
                   const std::string& Height) {
  return "Left = " + Left + "\nTop = " + Top + "\nWidth = " + Width + "\nHeight = " + Height + "\n";
}

// A cell, which keeps whatever size it is given.
std::string Cell(const std::string& Name, const std::string& BoundsText,
                 const std::string& More = "") {
  return Object("TKorvoCell", Name, BoundsText + More);
}

const std::string Max = "2147483647", Min = "-2147483648";

struct TLimitCase {
  const char* Name;
  std::string Components;  // inside the 400 x 300 form
  std::string Warning;     // a part of the warnings; empty: none is required
  std::string Form = "";   // the whole form instead, when given
};
void PrintTo(const TLimitCase& Case, std::ostream* Out) { *Out << Case.Name; }

class PublishAtTheLimits : public testing::TestWithParam<TLimitCase> {};

TEST_P(PublishAtTheLimits, PublishesWithoutUndefinedBehaviourAndWarns) {
  const TLimitCase& Case = GetParam();
  const TTempFolder Folder;
  const fs::path Form = Folder / (std::string(Case.Name) + ".dfm");
  const fs::path Page = Folder / (std::string(Case.Name) + ".html");
  WriteFile(Form, Case.Form.empty() ? FormText(Case.Components) : Case.Form);

  const TProgramRun Run = RunPublish(Form, Page);
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_THAT(Run.Err, Not(HasSubstr("runtime error")));
  EXPECT_THAT(Run.Err, Not(HasSubstr("Sanitizer")));
  EXPECT_TRUE(fs::exists(Page));
  if (!Case.Warning.empty()) {
    EXPECT_THAT(Run.Err, HasSubstr(Case.Warning));
  }
}

const std::string Beyond = "reaches the end of the coordinates";

INSTANTIATE_TEST_SUITE_P(
    Numbers, PublishAtTheLimits,
    testing::Values(
        TLimitCase{"LeftAtMaxPlusWidth", Cell("C", Bounds(Max, "0", "100", "20")),
                   "warning: C at (2147483647, 0), 100 x 20 px, " + Beyond},
        TLimitCase{"NearMaxLeftPlusWidth", Cell("C", Bounds("2147483600", "10", "100", "20")),
                   "warning: C at (2147483600, 10), 100 x 20 px, " + Beyond},
        TLimitCase{"TopAtMaxPlusHeight", Cell("C", Bounds("0", Max, "20", Max)), Beyond},
        TLimitCase{"WidthAndHeightAtMax", Cell("C", Bounds("0", "0", Max, Max)), Beyond},
        TLimitCase{"EverythingAtMin", Cell("C", Bounds(Min, Min, Min, Min)), Beyond},
        TLimitCase{"MinLeftMaxWidth", Cell("C", Bounds(Min, "0", Max, "10")), Beyond},
        TLimitCase{"NegativeSizes", Cell("C", Bounds("10", "10", "-5", "-2147483647")),
                   "warning: C is -5 x -2147483647 px"},
        TLimitCase{"LabelAlignedAndSizedAtTheLimits",
                   Object("TKorvoLabel", "L",
                          "AutoSize = False\n" + Bounds(Min, "0", Max, Max) +
                              "Caption = 'x'\nCellFormat.AlignH = haRight\n"
                              "CellFormat.AlignV = vaBottom"),
                   Beyond},
        TLimitCase{"LabelOfNegativeWidthCentred",
                   Object("TKorvoLabel", "L",
                          "AutoSize = False\n" + Bounds("0", "0", Min, Min) +
                              "Caption = 'some words'\nCellFormat.AlignH = haCenter"),
                   ""},
        TLimitCase{"LabelsAlignedToEveryEdge",
                   Object("TKorvoLabel", "T", "Align = alTop\nHeight = " + Max) +
                       Object("TKorvoLabel", "B", "Align = alBottom\nHeight = " + Max) +
                       Object("TKorvoLabel", "L", "Align = alLeft\nWidth = " + Min) +
                       Object("TKorvoLabel", "R", "Align = alRight\nWidth = " + Max) +
                       Object("TKorvoLabel", "C", "Align = alClient"),
                   ""},
        TLimitCase{"GroupMovesItsChildPastTheLimit",
                   Object("TKorvoGroup", "G",
                          Bounds("2147483000", "0", "100", "50") +
                              Cell("Inner", Bounds("1000", "0", "20", "10"))),
                   "warning: Inner at (2147483647, 0), 20 x 10 px, " + Beyond},
        TLimitCase{"PanelWithAChildAtTheLimits",
                   Object("TKorvoPanel", "P",
                          Bounds("10", "10", "100", "50") + "AutoSize = True\n" +
                              Cell("Inner", Bounds(Max, Max, Max, Max))),
                   Beyond},
        TLimitCase{"BorderGroupOfMaxBorderWidth",
                   Object("TKorvoBorderGroup", "B",
                          Bounds("10", "10", "100", "50") + "BorderWidth = " + Max +
                              "\nBorders = [tbLeft, tbTop, tbRight, tbBottom]\n" +
                              Cell("Inner", Bounds("1", "1", "20", "10"))),
                   "warning: B at"},
        TLimitCase{"BorderGroupOfMinBorderWidthAtMax",
                   Object("TKorvoBorderGroup", "B",
                          Bounds(Max, Max, Min, Min) + "BorderWidth = " + Min +
                              "\nBorders = [tbLeft, tbTop, tbRight, tbBottom]"),
                   ""},
        TLimitCase{
            "RepeaterOfMaxCount",
            Object("TKorvoRepeater", "R", Bounds("10", "10", "192", "40") + "Count = " + Max),
            "warning: R's Count of 2147483647 is more than its width in pixels"},
        TLimitCase{
            "VerticalRepeaterOfMaxCount",
            Object("TKorvoRepeater", "R",
                   Bounds("10", "10", "100", "40") + "Orientation = eoVertical\nCount = " + Max),
            "warning: R's Count of 2147483647 is more than its height in pixels"},
        TLimitCase{
            "RepeaterOfMinCount",
            Object("TKorvoRepeater", "R", Bounds("10", "10", "192", "40") + "Count = " + Min), ""},
        TLimitCase{"RepeaterAnchoredAtTheLimits",
                   Object("TKorvoRepeater", "R",
                          Bounds(Max, Min, Max, "40") +
                              "Anchors = [akLeft, akTop, akRight, akBottom]\nCount = 2"),
                   ""},
        TLimitCase{"ImageStretchedAtTheLimits",
                   Object("TKorvoImage", "I",
                          "AutoSize = False\nStretch = True\n" + Bounds(Max, "0", Max, Min)),
                   ""},
        TLimitCase{"FormOfExtremeClientSizeAndFont", "", "",
                   "object F: TForm\n  ClientWidth = " + Min + "\n  ClientHeight = " + Max +
                       "\n  Font.Height = " + Min + "\n" + Cell("C", Bounds("0", "0", "20", "10")) +
                       "end\n"},
        TLimitCase{"FormOfMaxFontHeight", "", "",
                   "object F: TForm\n  ClientWidth = " + Max + "\n  Font.Height = " + Max + "\n" +
                       Object("TKorvoLabel", "L", "Caption = 'text'") + "end\n"}),
    [](const testing::TestParamInfo<TLimitCase>& Info) { return std::string(Info.param.Name); });

// A form file over a megabyte is published by the program started again with its heap on huge
// pages, where the machine offers them: once, and to the same page and warnings as a program
// told it was started so already.
TEST(PublishLargeForm, GivesThePageAndWarningsOfARunWithoutHugePages) {
  const TTempFolder Folder;
  std::string Cells;
  for (int I = 0; I < 14000; ++I)
    Cells += Cell("C" + std::to_string(I),
                  Bounds(std::to_string(I % 50 * 8), std::to_string(I / 50 * 8), "8", "8"));
  // One label past the page's edge, so that there is a warning to compare.
  Cells += Object("TKorvoLabel", "Wide", Bounds("390", "0", "40", "20") + "AutoSize = False\n");
  const fs::path Form = Folder / "large.dfm";
  WriteFile(Form, FormText(Cells));
  ASSERT_GE(fs::file_size(Form), 1u << 20);
  const TProgramRun Restarted = RunPublish(Form, Folder / "restarted.html");
  const TProgramRun Plain =
      RunPublish(Form, Folder / "plain.html", {}, {"KORVO_HUGE_PAGES_RESTART=-"});
  ASSERT_EQ(Restarted.Status, 0) << Restarted.Err;
  ASSERT_EQ(Plain.Status, 0) << Plain.Err;
  EXPECT_THAT(Restarted.Err, HasSubstr("Wide reaches"));
  EXPECT_EQ(Restarted.Err, Plain.Err);
  EXPECT_EQ(ReadFile(Folder / "restarted.html"), ReadFile(Folder / "plain.html"));
}

// Controls the page leaves out, each with a reason the user can fix.
INSTANTIATE_TEST_SUITE_P(
    LeftOut, PublishAtTheLimits,
    testing::Values(
        TLimitCase{"RepeaterCountAboveItsWidth",
                   Object("TKorvoRepeater", "R", Bounds("10", "10", "192", "40") + "Count = 500"),
                   "warning: R's Count of 500 is more than its width in pixels: each copy is 0 "
                   "px, so the repeater is 0 x 40 px and is not published"},
        TLimitCase{"LabelInsideALabel",
                   Object("TKorvoLabel", "Outer",
                          Bounds("10", "10", "100", "20") + "Caption = 'outer'\n" +
                              Object("TKorvoLabel", "Inner", "Caption = 'inner'")),
                   "warning: Inner is placed inside Outer, a TKorvoLabel, which cannot hold "
                   "controls: it is never published"},
        TLimitCase{"CellInsideAGenerator",
                   Object("TKorvoHtmlGenerator", "G", Cell("C", Bounds("0", "0", "20", "10"))),
                   "warning: C is inside no control: it was placed in a component that cannot "
                   "hold controls"},
        TLimitCase{"ZeroWidth", Cell("C", Bounds("10", "10", "0", "20")),
                   "warning: C is 0 x 20 px: a control without width or height gets no cell and "
                   "is not published"}),
    [](const testing::TestParamInfo<TLimitCase>& Info) { return std::string(Info.param.Name); });

// The same forms checked in a browser: the window the page asks for is worked out without
// overflowing, and a page wider than any browser window is named, never a failure to render.
class VerifyAtTheLimits : public testing::TestWithParam<TLimitCase> {};

TEST_P(VerifyAtTheLimits, RendersWithoutUndefinedBehaviourAndNamesAPageTooWide) {
  if (const std::string Missing = MissingBrowser(beChromium); !Missing.empty())
    GTEST_SKIP() << Missing;
  const TLimitCase& Case = GetParam();
  const TTempFolder Folder;
  const fs::path Form = Folder / "form.dfm";
  WriteFile(Form, Case.Form.empty() ? FormText(Case.Components) : Case.Form);

  const TProgramRun Run = RunPublish(Form, Folder / "page.html", {"--verify"});
  EXPECT_THAT(Run.Status, testing::AnyOf(0, 4)) << Run.Out << Run.Err;
  EXPECT_THAT(Run.Err, Not(HasSubstr("runtime error")));
  EXPECT_THAT(Run.Err, Not(HasSubstr("Sanitizer")));
  if (!Case.Warning.empty()) {
    EXPECT_THAT(Run.Out, HasSubstr(Case.Warning));
  }
}

const std::string TooWide =
    "px wide, more than a browser can render (a window of at most "
    "10000000 px); rendered 10000000 px wide";

INSTANTIATE_TEST_SUITE_P(
    Numbers, VerifyAtTheLimits,
    testing::Values(TLimitCase{"LeftAtMaxPlusWidth", Cell("C", Bounds(Max, "0", "100", "20")),
                               "note: the page table is 2147483647 " + TooWide},
                    TLimitCase{"WidthAndHeightAtMax", Cell("C", Bounds("0", "0", Max, Max)),
                               TooWide},
                    TLimitCase{"EverythingAtMin", Cell("C", Bounds(Min, Min, Min, Min)), ""},
                    TLimitCase{"FormOfExtremeClientSizeAndFont", "", "",
                               "object F: TForm\n  ClientWidth = " + Min +
                                   "\n  ClientHeight = " + Max + "\n  Font.Height = " + Min + "\n" +
                                   Cell("C", Bounds("0", "0", "20", "10")) + "end\n"}),
    [](const testing::TestParamInfo<TLimitCase>& Info) { return std::string(Info.param.Name); });

// Every form the tests keep, published and verified in the browser: whatever its page shows,
// the program's own arithmetic on it raises no sanitizer report.
std::vector<std::string> KeptForms() {
  std::vector<std::string> Forms;
  for (const auto& Entry :
       fs::recursive_directory_iterator(std::string(KORVO_TEST_DATA) + "/forms"))
    if (Entry.path().extension() == ".dfm") Forms.push_back(Entry.path().string());
  std::sort(Forms.begin(), Forms.end());
  return Forms;
}

class VerifyKeptForm : public testing::TestWithParam<std::string> {};

TEST_P(VerifyKeptForm, RunsWithoutUndefinedBehaviour) {
  if (const std::string Missing = MissingBrowser(beChromium); !Missing.empty())
    GTEST_SKIP() << Missing;
  const TTempFolder Folder;
  const TProgramRun Run = RunPublish(GetParam(), Folder / "page.html", {"--verify"});
  EXPECT_THAT(Run.Status, testing::AnyOf(0, 4)) << Run.Out << Run.Err;
  EXPECT_THAT(Run.Err, Not(HasSubstr("runtime error")));
  EXPECT_THAT(Run.Err, Not(HasSubstr("Sanitizer")));
}

INSTANTIATE_TEST_SUITE_P(Forms, VerifyKeptForm, testing::ValuesIn(KeptForms()),
                         [](const testing::TestParamInfo<std::string>& Info) {
                           std::string Name =
                               fs::relative(Info.param, std::string(KORVO_TEST_DATA) + "/forms")
                                   .replace_extension()
                                   .string();
                           for (char& C : Name)
                             if (!std::isalnum(static_cast<unsigned char>(C))) C = '_';
                           return Name;
                         });

}  // namespace
