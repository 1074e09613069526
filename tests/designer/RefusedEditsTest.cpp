// A refused edit changes nothing: pastes, placings, moves and property edits that the form
// could not hold are refused before they touch it, leaving the form, the selection and the undo
// steps as they were, and the form can be saved afterwards.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QStatusBar>
#include <functional>

#include "designer/inspector/Inspector.h"
#include "tests/designer/DesignerFixture.h"

namespace designertest {
namespace {

namespace fs = std::filesystem;

// Panels nested so that the innermost lies as deep as a form file holds anything: nothing more
// fits into it. Each lies one pixel inside the one around it, so a point near the form's corner
// is in all of them. Beside them a label and a panel with a cell, on the form.
std::string DeepForm() {
  std::string Text = "object Form1: TForm\n  ClientWidth = 800\n  ClientHeight = 600\n";
  std::string Indent = "  ";
  for (int I = 1; I < MaxFormNesting; ++I) {
    Text += Indent + "object P" + std::to_string(I) + ": TKorvoPanel\n";
    Indent += "  ";
    Text += Indent + "Left = 1\n" + Indent + "Top = 1\n" + Indent +
            "Width = " + std::to_string(500 - 4 * I) + "\n" + Indent +
            "Height = " + std::to_string(500 - 4 * I) + "\n";
  }
  for (int I = MaxFormNesting - 1; I >= 1; --I) {
    Indent.resize(Indent.size() - 2);
    Text += Indent + "end\n";
  }
  Text +=
      "  object L1: TKorvoLabel\n    Left = 600\n    Top = 20\n    Width = 60\n    Height = 20\n"
      "    AutoSize = False\n"
      "  end\n"
      "  object Q1: TKorvoPanel\n    Left = 600\n    Top = 100\n    Width = 150\n"
      "    Height = 150\n"
      "    object C1: TKorvoCell\n      Left = 8\n      Top = 8\n      Width = 40\n"
      "      Height = 40\n    end\n  end\n"
      "end\n";
  return Text;
}

class RefusedEdit : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    WriteFile(Folder / "deep.dfm", DeepForm());
    ASSERT_TRUE(Window->OpenFile(QString::fromStdString((Folder / "deep.dfm").string())));
    ASSERT_NE(Form().FindComponent("P63"), nullptr);
    // A step on the stack, which a refused edit must leave where it is.
    Place("TKorvoCell", 600, 300, 640, 340);
  }

  TComponent* Named(const char* Name) const { return Form().FindComponent(Name); }

 public:
  // What the cases do, as the user does it.
  using DesignerTest::Choose;
  using DesignerTest::Click;
  using DesignerTest::Drag;

  void Paste(const std::string& Text) const {
    QGuiApplication::clipboard()->setText(QString::fromStdString(Text));
    auto* Action = Window->findChild<QAction*>(QStringLiteral("EditPaste"));
    ASSERT_NE(Action, nullptr);
    Action->trigger();
  }

  // Applies an inspector edit as the inspector does, showing what it raises as the window does.
  void Edit(const char* Target, const char* Path, const char* Value) const {
    try {
      Window->ApplyEdit(TPropertyEdit{{Named(Target)}, Path, Value});
      ADD_FAILURE() << "the edit was applied";
    } catch (const std::exception& E) {
      EXPECT_NE(std::string(E.what()), "");
    }
  }
};

struct RefusedCase {
  const char* Name;
  // The component selected before the edit.
  const char* Selected;
  std::function<void(RefusedEdit&)> Act;
  // The start of the message the user is shown; empty for an edit refused by raising.
  std::string Message;
};
void PrintTo(const RefusedCase& Case, std::ostream* Out) { *Out << Case.Name; }

const std::string PanelWithCell =
    "object X1: TKorvoPanel\n  Width = 50\n  Height = 50\n"
    "  object X2: TKorvoCell\n    Width = 20\n    Height = 20\n  end\nend\n";

const RefusedCase RefusedCases[] = {
    {"paste_into_the_deepest", "P63",
     [](RefusedEdit& T) { T.Paste("object X1: TKorvoCell\nend\n"); },
     "components nested deeper than 64 levels: 'P63' lies 63 levels deep"},
    {"paste_too_deep_by_its_own_levels", "P62", [](RefusedEdit& T) { T.Paste(PanelWithCell); },
     "components nested deeper than 64 levels: 'P62' lies 62 levels deep and what would go into "
     "it takes 2 more"},
    {"paste_of_an_unknown_kind", "Q1",
     [](RefusedEdit& T) { T.Paste("object X1: TKorvoCell\nend\nobject X2: TNoSuchKind\nend\n"); },
     "3:12: error: unknown class 'TNoSuchKind'"},
    {"paste_of_a_bad_size", "Q1",
     [](RefusedEdit& T) { T.Paste("object X1: TKorvoCell\n  Width = 'wide'\nend\n"); }, "2:"},
    {"place_into_the_deepest", "L1",
     [](RefusedEdit& T) {
       T.Choose("TKorvoCell");
       T.Click(150, 150);
     },
     "components nested deeper than 64 levels: 'P63' lies 63 levels deep"},
    {"move_into_the_deepest", "L1", [](RefusedEdit& T) { T.Drag(610, 25, 150, 150); },
     "components nested deeper than 64 levels: 'P63' lies 63 levels deep"},
    {"move_too_deep_by_its_own_levels", "Q1", [](RefusedEdit& T) { T.Drag(700, 105, 152, 150); },
     "components nested deeper than 64 levels: 'P63' lies 63 levels deep and what would go into "
     "it takes 2 more"},
    {"edit_of_a_bad_size", "C1", [](RefusedEdit& T) { T.Edit("C1", "Width", "'wide'"); }, ""},
    {"edit_of_a_bad_name", "C1", [](RefusedEdit& T) { T.Edit("C1", "Name", "'1C'"); }, ""},
    {"edit_of_a_taken_name", "C1", [](RefusedEdit& T) { T.Edit("C1", "Name", "'P7'"); }, ""},
};

class RefusedEdits : public RefusedEdit, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedEdits, ChangeNothingAndLeaveTheFormSavable) {
  const RefusedCase& Case = GetParam();
  Window->Selection().Select(Named(Case.Selected));
  const std::string Before = Text();
  const std::vector<TComponent*> Selection = Selected();
  const int Steps = Document().UndoStack().count(), Index = Document().UndoStack().index();

  Case.Act(*this);

  if (!Case.Message.empty()) {
    // A menu command shows its refusal in a box, a gesture on the surface in the status bar.
    std::string Shown = Window->statusBar()->currentMessage().toStdString();
    if (QMessageBox* Box = ErrorBox()) {
      Shown = Box->text().toStdString();
      delete Box;
    }
    EXPECT_EQ(Shown.rfind(Case.Message, 0), 0u) << Shown;
  }
  EXPECT_EQ(Text(), Before);
  EXPECT_EQ(Selected(), Selection);
  EXPECT_EQ(Document().UndoStack().count(), Steps);
  EXPECT_EQ(Document().UndoStack().index(), Index);
  const fs::path Saved = Folder / "saved.dfm";
  ASSERT_TRUE(Window->SaveFileAs(QString::fromStdString(Saved.string())));
  EXPECT_EQ(ReadFile(Saved), Before);
  EXPECT_FALSE(Document().Modified());
}

INSTANTIATE_TEST_SUITE_P(Edits, RefusedEdits, testing::ValuesIn(RefusedCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace designertest
