// The gestures of the Edit menu and the surface's context menu: Select all, Bring to front and
// Send to back (the page's order), the colour edit that needs ParentColor off, and a caption
// edited in place.
#include <QAction>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>

#include "designer/CaptionEditor.h"
#include "designer/LayoutAdvisor.h"
#include "designer/Palette.h"
#include "designer/PublishPanel.h"
#include "designer/VerifyPanel.h"
#include "designer/inspector/Inspector.h"
#include "kit/KorvoGenerator.h"
#include "platform/Controls.h"
#include "platform/PropertyAccess.h"
#include "tests/designer/DesignerFixture.h"

namespace designertest {
namespace {

class GesturesTest : public DesignerTest {
 protected:
  // Three labels side by side on the form, and a panel holding two more.
  void OpenForm() {
    std::string Children;
    for (int I = 1; I <= 3; ++I)
      Children += "  object KorvoLabel" + std::to_string(I) +
                  ": TKorvoLabel\n    Left = " + std::to_string(8 + 60 * (I - 1)) +
                  "\n    Top = 8\n    Width = 50\n    Height = 20\n    AutoSize = False\n"
                  "    Caption = 'L" +
                  std::to_string(I) + "'\n  end\n";
    WriteFile(Folder / "form.dfm",
              "object Form1: TForm\n  ClientHeight = 200\n  ClientWidth = 400\n" + Children +
                  "  object KorvoPanel1: TKorvoPanel\n    Left = 8\n    Top = 60\n"
                  "    Width = 200\n    Height = 100\n"
                  "    object KorvoCell1: TKorvoCell\n      Left = 8\n      Top = 8\n"
                  "      Width = 40\n      Height = 20\n    end\n"
                  "    object KorvoCell2: TKorvoCell\n      Left = 60\n      Top = 8\n"
                  "      Width = 40\n      Height = 20\n    end\n  end\nend\n");
    ASSERT_TRUE(Window->OpenFile(QString::fromStdString((Folder / "form.dfm").string())));
  }
  TComponent* Named(const std::string& Name) const { return Form().FindComponent(Name); }

  // The designed children of Parent, in their order.
  std::vector<std::string> Order(const std::string& Parent) const {
    auto* Container = dynamic_cast<TWinControl*>(Parent.empty() ? &Form() : Named(Parent));
    std::vector<std::string> Names;
    for (int I = 0; I < Container->ControlCount(); ++I)
      if (Container->Controls(I)->Owner() == &Form())
        Names.push_back(Container->Controls(I)->Name());
    return Names;
  }
  // The order the generator gathers the page's cells in.
  std::vector<std::string> PageOrder() const {
    TKorvoHtmlGenerator Generator(&Form());
    std::vector<std::string> Names;
    for (const TCellControl& Entry : Generator.GetCellControls())
      Names.push_back(Entry.Control()->Name());
    return Names;
  }
  void Trigger(const char* Name) const {
    auto* Action = Window->findChild<QAction*>(QString::fromLatin1(Name));
    ASSERT_NE(Action, nullptr) << Name;
    Action->trigger();
  }
};

using Names = std::vector<std::string>;

TEST_F(GesturesTest, BringToFrontAndSendToBackReorderSiblingsAndThePageAsOneStepEach) {
  OpenForm();
  const std::string Start = Text();
  ASSERT_EQ(Order(""), (Names{"KorvoLabel1", "KorvoLabel2", "KorvoLabel3", "KorvoPanel1"}));
  Window->Selection().Set({Named("KorvoLabel1"), Named("KorvoLabel2")});
  Trigger("EditBringToFront");
  EXPECT_EQ(Order(""), (Names{"KorvoLabel3", "KorvoPanel1", "KorvoLabel1", "KorvoLabel2"}));
  const Names Page = PageOrder();
  EXPECT_LT(std::find(Page.begin(), Page.end(), "KorvoLabel3"),
            std::find(Page.begin(), Page.end(), "KorvoLabel1"));
  const std::string Front = Text();
  // Inside a panel, only among its own children.
  Window->Selection().Select(Named("KorvoCell2"));
  Trigger("EditSendToBack");
  EXPECT_EQ(Order("KorvoPanel1"), (Names{"KorvoCell2", "KorvoCell1"}));
  const std::string Back = Text();
  // Already at the back: no step.
  const int Steps = Document().UndoStack().count();
  Trigger("EditSendToBack");
  EXPECT_EQ(Document().UndoStack().count(), Steps);
  CheckUndoRedo({Start, Front, Back});
  // What is saved reads back in the new order.
  ASSERT_TRUE(Window->SaveFile());
  ASSERT_TRUE(Window->OpenFile(QString::fromStdString((Folder / "form.dfm").string())));
  EXPECT_EQ(Order(""), (Names{"KorvoLabel3", "KorvoPanel1", "KorvoLabel1", "KorvoLabel2"}));
}

TEST_F(GesturesTest, CtrlASelectsEveryDesignedControl) {
  OpenForm();
  Window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  Surface().setFocus();
  Key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Selected().size(), 6u);
}

// In a panel of text (what Publish and Verify said), Ctrl+A and Ctrl+C select and copy that text,
// not the form's controls.
TEST_F(GesturesTest, CtrlAAndCtrlCInAPanelOfTextCopyItsText) {
  OpenForm();
  Window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  Window->Selection().Clear();
  QGuiApplication::clipboard()->clear();
  for (QPlainTextEdit* Panel : std::initializer_list<QPlainTextEdit*>{
           &Window->PublishPanel(), &Window->Advisor().VerifyPanel()}) {
    SCOPED_TRACE(Panel->metaObject()->className());
    Panel->setPlainText(QStringLiteral("form.dfm: warning: one\nPublished form.html"));
    Panel->setFocus();
    QTest::keyClick(Panel, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Panel, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Panel->toPlainText());
    EXPECT_TRUE(Selected().empty());
  }
}

TEST_F(GesturesTest, TheContextMenuActsOnTheControlUnderThePointer) {
  OpenForm();
  Window->Selection().Select(&Form());
  // The menu is answered as soon as it shows: Bring to front on KorvoLabel1.
  QTimer::singleShot(0, [this] {
    auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(Menu, nullptr);
    for (QAction* Action : Menu->actions())
      if (Action->objectName() == QStringLiteral("EditBringToFront")) Menu->setActiveAction(Action);
    QTest::keyClick(Menu, Qt::Key_Return);
  });
  const QPoint At = Surface().WidgetPoint({20, 15});
  QContextMenuEvent Event(QContextMenuEvent::Mouse, At, Surface().mapToGlobal(At));
  QApplication::sendEvent(&Surface(), &Event);
  EXPECT_EQ(Selected(), (std::vector<TComponent*>{Named("KorvoLabel1")}));
  EXPECT_EQ(Order("").back(), "KorvoLabel1");
}

TEST_F(GesturesTest, AColourForACellThatTakesItsParentsTurnsParentColorOffInTheSameStep) {
  OpenForm();
  TComponent* Label = Named("KorvoLabel1");
  ASSERT_EQ(PropertyValueText(*Label, "CellFormat.ParentColor"), "True");
  const std::string Before = Text();
  const int Steps = Document().UndoStack().count();
  Window->ApplyEdit({{Label}, "CellFormat.Color", "clRed"});
  EXPECT_EQ(PropertyValueText(*Label, "CellFormat.Color"), "clRed");
  EXPECT_EQ(PropertyValueText(*Label, "CellFormat.ParentColor"), "False");
  EXPECT_EQ(Document().UndoStack().count(), Steps + 1);
  EXPECT_TRUE(Window->statusBar()->currentMessage().contains(QStringLiteral("ParentColor")));
  Document().UndoStack().undo();
  EXPECT_EQ(Text(), Before);
  // Setting what is already there is no step.
  Window->ApplyEdit({{Label}, "Caption", "'L1'"});
  EXPECT_EQ(Document().UndoStack().index(), Steps);
  EXPECT_EQ(Text(), Before);
}

TEST_F(GesturesTest, APaletteEntryDroppedOnTheFormPlacesItsClassWhereItIsDropped) {
  OpenForm();
  Choose("TKorvoImage");  // the press that starts the palette's drag chooses the entry
  const int Steps = Document().UndoStack().count();
  QMimeData Data;  // what the palette's drag carries
  Data.setData(PaletteClassMimeType, "TKorvoImage");
  const QPoint At = Surface().WidgetPoint({240, 120});
  QDragEnterEvent Enter(At, Qt::CopyAction, &Data, Qt::LeftButton, {});
  QApplication::sendEvent(&Surface(), &Enter);
  EXPECT_TRUE(Enter.isAccepted());
  QDropEvent Drop(QPointF(At), Qt::CopyAction, &Data, Qt::LeftButton, {});
  QApplication::sendEvent(&Surface(), &Drop);
  ASSERT_EQ(Selected().size(), 1u);
  auto* Placed = dynamic_cast<TControl*>(Selected()[0]);
  ASSERT_NE(Placed, nullptr);
  EXPECT_EQ(Placed->ClassName(), "TKorvoImage");
  EXPECT_EQ(Placed->Left(), 240);
  EXPECT_EQ(Placed->Top(), 120);
  EXPECT_EQ(Document().UndoStack().count(), Steps + 1);
  EXPECT_EQ(Window->Palette().Chosen(), nullptr);  // back to the pointer
  // Something else dropped is no class to place.
  QMimeData Other;
  Other.setText(QStringLiteral("TKorvoImage"));
  QDragEnterEvent Refused(At, Qt::CopyAction, &Other, Qt::LeftButton, {});
  QApplication::sendEvent(&Surface(), &Refused);
  EXPECT_FALSE(Refused.isAccepted());
}

// A double-click on a captioned control edits its caption where it is drawn; what the editor
// does with the text it ends with, and the undo steps that leaves.
TEST_F(GesturesTest, ACaptionIsEditedInPlaceAsOneStepAndEscapeLeavesItAsItWas) {
  OpenForm();
  TComponent* Label = Named("KorvoLabel1");
  const std::string Start = Text();
  const struct {
    const char* Shown;  // in the editor as it opens
    const char* Typed;
    Qt::Key Ends;
    const char* Caption;  // after
    int Steps;            // undo steps added
  } Cases[] = {
      {"L1", "Hello, it's me", Qt::Key_Return, "'Hello, it''s me'", 1},
      {"Hello, it's me", "Dropped", Qt::Key_Escape, "'Hello, it''s me'", 0},
      {"Hello, it's me", "Hello, it's me", Qt::Key_Return, "'Hello, it''s me'", 0},  // no step
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Typed);
    const int Steps = Document().UndoStack().count();
    QTest::mouseDClick(&Surface(), Qt::LeftButton, {}, At(20, 15));
    QLineEdit* Editor = Window->CaptionEditor().Editor();
    ASSERT_NE(Editor, nullptr);
    EXPECT_TRUE(Editor->isVisible());
    EXPECT_EQ(Editor->text().toStdString(), Case.Shown);
    Editor->selectAll();
    QTest::keyClicks(Editor, QString::fromUtf8(Case.Typed));
    QTest::keyClick(Editor, Case.Ends);
    QApplication::processEvents();
    EXPECT_EQ(Window->CaptionEditor().Editor(), nullptr);
    EXPECT_EQ(PropertyValueText(*Label, "Caption"), Case.Caption);
    EXPECT_EQ(Document().UndoStack().count(), Steps + Case.Steps);
  }
  const std::string Edited = Text();
  CheckUndoRedo({Start, Edited});
}

TEST_F(GesturesTest, ADoubleClickWhereThereIsNoCaptionOpensNoEditor) {
  OpenForm();
  const int Steps = Document().UndoStack().count();
  // The form itself, and a cell (a td of its own, without a caption).
  for (const QPoint Where : {At(300, 180), At(8 + 8 + 5, 60 + 8 + 5)}) {
    QTest::mouseDClick(&Surface(), Qt::LeftButton, {}, Where);
    EXPECT_EQ(Window->CaptionEditor().Editor(), nullptr);
  }
  EXPECT_EQ(Document().UndoStack().count(), Steps);
  QTest::mouseDClick(&Surface(), Qt::LeftButton, {}, At(80, 15));
  ASSERT_NE(Window->CaptionEditor().Editor(), nullptr);
  // A change of the form under the editor closes it with nothing set.
  Window->NewForm();
  EXPECT_EQ(Window->CaptionEditor().Editor(), nullptr);
}

}  // namespace
}  // namespace designertest
