// The designer as a layout advisor: the live design checks and the page's cell table over the
// form, driven as a user drives them.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSemaphore>
#include <QTreeWidget>
#include <algorithm>
#include <atomic>
#include <set>

#include "designer/CellTableOverlay.h"
#include "designer/FindingsPanel.h"
#include "designer/LayoutAdvisor.h"
#include "designer/LiveChecks.h"
#include "kit/KorvoCtrls.h"
#include "layout/CellTable.h"
#include "tests/designer/DesignerFixture.h"

namespace designertest {
namespace {

class AdvisorTest : public DesignerTest {
 protected:
  // Opens a form of ClientWidth 200 x 160 holding Children (form-file text).
  void OpenForm(const std::string& Children) {
    const auto File = Folder / "form.dfm";
    WriteFile(File, "object Form1: TForm\n  ClientHeight = 160\n  ClientWidth = 200\n" + Children +
                        "end\n");
    ASSERT_TRUE(Window->OpenFile(QString::fromStdString(File.string())));
    WaitForChecks();
  }
  TLayoutAdvisor& Advisor() const { return Window->Advisor(); }
  // The checks run on another thread: waits until their findings are those of the form.
  void WaitForChecks() const {
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Advisor().Checks().Stale(); }, 120'000));
  }
  // The cell table is made on another thread too: waits until it is that of the form.
  const TCellTableOverlay& CellTable() const {
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Advisor().CellTable().Stale(); }, 120'000));
    return Advisor().CellTable();
  }
  TComponent* Named(const std::string& Name) const { return Form().FindComponent(Name); }
};

std::string Label(const std::string& Name, int Left, int Top) {
  return "  object " + Name + ": TKorvoLabel\n    Left = " + std::to_string(Left) +
         "\n    Top = " + std::to_string(Top) +
         "\n    Width = 80\n    Height = 20\n    AutoSize = False\n    Caption = 'x'\n  end\n";
}

// The row of the findings panel whose finding has Cause; -1 when none has.
int RowOf(TLiveChecks& Checks, TDesignCause Cause) {
  const auto& Findings = Checks.Findings();
  const auto It = std::find_if(Findings.begin(), Findings.end(),
                               [Cause](const TDesignFinding& F) { return F.Cause == Cause; });
  return It == Findings.end() ? -1 : static_cast<int>(It - Findings.begin());
}

TEST_F(AdvisorTest, AnOverlapIsListedSelectsBothWhenClickedAndGoesWhenTheyPartAgain) {
  OpenForm(Label("KorvoLabel1", 8, 8) + Label("KorvoLabel2", 40, 12));
  TLiveChecks& Checks = Advisor().Checks();
  TFindingsPanel& Panel = Advisor().FindingsPanel();
  const int Row = RowOf(Checks, dcOverlap);
  ASSERT_GE(Row, 0) << "no overlap finding";
  ASSERT_EQ(Panel.topLevelItemCount(), static_cast<int>(Checks.Findings().size()));
  EXPECT_EQ(Panel.topLevelItem(Row)->text(0).toStdString(), "overlap");
  EXPECT_TRUE(Checks.Flagged().count(Named("KorvoLabel1")));
  EXPECT_TRUE(Checks.Flagged().count(Named("KorvoLabel2")));

  // As the user clicks it.
  QTreeWidgetItem* Item = Panel.topLevelItem(Row);
  Panel.scrollToItem(Item);
  QTest::mouseClick(Panel.viewport(), Qt::LeftButton, {}, Panel.visualItemRect(Item).center());
  const std::set<TComponent*> Chosen(Selected().begin(), Selected().end());
  EXPECT_EQ(Chosen, (std::set<TComponent*>{Named("KorvoLabel1"), Named("KorvoLabel2")}));

  // One moved away, one undoable step: the finding and both marks go; undone, they are back.
  Window->Selection().Select(Named("KorvoLabel2"));
  Surface().MoveSelection(0, 40);
  WaitForChecks();
  EXPECT_EQ(RowOf(Checks, dcOverlap), -1);
  EXPECT_FALSE(Checks.Flagged().count(Named("KorvoLabel1")) &&
               Checks.Flagged().count(Named("KorvoLabel2")));
  for (int I = 0; I < Panel.topLevelItemCount(); ++I)
    EXPECT_NE(Panel.topLevelItem(I)->text(0).toStdString(), "overlap");
  Document().UndoStack().undo();
  WaitForChecks();
  EXPECT_GE(RowOf(Checks, dcOverlap), 0);
}

TEST_F(AdvisorTest, ADeletedControlLeavesNoFindingBehind) {
  OpenForm(Label("KorvoLabel1", 8, 8) + Label("KorvoLabel2", 40, 12));
  ASSERT_GE(RowOf(Advisor().Checks(), dcOverlap), 0);
  Window->Selection().Select(Named("KorvoLabel2"));
  Surface().DeleteSelection();
  // Read before the event loop ran: the findings must be those of the form as it is now.
  EXPECT_EQ(RowOf(Advisor().Checks(), dcOverlap), -1);
  EXPECT_FALSE(Advisor().Checks().Flagged().count(Named("KorvoLabel1")));
  // The overlays paint what they hold: under the sanitizers, a stale pointer fails here.
  Surface().repaint();
}

std::string Cell(const std::string& Name, int Left, int Top, int Width, int Height) {
  return "  object " + Name + ": TKorvoCell\n    Left = " + std::to_string(Left) +
         "\n    Top = " + std::to_string(Top) + "\n    Width = " + std::to_string(Width) +
         "\n    Height = " + std::to_string(Height) + "\n  end\n";
}

TEST_F(AdvisorTest, AnEditWhileTheChecksRunCancelsThemAndTheNextRunChecksTheFormAsItIs) {
  OpenForm(Label("KorvoLabel1", 8, 8) + Label("KorvoLabel2", 40, 12));
  TLiveChecks& Checks = Advisor().Checks();
  ASSERT_GE(RowOf(Checks, dcOverlap), 0);
  // Each run waits on its thread until the test lets it go.
  QSemaphore Go;
  std::atomic<int> Started{0};
  Checks.SetRunStartHook([&] {
    ++Started;
    Go.acquire();
  });
  Window->Selection().Select(Named("KorvoLabel2"));
  Surface().MoveSelection(0, 40);  // the overlap goes ...
  ASSERT_TRUE(QTest::qWaitFor([&] { return Started == 1; }, 120'000));
  Document().UndoStack().undo();  // ... and comes back while the first run holds
  EXPECT_TRUE(Checks.Stale());
  EXPECT_TRUE(Checks.Findings().empty());
  EXPECT_TRUE(Checks.Flagged().empty());
  Go.release(2);
  WaitForChecks();
  Checks.SetRunStartHook({});
  // The run of the moved form was dropped: its findings (no overlap) never showed.
  EXPECT_EQ(Started, 2);
  EXPECT_GE(RowOf(Checks, dcOverlap), 0);
  EXPECT_TRUE(Checks.Flagged().count(Named("KorvoLabel1")));
}

TEST_F(AdvisorTest, APageOverThePublishersCellLimitIsOneFindingAndNoTable) {
  // Every control on edges of its own: (2 n)^2 cells with the form's edges, 11.56 million for
  // 1,700.
  constexpr int Count = 1700;
  std::string Children;
  for (int I = 0; I < Count; ++I)
    Children += Cell("KorvoCell" + std::to_string(I + 1), 3 * I, 3 * ((I * 7) % Count), 1, 1);
  OpenForm(Children);
  const auto& Findings = Advisor().Checks().Findings();
  ASSERT_EQ(Findings.size(), 1u);
  EXPECT_EQ(Findings[0].Cause, dcManyCells);
  EXPECT_NE(Findings[0].Message.find("11,560,000 table cells, more than the 10,000,000 allowed"),
            std::string::npos)
      << Findings[0].Message;
  EXPECT_EQ(Findings[0].Table, &Form());
  EXPECT_EQ(Advisor().PageSizeLabel().text(),
            QStringLiteral("Page size unknown: no table is built"));
  // The overlay counts too, and draws no table.
  Window->Advisor().CellTableSwitch().setChecked(true);
  EXPECT_TRUE(CellTable().Tables().empty());
  EXPECT_EQ(CellTable().Refusal(),
            Findings[0].Message.substr(Findings[0].Message.find("the page")));
  Surface().repaint();
}

// The status bar gives the page table's size as the page writes it (the form's width of 216 px
// across, its ClientWidth and frame; down to the last control's bottom), follows a move, and
// says when it cannot know it.
TEST_F(AdvisorTest, TheStatusBarGivesThePagesSize) {
  OpenForm(Label("Top", 10, 10) + Label("Low", 60, 100));
  const QLabel& Size = Advisor().PageSizeLabel();
  EXPECT_EQ(Size.text(), QStringLiteral("Page 216 x 120 px"));
  auto* Low = static_cast<TControl*>(Named("Low"));
  Window->Selection().Select(Low);
  QTest::keyClick(&Surface(), Qt::Key_Down, Qt::ControlModifier);
  WaitForChecks();
  EXPECT_EQ(Low->Top(), 108);  // a grid step down
  EXPECT_EQ(Size.text(), QStringLiteral("Page 216 x 128 px"));
  Advisor().Checks().SetEnabled(false);
  EXPECT_EQ(Size.text(), QStringLiteral("Page size: live checks off"));
}

// A new page for an e-mail is 600 px wide as published: the form takes that width, frame and all.
TEST_F(AdvisorTest, ANewPageOfAChosenWidthPublishesThatWide) {
  auto* Choice = Window->findChild<QAction*>(QStringLiteral("NewPage600"));
  ASSERT_NE(Choice, nullptr);
  Choice->trigger();
  Place("TKorvoCell", 16, 16, 96, 48);
  WaitForChecks();
  EXPECT_EQ(Form().Width(), 600);
  EXPECT_EQ(Advisor().PageSizeLabel().text(), QStringLiteral("Page 600 x 48 px"));
}

// The kit's own answer for a table: its edges from the entries, its cells from the cell table.
struct TKitTable {
  std::vector<int> Columns, Rows;
  size_t Cells = 0;
};

TKitTable KitTable(const TCellControlList& Entries, int Width, int Height, QPoint Origin) {
  std::vector<int> Xs, Ys;
  for (const TCellControl& Entry : Entries) {
    Xs.insert(Xs.end(), {Entry.BoundsRect().Left, Entry.BoundsRect().Right});
    Ys.insert(Ys.end(), {Entry.BoundsRect().Top, Entry.BoundsRect().Bottom});
  }
  TKitTable Kit;
  for (const TCellEdge& Edge : MakeEdges(Xs, Width))
    Kit.Columns.push_back(Edge.Position + Origin.x());
  for (const TCellEdge& Edge : MakeEdges(Ys, Height))
    Kit.Rows.push_back(Edge.Position + Origin.y());
  TCellTable Table;
  Table.Build(Entries, Width, Height);
  for (int Row = 0; Row < Table.RowCount(); ++Row) Kit.Cells += Table.Rows(Row).size();
  return Kit;
}

void ExpectDrawnAsKit(const TDrawnTable& Drawn, const TKitTable& Kit) {
  EXPECT_EQ(Drawn.Columns, Kit.Columns);
  EXPECT_EQ(Drawn.Rows, Kit.Rows);
  EXPECT_EQ(Drawn.Cells.size(), Kit.Cells);
}

TEST_F(AdvisorTest, TheDrawnTableIsTheKitsCellTable) {
  struct TCase {
    const char* Name;
    std::string Children;
    size_t Columns;  // column edges of the page table
    size_t Cells;
  };
  const TCase Cases[] = {
      {"one cell", Cell("A", 10, 10, 50, 20), 4, 6},
      // Left edges lined up: one column edge less, and fewer cells, than a 4 px step.
      {"left edges lined up", Cell("A", 10, 10, 50, 20) + Cell("B", 10, 40, 50, 20), 4, 12},
      {"left edges 4 px apart", Cell("A", 10, 10, 50, 20) + Cell("B", 14, 40, 50, 20), 6, 18},
      {"overlapping", Cell("A", 10, 10, 50, 20) + Cell("B", 30, 20, 50, 20), 6, 0},
      {"past the form's width", Cell("A", 150, 0, 100, 20), 4, 0},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    OpenForm(Case.Children);
    Advisor().CellTableSwitch().setChecked(true);
    const std::vector<TDrawnTable>& Drawn = CellTable().Tables();
    ASSERT_EQ(Drawn.size(), 1u);
    const TKitTable Kit = KitTable(GetCellControls(Form()), Form().Width(), 0, {0, 0});
    ExpectDrawnAsKit(Drawn[0], Kit);
    EXPECT_EQ(Drawn[0].Columns.size(), Case.Columns);
    if (Case.Cells > 0) {
      EXPECT_EQ(Drawn[0].Cells.size(), Case.Cells);
    }
    // The overlays paint what they hold: under the sanitizers, a stale pointer fails here.
    Surface().repaint();
  }
}

// The tables are made from a snapshot on another thread; what comes back points at the open
// form's own components, working parts (a border group's cells, a repeater's panel) included,
// exactly as tables made from the open form itself would.
TEST_F(AdvisorTest, TheCellTableMadeFromASnapshotPointsAtTheOpenFormsControls) {
  ASSERT_TRUE(Window->OpenFile(QStringLiteral(KORVO_TEST_DATA "/forms/all-controls.dfm")));
  Advisor().CellTableSwitch().setChecked(true);
  const std::vector<TDrawnTable>& Drawn = CellTable().Tables();
  const std::vector<TDrawnTable> Direct = DrawnTables(Form());
  ASSERT_EQ(Drawn.size(), Direct.size());
  size_t Parts = 0;
  for (size_t T = 0; T < Direct.size(); ++T) {
    SCOPED_TRACE(Direct[T].Name);
    EXPECT_EQ(Drawn[T].Owner, Direct[T].Owner);
    EXPECT_EQ(Drawn[T].Columns, Direct[T].Columns);
    EXPECT_EQ(Drawn[T].Rows, Direct[T].Rows);
    ASSERT_EQ(Drawn[T].Cells.size(), Direct[T].Cells.size());
    for (size_t C = 0; C < Direct[T].Cells.size(); ++C) {
      EXPECT_EQ(Drawn[T].Cells[C].Rect, Direct[T].Cells[C].Rect);
      EXPECT_EQ(Drawn[T].Cells[C].Control, Direct[T].Cells[C].Control);
      const TControl* Control = Direct[T].Cells[C].Control;
      if (Control != nullptr && Control->Owner() != &Form()) ++Parts;
    }
  }
  EXPECT_GT(Parts, 0u);  // the form has working parts in its tables
  // Switched off, the overlay lets its tables go; on again, it makes them anew.
  Advisor().CellTableSwitch().setChecked(false);
  EXPECT_TRUE(Advisor().CellTable().Tables().empty());
  Advisor().CellTableSwitch().setChecked(true);
  EXPECT_EQ(CellTable().Tables().size(), Direct.size());
}

TEST_F(AdvisorTest, ANestedTableIsDrawnOverItsContainerAndFollowsAMove) {
  OpenForm(
      "  object KorvoPanel1: TKorvoPanel\n    Left = 20\n    Top = 30\n    Width = 120\n"
      "    Height = 80\n" +
      Cell("A", 10, 10, 40, 20) + Cell("B", 60, 10, 40, 20) + "  end\n");
  Advisor().CellTableSwitch().setChecked(true);
  auto* Panel = dynamic_cast<TKorvoPanel*>(Named("KorvoPanel1"));
  ASSERT_NE(Panel, nullptr);
  const auto Check = [&] {
    const std::vector<TDrawnTable>& Drawn = CellTable().Tables();
    ASSERT_EQ(Drawn.size(), 2u);
    EXPECT_EQ(Drawn[1].Owner, Panel);
    ExpectDrawnAsKit(Drawn[1], KitTable(GetCellControls(*Panel), Panel->Width(), Panel->Height(),
                                        {Panel->Left(), Panel->Top()}));
  };
  Check();
  const size_t Before = CellTable().Tables()[1].Columns.size();
  // B's top-left lined up with A's right edge: a column edge less.
  Window->Selection().Select(Named("B"));
  Surface().MoveSelection(-10, 0);
  Check();
  EXPECT_EQ(CellTable().Tables()[1].Columns.size(), Before - 1);
  // The overlays paint what they hold: under the sanitizers, a stale pointer fails here.
  Surface().repaint();
}

}  // namespace
}  // namespace designertest
