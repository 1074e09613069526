// Selecting, moving and sizing with the mouse and the keyboard, deleting, the structure view and
// renaming: each change one undoable step that gives back the form's text exactly.
#include <QStatusBar>

#include "designer/DesignTree.h"
#include "designer/StructureView.h"
#include "kit/KorvoCtrls.h"
#include "tests/designer/DesignerFixture.h"

namespace designertest {
namespace {

// A plain arrow key moves the selection by 1 px and Ctrl makes that 8 px. Shift leaves the top
// left corner alone and moves the right or bottom edge by 1 px instead.
TEST_F(DesignerTest, KeysMoveAndSizeTheSelection) {
  auto* A = static_cast<TControl*>(Place("TKorvoCell", 16, 16, 64, 48));
  auto* B = static_cast<TControl*>(Place("TKorvoCell", 80, 16, 128, 48));
  // Texts[0] is the form before the first checked step, and one text is added after each step.
  // CheckUndoRedo needs exactly one text more than there are steps on the stack.
  std::vector<std::string> Texts{Text()};
  // The undo test below starts after the placements.
  Document().UndoStack().clear();
  Click(20, 20);
  Click(90, 20, Qt::ShiftModifier);
  ASSERT_EQ(Selected(), (std::vector<TComponent*>{A, B}));
  struct TStep {
    Qt::Key Key;
    Qt::KeyboardModifiers Mods;
    // A's bounds once this step is done. The steps build on each other, so their order matters.
    TRect A;
  };
  // Ctrl+Left takes the left edge from 17 to 9: a shift of 8, not a snap to a multiple of 8.
  // Shift+Right then widens A from 48 to 49 px, and Shift+Up lowers its height from 32 to 31.
  const TStep Steps[] = {
      {Qt::Key_Right, {}, {17, 16, 65, 48}},
      {Qt::Key_Down, {}, {17, 17, 65, 49}},
      {Qt::Key_Left, Qt::ControlModifier, {9, 17, 57, 49}},
      {Qt::Key_Right, Qt::ShiftModifier, {9, 17, 58, 49}},
      {Qt::Key_Up, Qt::ShiftModifier, {9, 17, 58, 48}},
  };
  for (const TStep& Step : Steps) {
    // B is checked by how far it changes, since it starts at another place than A.
    const TRect BBefore = B->BoundsRect();
    const TRect ABefore = A->BoundsRect();
    Key(Step.Key, Step.Mods);
    Texts.push_back(Text());
    EXPECT_EQ(A->BoundsRect(), Step.A);
    // Both move alike.
    EXPECT_EQ(B->Left() - BBefore.Left, A->Left() - ABefore.Left);
    EXPECT_EQ(B->Width() - BBefore.Width(), A->Width() - ABefore.Width());
  }
  // Five key presses must have left five steps, so repeated presses may not merge into one;
  // otherwise the count check fails before anything is undone.
  CheckUndoRedo(Texts);
}

TEST_F(DesignerTest, HandlesSizeAndDragsMoveAsOneStepEach) {
  auto* Cell = static_cast<TControl*>(Place("TKorvoCell", 16, 16, 64, 48));
  std::vector<std::string> Texts{Text()};
  Document().UndoStack().clear();
  // The bottom-right handle, to the grid.
  const QRect Handle = Surface().HandleRects(*Cell)[4];
  // The dragged edges go to the nearest multiple of 8: 101 becomes 104 and 85 becomes 88. The top
  // left corner stays.
  Drag(Handle.center().x(), Handle.center().y(), 101, 85);
  Texts.push_back(Text());
  EXPECT_EQ(Cell->BoundsRect(), (TRect{16, 16, 104, 88}));
  // The left handle, without the grid.
  Document().UndoStack().setIndex(1);
  // The handles are asked for again because the first drag moved the cell's edges, and the handles
  // with them.
  const QRect Left = Surface().HandleRects(*Cell)[7];
  // Only x counts for the left handle, so the 40 leaves top and bottom as they were.
  Drag(Left.center().x(), Left.center().y(), 5, 40, Qt::AltModifier);
  Texts.push_back(Text());
  EXPECT_EQ(Cell->BoundsRect(), (TRect{5, 16, 104, 88}));
  // With the grid switched off nothing snaps.
  Surface().SetGridVisible(false);
  // The press is inside the cell and off its handles, so this moves it: by 3 across and 7 down,
  // with the size kept.
  Drag(50, 50, 53, 57);
  Texts.push_back(Text());
  EXPECT_EQ(Cell->BoundsRect(), (TRect{8, 23, 107, 95}));
  EXPECT_EQ(Document().UndoStack().count(), 3);
  CheckUndoRedo(Texts);
}

TEST_F(DesignerTest, TheFormsCornerHandleSizesItsClientAreaInOneStep) {
  // A new form has no steps yet, so the stack need not be cleared first.
  std::vector<std::string> Texts{Text()};
  const QRect Corner = Surface().FormSizeHandle();
  EXPECT_EQ(Corner.topLeft(), QPoint(Form().ClientWidth(), Form().ClientHeight()));
  // The press is 2 px inside the handle, and the pointer travels 100 right and 100 up. The size
  // follows that travel.
  Drag(Corner.left() + 2, Corner.top() + 2, Corner.left() + 102, Corner.top() - 98,
       Qt::AltModifier);
  Texts.push_back(Text());
  EXPECT_EQ(Form().ClientWidth(), 611);
  EXPECT_EQ(Form().ClientHeight(), 352);
  // The surface keeps its margin on both sides of the form, and grows and shrinks with it.
  EXPECT_EQ(Surface().size(), QSize(611, 352) + 2 * QSize(Surface().Margin, Surface().Margin));
  // To the grid, and never below one pixel.
  Drag(613, 354, 650, -400);
  Texts.push_back(Text());
  // The pointer travels 37 to the right, and 611 + 37 = 648 is already a multiple of 8. Upwards it
  // goes 754 px, far more than the height of 352, so the height stops at 1.
  EXPECT_EQ(Form().ClientWidth(), 648);
  EXPECT_EQ(Form().ClientHeight(), 1);
  CheckUndoRedo(Texts);
}

TEST_F(DesignerTest, TheRubberBandSelectsWithinOneContainer) {
  TComponent* Panel = Place("TKorvoPanel", 16, 16, 208, 152);
  TComponent* Inner = Place("TKorvoCell", 32, 32, 64, 64);
  TComponent* A = Place("TKorvoCell", 240, 16, 272, 48);
  TComponent* B = Place("TKorvoCell", 240, 64, 272, 96);
  // On the form: the form's own children that the band touches.
  Drag(230, 8, 300, 120);
  EXPECT_EQ(Selected(), (std::vector<TComponent*>{A, B}));
  Drag(8, 8, 250, 30);
  // Touching is enough: the band ends at y 30 and x 250, so it covers just a strip of the panel
  // and a corner of A. B starts at y 64 and stays out.
  EXPECT_EQ(Selected(), (std::vector<TComponent*>{Panel, A}));
  // Ctrl inside a container: its children.
  Drag(24, 24, 100, 100, Qt::ControlModifier);
  EXPECT_EQ(Selected(), (std::vector<TComponent*>{Inner}));
  // A click on the bare form selects the form; Escape selects a control's parent.
  Click(400, 300);
  EXPECT_EQ(Selected(), (std::vector<TComponent*>{&Form()}));
  // Inner lies over the panel here, so the click selects Inner and Escape goes up to the panel.
  Click(40, 40);
  Key(Qt::Key_Escape);
  EXPECT_EQ(Selected(), (std::vector<TComponent*>{Panel}));
  // Shift-click takes out again.
  Click(250, 20, Qt::ShiftModifier);
  // The first Shift-click added A to the panel. This one hits the panel left of Inner, which
  // starts at x 32, and takes the panel out.
  Click(20, 20, Qt::ShiftModifier);
  EXPECT_EQ(Selected(), (std::vector<TComponent*>{A}));
}

TEST_F(DesignerTest, DeleteTakesChildrenAlongAndUndoBringsThemBack) {
  ASSERT_TRUE(Window->OpenFile(KORVO_DEMO_PAGE));
  const std::string Before = Text();
  TComponent* Border = Form().FindComponent("KorvoBorderGroup1");
  TComponent* Child = Form().FindComponent("KorvoGenericControl2");
  TComponent* Generator = Form().FindComponent("KorvoHtmlGenerator1");
  auto* Group = Form().FindComponent("KorvoGroup1");
  // Two containers and a non-visual component go with one key press, and a single undo must bring
  // all three back. Their children are not selected themselves.
  Window->Selection().Set({Border, Group, Generator});
  Key(Qt::Key_Delete);
  EXPECT_EQ(Form().FindComponent("KorvoBorderGroup1"), nullptr);
  EXPECT_EQ(Form().FindComponent("KorvoGenericControl2"), nullptr);
  EXPECT_EQ(Form().FindComponent("KorvoCell1"), nullptr) << "the group's child";
  EXPECT_EQ(Window->Structure().ItemOf(Child), nullptr);
  EXPECT_EQ(Selected(), (std::vector<TComponent*>{&Form()}));
  const std::string Deleted = Text();
  Document().UndoStack().undo();
  EXPECT_EQ(Text(), Before);
  // Undo must give back the same object, not an equal new one, so that pointers to it still hold.
  EXPECT_EQ(Form().FindComponent("KorvoGenericControl2"), Child);
  Document().UndoStack().redo();
  EXPECT_EQ(Text(), Deleted);
}

TEST_F(DesignerTest, DeletingAContainerClearsReferencesToItUntilUndone) {
  auto* Panel = static_cast<TWinControl*>(Place("TKorvoPanel", 16, 16, 208, 152));
  auto* Generator = static_cast<TKorvoHtmlGenerator*>(Form().FindComponent("KorvoHtmlGenerator1"));
  // The setter is called directly, not as a step, so Before is read after it and the one undo
  // below covers the deletion alone.
  Generator->SetContainer(Panel);  // as an inspector edit would set it
  const std::string Before = Text();
  Window->Selection().Select(Panel);
  Key(Qt::Key_Delete);
  EXPECT_EQ(Generator->Container(), nullptr);
  Document().UndoStack().undo();
  // Putting the panel back is not enough: the undo also has to restore the reference that the
  // deletion cleared.
  EXPECT_EQ(Generator->Container(), Panel);
  EXPECT_EQ(Text(), Before);
}

TEST_F(DesignerTest, TheStructureViewFollowsAndLeadsTheSelection) {
  TComponent* Panel = Place("TKorvoPanel", 16, 16, 208, 152);
  TComponent* Cell = Place("TKorvoCell", 32, 32, 64, 64);
  TStructureView& Tree = Window->Structure();
  QTreeWidgetItem* CellItem = Tree.ItemOf(Cell);
  ASSERT_NE(CellItem, nullptr);
  // The cell was drawn inside the panel, so it became the panel's child, and the tree nests it the
  // same way.
  EXPECT_EQ(CellItem->parent(), Tree.ItemOf(Panel));
  EXPECT_EQ(Tree.ItemOf(Panel)->parent(), Tree.ItemOf(&Form()));
  EXPECT_TRUE(CellItem->isSelected());
  // Non-visual components have a branch apart.
  QTreeWidgetItem* Header = Tree.ItemOf(Form().FindComponent("KorvoHeader1"));
  ASSERT_NE(Header, nullptr);
  EXPECT_NE(Header->parent(), Tree.ItemOf(&Form()));
  // Clicking in the tree selects on the surface.
  Tree.scrollToItem(Header);
  // Mouse events go to the viewport, whose coordinates visualItemRect uses; the item has to be
  // scrolled into view first.
  QTest::mouseClick(Tree.viewport(), Qt::LeftButton, {}, Tree.visualItemRect(Header).center());
  EXPECT_EQ(Selected(), (std::vector<TComponent*>{Form().FindComponent("KorvoHeader1")}));
}

TEST_F(DesignerTest, TheStructureViewShowsWholeNames) {
  auto* Outer = static_cast<TWinControl*>(Place("TKorvoPanel", 16, 16, 400, 300));
  Window->Selection().Select(Outer);
  TComponent* Inner = Place("TKorvoPanel", 32, 32, 300, 200);
  TComponent* Cell = Place("TKorvoCell", 48, 48, 96, 96);
  TStructureView& Tree = Window->Structure();
  // Changing an item's text is how the tree renames, so this takes the same path as a user's edit.
  Tree.ItemOf(Cell)->setText(0, QStringLiteral("APriceCellWithALongNameDeepInside"));
  ASSERT_EQ(Cell->Name(), "APriceCellWithALongNameDeepInside");
  ASSERT_NE(Inner, nullptr);
  // The cell is the most deeply nested item, so the column must hold its indentation plus the full
  // width of the name.
  EXPECT_GE(Tree.columnWidth(0), Tree.visualItemRect(Tree.ItemOf(Cell)).left() +
                                     Tree.fontMetrics().horizontalAdvance(
                                         QStringLiteral("APriceCellWithALongNameDeepInside")));
}

TEST_F(DesignerTest, RenamingInTheTreeIsAStepAndATakenNameIsRefused) {
  TComponent* Cell = Place("TKorvoCell", 32, 32, 64, 64);
  TComponent* Other = Place("TKorvoCell", 96, 32, 128, 64);
  const std::string Before = Text();
  TStructureView& Tree = Window->Structure();
  Tree.ItemOf(Cell)->setText(0, QStringLiteral("Price"));
  EXPECT_EQ(Cell->Name(), "Price");
  EXPECT_EQ(Tree.ItemOf(Cell)->text(0), QStringLiteral("Price"));
  const std::string Renamed = Text();
  // The first name belongs to Other, the second starts with a digit and the third contains a
  // space. After each, the item shows the old name again.
  for (const char* Refused : {"KorvoCell2", "2nd", "with space"}) {
    SCOPED_TRACE(Refused);
    Tree.ItemOf(Cell)->setText(0, QString::fromLatin1(Refused));
    EXPECT_EQ(Cell->Name(), "Price");
    EXPECT_EQ(Tree.ItemOf(Cell)->text(0), QStringLiteral("Price"));
    EXPECT_FALSE(Window->statusBar()->currentMessage().isEmpty());
    EXPECT_EQ(Text(), Renamed);
  }
  EXPECT_EQ(Other->Name(), "KorvoCell2");
  // One undo reaches the text from before the rename, which also shows that the refused names left
  // no steps behind.
  Document().UndoStack().undo();
  EXPECT_EQ(Text(), Before);
  EXPECT_EQ(Tree.ItemOf(Cell)->text(0), QStringLiteral("KorvoCell1"));
}

}  // namespace
}  // namespace designertest
