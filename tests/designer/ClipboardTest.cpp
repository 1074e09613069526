// Cut, copy and paste through the system clipboard as form-file text: copies get free names and
// equal properties, hand-written text creates its objects, text that cannot be read changes
// nothing and says where it is wrong. Each paste is one undoable step.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "designer/Clipboard.h"
#include "designer/DesignTree.h"
#include "kit/KorvoCtrls.h"
#include "tests/designer/DesignerFixture.h"

namespace designertest {
namespace {

class ClipboardTest : public DesignerTest {
 protected:
  void Trigger(const char* Name) const {
    auto* Action = Window->findChild<QAction*>(QString::fromLatin1(Name));
    ASSERT_NE(Action, nullptr) << Name;
    Action->trigger();
  }

  void PasteText(const std::string& Text) const {
    QGuiApplication::clipboard()->setText(QString::fromStdString(Text));
    Trigger("EditPaste");
  }

  static std::string Renamed(std::string Text, const std::string& From, const std::string& To) {
    const std::string Old = "object " + From + ":", New = "object " + To + ":";
    const size_t At = Text.find(Old);
    if (At != std::string::npos) Text.replace(At, Old.size(), New);
    return Text;
  }
};

TEST_F(ClipboardTest, CopyThenPasteGivesRenamedCopiesWithEqualProperties) {
  TComponent* Panel = Place("TKorvoPanel", 16, 16, 208, 152);
  Place("TKorvoLabel", 32, 32, 96, 48);
  TComponent* Cell = Place("TKorvoCell", 240, 16, 288, 64);
  auto* Target = static_cast<TWinControl*>(Place("TKorvoPanel", 16, 200, 400, 420));
  Window->Selection().Set({Cell, Panel});
  Trigger("EditCopy");
  const std::string Copied = QGuiApplication::clipboard()->text().toStdString();
  // As the form file holds them, in the form's order.
  EXPECT_EQ(Copied.rfind("object KorvoPanel1: TKorvoPanel\n", 0), 0u) << Copied;
  EXPECT_NE(Copied.find("  object KorvoLabel1: TKorvoLabel\n"), std::string::npos);
  EXPECT_NE(Copied.find("object KorvoCell1: TKorvoCell\n"), std::string::npos);

  // Into another container: the same places within it, new names, equal properties.
  const std::string Before = Text();
  Window->Selection().Select(Target);
  Trigger("EditPaste");
  ASSERT_EQ(Selected().size(), 2u);
  std::vector<std::string> Names;
  for (TComponent* C : Selected()) {
    Names.push_back(C->Name());
    EXPECT_EQ(DesignedComponentOf(static_cast<TControl*>(C)->Parent(), Form()), Target);
  }
  EXPECT_EQ(Names, (std::vector<std::string>{"KorvoPanel3", "KorvoCell2"}));
  std::string Expected = Renamed(Copied, "KorvoPanel1", "KorvoPanel3");
  Expected = Renamed(Expected, "KorvoLabel1", "KorvoLabel2");
  Expected = Renamed(Expected, "KorvoCell1", "KorvoCell2");
  EXPECT_EQ(SelectionFormText(Form(), Window->Selection()), Expected);
  EXPECT_NE(Form().FindComponent("KorvoLabel2"), nullptr);

  // Where it was copied from: off the original by the grid. One step each.
  Window->Selection().Select(&Form());
  Trigger("EditPaste");
  auto* Copy = static_cast<TControl*>(Form().FindComponent("KorvoPanel4"));
  ASSERT_NE(Copy, nullptr);
  EXPECT_EQ(Copy->Parent(), &Form());
  EXPECT_EQ(Copy->BoundsRect(), (TRect{24, 24, 216, 160}));
  Document().UndoStack().undo();
  Document().UndoStack().undo();
  EXPECT_EQ(Text(), Before);
  EXPECT_EQ(Form().FindComponent("KorvoLabel2"), nullptr);
}

// Thousands of controls pasted onto their originals: each copy gets the next free name and moves
// off its original by the grid, and the paste is one step that undoes and redoes whole.
TEST_F(ClipboardTest, AFormOfThousandsPastedOntoItselfIsOneStep) {
  constexpr int Count = 5000;
  std::string Cells;
  for (int I = 0; I < Count; ++I)
    Cells += "object KorvoCell" + std::to_string(I + 1) +
             ": TKorvoCell\nLeft = " + std::to_string(16 * (I % 50)) +
             "\nTop = " + std::to_string(16 * (I / 50)) + "\nWidth = 12\nHeight = 12\nend\n";
  PasteText(Cells);
  ASSERT_EQ(Selected().size(), size_t{Count});  // the pasted cells, copied again
  Trigger("EditCopy");
  const std::string Before = Text();
  Trigger("EditPaste");
  ASSERT_EQ(Selected().size(), size_t{Count});
  const std::string After = Text();
  for (const int I : {0, 1, 2718, Count - 1}) {
    auto* Original =
        static_cast<TControl*>(Form().FindComponent("KorvoCell" + std::to_string(I + 1)));
    auto* Copy =
        static_cast<TControl*>(Form().FindComponent("KorvoCell" + std::to_string(Count + I + 1)));
    ASSERT_NE(Original, nullptr);
    ASSERT_NE(Copy, nullptr);
    EXPECT_EQ(Copy->Left(), Original->Left() + 8);
    EXPECT_EQ(Copy->Top(), Original->Top() + 8);
  }
  Document().UndoStack().undo();
  EXPECT_EQ(Text(), Before);
  Document().UndoStack().redo();
  EXPECT_EQ(Text(), After);
}

TEST_F(ClipboardTest, CutRemovesWhatItCopiesAndPasteBringsItBack) {
  TComponent* Cell = Place("TKorvoCell", 240, 16, 288, 64);
  const std::string Before = Text();
  Window->Selection().Select(Cell);
  Trigger("EditCut");
  EXPECT_EQ(Form().FindComponent("KorvoCell1"), nullptr);
  Trigger("EditPaste");
  // Nothing to cover any more: back at its place, under its name.
  EXPECT_EQ(Text(), Before);
}

TEST_F(ClipboardTest, PastingHandWrittenTextCreatesItsObjects) {
  TComponent* Panel = Place("TKorvoPanel", 16, 16, 208, 152);
  Window->Selection().Select(&Form());
  // A label of a new name; a panel and a generator whose names the form has, the generator
  // pointing at that panel: both renamed, the reference following.
  PasteText(
      "object Price: TKorvoLabel\n"
      "  Left = 300\n  Top = 20\n  Caption = 'Price:'\n"
      "end\n"
      "object KorvoPanel1: TKorvoPanel\n  Left = 300\n  Top = 100\n  Width = 50\n  Height = 50\n"
      "end\n"
      "object KorvoHtmlGenerator1: TKorvoHtmlGenerator\n  Container = KorvoPanel1\n"
      "end\n");
  auto* Price = static_cast<TKorvoLabel*>(Form().FindComponent("Price"));
  ASSERT_NE(Price, nullptr);
  EXPECT_EQ(Price->Caption(), "Price:");
  EXPECT_EQ(Price->Parent(), &Form());
  EXPECT_EQ(Price->Left(), 300);
  auto* Pasted = Form().FindComponent("KorvoPanel2");
  ASSERT_NE(Pasted, nullptr);
  auto* Generator = dynamic_cast<TKorvoHtmlGenerator*>(Form().FindComponent("KorvoHtmlGenerator2"));
  ASSERT_NE(Generator, nullptr);
  EXPECT_EQ(Generator->Container(), Pasted);
  EXPECT_NE(Generator->Container(), Panel);
  EXPECT_EQ(Selected().size(), 3u);
  EXPECT_EQ(Document().UndoStack().undoText(), QStringLiteral("Paste 3 components"));
}

struct TBrokenCase {
  const char* Text;
  const char* Message;
};

const TBrokenCase BrokenCases[] = {
    {"", "1:1: error: syntax error: expected 'object', found end of file"},
    {"object A: TNoSuchClass\nend\n", "1:11: error: unknown class 'TNoSuchClass'"},
    {"object A: TKorvoLabel\n  Left = 'x'\nend\n", "2:10: error:"},
    // The first object reads; the second fails, and the first goes too.
    {"object A: TKorvoLabel\nend\nobject B: TKorvoLabel\n  Bogus = 1\nend\n",
     "4:3: error: unknown property 'Bogus' of TKorvoLabel"},
    {"object A: TKorvoLabel\n  Caption = 'open\nend\n", "2:13: error:"},
};

TEST_F(ClipboardTest, TextThatCannotBeReadChangesNothingAndSaysWhere) {
  Place("TKorvoPanel", 16, 16, 208, 152);
  const std::string Before = Text();
  const int Steps = Document().UndoStack().count();
  for (const TBrokenCase& Case : BrokenCases) {
    SCOPED_TRACE(Case.Text);
    PasteText(Case.Text);
    QMessageBox* Box = ErrorBox();
    ASSERT_NE(Box, nullptr);
    EXPECT_EQ(Box->text().toStdString().rfind(Case.Message, 0), 0u) << Box->text().toStdString();
    delete Box;
    EXPECT_EQ(Text(), Before);
    EXPECT_EQ(Document().UndoStack().count(), Steps);
    EXPECT_EQ(Form().FindComponent("A"), nullptr);
  }
}

}  // namespace
}  // namespace designertest
