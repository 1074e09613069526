// The Align menu and the alignment guides: each arrangement of a selection gives the expected
// bounds as one undoable step, size to content fits labels as the kit measures them, and a drag
// that comes near another control's edge lands on it.
#include <QAction>

#include "designer/AlignCommands.h"
#include "designer/DesignTree.h"
#include "platform/PropertyAccess.h"
#include "tests/designer/DesignerFixture.h"

namespace designertest {
namespace {

class AlignTest : public DesignerTest {
 protected:
  // Runs a command of the Align menu, as the user picks it.
  void Pick(const QString& Text) const {
    for (QAction* Action : Window->findChildren<QAction*>())
      if (Action->text() == Text) {
        Action->trigger();
        return;
      }
    FAIL() << "no menu command " << Text.toStdString();
  }
};

struct TArrangeCase {
  TArrangement How;
  // Where the second and third control end; the first is the reference and stays.
  TRect B, C;
};

// A = {16, 16, 64, 48} (picked first), B = {80, 40, 144, 80}, C = {200, 24, 232, 56}.
const TArrangeCase ArrangeCases[] = {
    {arLefts, {16, 40, 80, 80}, {16, 24, 48, 56}},
    {arRights, {0, 40, 64, 80}, {32, 24, 64, 56}},
    {arTops, {80, 16, 144, 56}, {200, 16, 232, 48}},
    {arBottoms, {80, 8, 144, 48}, {200, 16, 232, 48}},
    {arHorizontalCentres, {8, 40, 72, 80}, {24, 24, 56, 56}},
    {arVerticalCentres, {80, 12, 144, 52}, {200, 16, 232, 48}},
    {arSameWidth, {80, 40, 128, 80}, {200, 24, 248, 56}},
    {arSameHeight, {80, 40, 144, 72}, {200, 24, 232, 56}},
    {arSameSize, {80, 40, 128, 72}, {200, 24, 248, 56}},
    // 72 px free between the outer two: two gaps of 36.
    {arSpaceAcross, {100, 40, 164, 80}, {200, 24, 232, 56}},
    // Overlapping down the form: the gaps close to -20 each, in the order of the tops.
    {arSpaceDown, {80, 40, 144, 80}, {200, 28, 232, 60}},
};

TEST_F(AlignTest, EachArrangementGivesItsBoundsAsOneStep) {
  auto* A = static_cast<TControl*>(Place("TKorvoCell", 16, 16, 64, 48));
  auto* B = static_cast<TControl*>(Place("TKorvoCell", 80, 40, 144, 80));
  auto* C = static_cast<TControl*>(Place("TKorvoCell", 200, 24, 232, 56));
  const std::string Before = Text();
  for (const TArrangeCase& Case : ArrangeCases) {
    SCOPED_TRACE(ArrangementName(Case.How).toStdString());
    Window->Selection().Set({A, B, C});
    const int Steps = Document().UndoStack().index();
    Pick(ArrangementName(Case.How));
    EXPECT_EQ(A->BoundsRect(), (TRect{16, 16, 64, 48}));
    EXPECT_EQ(B->BoundsRect(), Case.B);
    EXPECT_EQ(C->BoundsRect(), Case.C);
    EXPECT_EQ(Document().UndoStack().index(), Steps + 1);
    Document().UndoStack().undo();
    EXPECT_EQ(Text(), Before);
  }
}

TEST_F(AlignTest, ControlsInDifferentContainersLineUpOnTheForm) {
  auto* Panel = static_cast<TControl*>(Place("TKorvoPanel", 96, 96, 296, 200));
  auto* Inside = static_cast<TControl*>(Place("TKorvoCell", 128, 120, 160, 152));
  auto* Outside = static_cast<TControl*>(Place("TKorvoCell", 16, 16, 48, 48));
  ASSERT_EQ(Inside->Parent(), Panel);
  Window->Selection().Set({Outside, Inside});
  Pick(ArrangementName(arTops));
  EXPECT_EQ(FormRect(*Inside, Form()).Top, 16);
  EXPECT_EQ(Inside->Top(), 16 - 96);
}

TEST_F(AlignTest, SizeToContentFitsLabelsAsTheKitMeasuresThem) {
  auto* Label = static_cast<TControl*>(Place("TKorvoLabel", 16, 16, 64, 32));
  auto* Cell = static_cast<TControl*>(Place("TKorvoCell", 16, 80, 64, 112));
  const TRect Fitted = Label->BoundsRect();
  SetPropertyValueText(*Label, "AutoSize", "False");
  Label->SetBounds(16, 16, 300, 90);
  Document().UndoStack().clear();
  const std::string Before = Text();
  Window->Selection().Set({Label, Cell});
  Pick(QStringLiteral("Size to &content"));
  // AutoSize on unwraps the caption: the label is its one line again, as reading the saved file
  // makes it.
  EXPECT_EQ(Label->BoundsRect(), Fitted);
  EXPECT_EQ(Cell->BoundsRect(), (TRect{16, 80, 64, 112})) << "a cell has no content size";
  EXPECT_EQ(Document().UndoStack().count(), 1);
  Document().UndoStack().undo();
  EXPECT_EQ(Text(), Before);
}

TEST_F(AlignTest, ADragNearAnotherControlsEdgeLandsOnIt) {
  auto* A = static_cast<TControl*>(Place("TKorvoCell", 16, 16, 64, 48));
  auto* B = static_cast<TControl*>(Place("TKorvoCell", 120, 80, 168, 112));
  // Without the grid, so that only the guides snap.
  Surface().SetGridVisible(false);
  // Left 19 is 3 px off A's left edge: it lands on it; the top is near nothing and stays.
  Drag(130, 90, 29, 91);
  EXPECT_EQ(B->BoundsRect(), (TRect{16, 81, 64, 113}));
  // Alt drags without the guides.
  Drag(30, 100, 33, 140, Qt::AltModifier);
  EXPECT_EQ(B->BoundsRect(), (TRect{19, 121, 67, 153}));
  // Sizing snaps the dragged edge only: far from any edge it stays where it is let go, 2 px
  // off A's right edge it lands on it.
  const int Y = Surface().HandleRects(*B)[3].center().y();
  Drag(Surface().HandleRects(*B)[3].center().x(), Y, 100, Y);
  EXPECT_EQ(B->BoundsRect(), (TRect{19, 121, 100, 153}));
  Drag(Surface().HandleRects(*B)[3].center().x(), Y, 62, Y);
  EXPECT_EQ(B->BoundsRect(), (TRect{19, 121, 64, 153}));
  EXPECT_EQ(A->BoundsRect(), (TRect{16, 16, 64, 48}));
}

}  // namespace
}  // namespace designertest
