// The form-text view: it shows the form's file text, an edit applied replaces the form as one
// undoable step (and the steps before it still undo), and text that cannot be read leaves the
// form as it was, with the message and the cursor at the line and column of the error. The text
// catches up with the form's changes once the program is idle, once for all of them.
#include <QDockWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <algorithm>

#include "designer/FormTextView.h"
#include "tests/designer/DesignerFixture.h"

namespace designertest {
namespace {

class FormTextTest : public DesignerTest {
 protected:
  // Its dock shares a place with the publish panel's: brought to the front, as the user does.
  void SetUp() override {
    DesignerTest::SetUp();
    Window->findChild<QDockWidget*>(QStringLiteral("Form textDock"))->raise();
  }

  TFormTextView& View() const { return *Window->findChild<TFormTextView*>(); }
  QPlainTextEdit& Editor() const { return *View().Editor(); }

  // The editor's text once the view has caught up with the form, which it does when idle.
  std::string ShownText() const {
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Editor().isReadOnly(); }));
    return Editor().toPlainText().toStdString();
  }

  // Replaces the first Old in the editor's text with New, as the user types.
  void Edit(const std::string& Old, const std::string& New) const {
    std::string Text = Editor().toPlainText().toStdString();
    const size_t At = Text.find(Old);
    ASSERT_NE(At, std::string::npos) << Old;
    Text.replace(At, Old.size(), New);
    QTextCursor Cursor(Editor().document());
    Cursor.select(QTextCursor::Document);
    Cursor.insertText(QString::fromStdString(Text));
  }
};

TEST_F(FormTextTest, AnAppliedEditReplacesTheFormAsOneStep) {
  Place("TKorvoCell", 16, 16, 64, 48);
  EXPECT_EQ(ShownText(), Text());
  const std::string Placed = Text();
  Edit("Caption = 'Form1'", "Caption = 'Edited'");
  Edit("object KorvoCell1: TKorvoCell", "object Price: TKorvoCell");
  ASSERT_TRUE(View().Apply());
  EXPECT_EQ(Form().Caption(), "Edited");
  EXPECT_NE(Form().FindComponent("Price"), nullptr);
  EXPECT_EQ(Editor().toPlainText().toStdString(), Text());
  EXPECT_EQ(Document().UndoStack().count(), 2);
  // Undone, the old form is back, and the step before it still finds its cell.
  Document().UndoStack().undo();
  EXPECT_EQ(Text(), Placed);
  EXPECT_EQ(ShownText(), Placed);
  Document().UndoStack().undo();
  EXPECT_EQ(Form().FindComponent("KorvoCell1"), nullptr);
  Document().UndoStack().redo();
  Document().UndoStack().redo();
  EXPECT_EQ(Form().Caption(), "Edited");
}

TEST_F(FormTextTest, TextThatCannotBeReadShowsWhereAndKeepsTheForm) {
  Place("TKorvoCell", 16, 16, 64, 48);
  const std::string Before = Text();
  ASSERT_EQ(ShownText(), Before);
  Edit("  object KorvoCell1: TKorvoCell\n",
       "  object KorvoCell1: TKorvoCell\n    Colour = clRed\n");
  EXPECT_FALSE(View().Apply());
  EXPECT_EQ(Text(), Before);
  EXPECT_EQ(Document().UndoStack().count(), 1);
  const QString Message = View().Message();
  const QTextCursor Cursor = Editor().textCursor();
  // The line the bad property is on, at its first letter.
  const std::string Shown = Editor().toPlainText().toStdString();
  const int Line =
      1 + static_cast<int>(std::count(Shown.begin(), Shown.begin() + Shown.find("Colour"), '\n'));
  EXPECT_TRUE(
      Message.startsWith(QStringLiteral("%1:5: error: unknown property 'Colour'").arg(Line)))
      << Message.toStdString();
  EXPECT_EQ(Cursor.blockNumber() + 1, Line);
  EXPECT_EQ(Cursor.positionInBlock(), 4);
  // The edit stays for the user to mend; Reload gives the form's text back.
  EXPECT_NE(Editor().toPlainText().toStdString(), Before);
  View().findChild<QPushButton*>(QStringLiteral("FormTextReload"))->click();
  EXPECT_EQ(Editor().toPlainText().toStdString(), Before);
  EXPECT_TRUE(View().Message().isEmpty());
}

TEST_F(FormTextTest, ChangesAreShownOnceWhenIdleAndTheStaleTextTakesNoTyping) {
  Place("TKorvoCell", 16, 16, 64, 48);
  Place("TKorvoCell", 96, 16, 144, 48);
  ASSERT_EQ(ShownText(), Text());
  QSignalSpy Writes(&Editor(), &QPlainTextEdit::textChanged);
  // Three changes in one go, as one key press or drop makes several.
  Document().UndoStack().undo();
  Document().UndoStack().undo();
  Document().UndoStack().redo();
  EXPECT_EQ(Writes.count(), 0);
  EXPECT_TRUE(Editor().isReadOnly());
  EXPECT_EQ(ShownText(), Text());
  const int Once = static_cast<int>(Writes.count());
  EXPECT_GT(Once, 0);
  Writes.clear();
  View().Reload();
  EXPECT_EQ(Writes.count(), Once) << "the three changes were written as one";
}

}  // namespace
}  // namespace designertest
