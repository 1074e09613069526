// Browser verification: reading the browser's layout, the designed layout of a form, the
// comparison and its causes, running a browser (stand-ins written as scripts), and the whole
// step in the installed Chromium.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "kit/KorvoCtrls.h"
#include "kit/KorvoExtCtrls.h"
#include "kit/KorvoGenerator.h"
#include "platform/Forms.h"
#include "publish/BrowserVerify.h"
#include "tests/support/Browsers.h"
#include "tests/support/FileText.h"
#include "tests/support/MakeControl.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TRect Bounds(int Left, int Top, int Width, int Height) {
  return TRect::FromBounds(Left, Top, Width, Height);
}

// --- Reading the layout -----------------------------------------------------------------------

TEST(LayoutDump, ReadsViewportMarginsAndCells) {
  const std::string Dump =
      "layout\nviewport 1280\nmargin 8 8\n"
      "td 0.0.0 0 0 8 13 0 0\ntd 0.1.1/0.0.2 8 13 85.3125 19 85.3125 17\n"
      "page 8 8 1264 32 1302.5\nend\n";
  const TRenderedLayout Layout = ParseLayoutDump(Dump);
  EXPECT_EQ(Layout.ViewportWidth, 1280);
  EXPECT_EQ(Layout.BodyMarginLeft, 8);
  EXPECT_EQ(Layout.BodyMarginTop, 8);
  ASSERT_TRUE(Layout.PageTable.has_value());
  EXPECT_EQ(Layout.PageTable->Box, (TBox{8, 8, 1264, 32}));
  EXPECT_EQ(Layout.PageTable->NaturalWidth, 1302.5);
  EXPECT_TRUE(Layout.Squeezed());
  ASSERT_EQ(Layout.Cells.size(), 2u);
  EXPECT_EQ(Layout.Cells[1].Path, "0.1.1/0.0.2");
  EXPECT_EQ(Layout.Cells[1].Box, (TBox{8, 13, 85.3125, 19}));
  EXPECT_EQ(Layout.Cells[1].ContentWidth, 85.3125);
  EXPECT_EQ(Layout.Cells[1].ContentHeight, 17);
  EXPECT_EQ(Layout.Find("0.0.0"), &Layout.Cells[0]);
  EXPECT_EQ(Layout.Find("0.0.1"), nullptr);
}

TEST(LayoutDump, ReadsThePicturesTheBrowserCouldNotLoad) {
  // As the driver writes them among the layout's lines: each src URI-encoded.
  const TRenderedLayout Layout = ParseLayoutDump(
      "layout\nviewport 640\nmissing-picture pic%2520%25231%253F.png\n"
      "missing-picture images%2Flogo%20%C3%A9.jpg\nmissing-picture \nend\n");
  EXPECT_THAT(Layout.MissingPictures,
              ElementsAre("pic%20%231%3F.png", "images/logo \xC3\xA9.jpg", ""));
  EXPECT_THAT(ParseLayoutDump("layout\nviewport 640\nend\n").MissingPictures, ElementsAre());
}

TEST(LayoutDump, ReadsTheExperimentsAfterTheCells) {
  const TRenderedLayout Layout = ParseLayoutDump(
      "layout\nviewport 640\ntd 0.0.0 0 0 60 12 60 11\ntd 0.0.1 60 0 40 12 0 0\n"
      "page 0 0 100 12 100\nexperiments\nexperiment 0.0.0\ntd 0.0.1 53 0 40 12 0 0\n"
      "experiment 0.1.0\nend\n");
  ASSERT_EQ(Layout.Cells.size(), 2u);
  EXPECT_TRUE(Layout.Experimented);
  ASSERT_EQ(Layout.Experiments.size(), 2u);
  EXPECT_EQ(Layout.Experiments[0].Path, "0.0.0");
  EXPECT_EQ(Layout.Experiments[0].BoxOf(Layout.Cells[1]), (TBox{53, 0, 40, 12}));
  EXPECT_EQ(Layout.Experiments[0].BoxOf(Layout.Cells[0]), Layout.Cells[0].Box);
  EXPECT_TRUE(Layout.Experiments[1].Changed.empty());
  EXPECT_FALSE(ParseLayoutDump("layout\nviewport 640\nend\n").Experimented);
}

TEST(LayoutDump, AnEmptyLayoutHasNoTable) {
  const TRenderedLayout Layout = ParseLayoutDump("layout\nend\n");
  EXPECT_EQ(Layout.ViewportWidth, 0);
  EXPECT_FALSE(Layout.PageTable.has_value());
  EXPECT_FALSE(Layout.Squeezed());
  EXPECT_TRUE(Layout.Cells.empty());
}

struct TBadDump {
  const char* Name;
  const char* Dump;
  const char* Message;
};
void PrintTo(const TBadDump& Case, std::ostream* Out) { *Out << Case.Name; }

class BadLayoutDump : public testing::TestWithParam<TBadDump> {};

TEST_P(BadLayoutDump, IsRefusedWithTheCause) {
  try {
    ParseLayoutDump(GetParam().Dump);
    FAIL() << "no exception";
  } catch (const Exception& E) {
    EXPECT_THAT(E.Message(), HasSubstr(GetParam().Message));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadLayoutDump,
    testing::Values(
        TBadDump{"Nothing", "", "holds no whole cell layout"},
        // The markup a page could write is no layout, whatever it holds.
        TBadDump{"PageMarkup", "<html><body><pre id=\"korvo-layout\">viewport 1\n</pre></body>",
                 "holds no whole cell layout"},
        TBadDump{"CutShort", "layout\nviewport 1280\ntd 0.0.0 0 0 8", "holds no whole cell layout"},
        TBadDump{"EndNotALine", "layout\nviewport 1280 end\n", "holds no whole cell layout"},
        TBadDump{"NotANumber", "layout\ntd 0.0.0 x 0 8 13 0 0\nend\n", "\"td 0.0.0 x 0 8 13 0 0\""},
        TBadDump{"MissingField", "layout\ntd 0.0.0 0 0 8 13 0\nend\n", "does not read"},
        TBadDump{"UnknownLine", "layout\ncell 0.0.0\nend\n", "\"cell 0.0.0\""},
        TBadDump{"PageWithoutNaturalWidth", "layout\npage 0 0 10 10\nend\n", "\"page 0 0 10 10\""},
        TBadDump{"ExperimentUnannounced", "layout\nexperiment 0.0.0\nend\n",
                 "\"experiment 0.0.0\""}),
    [](const testing::TestParamInfo<TBadDump>& Info) { return std::string(Info.param.Name); });

struct TBaseCase {
  const char* Name;
  std::string Page;
  size_t BaseAt;  // where the base element must start; npos: none is added
};
void PrintTo(const TBaseCase& Case, std::ostream* Out) { *Out << Case.Name; }

class PageBase : public testing::TestWithParam<TBaseCase> {};

TEST_P(PageBase, GoesIntoTheHeadAndNothingElseChanges) {
  const TBaseCase& Case = GetParam();
  const std::string Base = "<base href=\"file:///pages/\">";
  const std::string Result = PageWithBase(Case.Page, "file:///pages/");
  EXPECT_EQ(Result.find(Base), Case.BaseAt) << Result;
  std::string Without = Result;
  if (Case.BaseAt != std::string::npos) Without.erase(Case.BaseAt, Base.size());
  EXPECT_EQ(Without, Case.Page);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageBase,
    testing::Values(
        TBaseCase{"GeneratedPage",
                  "<html>\r\n<head>\r\n</head>\r\n<body>\r\nx\r\n</body>\r\n</html>\r\n", 14},
        TBaseCase{"UpperCaseTags", "<HTML><HEAD lang=\"en\"></HEAD><BODY>x</BODY></HTML>", 22},
        // "<header>" is no head: the parser makes one for a base element at the very start.
        TBaseCase{"NoHead", "<header>x</header><table></table>", 0},
        // The page's own base counts, so none is added.
        TBaseCase{"OwnBase", "<head><base href=\"http://x/\"></head><body></body>",
                  std::string::npos}),
    [](const testing::TestParamInfo<TBaseCase>& Info) { return std::string(Info.param.Name); });

TEST(LayoutText, FileUrlsAndPixels) {
  EXPECT_EQ(FileUrl("/tmp/a b/\xC3\xBC#1.html"), "file:///tmp/a%20b/%C3%BC%231.html");
  EXPECT_EQ(PixelText(16), "16");
  EXPECT_EQ(PixelText(85.3125), "85.31");
  EXPECT_EQ(PixelText(450.5), "450.5");
  EXPECT_EQ(PixelText(-0.001), "0");
  EXPECT_EQ(BoxText({8, 13, 85.3125, 19}), "(8, 13, 85.31 x 19)");
  EXPECT_TRUE(SameBox({1, 2, 3, 4}, {1.005, 2, 3, 4}));
  EXPECT_FALSE(SameBox({1, 2, 3, 4}, {1, 2, 3.02, 4}));
}

// --- Comparing --------------------------------------------------------------------------------

// A small page: a label and a cell in the first row with an empty cell between them, an empty
// row under them, and a panel holding one cell under that.
//
//   0.0.0 Label (0,0,53x12)   0.0.1 empty (53,0,47x12)   0.0.2 Cell (100,0,50x12)
//   0.1.0 empty (0,12,100x10)                            0.1.1 empty (100,12,50x10)
//   0.2.0 Panel (0,22,150x20), holding 0.2.0/0.0.0 Inner (0,22,150x20)
class Comparison : public testing::Test {
 protected:
  Comparison() {
    FLabel.SetName("Label");
    FCell.SetName("Cell");
    FPanel.SetName("Panel");
    FInner.SetName("Inner");
    Add("0.0.0", {0, 0, 53, 12}, &FLabel);
    Add("0.0.1", {53, 0, 47, 12}, nullptr);
    Add("0.0.2", {100, 0, 50, 12}, &FCell);
    Add("0.1.0", {0, 12, 100, 10}, nullptr);
    Add("0.1.1", {100, 12, 50, 10}, nullptr);
    Add("0.2.0", {0, 22, 150, 20}, &FPanel);
    Add("0.2.0/0.0.0", {0, 22, 150, 20}, &FInner, &FPanelTable);
    for (const TDesignedCell& Cell : FDesigned)
      FRendered.Cells.push_back({Cell.Path, Cell.Box, 0, 0});
    FRendered.ViewportWidth = 1280;
  }

  void Add(const std::string& Path, TBox Box, const TControl* Control,
           const TWinControl* Table = nullptr) {
    const TRect Rect = Bounds(int(Box.X), int(Box.Y), int(Box.Width), int(Box.Height));
    FDesigned.push_back({Path, Box, Control, Table ? Table : &FPage, Rect,
                         Control ? Control->Name() : "an empty cell of the page"});
  }
  TRenderedCell& Rendered(const std::string& Path) {
    for (TRenderedCell& Cell : FRendered.Cells)
      if (Cell.Path == Path) return Cell;
    throw std::runtime_error("no cell " + Path);
  }
  // Off cells as "name: cause".
  std::vector<std::string> OffCells(const std::vector<TDesignFinding>& Findings = {}) {
    const TVerifyReport Report = CompareLayouts(FDesigned, FRendered, Findings);
    std::vector<std::string> Off;
    for (const TCellVerdict& Cell : Report.Cells)
      if (!Cell.Exact) Off.push_back(Cell.Designed->Name + ": " + Cell.Cause);
    EXPECT_EQ(Report.Checked, static_cast<int>(FDesigned.size()));
    EXPECT_EQ(Report.Exact + Report.Off, Report.Checked);
    EXPECT_EQ(Report.Off, static_cast<int>(Off.size()));
    return Off;
  }

  TControl FLabel{nullptr}, FCell{nullptr}, FPanel{nullptr}, FInner{nullptr};
  TWinControl FPage{nullptr}, FPanelTable{nullptr};
  std::vector<TDesignedCell> FDesigned;
  TRenderedLayout FRendered;
};

TEST_F(Comparison, APictureThatDidNotLoadIsOffWithThatCause) {
  // The picture's cell keeps its box (its size is written): only the browser's list tells.
  TKorvoImage Image(nullptr);
  Image.SetName("Logo");
  Image.SetImage("/site/pic #1?.png");
  TKorvoImage Loaded(nullptr);
  Loaded.SetName("Loaded");
  Loaded.SetImage("/site/other.png");
  Add("0.3.0", {0, 42, 20, 20}, &Image);
  Add("0.3.1", {20, 42, 20, 20}, &Loaded);
  FRendered.Cells.push_back({"0.3.0", {0, 42, 20, 20}, 0, 0});
  FRendered.Cells.push_back({"0.3.1", {20, 42, 20, 20}, 0, 0});
  FRendered.MissingPictures = {"pic%20%231%3F.png"};
  EXPECT_THAT(OffCells(), ElementsAre("Logo: the picture \"pic%20%231%3F.png\" did not load"));
}

TEST_F(Comparison, ExactLayoutHasNothingOff) {
  // A cell of the page's own markup that the design does not know is left out.
  FRendered.Cells.push_back({"0.0.2/0.0.0", {1, 1, 1, 1}, 0, 0});
  EXPECT_THAT(OffCells(), ElementsAre());
}

TEST_F(Comparison, ContentWiderThanItsCellPushesItsRowAndColumn) {
  // The label's text is 7 px too wide: its column widens and everything right of it moves.
  Rendered("0.0.0") = {"0.0.0", {0, 0, 60, 12}, 60, 11};
  Rendered("0.0.1").Box.X = 60;
  Rendered("0.0.2").Box.X = 107;
  Rendered("0.1.0").Box.Width = 107;
  Rendered("0.1.1").Box.X = 107;
  Rendered("0.2.0").Box.Width = 157;
  Rendered("0.2.0/0.0.0").Box.Width = 157;
  const std::string Pushed = "pushed by Label (its content is 7 px wider than its cell)";
  EXPECT_THAT(OffCells(), ElementsAre("Label: its content is 7 px wider than its cell",
                                      "an empty cell of the page: " + Pushed, "Cell: " + Pushed,
                                      "an empty cell of the page: " + Pushed,
                                      "an empty cell of the page: " + Pushed, "Panel: " + Pushed,
                                      "Inner: " + Pushed));
}

// The same label 7 px too wide, and the experiment on it: a push it proves is named, one it
// does not prove is not.
TEST_F(Comparison, ExperimentsDecideWhatPushedACell) {
  Rendered("0.0.0") = {"0.0.0", {0, 0, 60, 12}, 60, 11};
  Rendered("0.0.1").Box.X = 60;
  Rendered("0.0.2").Box.X = 107;
  Rendered("0.1.0").Box.Width = 107;
  FRendered.Experimented = true;
  const std::string Label = "Label (its content is 7 px wider than its cell)";
  const std::string Own = "Label: its content is 7 px wider than its cell";
  const std::string Empty = "an empty cell of the page: ";
  const std::string Unproved =
      "moves with the table: making the content of no single cell fit puts it back";
  const struct {
    const char* Name;
    std::vector<TRenderedCell> Changed;
    std::vector<std::string> Off;
  } Cases[] = {
      {"PutsEveryCellBack",
       {{"0.0.0", {0, 0, 53, 12}, 53, 12},
        {"0.0.1", {53, 0, 47, 12}, 0, 0},
        {"0.0.2", {100, 0, 50, 12}, 0, 0},
        {"0.1.0", {0, 12, 100, 10}, 0, 0}},
       {Own, Empty + "pushed by " + Label, "Cell: pushed by " + Label,
        Empty + "pushed by " + Label}},
      {"MovesOneCellPartlyBack",
       {{"0.0.1", {53, 0, 47, 12}, 0, 0}, {"0.0.2", {103, 0, 50, 12}, 0, 0}},
       {Own, Empty + "pushed by " + Label,
        "Cell: pushed in part by " + Label +
            ": with its content made to fit, the cell is 4 px nearer its place",
        Empty + "moves with the table; the proven cause in its column is " + Label}},
      {"ChangesNothing", {}, {Own, Empty + Unproved, "Cell: " + Unproved, Empty + Unproved}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    FRendered.Experiments = {{"0.0.0", Case.Changed}};
    EXPECT_THAT(OffCells(), testing::ElementsAreArray(Case.Off));
  }
}

TEST_F(Comparison, CellsMovedBackPartWayByEachOfTwoExperimentsNameBoth) {
  // The label widens the panel by 7 px, the cell's content pushes it 3 px down.
  Rendered("0.0.0") = {"0.0.0", {0, 0, 60, 15}, 60, 11};
  Rendered("0.0.2") = {"0.0.2", {107, 0, 50, 15}, 50, 15};
  Rendered("0.2.0").Box = {0, 25, 157, 20};
  FRendered.Experimented = true;
  FRendered.Experiments = {{"0.0.2", {{"0.2.0", {0, 22, 157, 20}, 0, 0}}},
                           {"0.0.0", {{"0.2.0", {0, 25, 150, 20}, 0, 0}}}};
  EXPECT_THAT(OffCells(),
              testing::Contains(
                  "Panel: pushed in part by Label (its content is 7 px wider than its cell): with "
                  "its content made to fit, the cell is 7 px nearer its place; and by Cell (its "
                  "content is 3 px taller than its cell): with its content made to fit, the cell "
                  "is 3 px nearer its place"));
}

TEST_F(Comparison, NestedCellsMoveWithTheirContainer) {
  // The cell's content is 3 px too tall; the panel below moves down, its cell with it.
  Rendered("0.0.2") = {"0.0.2", {100, 0, 50, 15}, 50, 15};
  Rendered("0.0.0").Box.Height = 15;
  Rendered("0.0.1").Box.Height = 15;
  for (const char* Path : {"0.1.0", "0.1.1", "0.2.0", "0.2.0/0.0.0"}) Rendered(Path).Box.Y += 3;
  const std::string Pushed = "pushed by Cell (its content is 3 px taller than its cell)";
  EXPECT_THAT(OffCells(), ElementsAre("Label: " + Pushed, "an empty cell of the page: " + Pushed,
                                      "Cell: its content is 3 px taller than its cell",
                                      "an empty cell of the page: " + Pushed,
                                      "an empty cell of the page: " + Pushed, "Panel: " + Pushed,
                                      "Inner: moves with Panel: " + Pushed));
}

TEST_F(Comparison, DesignFindingsExplainTheirCells) {
  TDesignFinding Overlap{
      dcOverlap, &FCell, &FLabel,           "Cell",
      "Label",   &FPage, {100, 0, 110, 12}, "Cell overlaps Label by 10 x 12 px at (100, 0)"};
  TDesignFinding Row{dcRowWithoutHeight,
                     nullptr,
                     nullptr,
                     "",
                     "",
                     &FPage,
                     {0, 12, 150, 22},
                     "the row at y 12..22 of the page has no cell that holds its height"};
  // The overlapped label lost its last 10 px; the empty row shrank to nothing.
  Rendered("0.0.0").Box.Width = 43;
  Rendered("0.1.0").Box.Height = 0;
  Rendered("0.1.1").Box.Height = 0;
  Rendered("0.2.0").Box.Y = 12;
  Rendered("0.2.0/0.0.0").Box.Y = 12;
  const std::string RowCause = "design check: " + Row.Message;
  const std::string Pushed = "pushed by an empty cell of the page (row without height)";
  EXPECT_THAT(OffCells({Overlap, Row}),
              ElementsAre("Label: design check: " + Overlap.Message,
                          "an empty cell of the page: " + RowCause,
                          "an empty cell of the page: " + RowCause, "Panel: " + Pushed,
                          "Inner: moves with Panel: " + Pushed));
}

TEST_F(Comparison, AControlOutsideItsTableExplainsEveryCellOfThatTable) {
  const TDesignFinding Negative{dcNegativePosition,
                                &FCell,
                                nullptr,
                                "Cell",
                                "",
                                &FPage,
                                {-5, 0, 45, 12},
                                "Cell starts at (-5, 0), left of or above the table's origin"};
  // Off with nothing of its own to blame: the grid of the page table is not the design's.
  Rendered("0.0.1").Box.X = 54;
  // The panel's table has its own grid, which the finding does not explain.
  Rendered("0.2.0/0.0.0").Box.Width = 149;
  EXPECT_THAT(OffCells({Negative}),
              ElementsAre("an empty cell of the page: design check: " + Negative.Message,
                          StartsWith("Inner: no cause found")));
}

TEST_F(Comparison, BodyMarginMovesThePage) {
  FRendered.BodyMarginLeft = 8;
  FRendered.BodyMarginTop = 8;
  for (TRenderedCell& Cell : FRendered.Cells) Cell.Box.X += 8, Cell.Box.Y += 8;
  const std::vector<std::string> Off = OffCells();
  ASSERT_EQ(Off.size(), FDesigned.size());
  EXPECT_EQ(Off[0],
            "Label: the page body's margin of 8 x 8 px moves the whole page (no page "
            "component sets it to 0)");
  EXPECT_THAT(Off.back(), StartsWith("Inner: moves with Panel: the page body's margin"));
}

TEST_F(Comparison, ATableNarrowerThanItNeedsNamesTheWindow) {
  // The label's content is 7 px too wide, but the window holds the table at its designed
  // 150 px: the browser narrows the other columns instead of moving them.
  FRendered.ViewportWidth = 150;
  FRendered.PageTable = TRenderedTable{{0, 0, 150, 42}, 157};
  Rendered("0.0.0") = {"0.0.0", {0, 0, 60, 12}, 60, 11};
  Rendered("0.0.1").Box = {60, 0, 42, 12};
  Rendered("0.0.2").Box = {102, 0, 48, 12};
  Rendered("0.1.0").Box.Width = 102;
  Rendered("0.1.1").Box = {102, 12, 48, 10};
  const std::string Squeezed =
      "the window of 150 px is too narrow for the page table, which needs 157 px: the browser "
      "narrowed its columns";
  EXPECT_THAT(OffCells(), ElementsAre("Label: its content is 7 px wider than its cell",
                                      "an empty cell of the page: " + Squeezed, "Cell: " + Squeezed,
                                      "an empty cell of the page: " + Squeezed,
                                      "an empty cell of the page: " + Squeezed));
}

TEST_F(Comparison, ACellWiderThanItsNestedTableAllowsNarrowsTheOthers) {
  // The panel holds its table to 150 px: a cell 20 px too wide takes the room from its
  // neighbour on the left, which nothing pushed.
  Add("0.2.0/0.1.0", {0, 32, 50, 10}, nullptr, &FPanelTable);
  Add("0.2.0/0.1.1", {50, 32, 100, 10}, &FCell, &FPanelTable);
  FRendered.Cells.push_back({"0.2.0/0.1.0", {0, 32, 30, 10}, 0, 0});
  FRendered.Cells.push_back({"0.2.0/0.1.1", {30, 32, 120, 10}, 120, 10});
  EXPECT_THAT(OffCells(), ElementsAre("an empty cell of the page: narrowed by Cell (its content "
                                      "is 20 px wider than its cell): its table cannot grow, so "
                                      "the browser takes the room from the other columns",
                                      "Cell: its content is 20 px wider than its cell"));
}

TEST_F(Comparison, MissingCellsAndUnexplainedMoves) {
  FRendered.Cells.erase(FRendered.Cells.begin() + 6);  // the panel's inner cell
  Rendered("0.0.1").Box.X = 54;
  EXPECT_THAT(OffCells(),
              ElementsAre("an empty cell of the page: no cause found: it moved by 1, 0 and its "
                          "size changed by 0 x 0",
                          StartsWith("Inner: the page has no such cell")));
}

TEST_F(Comparison, ReportNamesEachOffCellAndSumsUp) {
  Rendered("0.0.1").Box.X = 54;
  std::ostringstream Out;
  WriteReport(CompareLayouts(FDesigned, FRendered, {}), Out);
  EXPECT_EQ(Out.str(),
            "off: an empty cell of the page [0.0.1]: designed (53, 0, 47 x 12), actual (54, 0, 47 "
            "x 12): no cause found: it moved by 1, 0 and its size changed by 0 x 0\n"
            "7 cells checked, 6 exact, 1 off\n");
}

// --- The designed layout ----------------------------------------------------------------------

class DesignedPage : public testing::Test {
 protected:
  DesignedPage() {
    FForm->SetClientWidth(200);  // 216 wide with the frame
    FForm->SetClientHeight(100);
  }
  template <typename T>
  T* Make(const std::string& Name, TWinControl* Parent, TRect R) {
    return MakeControl<T>(*FForm, Name, Parent, R);
  }
  std::vector<std::string> Layout(double PageLeft = 0) {
    std::vector<std::string> Lines;
    for (const TDesignedCell& Cell : DesignedLayout(*FGenerator, PageLeft))
      Lines.push_back(Cell.Path + " " + Cell.Name + " " + BoxText(Cell.Box));
    return Lines;
  }

  std::unique_ptr<TForm> FForm = std::make_unique<TForm>(nullptr);
  TKorvoHtmlGenerator* FGenerator = new TKorvoHtmlGenerator(FForm.get());
};

TEST_F(DesignedPage, WalksThePageAndNestedTablesInDocumentOrder) {
  Make<TKorvoCell>("A", nullptr, Bounds(10, 10, 50, 20));
  auto* Panel = Make<TKorvoPanel>("P", nullptr, Bounds(70, 10, 60, 30));
  Make<TKorvoCell>("B", Panel, Bounds(0, 0, 60, 15));
  EXPECT_THAT(Layout(), ElementsAre("0.0.0 an empty cell of the page (0, 0, 10 x 10)",
                                    "0.0.1 an empty cell of the page (10, 0, 50 x 10)",
                                    "0.0.2 an empty cell of the page (60, 0, 10 x 10)",
                                    "0.0.3 an empty cell of the page (70, 0, 60 x 10)",
                                    "0.0.4 an empty cell of the page (130, 0, 86 x 10)",
                                    "0.1.0 an empty cell of the page (0, 10, 10 x 20)",
                                    "0.1.1 A (10, 10, 50 x 20)",
                                    "0.1.2 an empty cell of the page (60, 10, 10 x 20)",
                                    "0.1.3 P (70, 10, 60 x 30)", "0.1.3/0.0.0 B (70, 10, 60 x 15)",
                                    "0.1.3/0.1.0 an empty cell of P (70, 25, 60 x 15)",
                                    "0.1.4 an empty cell of the page (130, 10, 86 x 20)",
                                    "0.2.0 an empty cell of the page (0, 30, 10 x 10)",
                                    "0.2.1 an empty cell of the page (10, 30, 50 x 10)",
                                    "0.2.2 an empty cell of the page (60, 30, 10 x 10)",
                                    "0.2.3 an empty cell of the page (130, 30, 86 x 10)"));
  // Groups dissolve: a group's child is a cell of the page, in page coordinates.
  auto* Group = Make<TKorvoGroup>("G", nullptr, Bounds(150, 50, 40, 40));
  Make<TKorvoCell>("C", Group, Bounds(5, 5, 10, 10));
  EXPECT_THAT(Layout(), testing::Contains(HasSubstr(" C (155, 55, 10 x 10)")));
}

TEST_F(DesignedPage, StartsWherePageLeftSays) {
  Make<TKorvoCell>("A", nullptr, Bounds(0, 0, 216, 20));
  EXPECT_THAT(Layout(392.5), ElementsAre("0.0.0 A (392.5, 0, 216 x 20)"));
}

TEST_F(DesignedPage, ACentredPageStartsWhereTheBrowserPutTheTable) {
  // The design is 216 wide; the rendered table may be wider (a cell pushed it) or missing.
  struct TCase {
    bool Centred;
    double Viewport, MarginLeft;
    std::optional<TBox> PageTable;
    double Left;
  };
  for (const TCase& Case : {
           TCase{false, 1001, 0, TBox{380.5, 0, 240, 20}, 0},
           TCase{true, 1001, 0, std::nullopt, 392.5},
           TCase{true, 100, 0, std::nullopt, 0},  // wider than the window: at its left edge
           TCase{true, 1001, 0, TBox{380.5, 0, 240, 20}, 380.5},
           // The body's margin is named by the comparison, so it is not part of the design.
           TCase{true, 1001, 8, TBox{380.5, 8, 240, 20}, 372.5},
       }) {
    FGenerator->SetCenterPage(Case.Centred);
    TRenderedLayout Rendered;
    Rendered.ViewportWidth = Case.Viewport;
    Rendered.BodyMarginLeft = Case.MarginLeft;
    if (Case.PageTable) Rendered.PageTable = TRenderedTable{*Case.PageTable, 240};
    EXPECT_EQ(DesignedPageLeft(*FGenerator, Rendered), Case.Left)
        << Case.Centred << " " << Case.Viewport << " " << Case.MarginLeft;
  }
}

TEST_F(DesignedPage, HorizontalCopiesSitSideBySideEachAfterItsRepeatEvent) {
  auto* Repeater = Make<TKorvoRepeater>("R", nullptr, Bounds(0, 0, 60, 20));
  Repeater->SetCount(3);  // 90 wide, copies of 30
  auto* Cell = Make<TKorvoCell>("X", Repeater->Panel(), Bounds(5, 5, 10, 10));
  std::vector<int> Calls;
  Repeater->SetOnRepeat(TKorvoRepeatEvent([&](int Index, bool&) {
    Calls.push_back(Index);
    Cell->SetLeft(5 + Index);  // the panel's table is built after each event
  }));
  std::vector<std::string> Copies;
  for (const std::string& Line : Layout())
    if (Line.find("empty") == std::string::npos) Copies.push_back(Line);
  EXPECT_THAT(
      Copies,
      ElementsAre("0.0.0 R (0, 0, 90 x 20)", "0.0.0/0.0.0 copy 0 of R (0, 0, 30 x 20)",
                  "0.0.0/0.0.0/0.1.1 X (5, 5, 10 x 10)", "0.0.0/0.0.1 copy 1 of R (30, 0, 30 x 20)",
                  "0.0.0/0.0.1/0.1.1 X (36, 5, 10 x 10)",
                  "0.0.0/0.0.2 copy 2 of R (60, 0, 30 x 20)",
                  "0.0.0/0.0.2/0.1.1 X (67, 5, 10 x 10)"));
  EXPECT_THAT(Calls, ElementsAre(0, 1, 2, 3));
}

TEST_F(DesignedPage, VerticalCopiesAreTablesOneBelowTheOther) {
  auto* Repeater = Make<TKorvoRepeater>("R", nullptr, Bounds(0, 0, 60, 40));
  Repeater->SetOrientation(eoVertical);  // copies of 20
  Make<TKorvoCell>("X", Repeater->Panel(), Bounds(5, 5, 10, 10));
  std::vector<std::string> Cells;
  for (const std::string& Line : Layout())
    if (Line.find(" X ") != std::string::npos) Cells.push_back(Line);
  EXPECT_THAT(Cells,
              ElementsAre("0.0.0/0.1.1 X (5, 5, 10 x 10)", "0.0.0/1.1.1 X (5, 25, 10 x 10)"));
}

// --- Running a browser ------------------------------------------------------------------------

// A stand-in for the browser driver: a script run in Node's place that records its arguments
// and a copy of the page it was given, then does what the test asks. The driver script and its
// library only need to be there.
class StandIn : public testing::Test {
 protected:
  std::string Install(const std::string& Body) {
    const fs::path Program = FFolder.Path() / "browser";
    WriteFile(Program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + (FFolder.Path() / "args").string() +
                           "'\nfor a; do last=$a; done\ncp \"${last#file://}\" '" +
                           (FFolder.Path() / "seen.html").string() + "'\n" + Body + "\n");
    fs::permissions(Program, fs::perms::owner_all);
    return Program.string();
  }
  TBrowserOptions Options(const std::string& Program) {
    TBrowserOptions O;
    O.Node = Program;
    O.Program = Program;
    O.Driver = (FFolder.Path() / "driver/render-page.mjs").string();
    fs::create_directories(FFolder.Path() / "driver/node_modules/puppeteer-core");
    WriteFile(O.Driver, "");
    O.WindowWidth = 640;
    O.WindowHeight = 480;
    O.Timeout = std::chrono::seconds(20);
    return O;
  }
  std::string Page() {
    const fs::path File = FFolder.Path() / "pages" / "page.html";
    fs::create_directories(File.parent_path());
    WriteFile(File, "<html>\r\n<head>\r\n</head>\r\n<body>\r\n</body>\r\n</html>\r\n");
    return File.string();
  }
  TTempFolder FFolder;
};

TEST_F(StandIn, GetsTheInstrumentedPageAndAFreshProfileAndIsRead) {
  const std::string Program =
      Install("printf 'layout\\nviewport 640\\nmargin 0 0\\ntd 0.0.0 0 0 10 10 0 0\\nend\\n'");
  TBrowserOptions O = Options(Program);
  O.Engine = beFirefox;
  const TRenderedLayout Layout = RenderPageLayout(Page(), O);
  ASSERT_EQ(Layout.Cells.size(), 1u);
  EXPECT_EQ(Layout.ViewportWidth, 640);

  std::vector<std::string> Args;
  std::istringstream Lines(ReadFile(FFolder.Path() / "args"));
  for (std::string Line; std::getline(Lines, Line);) Args.push_back(Line);
  ASSERT_EQ(Args.size(), 16u);
  EXPECT_EQ(Args[0], O.Driver);
  EXPECT_THAT(std::vector<std::string>(Args.begin() + 1, Args.begin() + 9),
              ElementsAre("--engine", "firefox", "--program", Program, "--profile",
                          testing::EndsWith("/profile"), "--temp", testing::EndsWith("/tmp")));
  EXPECT_EQ(fs::path(Args[6]).parent_path(), fs::path(Args[8]).parent_path());
  EXPECT_THAT(std::vector<std::string>(Args.begin() + 9, Args.end() - 1),
              ElementsAre("--width", "640", "--height", "480", "--timeout", "15"));
  EXPECT_THAT(Args.back(), StartsWith("file:///"));
  // The page as it is, with a base for its pictures: nothing of the measuring is in it.
  EXPECT_EQ(ReadFile(FFolder.Path() / "seen.html"),
            "<html>\r\n<head><base href=\"" + FileUrl((FFolder.Path() / "pages").string()) +
                "/\">\r\n</head>\r\n<body>\r\n</body>\r\n</html>\r\n");
  // The temporary folder, profile, the browser's temporary files and copy included, is gone.
  EXPECT_FALSE(fs::exists(Args.back().substr(7)));
  EXPECT_FALSE(fs::exists(Args[6]));
  EXPECT_FALSE(fs::exists(Args[8]));
}

struct TFailure {
  const char* Name;
  const char* Body;
  int TimeoutSeconds;
  const char* Message;
};
void PrintTo(const TFailure& Case, std::ostream* Out) { *Out << Case.Name; }

class FailingStandIn : public StandIn, public testing::WithParamInterface<TFailure> {};

TEST_P(FailingStandIn, IsReportedWithItsCause) {
  TBrowserOptions O = Options(Install(GetParam().Body));
  O.Timeout = std::chrono::seconds(GetParam().TimeoutSeconds);
  try {
    RenderPageLayout(Page(), O);
    FAIL() << "no exception";
  } catch (const EBrowserUnavailable&) {
    FAIL() << "a browser that runs is available";
  } catch (const Exception& E) {
    EXPECT_THAT(E.Message(), HasSubstr(GetParam().Message));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingStandIn,
    testing::Values(TFailure{"EndsWithAnError", "echo 'first' >&2; echo 'boom' >&2; exit 3", 20,
                             "ended with status 3: boom"},
                    TFailure{"WritesNoLayout", "echo '<html></html>'", 20,
                             "holds no whole cell layout"},
                    TFailure{"NeverEnds", "sleep 30", 1, "did not finish within 1 s"}),
    [](const testing::TestParamInfo<TFailure>& Info) { return std::string(Info.param.Name); });

// Whether process Pid ends within two seconds: gone, or a zombie left for whoever adopted it to
// reap.
bool Ends(pid_t Pid) {
  const auto Ended = [&] {
    std::ifstream Stat("/proc/" + std::to_string(Pid) + "/stat");
    std::string Number, Name, State;
    return !(Stat >> Number >> Name >> State) || State == "Z";
  };
  for (int I = 0; I < 200; ++I) {
    if (Ended()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return Ended();
}

TEST_F(StandIn, EndsEveryProcessTheBrowserStarted) {
  // A helper that would outlive the browser: it holds the output open and never ends.
  const fs::path HelperPid = FFolder.Path() / "helper";
  TBrowserOptions O = Options(Install("sleep 30 & echo $! > '" + HelperPid.string() +
                                      "'\nprintf 'layout\\nviewport 640\\nend\\n'"));
  EXPECT_EQ(RenderPageLayout(Page(), O).ViewportWidth, 640);
  EXPECT_TRUE(Ends(std::stoi(ReadFile(HelperPid))));
}

TEST_F(StandIn, ATimeoutEndsEveryProcessTheRunStarted) {
  // A driver that never answers, and a helper it started that would outlive it.
  const fs::path HelperPid = FFolder.Path() / "helper";
  TBrowserOptions O =
      Options(Install("sleep 300 & echo $! > '" + HelperPid.string() + "'\nsleep 300"));
  O.Timeout = std::chrono::seconds(1);
  try {
    RenderPageLayout(Page(), O);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& E) {
    EXPECT_THAT(E.Message(), HasSubstr("did not finish within 1 s"));
  }
  EXPECT_TRUE(Ends(std::stoi(ReadFile(HelperPid))));
}

TEST_F(StandIn, GetsTheCellsToExperimentOnInAFile) {
  // The probe file's name follows "--probes", just before the page's address.
  const fs::path Seen = FFolder.Path() / "probes";
  const std::string Program =
      Install("cp \"${17}\" '" + Seen.string() + "'\nprintf 'layout\\nexperiments\\nend\\n'");
  const std::vector<TCellProbe> Probes = {{"0.1.1", 30, 19}, {"0.1.1/0.0.0", 85.5, 12}};
  EXPECT_TRUE(RenderPageLayout(Page(), Options(Program), Probes).Experimented);
  EXPECT_EQ(ReadFile(Seen), "0.1.1 30 19\n0.1.1/0.0.0 85.5 12\n");
  EXPECT_THAT(ReadFile(FFolder.Path() / "args"), HasSubstr("\n15\n--probes\n"));
}

TEST_F(StandIn, ATimeoutRemovesTheBrowsersOwnTemporaryFiles) {
  // What a browser leaves in its temporary folder when it is killed, and a run that never ends.
  const fs::path Named = FFolder.Path() / "temp";
  TBrowserOptions O = Options(Install("echo \"$9\" > '" + Named.string() +
                                      "'\nmkdir \"$9/.org.chromium.Chromium.x\"\nsleep 30"));
  O.Timeout = std::chrono::seconds(1);
  EXPECT_THROW(RenderPageLayout(Page(), O), Exception);
  std::string Temp = ReadFile(Named);
  Temp.pop_back();
  EXPECT_THAT(Temp, testing::EndsWith("/tmp"));
  EXPECT_FALSE(fs::exists(Temp));
}

TEST_F(StandIn, MissingPageIsAnOpenError) {
  EXPECT_THROW(RenderPageLayout((FFolder.Path() / "none.html").string(), Options(Install("true"))),
               EFOpenError);
}

// A missing browser keeps the words it always had; a missing driver says what to run.
TEST(NoBrowser, IsSaidPlainlyWithItsOwnStatus) {
  const struct {
    const char* Program;
    const char* Driver;  // empty: the installed one
    const char* Message;
  } Cases[] = {
      {"/nonexistent/chromium", "",
       "No browser available: /nonexistent/chromium cannot be run (No such file or directory); "
       "the page was not verified\n"},
      {"/bin/sh", "/nonexistent/render-page.mjs",
       "No browser driver available: /nonexistent/render-page.mjs cannot be run (No such file "
       "or directory; scripts/setup installs it); the page was not verified\n"},
  };
  for (const auto& Case : Cases) {
    TForm Form(nullptr);
    auto* Generator = new TKorvoHtmlGenerator(&Form);
    TBrowserOptions Options;
    Options.Program = Case.Program;
    if (*Case.Driver) Options.Driver = Case.Driver;
    std::ostringstream Out;
    EXPECT_EQ(VerifyPageInBrowser("/nonexistent/page.html", *Generator, Out, Options),
              VerifyNoBrowser);
    EXPECT_EQ(Out.str(), Case.Message);
  }
}

TEST(NoBrowser, InEitherEngineNamesItAndRendersInNone) {
  TForm Form(nullptr);
  auto* Generator = new TKorvoHtmlGenerator(&Form);
  TBrowserOptions Options = TBrowserOptions::For(beFirefox);
  Options.Program = "/nonexistent/firefox-esr";
  std::ostringstream Out;
  // The page does not exist: had a browser run, the status would say it was not rendered.
  EXPECT_EQ(
      VerifyPageInBrowsers("/nonexistent/page.html", *Generator, AllBrowserEngines, Out, Options),
      VerifyNoBrowser);
  EXPECT_THAT(Out.str(), HasSubstr("Firefox: No browser available: /nonexistent/firefox-esr "
                                   "cannot be run (No such file or directory)"));
}

// --- In each browser ---------------------------------------------------------------------------

class InBrowser : public testing::TestWithParam<TBrowserEngine> {
 protected:
  void SetUp() override {
    if (const std::string Missing = MissingBrowser(GetParam()); !Missing.empty())
      GTEST_SKIP() << Missing;
    FForm->SetClientWidth(400);
    FForm->SetClientHeight(300);
    new TKorvoHeader(FForm.get());
  }
  template <typename T>
  T* Make(const std::string& Name, TWinControl* Parent, TRect R) {
    return MakeControl<T>(*FForm, Name, Parent, R);
  }
  // A label in Arial, which both engines draw in the same metric-compatible face as the window.
  TKorvoLabel* Label(const std::string& Name, TWinControl* Parent, int Left, int Top,
                     const std::string& Caption) {
    auto* L = Make<TKorvoLabel>(Name, Parent, Bounds(Left, Top, 0, 0));
    L->HtmlFont()->SetFontName("Arial");
    L->HtmlFont()->SetDefault({feColor, feSize});
    L->SetCaption(Caption);
    return L;
  }
  int Publish(std::string& Report) {
    const std::string File = (FFolder.Path() / "page.html").string();
    FGenerator->GenerateToFile(File);
    std::ostringstream Out;
    const int Status =
        VerifyPageInBrowser(File, *FGenerator, Out, TBrowserOptions::For(GetParam()));
    Report = Out.str();
    return Status;
  }
  // "Firefox: " before the summary, nothing for Chromium's.
  std::string SummaryPrefix() const {
    return GetParam() == beChromium ? "" : std::string(BrowserEngineName(GetParam())) + ": ";
  }

  TTempFolder FFolder;
  std::unique_ptr<TForm> FForm = std::make_unique<TForm>(nullptr);
  TKorvoHtmlGenerator* FGenerator = new TKorvoHtmlGenerator(FForm.get());
};

TEST_P(InBrowser, CleanFormComesOutExactly) {
  // One of each publishing construct, centred: labels that fit their captions, a plain cell, a
  // group, a border group, a panel and a repeater whose handler writes each copy's number.
  Label("Title", nullptr, 8, 8, "Every cell in its place");
  Make<TKorvoCell>("Swatch", nullptr, Bounds(8, 30, 100, 41))->CellFormat()->SetColor(clLime);
  auto* Group = Make<TKorvoGroup>("Group", nullptr, Bounds(8, 80, 120, 40));
  Label("GroupLabel", Group, 4, 4, "Grouped");
  auto* Border = Make<TKorvoBorderGroup>("Border", nullptr, Bounds(140, 30, 120, 60));
  Label("Framed", Border, 10, 10, "Framed");
  auto* Panel = Make<TKorvoPanel>("Panel", nullptr, Bounds(140, 100, 120, 45));
  Panel->CellFormat()->SetParentColor(false);
  Panel->CellFormat()->SetColor(clWhite);
  Label("PanelLabel", Panel, 20, 12, "In a panel");
  auto* Repeater = Make<TKorvoRepeater>("Repeater", nullptr, Bounds(8, 160, 60, 40));
  Repeater->SetCount(6);  // six copies of 30
  TKorvoLabel* Number = Label("Number", Repeater->Panel(), 8, 8, "0");
  Repeater->SetOnRepeat(
      TKorvoRepeatEvent([Number](int Index, bool&) { Number->SetCaption(std::to_string(Index)); }));
  FGenerator->SetCenterPage(true);
  // Clean in both engines: the labels' face is the same in the window and in either browser.
  for (const TDesignFinding& Finding : CheckDesign(*FForm)) ADD_FAILURE() << Finding.Message;

  std::string Report;
  EXPECT_EQ(Publish(Report), VerifyExact) << Report;
  int Checked = 0, Exact = -1, Off = -1;
  const std::string Summary = SummaryPrefix() + "%d cells checked, %d exact, %d off";
  ASSERT_EQ(std::sscanf(Report.c_str(), Summary.c_str(), &Checked, &Exact, &Off), 3) << Report;
  EXPECT_GT(Checked, 100);
  EXPECT_EQ(Exact, Checked);
}

TEST_P(InBrowser, CaptionTooLongForItsLabelIsNamedWithWhatItPushed) {
  auto* Long = Make<TKorvoLabel>("KorvoLabel1", nullptr, {});
  Long->SetAutoSize(false);
  Long->SetCaption("Unbreakable");
  Long->SetBoundsRect(Bounds(8, 8, 30, 19));
  Make<TKorvoCell>("KorvoCell1", nullptr, Bounds(40, 8, 50, 19));

  std::string Report;
  EXPECT_EQ(Publish(Report), VerifyCellsOff) << Report;
  const std::string Off = GetParam() == beChromium
                              ? "off: "
                              : "off in " + std::string(BrowserEngineName(GetParam())) + ": ";
  EXPECT_THAT(Report,
              HasSubstr(Off + "KorvoLabel1 [0.1.1]: designed (8, 8, 30 x 19), actual (8, 8, "));
  EXPECT_THAT(Report, HasSubstr("px wider than its cell; design check: KorvoLabel1's caption is"));
  EXPECT_THAT(Report, HasSubstr(Off + "KorvoCell1 [0.1.3]: designed (40, 8, 50 x 19)"));
  EXPECT_THAT(Report, HasSubstr("pushed by KorvoLabel1 (its content is"));
  EXPECT_THAT(Report,
              testing::ContainsRegex(SummaryPrefix() +
                                     "[0-9]+ cells checked, [0-9]+ exact, [1-9][0-9]* off\n$"));
}

// Two captions too wide for one column: the wider one holds the column's width, so making the
// nearer one fit moves nothing, and only the wider one is named. Publishing again with that
// caption emptied is the experiment run by hand: the pushed cell moves back towards its place.
TEST_P(InBrowser, APushIsNamedOnlyWhereItsExperimentMovesTheCellBack) {
  for (const auto& [Name, Top, Caption] : {std::tuple{"KorvoLabel1", 8, "Unbreakable"},
                                           std::tuple{"KorvoLabel2", 40, "Unbreakableandlonger"}}) {
    auto* Long = Make<TKorvoLabel>(Name, nullptr, {});
    Long->SetAutoSize(false);
    Long->SetCaption(Caption);
    Long->SetBoundsRect(Bounds(8, Top, 30, 19));
  }
  Make<TKorvoCell>("KorvoCell1", nullptr, Bounds(40, 8, 50, 19));
  // Where the report puts KorvoCell1 across, and why.
  const auto Cell = [](const std::string& Report) {
    std::smatch Match;
    const std::regex Line(
        "KorvoCell1 \\[[^\\]]*\\]: designed \\(40, 8, 50 x 19\\), actual "
        "\\(([0-9.]+), [^:]*: ([^\n]*)");
    EXPECT_TRUE(std::regex_search(Report, Match, Line)) << Report;
    if (Match.empty()) return std::pair{0.0, std::string()};
    return std::pair{std::stod(Match[1]), Match[2].str()};
  };

  std::string Report;
  EXPECT_EQ(Publish(Report), VerifyCellsOff) << Report;
  const auto [Pushed, Cause] = Cell(Report);
  EXPECT_THAT(Cause, StartsWith("pushed in part by KorvoLabel2 (its content is")) << Report;
  EXPECT_THAT(Cause, testing::Not(HasSubstr("KorvoLabel1"))) << Report;

  dynamic_cast<TKorvoLabel*>(FForm->FindComponent("KorvoLabel2"))->SetCaption("");
  EXPECT_EQ(Publish(Report), VerifyCellsOff) << Report;
  const auto [Back, NewCause] = Cell(Report);
  EXPECT_LT(Back, Pushed - 1) << Report;
  EXPECT_THAT(NewCause, StartsWith("pushed by KorvoLabel1 (its content is")) << Report;
}

// The measurement comes from outside the page's reach: neither an element of the page's own
// markup that looks like a layout nor its scripts replacing the functions that measure change
// what is found.
TEST_P(InBrowser, APageCannotForgeItsMeasurement) {
  Make<TKorvoCell>("KorvoCell1", nullptr, Bounds(8, 8, 50, 19));
  auto* Free = Make<TKorvoGenericControl>("Free", nullptr, Bounds(60, 8, 30, 19));
  Make<TKorvoCell>("KorvoCell2", nullptr, Bounds(92, 8, 50, 19));
  // What a forger writes: the layout of the design, every cell in its place.
  std::string Claimed = "viewport 1280\nmargin 0 0\n";
  for (const TDesignedCell& Cell : DesignedLayout(*FGenerator, 0))
    Claimed += "td " + Cell.Path + " " + PixelText(Cell.Box.X) + " " + PixelText(Cell.Box.Y) + " " +
               PixelText(Cell.Box.Width) + " " + PixelText(Cell.Box.Height) + " 0 0\n";
  const struct {
    const char* Name;
    std::string Html;
    int Status;
  } Cases[] = {
      // Free HTML 700 px wider than its cell, with the element the layout was once read from.
      {"LayoutElement",
       "<div style=\"width:700px;height:4px\"></div><pre id=\"korvo-layout\" "
       "style=\"display:none\">" +
           Claimed + "</pre>",
       VerifyCellsOff},
      // A page in its place whose script makes every box, the viewport and the cells lie.
      {"ReplacedFunctions",
       "<script>var none = function () { return {left: 0, top: 0, width: 1, height: 1, x: 0, "
       "y: 0, right: 1, bottom: 1}; };"
       "Element.prototype.getBoundingClientRect = none;"
       "Range.prototype.getBoundingClientRect = none;"
       "Object.defineProperty(Element.prototype, 'clientWidth', {get: function () { return 1; }});"
       "Document.prototype.getElementsByTagName = function () { return []; };</script>",
       VerifyExact},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Free->SetCaption(Case.Html);
    std::string Report;
    EXPECT_EQ(Publish(Report), Case.Status) << Report;
    EXPECT_THAT(Report, testing::ContainsRegex(SummaryPrefix() + "[0-9]+ cells checked"));
    if (Case.Status == VerifyCellsOff) {
      EXPECT_THAT(Report, testing::ContainsRegex("Free \\[[0-9./]+\\]: designed \\(60, 8, 30 x "
                                                 "19\\), actual \\(60, 8, 70[0-9.]+ x 19\\)"));
    }
  }
}

// What keeps a page from showing itself is named as the cause, and nothing of the run is left
// in the temporary folder, also when the browser is ended at its time limit.
TEST_P(InBrowser, APageThatCannotBeMeasuredIsNamedWithItsCause) {
  auto* Free = Make<TKorvoGenericControl>("Free", nullptr, Bounds(8, 8, 30, 19));
  WriteFile(FFolder.Path() / "elsewhere.html", "<html><body>elsewhere</body></html>");
  const fs::path Temporary = FFolder.Path() / "tmp";
  fs::create_directory(Temporary);
  const TScopedEnvironment TemporaryFolder("TMPDIR", Temporary.string());
  const struct {
    const char* Name;
    const char* Html;
    std::string Message;
  } Cases[] = {
      {"Dialog", "<script>alert('Hello  there')</script>",
       "the page opened a dialog (alert \"Hello there\")"},
      {"NavigatesAway", "<script>location.replace('elsewhere.html')</script>",
       "the page navigated away to " + FileUrl(FFolder.Path().string()) + "/elsewhere.html"},
      {"NeverLoads", "<script>for (;;) {}</script>",
       "the page did not finish loading: a script of the page keeps it busy (it had "},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Free->SetCaption(Case.Html);
    const std::string File = (FFolder.Path() / "page.html").string();
    FGenerator->GenerateToFile(File);
    TBrowserOptions Options = TBrowserOptions::For(GetParam());
    // Room for a browser that starts slowly on a busy machine: only a page that never loads
    // takes all of it.
    Options.Timeout = std::chrono::seconds(90);
    std::ostringstream Out;
    EXPECT_EQ(VerifyPageInBrowser(File, *FGenerator, Out, Options), VerifyNotRendered);
    EXPECT_THAT(Out.str(), HasSubstr(Case.Message));
    EXPECT_TRUE(fs::is_empty(Temporary)) << fs::directory_iterator(Temporary)->path();
  }
}

TEST_P(InBrowser, PicturesAreFoundByTheirFileNamesOrNamedAsNotLoaded) {
  // A name that is no URL as it stands ("#" starts a fragment, "?" a query) loads all the same;
  // a picture that is not there is named as the cause of its cell.
  fs::copy_file(std::string(KORVO_TEST_DATA) + "/pictures/rgba.png", FFolder / "pic #1?.png");
  for (const auto& [Name, File, Left] :
       {std::tuple{"Present", "pic #1?.png", 8}, std::tuple{"Absent", "absent 100%.png", 60}}) {
    auto* Image = Make<TKorvoImage>(Name, nullptr, Bounds(Left, 8, 40, 30));
    Image->SetStretch(true);
    Image->SetImage((FFolder / File).string());
  }
  // Also in every copy of a repeater.
  auto* Repeater = Make<TKorvoRepeater>("Rep", nullptr, Bounds(120, 8, 100, 40));
  Repeater->SetCount(2);
  auto* InCopy = Make<TKorvoImage>("InCopy", Repeater->Panel(), Bounds(5, 5, 40, 30));
  InCopy->SetStretch(true);
  InCopy->SetImage((FFolder / "absent in copy.png").string());
  std::string Report;
  EXPECT_EQ(Publish(Report), VerifyCellsOff) << Report;
  for (const char* Copy : {"0", "1"})
    EXPECT_THAT(Report, testing::ContainsRegex(
                            std::string("InCopy \\[[0-9.]+/0\\.0\\.") + Copy +
                            "/[0-9.]+\\]: [^\n]*the picture \"absent%20in%20copy\\.png\" "
                            "did not load"));
  EXPECT_THAT(Report, testing::ContainsRegex(
                          "Absent \\[[0-9./]+\\]: designed \\(60, 8, 40 x 30\\), actual [^\n]*: "
                          "the picture \"absent%20100%25.png\" did not load\n"));
  EXPECT_THAT(Report, testing::Not(HasSubstr("Present")));
}

INSTANTIATE_TEST_SUITE_P(Engines, InBrowser, testing::Values(beChromium, beFirefox),
                         [](const testing::TestParamInfo<TBrowserEngine>& Info) {
                           return std::string(BrowserEngineName(Info.param));
                         });

}  // namespace
