// Placing from the palette: the parent is the innermost container under the pointer and the
// kit's rules decide where the control lands; names are unique; a click gives the class's
// default size. Moving a control into another container keeps its place on the screen. Every
// step undoes to the text before it and redoes to the text after it.
#include "designer/DesignTree.h"
#include "kit/KorvoCtrls.h"
#include "kit/KorvoExtCtrls.h"
#include "platform/PropertyAccess.h"
#include "tests/designer/DesignerFixture.h"

namespace designertest {
namespace {

struct TContainerCase {
  const char* ClassName;
  // Where a control placed into the container lands, given the container.
  TWinControl* (*Holder)(TComponent* Container);
};

const TContainerCase ContainerCases[] = {
    {"TKorvoGroup", [](TComponent* C) { return static_cast<TWinControl*>(C); }},
    {"TKorvoPanel", [](TComponent* C) { return static_cast<TWinControl*>(C); }},
    {"TKorvoBorderGroup",
     [](TComponent* C) -> TWinControl* {
       return static_cast<TKorvoBorderGroup*>(C)->InnerGroup();
     }},
    {"TKorvoRepeater",
     [](TComponent* C) -> TWinControl* { return static_cast<TKorvoRepeater*>(C)->Panel(); }},
};

TEST_F(DesignerTest, PlacingIntoAContainerLandsWhereTheKitSays) {
  std::vector<std::string> Texts;
  for (const TContainerCase& Case : ContainerCases) {
    SCOPED_TRACE(Case.ClassName);
    Document().New();
    Texts = {Text()};
    TComponent* Container = Place(Case.ClassName, 40, 40, 240, 200);
    ASSERT_NE(Container, nullptr);
    Texts.push_back(Text());
    const std::string Base = std::string(Case.ClassName).substr(1);
    EXPECT_EQ(Container->Name(), Base + "1");
    EXPECT_EQ(FormRect(*static_cast<TControl*>(Container), Form()), (TRect{40, 40, 240, 200}));

    TComponent* Label = Place("TKorvoLabel", 56, 64, 120, 80);
    ASSERT_NE(Label, nullptr);
    Texts.push_back(Text());
    auto* Control = static_cast<TControl*>(Label);
    EXPECT_EQ(Control->Parent(), Case.Holder(Container));
    EXPECT_EQ(Control->Owner(), &Form());
    EXPECT_EQ(FormRect(*Control, Form()).Left, 56);
    EXPECT_EQ(FormRect(*Control, Form()).Top, 64);
    EXPECT_EQ(Label->Name(), "KorvoLabel1");

    // A click places at the class's default size, snapped to the grid.
    Choose("TKorvoCell");
    Click(61, 107);
    TControl* Cell = static_cast<TControl*>(Selected().front());
    Texts.push_back(Text());
    EXPECT_EQ(Cell->Parent(), Case.Holder(Container));
    const TKorvoCell Sample(nullptr);
    EXPECT_EQ(FormRect(*Cell, Form()), TRect::FromBounds(64, 104, Sample.Width(), Sample.Height()));
    // The palette goes back to the pointer after a placement.
    EXPECT_EQ(Surface().PlacingClass(), nullptr);
    CheckUndoRedo(Texts);
  }
}

TEST_F(DesignerTest, NamesAreTheNextFreeNumberOfTheClass) {
  TComponent* First = Place("TKorvoLabel", 16, 16, 80, 32);
  TComponent* Second = Place("TKorvoLabel", 16, 48, 80, 64);
  EXPECT_EQ(First->Name(), "KorvoLabel1");
  EXPECT_EQ(Second->Name(), "KorvoLabel2");
  Window->Selection().Select(First);
  Key(Qt::Key_Delete);
  EXPECT_EQ(Place("TKorvoLabel", 16, 80, 80, 96)->Name(), "KorvoLabel1");
  // Page components are placed too, as icons.
  Choose("TKorvoHeader");
  Click(200, 200);
  EXPECT_EQ(Selected().front()->Name(), "KorvoHeader2");
  EXPECT_TRUE(Surface().IconRect(Selected().front()).contains(200, 200));
}

TEST_F(DesignerTest, ACaptionedControlStartsWithItsNameAsCaption) {
  const struct {
    const char* ClassName;
    const char* Caption;  // as the form file writes it
  } Cases[] = {{"TKorvoLabel", "'KorvoLabel1'"},
               {"TKorvoGenericControl", "'KorvoGenericControl1'"}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.ClassName);
    const std::string Before = Text();
    TComponent* Placed = Place(Case.ClassName, 16, 16, 160, 64);
    EXPECT_EQ(PropertyValueText(*Placed, "Caption"), Case.Caption);
    const std::string After = Text();
    // Undone and redone, the caption comes back with the component.
    CheckUndoRedo({Before, After});
    Document().New();
  }
}

TEST_F(DesignerTest, MovingIntoAnotherContainerKeepsThePlaceOnTheScreen) {
  std::vector<std::string> Texts{Text()};
  auto* Panel = static_cast<TWinControl*>(Place("TKorvoPanel", 16, 16, 208, 152));
  Texts.push_back(Text());
  auto* Border = static_cast<TKorvoBorderGroup*>(Place("TKorvoBorderGroup", 240, 16, 432, 152));
  Texts.push_back(Text());
  auto* Cell = static_cast<TControl*>(Place("TKorvoCell", 32, 32, 96, 64));
  Texts.push_back(Text());
  auto* Other = static_cast<TControl*>(Place("TKorvoCell", 32, 80, 96, 112));
  Texts.push_back(Text());
  ASSERT_EQ(Cell->Parent(), Panel);

  // Into the border group: its inner group takes it, at the place it was dropped.
  Window->Selection().Select(Cell);
  Drag(40, 40, 280, 56);
  Texts.push_back(Text());
  EXPECT_EQ(Cell->Parent(), Border->InnerGroup());
  EXPECT_EQ(FormRect(*Cell, Form()), (TRect{272, 48, 336, 80}));
  // Out onto the form, Alt keeping it off the grid.
  Drag(280, 56, 283, 203, Qt::AltModifier);
  Texts.push_back(Text());
  EXPECT_EQ(Cell->Parent(), &Form());
  EXPECT_EQ(FormRect(*Cell, Form()), (TRect{275, 195, 339, 227}));
  // Within the same container a drag is a move, snapped to the grid.
  Window->Selection().Select(Other);
  Drag(40, 90, 49, 90);
  Texts.push_back(Text());
  EXPECT_EQ(Other->Parent(), Panel);
  EXPECT_EQ(FormRect(*Other, Form()).Left, 40);
  CheckUndoRedo(Texts);
  // After undoing everything, the cell is back in the panel, first of its children again.
  for (int I = 0; I < 3; ++I) Document().UndoStack().undo();
  EXPECT_EQ(DesignChildControls(*Panel, Form()), (std::vector<TControl*>{Cell, Other}));
  EXPECT_EQ(FormRect(*Cell, Form()), (TRect{32, 32, 96, 64}));
}

TEST_F(DesignerTest, AContainerCannotBeDroppedIntoItself) {
  auto* Panel = static_cast<TControl*>(Place("TKorvoPanel", 16, 16, 208, 152));
  const std::string Before = Text();
  Window->Selection().Select(Panel);
  Drag(30, 30, 70, 70);
  EXPECT_EQ(Panel->Parent(), &Form());
  EXPECT_EQ(FormRect(*Panel, Form()), (TRect{56, 56, 248, 192}));
  Document().UndoStack().undo();
  EXPECT_EQ(Text(), Before);
}

}  // namespace
}  // namespace designertest
