/*
 * Exercises the HTML page generator by building small control trees in memory, running the
 * generator over them and comparing its lines or the saved file with expected text. Most cases
 * share the PageTest fixture, whose form owns the generator, the controls and the page components.
 * In a run the before-generate event comes first, then the opening parts of the page components,
 * the body table and the closing parts, and many cases probe what is left behind when one of these
 * steps throws. Saving cases work in a temporary folder. Browser cases swap static hooks of the
 * generator, which outlive a single test and so have to be put back.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "kit/KorvoCtrls.h"
#include "kit/KorvoGenerator.h"
#include "platform/Controls.h"
#include "platform/FileReplace.h"
#include "platform/SysUtils.h"
#include "platform/TextMeasure.h"
#include "tests/support/CaseName.h"
#include "tests/support/FileText.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using TLines = std::vector<std::string>;

// Expected pages are kept as files under the KORVO_TEST_DATA folder, so an intended change of the
// output has to be made there too.
std::string Golden(const std::string& Name) {
  return ReadFile(fs::path(KORVO_TEST_DATA) / "pages" / Name);
}

// A page component that writes its name, to show the order in which components are run.
class TMarker : public TKorvoComponent {
 public:
  using TKorvoComponent::TKorvoComponent;
  // Runs before the component's own line is added, so a hook that throws for a part keeps that
  // part's line out of the page.
  std::function<void(TKorvoPagePart)> OnPart;
  void GeneratePart(TKorvoPagePart Part, TStrings& Strings) override {
    if (OnPart) OnPart(Part);
    // Any part other than ppOpening is written as closing.
    Strings.Add((Part == ppOpening ? "open " : "close ") + Name());
  }
};

// The page of the worked example: a white container 300 wide holding one kit control at
// (10, 20), 100 x 30, captioned Hello, and a header titled Demo, all owned by the container.
class PageTest : public testing::Test {
 protected:
  // Form and Generator already exist here, because default member initialisers run before the
  // constructor body. The width of 300 returns in the cell widths that the cases expect, and the
  // white as #FFFFFF.
  PageTest() {
    Form->SetName("PageForm");
    Form->SetBounds(0, 0, 300, 200);
    Form->SetColor(clWhite);
    Generator->SetName("Generator");
  }

  // The form owns the control whatever Parent is, so callers must not free the returned pointer.
  // Bounds holds left, top, right and bottom: {10, 20, 110, 50} is a control 100 wide and 30 high.
  TKorvoCustomControl* AddControl(TWinControl* Parent, TRect Bounds, const std::string& Caption) {
    auto* Control = new TKorvoCustomControl(Form.get());
    Control->SetParent(Parent);
    Control->SetBoundsRect(Bounds);
    Control->SetCaption(Caption);
    return Control;
  }
  // The header is not linked to the generator here. A run of Generate makes that link; a case that
  // calls GeneratePart directly has to call SetGenerator first.
  TKorvoHeader* AddHeader(const std::string& Title) {
    auto* Header = new TKorvoHeader(Form.get());
    Header->SetTitle(Title);
    return Header;
  }
  void BuildExamplePage() {
    AddControl(Form.get(), {10, 20, 110, 50}, "Hello");
    AddHeader("Demo");
  }
  // Splits the golden file with the same list class that the generator fills, so that the result
  // compares with Html line by line, whatever the line endings.
  TLines ExamplePage() const {
    TStringList Lines;
    Lines.SetText(Golden("hello.html"));
    return Lines.Lines();
  }

  // Has to stay declared before Generator, whose initialiser uses it. Destroying the form also
  // destroys the components it owns.
  std::unique_ptr<TWinControl> Form = std::make_unique<TWinControl>(nullptr);
  // A raw pointer because the form is the owner; a smart pointer here would free the generator
  // twice.
  TKorvoHtmlGenerator* Generator = new TKorvoHtmlGenerator(Form.get());
};

// First line of the body in a page that is not centred; several cases use it to find where the
// body starts.
const std::string BodyOf300 = R"(<table cellpadding="0" cellspacing="0">)";

}  // namespace

// --- Whole pages ------------------------------------------------------------------------------

TEST_F(PageTest, PublishesTheExamplePageByteForByte) {
  BuildExamplePage();
  TTempFolder Folder;
  Generator->GenerateToFile(Folder / "page.html");
  // Compares the whole text of the file, so line endings count here, unlike in the cases that
  // compare lists of lines.
  EXPECT_EQ(ReadFile(Folder / "page.html"), Golden("hello.html"));
  // Html still holds the page after it has been saved.
  EXPECT_EQ(Generator->Html().Count(), 23);
  // A lone name in the folder also shows that saving left no temporary file beside the page.
  EXPECT_EQ(Folder.Names(), TLines{"page.html"});
}

TEST_F(PageTest, CentredPageDiffersOnlyInTheTableTag) {
  BuildExamplePage();
  Generator->SetCenterPage(true);
  TTempFolder Folder;
  Generator->GenerateToFile(Folder / "page.html");
  EXPECT_EQ(ReadFile(Folder / "page.html"), Golden("hello_centered.html"));
}

// --- Pages that carry their fonts --------------------------------------------------------------

// The lines of Lines from the first that starts with From.
TLines LinesFrom(const TLines& Lines, const std::string& From) {
  // When no line starts with From, Start is the end and the result is an empty list.
  auto Start = std::find_if(Lines.begin(), Lines.end(),
                            [&From](const std::string& Line) { return Line.starts_with(From); });
  return TLines(Start, Lines.end());
}

TEST_F(PageTest, APageThatCarriesItsFontsPointsItsHeadAtTheFilesMeasuredWith) {
  BuildExamplePage();
  // BuildExamplePage does not hand back its control, so it is fetched as the form's first child.
  // The header is not among the children, as it is never given a parent.
  TKorvoHtmlFont& Font = *dynamic_cast<TKorvoCustomControl*>(Form->Controls(0))->HtmlFont();
  Font.SetFontName("Verdana, Arial");
  Font.SetFontSize("2");
  // Copied into a list of its own, because the next run refills the same Html object.
  const TLines Plain = Generator->Generate()->Lines();
  Generator->SetCarryFonts(true);
  TTempFolder Folder;
  // The second dot is deliberate: only the last extension is dropped for the folder name, so
  // out.page.html goes with out.page_files.
  Generator->GenerateToFile(Folder / "out.page.html");
  const TLines Carried = Generator->Html().Lines();

  // The body is the same page; the head gains the rules, inside its style element.
  EXPECT_EQ(LinesFrom(Carried, "</head>"), LinesFrom(Plain, "</head>"));
  // Which file stands for Verdana depends on the fonts installed on the machine, so the expected
  // rule is built from the same lookup instead of being written out.
  TFont Measured;
  Font.ApplyToFont(Measured);
  const std::string File = ResolveFontFile(Measured);
  const std::string Rule =
      "\t@font-face { font-family: \"Verdana\"; src: url(\"out.page_files/fonts/" +
      ExtractFileName(File) + "\"); font-weight: normal; font-style: normal }";
  // Head serves as the end of the searches below, so a rule that turned up only after the head
  // would count as not found.
  const auto Head = std::find(Carried.begin(), Carried.end(), "</head>");
  EXPECT_NE(std::find(Carried.begin(), Head, Rule), Head) << Generator->Html().Text();
  // The size attribute of 2 set above has to come out as a rule of 10pt.
  EXPECT_NE(std::find(Carried.begin(), Head, "\tfont[size=\"2\"] { font-size: 10pt }"), Head);
  EXPECT_NE(std::find(Carried.begin(), Head, "\tbody { font-family: \"Times New Roman\" }"), Head);

  // Each file lies where its rule points, as it is installed.
  ASSERT_FALSE(Generator->CarriedFonts().Files.empty());
  for (const TCarriedFontFile& Carried : Generator->CarriedFonts().Files)
    EXPECT_EQ(ReadFile(Folder / "out.page_files" / "fonts" / Carried.Name),
              ReadFile(Carried.Source))
        << Carried.Name;
  EXPECT_EQ(Folder.Names(), (TLines{"out.page.html", "out.page_files"}));
}

// The rules sit in a style element, which a face named to end it must not end.
TEST_F(PageTest, CarriedRulesKeepToTheirStyleElementWhateverTheFaceIsCalled) {
  // The face name holds both a quote, which could end the string in the rule, and a closing style
  // tag, which could end the element.
  AddControl(Form.get(), {0, 0, 300, 10}, "x")->HtmlFont()->SetFontName("A\"</style><b>");
  Generator->SetCarryFonts(true);
  const TLines Lines = Generator->Generate()->Lines();
  // Without a header the page has no head: the rules come before the body's table.
  ASSERT_EQ(Lines.front(), "<style type=\"text/css\">");
  // Finds the first line that is exactly the closing tag; the body table must follow directly
  // after it, so nothing of the face name spilled out between them.
  const auto End = std::find(Lines.begin(), Lines.end(), "</style>");
  ASSERT_NE(End, Lines.end());
  EXPECT_EQ(*(End + 1), BodyOf300);
  // Starts one past the opening tag. A '<' is refused anywhere in the rules, which rules out a
  // closing tag in any spelling.
  for (auto Line = Lines.begin() + 1; Line != End; ++Line)
    EXPECT_EQ(Line->find('<'), std::string::npos) << *Line;
}

TEST_F(PageTest, WithoutPageComponentsOnlyTheBodyIsWritten) {
  // Starting at the top left corner and as wide as the form, the control needs no spacer cells, so
  // the table is one row with one cell 300 wide.
  AddControl(Form.get(), {0, 0, 300, 10}, "x");
  EXPECT_EQ(Generator->Generate()->Lines(),
            (TLines{BodyOf300, "<tr>", R"(<td valign="top" width="300">)", "x</td>", "</tr>",
                    "</table>"}));
}

TEST_F(PageTest, ASecondRunReplacesTheHtmlAndKeepsTitleAndErrors) {
  TKorvoCustomControl* Control = AddControl(Form.get(), {0, 0, 300, 10}, "One");
  AddHeader("First");
  Generator->SetOnBeforeGenerate(TNotifyEvent([](TObject*) { throw Exception("late"); }));
  TStrings* First = Generator->Generate();
  Control->SetCaption("Two");
  TStrings* Second = Generator->Generate();
  // Each run hands back the same list object, so a caller who needs the earlier page has to copy
  // its lines before running again.
  EXPECT_EQ(First, Second);
  EXPECT_EQ(Second->IndexOf("One</td>"), -1);
  EXPECT_NE(Second->IndexOf("Two</td>"), -1);
  // Index 0 shows that the list was emptied first; appending would have left the old page in
  // front.
  EXPECT_EQ(Second->IndexOf("<html>"), 0);
  EXPECT_EQ(Generator->PageTitle(), "First");
  // Messages add up over the runs, and each is followed by a blank, a dash and a blank, so two
  // runs that fail with "late" give "late - late - ".
  EXPECT_EQ(Generator->ErrorText(), "late - late - ");
}

TEST_F(PageTest, InvisibleAndNestedInPlainControlsContributeNoCells) {
  TKorvoCustomControl* Shown = AddControl(Form.get(), {0, 0, 10, 10}, "a");
  AddControl(Form.get(), {20, 0, 30, 10}, "b")->SetVisible(false);
  auto* Plain = new TWinControl(Form.get());
  Plain->SetParent(Form.get());
  // This control is visible and of the kit's own type, but its parent is a plain control, and that
  // alone keeps it out of the cells.
  AddControl(Plain, {0, 0, 10, 10}, "c");
  const TCellControlList Cells = Generator->GetCellControls();
  ASSERT_EQ(Cells.size(), 1u);
  EXPECT_EQ(Cells[0].Control(), Shown);
  EXPECT_EQ(Cells[0].BoundsRect(), (TRect{0, 0, 10, 10}));
}

TEST_F(PageTest, GetAllControlsIsDepthFirstParentsFirst) {
  auto* Panel = new TWinControl(Form.get());
  Panel->SetParent(Form.get());
  auto* First = new TControl(Form.get());
  First->SetParent(Panel);
  auto* Second = new TControl(Form.get());
  Second->SetParent(Panel);
  auto* Label = new TControl(Form.get());
  Label->SetParent(Form.get());
  // Panel's children come before its sibling Label, and the form itself is not part of the list.
  EXPECT_EQ(Generator->GetAllControls(), (std::vector<TControl*>{Panel, First, Second, Label}));
}

// --- Header -----------------------------------------------------------------------------------

namespace {

struct HeaderCase {
  const char* Label;
  std::string Title;
  // Zero and negative values write no refresh tag, as the cases with 0 and -5 show.
  int RefreshSeconds;
  bool PreventCache;
  TColor PageColor;
  // Lines of the opening part only; the closing part is the same in all cases and is checked in
  // the test body.
  TLines Opening;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HeaderCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const HeaderCase& C, std::ostream* Out) { *Out << C.Label; }

const std::string Style = R"( <style type="text/css">)";
std::string BodyStyle(const std::string& Colour) {
  return "\tbody { background: " + Colour + "; color: black; margin: 0}";
}

}  // namespace

// Derives from PageTest for the form and the generator; WithParamInterface adds just the
// parameter, since TestWithParam would bring in a second testing::Test base.
class HeaderLines : public PageTest, public testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderLines, WritesTheDocumentHeadAndTail) {
  const HeaderCase& C = GetParam();
  // Has to come before GeneratePart, which takes the colour from the form while writing.
  Form->SetColor(C.PageColor);
  TKorvoHeader* Header = AddHeader(C.Title);
  Header->SetRefreshSeconds(C.RefreshSeconds);
  Header->SetPreventCache(C.PreventCache);
  // No run takes place in this test, so the link that Generate would make is made by hand.
  Header->SetGenerator(Generator);
  TStringList Opening, Closing;
  Header->GeneratePart(ppOpening, Opening);
  Header->GeneratePart(ppClosing, Closing);
  EXPECT_EQ(Opening.Lines(), C.Opening);
  EXPECT_EQ(Closing.Lines(), (TLines{"</body>", "</html>"}));
  // The colour is recorded as it was set, not as it was written: clBtnFace stays clBtnFace here
  // although the page says #F0F0F0.
  EXPECT_EQ(Header->PageColor(), C.PageColor);
  EXPECT_EQ(Generator->PageTitle(), C.Title);
}

// The Everything case fixes the order of the optional lines: title, style and refresh inside the
// head, then the two cache tags after the body tag. RGB takes red first, so 0x12, 0x34, 0x56
// becomes #123456.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderLines,
    testing::Values(
        HeaderCase{
            "Plain",
            "",
            0,
            false,
            clWhite,
            {"<html>", "<head>", Style, BodyStyle("#FFFFFF"), " </style>", "</head>", "<body>"}},
        HeaderCase{"TitleUnescaped",
                   "A & <b>B</b>",
                   0,
                   false,
                   clWhite,
                   {"<html>", "<head>", " <title>A & <b>B</b></title>", Style, BodyStyle("#FFFFFF"),
                    " </style>", "</head>", "<body>"}},
        HeaderCase{"Refresh",
                   "",
                   30,
                   false,
                   clWhite,
                   {"<html>", "<head>", Style, BodyStyle("#FFFFFF"), " </style>",
                    R"( <META HTTP-EQUIV=Refresh CONTENT="30">)", "</head>", "<body>"}},
        HeaderCase{
            "NegativeRefresh",
            "",
            -5,
            false,
            clWhite,
            {"<html>", "<head>", Style, BodyStyle("#FFFFFF"), " </style>", "</head>", "<body>"}},
        HeaderCase{"PreventCacheInsideBody",
                   "",
                   0,
                   true,
                   clWhite,
                   {"<html>", "<head>", Style, BodyStyle("#FFFFFF"), " </style>", "</head>",
                    "<body>", R"( <META HTTP-EQUIV="Pragma" CONTENT="no-cache">)",
                    R"( <META HTTP-EQUIV="Expires" CONTENT="-1">)"}},
        HeaderCase{
            "SystemColour",
            "",
            0,
            false,
            clBtnFace,
            {"<html>", "<head>", Style, BodyStyle("#F0F0F0"), " </style>", "</head>", "<body>"}},
        HeaderCase{"Everything",
                   "T",
                   1,
                   true,
                   RGB(0x12, 0x34, 0x56),
                   {"<html>", "<head>", " <title>T</title>", Style, BodyStyle("#123456"),
                    " </style>", R"( <META HTTP-EQUIV=Refresh CONTENT="1">)", "</head>", "<body>",
                    R"( <META HTTP-EQUIV="Pragma" CONTENT="no-cache">)",
                    R"( <META HTTP-EQUIV="Expires" CONTENT="-1">)"}}),
    CaseNames(&HeaderCase::Label));

TEST_F(PageTest, HeaderOfAnUnknownPartWritesNothingButStillRecords) {
  TKorvoHeader* Header = AddHeader("Kept");
  Header->SetGenerator(Generator);
  TStringList Lines;
  // The value 7 is neither the opening nor the closing part, so no line is written, yet the title
  // and the page colour are still stored.
  Header->GeneratePart(static_cast<TKorvoPagePart>(7), Lines);
  EXPECT_EQ(Lines.Count(), 0);
  EXPECT_EQ(Generator->PageTitle(), "Kept");
  EXPECT_EQ(Header->PageColor(), clWhite);
}

TEST_F(PageTest, PageComponentWithoutGeneratorRaisesNamingIt) {
  TKorvoHeader* Header = AddHeader("x");
  Header->SetName("Header1");
  TStringList Lines;
  // A plain try block instead of EXPECT_THROW, because the text of the message is checked as well.
  try {
    Header->GeneratePart(ppOpening, Lines);
    // FAIL also returns from the test, so the checks after the try block are skipped when nothing
    // was thrown.
    FAIL() << "no exception";
  } catch (const Exception& E) {
    EXPECT_NE(E.Message().find("Header1"), std::string::npos) << E.Message();
    EXPECT_NE(E.Message().find("no generator"), std::string::npos) << E.Message();
  }
  EXPECT_EQ(Lines.Count(), 0);
}

TEST_F(PageTest, BasePageComponentIsAbstract) {
  TKorvoComponent Component(nullptr);
  TStringList Lines;
  // The base method raises, so a component that overrides it must not call the inherited one;
  // TMarker above does not.
  EXPECT_THROW(Component.GeneratePart(ppOpening, Lines), EAbstractError);
}

TEST_F(PageTest, PageComponentForgetsADestroyedGenerator) {
  TKorvoHeader* Header = AddHeader("x");
  // The run is what sets the header's generator; nothing else in this test does.
  Generator->Generate();
  EXPECT_EQ(Header->Generator(), Generator);
  // The generator dies before its owner, so it has to leave the form's component list on the way,
  // or the form would destroy it a second time.
  delete Generator;
  EXPECT_EQ(Header->Generator(), nullptr);
}

TEST_F(PageTest, LastWritingHeaderLeavesItsTitle) {
  AddHeader("Low")->SetPriority(1);
  AddHeader("High")->SetPriority(2);
  Generator->Generate();
  // Opening Low, High; closing High, Low: Low writes last.
  EXPECT_EQ(Generator->PageTitle(), "Low");
  // Low opens first, so its title follows the html and head lines, which are at 0 and 1.
  EXPECT_EQ(Generator->Html().IndexOf(" <title>Low</title>"), 2);
}

// --- Priority order ---------------------------------------------------------------------------

namespace {

struct PriorityCase {
  const char* Label;
  std::vector<int> Priorities;  // in creation order; component i is named "Ci"
  TLines Parts;                 // the lines the components write, body left out
};
void PrintTo(const PriorityCase& C, std::ostream* Out) { *Out << C.Label; }

}  // namespace

class PriorityOrder : public PageTest, public testing::WithParamInterface<PriorityCase> {};

TEST_P(PriorityOrder, OpensAscendingAndClosesDescending) {
  const PriorityCase& C = GetParam();
  for (size_t I = 0; I < C.Priorities.size(); ++I) {
    auto* Marker = new TMarker(Form.get());
    // Names follow the order of creation, not the priority, so the expected lines show how the
    // components were sorted.
    Marker->SetName("C" + std::to_string(I));
    Marker->SetPriority(C.Priorities[I]);
  }
  TLines Parts;
  // The body's own lines are filtered out, which leaves just the markers' lines in the order
  // written.
  for (const std::string& Line : Generator->Generate()->Lines())
    if (Line.starts_with("open ") || Line.starts_with("close ")) Parts.push_back(Line);
  EXPECT_EQ(Parts, C.Parts);
}

// WholeIntegerRange needs a real comparison: sorting by the difference would overflow, as INT_MAX
// minus INT_MIN does not fit an int. INT_MIN belongs to C1, 0 to C2 and INT_MAX to C0, hence the
// opening order C1, C2, C0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PriorityOrder,
    testing::Values(
        PriorityCase{"CreatedTwoThenOne", {2, 1}, {"open C1", "open C0", "close C0", "close C1"}},
        PriorityCase{"WholeIntegerRange",
                     {INT_MAX, INT_MIN, 0},
                     {"open C1", "open C2", "open C0", "close C0", "close C2", "close C1"}},
        PriorityCase{"Single", {5}, {"open C0", "close C0"}}),
    CaseNames(&PriorityCase::Label));

// --- The run ----------------------------------------------------------------------------------

TEST_F(PageTest, BeforeGenerateExceptionIsRecordedAndThePageStillWritten) {
  BuildExamplePage();
  // EConvertError is recorded just like a plain Exception, so the handler catches by the base
  // class and the run goes on.
  Generator->SetOnBeforeGenerate(TNotifyEvent([](TObject*) { throw EConvertError("bad value"); }));
  Generator->Generate();
  EXPECT_EQ(Generator->Html().Lines(), ExamplePage());
  Generator->Generate();
  EXPECT_EQ(Generator->Html().Lines(), ExamplePage());
  EXPECT_EQ(Generator->ErrorText(), "bad value - bad value - ");
}

TEST_F(PageTest, BeforeGenerateIsFiredWithTheGeneratorAsSender) {
  TObject* Sender = nullptr;
  Generator->SetOnBeforeGenerate(TNotifyEvent([&](TObject* S) { Sender = S; }));
  Generator->Generate();
  EXPECT_EQ(Sender, Generator);
}

namespace {

// Failures that are not of the toolkit's Exception family. The generator does not record these but
// lets them pass to the caller.
struct ForeignFailure {
  const char* Label;
  std::function<void()> Raise;
};
void PrintTo(const ForeignFailure& C, std::ostream* Out) { *Out << C.Label; }

}  // namespace

class BeforeGenerateForeignFailure : public PageTest,
                                     public testing::WithParamInterface<ForeignFailure> {};

TEST_P(BeforeGenerateForeignFailure, LeavesAtOnceWithHtmlUntouched) {
  BuildExamplePage();
  Generator->Generate();
  // Has to be a copy; comparing the live list with itself would prove nothing.
  const TLines Before = Generator->Html().Lines();
  Generator->SetOnBeforeGenerate(TNotifyEvent([&](TObject*) { GetParam().Raise(); }));
  // EXPECT_ANY_THROW is needed since one case throws an int, which no handler for std::exception
  // would catch.
  EXPECT_ANY_THROW(Generator->Generate());
  // The old page survives, so the event must fire before the run empties Html.
  EXPECT_EQ(Generator->Html().Lines(), Before);
  EXPECT_EQ(Generator->ErrorText(), "");
  EXPECT_EQ(Generator->CellControls(), nullptr);
  EXPECT_EQ(Generator->PageComponents(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, BeforeGenerateForeignFailure,
                         testing::Values(ForeignFailure{"StdException",
                                                        [] { throw std::runtime_error("std"); }},
                                         ForeignFailure{"NotAnException", [] { throw 42; }}),
                         CaseNames(&ForeignFailure::Label));

TEST_F(PageTest, GatheredListsExistOnlyDuringTheRun) {
  AddControl(Form.get(), {0, 0, 10, 10}, "a");
  AddControl(Form.get(), {10, 0, 20, 10}, "b");
  auto* Marker = new TMarker(Form.get());
  Marker->SetName("M");
  size_t Cells = 0, Components = 0;
  Marker->OnPart = [&](TKorvoPagePart) {
    // A fatal check inside a lambda leaves only the lambda. Should it fail, the two counters keep
    // their 0 and the checks after the run fail too.
    ASSERT_NE(Generator->CellControls(), nullptr);
    ASSERT_NE(Generator->PageComponents(), nullptr);
    Cells = Generator->CellControls()->size();
    Components = Generator->PageComponents()->size();
  };
  EXPECT_EQ(Generator->CellControls(), nullptr);
  Generator->Generate();
  EXPECT_EQ(Cells, 2u);
  // The one component is the marker itself.
  EXPECT_EQ(Components, 1u);
  EXPECT_EQ(Generator->CellControls(), nullptr);
  EXPECT_EQ(Generator->PageComponents(), nullptr);
}

TEST_F(PageTest, FailingStageClosesTheUpdateAndReleasesTheLists) {
  AddControl(Form.get(), {0, 0, 300, 10}, "x");
  auto* Marker = new TMarker(Form.get());
  Marker->SetName("M");
  // Fails only in the last stage, when the opening part and the body have already been written.
  Marker->OnPart = [](TKorvoPagePart Part) {
    if (Part == ppClosing) throw Exception("closing failed");
  };
  EXPECT_THROW(Generator->Generate(), Exception);
  // An update left open would hold back the change events of Html from then on.
  EXPECT_EQ(Generator->Html().UpdateCount(), 0);
  EXPECT_EQ(Generator->CellControls(), nullptr);
  EXPECT_EQ(Generator->PageComponents(), nullptr);
  // The lines written before the failure stay: the opening part and the whole body.
  EXPECT_EQ(Generator->Html().Lines(),
            (TLines{"open M", BodyOf300, "<tr>", R"(<td valign="top" width="300">)", "x</td>",
                    "</tr>", "</table>"}));
}

TEST_F(PageTest, ARunCannotStartAnotherRunOfTheSameGenerator) {
  AddControl(Form.get(), {0, 0, 300, 10}, "x");
  auto* Marker = new TMarker(Form.get());
  Marker->SetName("M");
  // The hook is first called for the opening part, while the outer run is under way. The inner
  // call raises EInvalidOperation, which passes through the hook and ends the outer run as well.
  Marker->OnPart = [&](TKorvoPagePart) { Generator->Generate(); };
  EXPECT_THROW(Generator->Generate(), EInvalidOperation);
  EXPECT_EQ(Generator->CellControls(), nullptr);
  // The generator is free again afterwards.
  Marker->OnPart = nullptr;
  EXPECT_NE(Generator->Generate()->IndexOf("x</td>"), -1);
}

TEST_F(PageTest, HtmlReportsOneChangePerRun) {
  BuildExamplePage();
  Generator->Generate();
  int Changes = 0;
  // Attached after a first run, so the counted run both empties a filled list and writes the page
  // again, and still reports a single change.
  Generator->Html().OnChange = TNotifyEvent([&](TObject*) { ++Changes; });
  Generator->Generate();
  EXPECT_EQ(Changes, 1);
}

// --- Container --------------------------------------------------------------------------------

TEST_F(PageTest, DestroyedContainerIsForgottenAndTheOwnerUsed) {
  auto* Panel = new TWinControl(Form.get());
  Panel->SetParent(Form.get());
  Panel->SetBounds(0, 0, 50, 50);
  AddControl(Panel, {0, 0, 50, 10}, "inside");
  AddControl(Form.get(), {0, 100, 300, 110}, "outside");
  Generator->SetContainer(Panel);
  EXPECT_EQ(&Generator->ContainerControl(), Panel);
  // With a container set, the page is built from the controls inside it instead of those of the
  // whole form.
  EXPECT_NE(Generator->Generate()->IndexOf("inside</td>"), -1);

  // The generator learns of the panel's end and clears its pointer; without that, the next run
  // would read a destroyed control.
  delete Panel;
  EXPECT_EQ(Generator->Container(), nullptr);
  EXPECT_EQ(&Generator->ContainerControl(), Form.get());
  EXPECT_NE(Generator->Generate()->IndexOf("outside</td>"), -1);
}

TEST_F(PageTest, ReassignedContainerIsNotClearedByTheOldOne) {
  auto* Old = new TWinControl(Form.get());
  auto* New = new TWinControl(Form.get());
  Generator->SetContainer(Old);
  Generator->SetContainer(New);
  // The end of Old must clear the container only if it is still the one in use, otherwise New
  // would be lost here.
  delete Old;
  EXPECT_EQ(Generator->Container(), New);
}

namespace {

// A container that records which components told it of their end.
class TRecordingPanel : public TWinControl {
 public:
  using TWinControl::TWinControl;
  // Addresses are kept for comparing only, since the components behind them may be gone by then.
  std::vector<const TComponent*> Removed;
  void Notification(TComponent* AComponent, TOperation Operation) override {
    if (Operation == opRemove) Removed.push_back(AComponent);
    // The inherited method has to run too, as it does the toolkit's own handling of the removal.
    TWinControl::Notification(AComponent, Operation);
  }
};

}  // namespace

TEST(GeneratorContainer, ContainerOutlivingTheGeneratorDoesNotReachIt) {
  // Declared outside the block, so that it outlives the generator.
  TRecordingPanel Panel(nullptr);
  const TComponent* Gone = nullptr;
  {
    TKorvoHtmlGenerator Generator(nullptr);
    Generator.SetContainer(&Panel);
    Gone = &Generator;
  }
  // The panel heard of the generator's end, which drops it from the panel's list: destroying
  // the panel now does not notify the destroyed generator (the sanitizer build would also see
  // the access if it did).
  EXPECT_EQ(Panel.Removed, std::vector<const TComponent*>{Gone});
}

namespace {

struct MissingContainerCase {
  const char* Label;
  // True makes a plain, non-visual component the owner; false leaves the generator with no owner
  // at all.
  bool OwnerIsPlainComponent;
  std::vector<std::string> MessageParts;
};
void PrintTo(const MissingContainerCase& C, std::ostream* Out) { *Out << C.Label; }

}  // namespace

class MissingContainer : public testing::TestWithParam<MissingContainerCase> {};

TEST_P(MissingContainer, RaisesAClearErrorBeforeTouchingHtml) {
  const MissingContainerCase& C = GetParam();
  TComponent Module(nullptr);
  Module.SetName("DataModule1");
  // Created after Module and therefore destroyed before it, so the owner is still alive when the
  // generator goes.
  auto Generator =
      std::make_unique<TKorvoHtmlGenerator>(C.OwnerIsPlainComponent ? &Module : nullptr);
  Generator->SetName("Gen1");
  int Fired = 0;
  Generator->SetOnBeforeGenerate(TNotifyEvent([&](TObject*) { ++Fired; }));
  try {
    Generator->Generate();
    FAIL() << "no exception";
  } catch (const Exception& E) {
    for (const std::string& Part : C.MessageParts)
      EXPECT_NE(E.Message().find(Part), std::string::npos) << E.Message();
  }
  // The event has fired although the run failed, so the container is looked up after it.
  EXPECT_EQ(Fired, 1);
  EXPECT_EQ(Generator->Html().Count(), 0);
  EXPECT_EQ(Generator->CellControls(), nullptr);
  EXPECT_THROW(Generator->GetAllControls(), Exception);
  // Publishing absorbs it like any other failure.
  TTempFolder Folder;
  Generator->GenerateToFile(Folder / "page.html");
  EXPECT_TRUE(Folder.Names().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissingContainer,
    testing::Values(MissingContainerCase{"NoOwnerNoContainer",
                                         false,
                                         {"Gen1", "no container control", "Container"}},
                    MissingContainerCase{"OwnerNotWindowed",
                                         true,
                                         {"Gen1", "DataModule1", "not a windowed control"}}),
    CaseNames(&MissingContainerCase::Label));

// --- Saving -----------------------------------------------------------------------------------

namespace {

// Lets writes fail beyond a file size, as on a full disk: SIGXFSZ is ignored so write() reports
// EFBIG instead of ending the process. Both are restored afterwards.
class FileSizeLimit {
 public:
  // Only the soft limit is lowered. The hard limit stays, because an unprivileged process could
  // not raise it again in the destructor. The signal is ignored before the limit takes effect, so
  // that no write in between can end the process.
  explicit FileSizeLimit(rlim_t Bytes) {
    getrlimit(RLIMIT_FSIZE, &FOld);
    FOldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit Limit = FOld;
    Limit.rlim_cur = Bytes;
    setrlimit(RLIMIT_FSIZE, &Limit);
  }
  // The reverse order of the constructor: the limit goes first, while the signal is still ignored.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &FOld);
    signal(SIGXFSZ, FOldHandler);
  }

 private:
  rlimit FOld{};
  sighandler_t FOldHandler;
};

}  // namespace

TEST_F(PageTest, SavingIntoAMissingFolderIsAbsorbedAndKeepsHtml) {
  BuildExamplePage();
  TTempFolder Folder;
  Generator->GenerateToFile((Folder / "missing" / "page.html").string());
  EXPECT_EQ(Generator->Html().Lines(), ExamplePage());
  EXPECT_TRUE(Folder.Names().empty());
}

TEST_F(PageTest, FailedSaveLeavesTheOldFileIntact) {
  BuildExamplePage();
  TTempFolder Folder;
  WriteFile(Folder / "page.html", "old page\r\n");
  {
    // The limit applies to the whole process, so the block ends it before the checks, which may
    // themselves cause output to files.
    const FileSizeLimit Limit(100);  // the page is longer
    Generator->GenerateToFile(Folder / "page.html");
  }
  EXPECT_EQ(ReadFile(Folder / "page.html"), "old page\r\n");
  EXPECT_EQ(Folder.Names(), TLines{"page.html"});
  // A failed save costs only the file; the generated page can still be read from Html.
  EXPECT_EQ(Generator->Html().Lines(), ExamplePage());
}

TEST_F(PageTest, FailedRunLeavesTheOldFileIntact) {
  AddControl(Form.get(), {0, 0, 10, 10}, "x");
  auto* Marker = new TMarker(Form.get());
  Marker->SetName("M");
  Marker->OnPart = [](TKorvoPagePart Part) {
    if (Part == ppClosing) throw Exception("closing failed");
  };
  TTempFolder Folder;
  WriteFile(Folder / "page.html", "old page\r\n");
  // Html is left with half a page after such a run, and that half must not reach the file.
  Generator->GenerateToFile(Folder / "page.html");
  EXPECT_EQ(ReadFile(Folder / "page.html"), "old page\r\n");
  EXPECT_EQ(Folder.Names(), TLines{"page.html"});
}

TEST_F(PageTest, SavingOverAFolderIsAbsorbedAndLeavesNoTemporaryFile) {
  BuildExamplePage();
  TTempFolder Folder;
  // A directory of that name cannot be replaced by a file, so the save has to fail and clear away
  // whatever it had written beside it.
  fs::create_directory(Folder / "page.html");
  Generator->GenerateToFile(Folder / "page.html");
  EXPECT_TRUE(fs::is_directory(Folder / "page.html"));
  EXPECT_EQ(Folder.Names(), TLines{"page.html"});
}

TEST_F(PageTest, SavingReplacesTheFileKeepingItsModeAndLinks) {
  BuildExamplePage();
  TTempFolder Folder;
  WriteFile(Folder / "real.html", "old");
  // The mode is 0640, which differs from 0644 and 0600, the usual modes of new files, so a file
  // created anew without copying the mode would be noticed.
  fs::permissions(Folder / "real.html",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The link's target is relative to the folder of the link, not to the current directory.
  fs::create_symlink("real.html", Folder / "page.html");
  Generator->GenerateToFile(Folder / "page.html");
  // Renaming a new file onto the link's own name would have turned it into a regular file and left
  // real.html with its old text.
  EXPECT_TRUE(fs::is_symlink(Folder / "page.html"));
  EXPECT_EQ(ReadFile(Folder / "real.html"), Golden("hello.html"));
  EXPECT_EQ(fs::status(Folder / "real.html").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Folder.Names(), (TLines{"page.html", "real.html"}));
}

TEST(ReplaceFile, FailureNamesTheFileAndTheCause) {
  TTempFolder Folder;
  TStringList Lines;
  Lines.Add("x");
  const std::string Target = (Folder / "missing" / "page.html").string();
  try {
    // Called directly, the function raises; it is GenerateToFile that absorbs such failures.
    ReplaceFileWithLines(Lines, Target);
    FAIL() << "no exception";
  } catch (const EFCreateError& E) {
    EXPECT_NE(E.Message().find(Target), std::string::npos) << E.Message();
    EXPECT_NE(E.Message().find("No such file or directory"), std::string::npos) << E.Message();
  }
}

// --- Opening in the browser -------------------------------------------------------------------

namespace {

// Records what ShowInBrowser would start, instead of starting it.
class RecordingLauncher {
 public:
  // The installed launcher holds a pointer to this object, so the object must stay in place and
  // alive until the destructor puts the previous launcher back. Calls is declared before FPrevious
  // and is therefore ready when the launcher is installed.
  RecordingLauncher()
      : FPrevious(TKorvoHtmlGenerator::SetShellLauncher(
            [this](const std::vector<std::string>& Arguments) { Calls.push_back(Arguments); })) {}
  ~RecordingLauncher() { TKorvoHtmlGenerator::SetShellLauncher(std::move(FPrevious)); }
  std::vector<std::vector<std::string>> Calls;

 private:
  TKorvoHtmlGenerator::TShellLauncher FPrevious;
};

struct OpenCase {
  const char* Label;
  std::string FileName;
  std::string Argument;
};
void PrintTo(const OpenCase& C, std::ostream* Out) { *Out << C.Label; }

// Names go through unchanged, whatever a shell would make of them, except for one with a leading
// dash: "--manual" becomes "./--manual", the same file in the current folder, which the opener
// cannot take for an option.
const auto OpenCases = testing::Values(OpenCase{"Plain", "/tmp/page.html", "/tmp/page.html"},
                                       OpenCase{"Blank", "my page.html", "my page.html"},
                                       OpenCase{"CommandSeparator", "a; rm -rf x", "a; rm -rf x"},
                                       OpenCase{"CommandSubstitution", "$(touch y)", "$(touch y)"},
                                       OpenCase{"Backquotes", "`touch y`.html", "`touch y`.html"},
                                       OpenCase{"Quotes", "it's \"x\".html", "it's \"x\".html"},
                                       OpenCase{"LooksLikeAnOption", "--manual", "./--manual"});

}  // namespace

class ShowInBrowserArguments : public testing::TestWithParam<OpenCase> {};

TEST_P(ShowInBrowserArguments, PassesTheNameAsOneArgument) {
  const RecordingLauncher Launcher;
  // ShowInBrowser only passes a name on, so it needs neither a container nor an existing file.
  TKorvoHtmlGenerator Generator(nullptr);
  Generator.ShowInBrowser(GetParam().FileName);
  ASSERT_EQ(Launcher.Calls.size(), 1u);
  EXPECT_EQ(Launcher.Calls[0], (std::vector<std::string>{"xdg-open", GetParam().Argument}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowInBrowserArguments, OpenCases, CaseNames(&OpenCase::Label));

TEST(ShowInBrowser, FailingLauncherIsAbsorbed) {
  auto Previous = TKorvoHtmlGenerator::SetShellLauncher(
      [](const std::vector<std::string>&) { throw std::runtime_error("no desktop"); });
  TKorvoHtmlGenerator Generator(nullptr);
  // The check is not fatal, so the line that restores the launcher is reached either way.
  EXPECT_NO_THROW(Generator.ShowInBrowser("page.html"));
  TKorvoHtmlGenerator::SetShellLauncher(std::move(Previous));
}

// The reason a page did not open reaches the caller, later and from another thread: the opener
// that cannot start, the one that ends with a failure (with what it wrote to standard error),
// and a replaced launcher that throws.
TEST(ShowInBrowser, TellsWhyThePageDidNotOpen) {
  const struct {
    const char* Label;
    std::vector<std::string> Run;  // empty: a launcher that throws
    // Names the program, how it ended and, if there is any, its error output. The ExitStatus case
    // writes an extra empty line to standard error, which the reason leaves out. Signal 15 is
    // SIGTERM.
    std::string Reason;
  } Cases[] = {
      {"ExitStatus",
       {"sh", "-c", "echo 'no method available' >&2; echo >&2; exit 4"},
       "sh ended with status 4: no method available"},
      {"Signal", {"sh", "-c", "kill -TERM $$"}, "sh ended with signal 15"},
      {"Missing",
       {"korvo-no-such-opener"},
       "korvo-no-such-opener cannot be started: No such file or directory"},
      {"LauncherThrows", {}, "no desktop"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Label);
    // Run is copied into the function, so it does not depend on Case staying alive.
    const auto PreviousArguments = TKorvoHtmlGenerator::SetOpenerArguments(
        [Run = Case.Run](const std::string&) { return Run; });
    // A null launcher selects the built-in one, which really starts the program; the cases that
    // end with a status or a signal need that.
    auto PreviousLauncher = TKorvoHtmlGenerator::SetShellLauncher(
        Case.Run.empty() ? TKorvoHtmlGenerator::TShellLauncher([](const std::vector<std::string>&) {
          throw std::runtime_error("no desktop");
        })
                         : nullptr);
    // Shared because std::function needs a copyable callable and a promise can only be moved. It
    // also keeps the promise alive for a callback that arrives after the test has given up
    // waiting.
    auto Told = std::make_shared<std::promise<std::pair<std::string, std::thread::id>>>();
    TKorvoHtmlGenerator::ShowInBrowser("page.html", [Told](const std::string& Reason) {
      Told->set_value({Reason, std::this_thread::get_id()});
    });
    // Both hooks are restored before the wait, so a timeout there cannot leave them replaced for
    // later tests. This counts on ShowInBrowser having picked them up by the time it returns.
    TKorvoHtmlGenerator::SetShellLauncher(std::move(PreviousLauncher));
    TKorvoHtmlGenerator::SetOpenerArguments(PreviousArguments);
    auto Future = Told->get_future();
    // The time limit turns a callback that never comes into a failure instead of a hang.
    ASSERT_EQ(Future.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    const auto [Reason, Thread] = Future.get();
    EXPECT_EQ(Reason, Case.Reason);
    EXPECT_NE(Thread, std::this_thread::get_id());
  }
}

namespace {

// A stand-in xdg-open first on PATH that writes its arguments, one per line, to a file.
class FakeOpener {
 public:
  // The script writes the number of its arguments and then each argument on a line. It writes to a
  // temporary name and renames it at the end, so Arguments never reads a half-written file.
  FakeOpener() {
    fs::create_directory(FFolder / "bin");
    WriteFile(FFolder / "bin" / "xdg-open",
              "#!/bin/sh\n"
              "printf '%s\\n' \"$#\" \"$@\" > \"$0.args.tmp\"\n"
              "mv \"$0.args.tmp\" \"$0.args\"\n");
    fs::permissions(FFolder / "bin" / "xdg-open", fs::perms::owner_all);
  }

  // The arguments the opener received, waiting for the detached process to write them.
  std::string Arguments() const {
    const fs::path File = FFolder / "bin" / "xdg-open.args";
    // Waits at most 200 times 25 ms, which is 5 seconds.
    for (int I = 0; I < 200 && !fs::exists(File); ++I)
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    return ReadFile(File);
  }
  const fs::path& Folder() const { return FFolder.Path(); }

 private:
  TTempFolder FFolder;
  // Declared after FFolder, whose path it uses, and so undone before that folder is removed. The
  // old PATH stays behind the new entry because the script still needs mv. The check for null
  // matters, as a std::string must not be built from a null pointer.
  const TScopedEnvironment FPath{
      "PATH", (FFolder / "bin").string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "")};
};

}  // namespace

class SpawnedOpener : public testing::TestWithParam<OpenCase> {};

// The real launcher, with a stand-in opener: the name arrives as one argument, nothing in it is
// run, and the started program leaves no child behind to reap.
TEST_P(SpawnedOpener, StartsTheOpenerDetachedWithoutAShell) {
  const FakeOpener Opener;
  const fs::path OldCwd = fs::current_path();
  // A command run by mistake, such as touch y, would leave its file in this folder, where the
  // checks below look for it.
  fs::current_path(Opener.Folder());
  TKorvoHtmlGenerator Generator(nullptr);
  Generator.ShowInBrowser(GetParam().FileName);
  const std::string Received = Opener.Arguments();
  // Put back before Opener is destroyed, so the process is not left standing in a removed folder.
  fs::current_path(OldCwd);
  // The leading 1 is the argument count. For "my page.html" the text is "1", then "my page.html";
  // a name split at the blank would give "2", "my" and "page.html".
  EXPECT_EQ(Received, "1\n" + GetParam().Argument + "\n");
  EXPECT_FALSE(fs::exists(Opener.Folder() / "y"));
  EXPECT_FALSE(fs::exists(Opener.Folder() / "x"));
  errno = 0;
  // With WNOHANG the call returns 0 for a child still running and its process id for one that has
  // ended. Only -1 with ECHILD means that the test process has no child at all.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpawnedOpener, OpenCases, CaseNames(&OpenCase::Label));
