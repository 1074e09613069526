// The inspector driven as a user drives it: open the editor on a value cell, type or pick,
// press Enter; then the component and the form file it writes.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <functional>
#include <memory>

#include "designer/inspector/Inspector.h"
#include "kit/KorvoCtrls.h"
#include "kit/KorvoGenerator.h"
#include "kit/KorvoRegistration.h"
#include "platform/FormFileWriter.h"
#include "platform/Forms.h"
#include "platform/PropertyAccess.h"
#include "tests/platform/FormFileFixtures.h"

namespace {

// Drives a property inspector with real key presses and clicks, then checks the component, the
// cells and the written form file. SetUp puts a handful of components on one form and shows the
// inspector. A test passes some of them to Select, finds a row by its property path with
// ValueCell, and enters a value through Type, Pick, Toggle, EditLines or PickColorInDialog. These
// finish with Settle, because a commit reaches the component only once events have run. What was
// refused is read from LastRefusal and the label under the view.
class Inspector : public testing::Test {
 protected:
  void SetUp() override {
    // Registration comes before any component is made, so that the property paths and the form
    // writer find the classes' published properties.
    RegisterKorvoClasses();
    RegisterFixtureClasses();
    FForm->SetName("Form1");
    FLabel = Add<TKorvoLabel>("KorvoLabel1");
    FLabel->SetCaption("Label");
    FGroup = Add<TKorvoGroup>("KorvoGroup1");
    // Not made through Add: the generator is given the form as owner but no parent, unlike the
    // controls around it.
    FGenerator = new TKorvoHtmlGenerator(FForm.get());
    FGenerator->SetName("KorvoHtmlGenerator1");
    FFixture = Add<TFixtureControl>("Fixture1");
    Add<TKorvoBorderGroup>("KorvoBorderGroup1");
    FInspector.resize(420, 700);
    // The view has to be on screen: the tests send keys to its editors and ask whether the refusal
    // line is visible.
    FInspector.show();
  }

  template <typename T>
  T* Add(const char* Name) {
    // The form is passed as owner and also set as parent. The fixture keeps plain pointers and
    // deletes none of them.
    auto* C = new T(FForm.get());
    C->SetName(Name);
    C->SetParent(FForm.get());
    return C;
  }

  void Select(std::vector<TComponent*> Components) {
    FInspector.SetSelection(std::move(Components), FForm.get());
  }

  QAbstractItemModel& Model() const { return *FInspector.View()->model(); }

  // The value cell of the row with Path (a set member's row when Member is given).
  QModelIndex ValueCell(const QString& Path, const QString& Member = {},
                        const QModelIndex& Parent = {}) const {
    // Searches depth first, testing a row before its children. The rows of a set's members carry
    // the same path as the set itself, so the path alone is not enough. For "HtmlFont.FontStyle"
    // without a member, the row whose parent has another path wins, which is the set. With
    // "fsItalic", the set's row fails on its text, and the search goes down to the child whose
    // parent has that path.
    for (int Row = 0; Row < Model().rowCount(Parent); ++Row) {
      const QModelIndex Label = Model().index(Row, 0, Parent);
      const bool PathFits = Label.data(Qt::UserRole).toString() == Path;
      if (PathFits && (Member.isEmpty() || Label.data().toString() == Member) &&
          (Member.isEmpty() ? !Parent.isValid() || Parent.data(Qt::UserRole) != Path
                            : Parent.data(Qt::UserRole) == Path))
        return Label.siblingAtColumn(1);
      const QModelIndex Found = ValueCell(Path, Member, Label);
      if (Found.isValid()) return Found;
    }
    // An invalid index means that no row fits. Some tests expect just that, for a property the
    // selected components do not share.
    return {};
  }

  QWidget* OpenEditor(const QString& Path) {
    // Checked with EXPECT, since ASSERT cannot be used in a function that returns a value. The
    // caller therefore has to test the editor for null, most simply by the cast to the widget it
    // needs.
    const QModelIndex Cell = ValueCell(Path);
    EXPECT_TRUE(Cell.isValid()) << Path.toStdString();
    FInspector.View()->setCurrentIndex(Cell);
    FInspector.View()->edit(Cell);
    // edit() does not hand out the widget it opens, so the editor is fetched from the view by its
    // cell.
    QWidget* Editor = FInspector.View()->indexWidget(Cell);
    EXPECT_NE(Editor, nullptr) << Path.toStdString();
    return Editor;
  }

  // The view commits an editor's value once control returns to the event loop.
  static void Settle() { QCoreApplication::processEvents(); }

  void Type(const QString& Path, const QString& Text) {
    QWidget* Editor = OpenEditor(Path);
    auto* Combo = qobject_cast<QComboBox*>(Editor);
    // Properties with a list of choices open a combo box. Text can be typed there only if the box
    // is editable, otherwise lineEdit() is null and the next check fails.
    auto* Line = Combo ? Combo->lineEdit() : qobject_cast<QLineEdit*>(Editor);
    ASSERT_NE(Line, nullptr) << Path.toStdString();
    // The editor opens with the present value in it; selecting it all makes the typed text replace
    // it instead of adding to it.
    Line->selectAll();
    QTest::keyClicks(Line, Text);
    QTest::keyClick(Line, Qt::Key_Return);
    Settle();
  }

  void Pick(const QString& Path, const QString& Item) {
    auto* Combo = qobject_cast<QComboBox*>(OpenEditor(Path));
    ASSERT_NE(Combo, nullptr) << Path.toStdString();
    // The match is exact and case-sensitive, and gives -1 when the item is not offered.
    const int Found = Combo->findText(Item);
    ASSERT_GE(Found, 0) << Item.toStdString();
    Combo->setCurrentIndex(Found);
    // Setting the index from code is not a user's choice and does not emit activated, so Return is
    // what commits it.
    QTest::keyClick(Combo, Qt::Key_Return);
    Settle();
  }

  // Space on a set member's check box.
  void Toggle(const QString& Path, const QString& Member) {
    const QModelIndex Cell = ValueCell(Path, Member);
    ASSERT_TRUE(Cell.isValid()) << Member.toStdString();
    // No editor is opened for a member: the key goes to the view, which applies it to the current
    // cell.
    FInspector.View()->setCurrentIndex(Cell);
    QTest::keyClick(FInspector.View(), Qt::Key_Space);
    Settle();
  }

  // Runs Step on the modal dialog that Open opens.
  template <typename TDialog>
  void InDialog(const std::function<void()>& Open, const std::function<void(TDialog&)>& Step) {
    bool Seen = false;
    // The timer must be set before Open runs. A modal dialog holds Open until it is closed, and
    // the dialog's own event loop is what fires the timer. Step therefore has to close the dialog,
    // or Open would not return.
    QTimer::singleShot(0, [&] {
      auto* Dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(Dialog, nullptr);
      Seen = true;
      Step(*Dialog);
    });
    Open();
    // Fails when Open returned without Step having run on a dialog of the expected type.
    EXPECT_TRUE(Seen);
  }

  void EditLines(const QString& Path, const QString& Text) {
    QWidget* Editor = OpenEditor(Path);
    auto* Button = Editor->findChild<QToolButton*>("EditLines");
    ASSERT_NE(Button, nullptr);
    InDialog<QDialog>(
        [&] { QTest::mouseClick(Button, Qt::LeftButton); },
        [&](QDialog& Dialog) {
          auto* Lines = Dialog.findChild<QPlainTextEdit*>();
          Lines->selectAll();
          for (const QString& Line : Text.split('\n')) {
            // Return goes before a line that differs from the first one. For "one\ntwo" the keys
            // are: one, Return, two, which leaves no empty line at either end.
            if (Line != Text.section('\n', 0, 0)) QTest::keyClick(Lines, Qt::Key_Return);
            QTest::keyClicks(Lines, Line);
          }
          Dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
    Settle();
  }

  void PickColorInDialog(const QString& Path, const QColor& Color) {
    auto* Combo = qobject_cast<QComboBox*>(OpenEditor(Path));
    ASSERT_NE(Combo, nullptr);
    InDialog<QColorDialog>(
        [&] {
          Combo->showPopup();
          // End moves to the last entry of the colour list, "...", and Return chooses it, which
          // opens the colour dialog. Adding an entry after "..." would break this step.
          QTest::keyClick(Combo->view(), Qt::Key_End);
          QTest::keyClick(Combo->view(), Qt::Key_Return);
        },
        [&](QColorDialog& Dialog) {
          Dialog.setCurrentColor(Color);
          Dialog.accept();
        });
    Settle();
  }

  bool Bold(const QString& Path) const {
    // The model reports emphasis through the cell's font, so the test needs no painting.
    return ValueCell(Path).data(Qt::FontRole).value<QFont>().bold();
  }

  QLabel* RefusalLine() const { return FInspector.findChild<QLabel*>("Refusal"); }

  // Declared before FInspector on purpose of order: members are destroyed in reverse, so the
  // inspector goes first, while the components it was shown still exist.
  std::unique_ptr<TForm> FForm = std::make_unique<TForm>(nullptr);
  TKorvoLabel* FLabel = nullptr;
  TKorvoGroup* FGroup = nullptr;
  TKorvoHtmlGenerator* FGenerator = nullptr;
  TFixtureControl* FFixture = nullptr;
  TInspector FInspector;
};

// How a case's Input is entered; the switch in the test below sends each value to its own helper.
enum TAction { Typed, Picked, Toggled, Lines, ColorDialog };

struct TEditCase {
  // Names the case in a failure's trace and has no part in the edit.
  const char* Kind;
  const char* Component;
  const char* Path;
  TAction Action;
  const char* Input;    // text typed or item picked; the member toggled
  const char* Value;    // PropertyValueText afterwards
  const char* Written;  // the line the form file then holds
};

TEST_F(Inspector, EditsOnePropertyOfEachKindThroughItsEditor) {
  // The cases share one form and are not undone between runs, so a later one starts from what an
  // earlier one left: the set typed as text replaces the [fsItalic] that was toggled. The name
  // case has to stay last, because after it no component is called KorvoLabel1.
  const TEditCase Cases[] = {
      {"integer", "KorvoLabel1", "Left", Typed, "24", "24", "Left = 24"},
      {"Boolean", "KorvoLabel1", "Visible", Picked, "False", "False", "Visible = False"},
      {"string", "KorvoLabel1", "Caption", Typed, "It's", "'It''s'", "Caption = 'It''s'"},
      {"float", "Fixture1", "Ratio", Typed, "0.5", "0.5", "Ratio = 0.5"},
      {"signed HTML size", "KorvoLabel1", "HtmlFont.FontSize", Typed, "+3", "'+3'",
       "HtmlFont.FontSize = '+3'"},
      {"named colour", "KorvoLabel1", "HtmlFont.FontColor", Picked, "clRed", "clRed",
       "HtmlFont.FontColor = clRed"},
      {"system colour", "KorvoBorderGroup1", "BorderColor", Picked, "clBtnFace", "clBtnFace",
       "BorderColor = clBtnFace"},
      {"typed colour", "KorvoLabel1", "HtmlFont.FontColor", Typed, "$00563412", "5649426",
       "HtmlFont.FontColor = 5649426"},
      {"dialog colour", "KorvoBorderGroup1", "BorderColor", ColorDialog, "#123456", "5649426",
       "BorderColor = 5649426"},
      {"enumeration", "KorvoLabel1", "CellFormat.AlignV", Picked, "vaBottom", "vaBottom",
       "CellFormat.AlignV = vaBottom"},
      {"set", "KorvoLabel1", "HtmlFont.FontStyle", Toggled, "fsItalic", "[fsItalic]",
       "HtmlFont.FontStyle = [fsItalic]"},
      {"set as text", "KorvoLabel1", "HtmlFont.FontStyle", Typed, "[fsBold,fsUnderline]",
       "[fsBold, fsUnderline]", "HtmlFont.FontStyle = [fsBold, fsUnderline]"},
      {"string list", "Fixture1", "Lines", Lines, "one\ntwo", "( 'one' 'two' )",
       "Lines.Strings = (\n      'one'\n      'two')"},
      {"reference", "KorvoHtmlGenerator1", "Container", Picked, "KorvoGroup1", "KorvoGroup1",
       "Container = KorvoGroup1"},
      {"event", "KorvoLabel1", "OnGetHtml", Typed, "LabelGetHtml", "LabelGetHtml",
       "OnGetHtml = LabelGetHtml"},
      {"name", "KorvoLabel1", "Name", Typed, "Title", "Title", "object Title: TKorvoLabel"},
  };
  for (const TEditCase& Case : Cases) {
    SCOPED_TRACE(Case.Kind);
    // Looked up again for each case by name; the result is dereferenced at once, so the name must
    // exist at that moment.
    TComponent& Component = *FForm->FindComponent(Case.Component);
    Select({&Component});
    const QString Path = Case.Path;
    switch (Case.Action) {
      case Typed:
        Type(Path, Case.Input);
        break;
      case Picked:
        Pick(Path, Case.Input);
        break;
      case Toggled:
        Toggle(Path, Case.Input);
        break;
      case Lines:
        EditLines(Path, Case.Input);
        break;
      case ColorDialog:
        // The stored number has red in its lowest byte. "#123456" is red $12, green $34, blue $56,
        // which gives $563412, or 5649426, the same number the typed colour case expects.
        PickColorInDialog(Path, QColor(Case.Input));
        break;
    }
    EXPECT_EQ(FInspector.LastRefusal().toStdString(), "");
    EXPECT_EQ(PropertyValueText(Component, Case.Path), Case.Value);
    // The whole form is written, and the expected text is searched for inside it. A string list
    // spans several lines there, so its indentation is part of the match.
    const std::string Written = WriteComponent(*FForm);
    EXPECT_NE(Written.find(Case.Written), std::string::npos) << Written;
    // A string is edited without its quotes.
    EXPECT_EQ(ValueCell(Path).data(Qt::EditRole).toString().toStdString(),
              Case.Value[0] == '\'' ? Case.Input : Case.Value);
  }
  // The reference was picked as text, but must have become a pointer to the group itself.
  EXPECT_EQ(FGenerator->Container(), FGroup);
  // Renaming keeps the object: the new name finds the same label.
  EXPECT_EQ(FForm->FindComponent("Title"), FLabel);
}

TEST_F(Inspector, ARefusedValueShowsItsReasonAndChangesNothing) {
  const struct {
    const char* Path;
    TAction Action;
    const char* Input;
    const char* Reason;
  } Cases[] = {
      {"Left", Typed, "99999999999", "value 99999999999 is out of range for property 'Left'"},
      {"Width", Typed, "wide", "property 'Width' expects an integer, not an identifier"},
      {"Name", Typed, "KorvoGroup1", "A component named KorvoGroup1 already exists"},
      {"Name", Typed, "Label 2", "'Label 2' is not a valid component name"},
      {"CellFormat.AlignV", Typed, "vaSideways",
       "invalid value 'vaSideways' for property 'AlignV'"},
      {"HtmlFont.FontColor", Typed, "clNoSuch",
       "invalid value 'clNoSuch' for property 'FontColor'"},
  };
  Select({FLabel});
  // Taken once for all cases, since a refused edit must leave the file text the same to the last
  // character.
  const std::string Before = WriteComponent(*FForm);
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Input);
    const std::string Value = PropertyValueText(*FLabel, Case.Path);
    // The alignment and the colour are typed too, although they have lists, because only typing
    // can enter a value the list does not offer.
    Type(Case.Path, Case.Input);
    EXPECT_EQ(FInspector.LastRefusal().toStdString(), Case.Reason);
    EXPECT_TRUE(RefusalLine()->isVisible());
    EXPECT_EQ(RefusalLine()->text().toStdString(), Case.Reason);
    EXPECT_EQ(PropertyValueText(*FLabel, Case.Path), Value);
    // The cell must go back to the old value and not keep showing the refused text.
    EXPECT_EQ(ValueCell(Case.Path).data().toString().toStdString(), Value);
    EXPECT_EQ(WriteComponent(*FForm), Before);
  }
  // The next edit that is taken clears the reason.
  Type("Left", "3");
  EXPECT_EQ(FInspector.LastRefusal(), "");
  EXPECT_FALSE(RefusalLine()->isVisible());
}

TEST_F(Inspector, EscapeCancelsAnEdit) {
  Select({FLabel});
  const std::string Before = WriteComponent(*FForm);
  auto* Line = qobject_cast<QLineEdit*>(OpenEditor("Caption"));
  ASSERT_NE(Line, nullptr);
  QTest::keyClicks(Line, "changed");
  QTest::keyClick(Line, Qt::Key_Escape);
  // Lets a commit that might have been queued arrive, so the unchanged caption below really shows
  // that Escape cancelled.
  Settle();
  EXPECT_EQ(FLabel->Caption(), "Label");
  EXPECT_EQ(WriteComponent(*FForm), Before);
}

TEST_F(Inspector, NoTextIsCutAtTheLineEditorsLimit) {
  Select({FLabel});
  const std::string Before = WriteComponent(*FForm);
  // Pasted past the 32,767 characters a line edit holds: refused with the reason, not cut.
  const QString Long(100'000, QLatin1Char('x'));
  auto* Line = qobject_cast<QLineEdit*>(OpenEditor("Caption"));
  ASSERT_NE(Line, nullptr);
  Line->selectAll();
  // Inserted in one step, like a paste. The line edit itself keeps no more than its limit, so
  // without the refusal a shortened caption would be set without a word.
  Line->insert(Long);
  QTest::keyClick(Line, Qt::Key_Return);
  Settle();
  EXPECT_EQ(FLabel->Caption(), "Label");
  EXPECT_EQ(WriteComponent(*FForm), Before);
  EXPECT_TRUE(FInspector.LastRefusal().contains(QStringLiteral("32767")))
      << FInspector.LastRefusal().toStdString();

  // A value longer than that is edited whole, in a multi-line editor, and set whole.
  FLabel->SetCaption(std::string(40'000, 'y'));
  // The caption was set on the component directly, behind the inspector's back, so the inspector
  // has to read it again before it can choose an editor for the new length.
  FInspector.Refresh();
  auto* Lines = qobject_cast<QPlainTextEdit*>(OpenEditor("Caption"));
  ASSERT_NE(Lines, nullptr);
  EXPECT_EQ(Lines->toPlainText().size(), 40'000);
  Lines->setPlainText(QString(1'000'000, QLatin1Char('z')));
  // Return would be part of the text in this editor, so it cannot serve as the commit key here.
  FInspector.View()->setCurrentIndex(ValueCell("Name"));  // leaving the row commits
  Settle();
  EXPECT_EQ(FLabel->Caption(), std::string(1'000'000, 'z'));
  EXPECT_TRUE(FInspector.LastRefusal().isEmpty())
      << FInspector.LastRefusal().left(200).toStdString();
}

TEST_F(Inspector, ASelectionOfSeveralShowsWhatTheyShareAndSetsItOnAll) {
  auto* Second = Add<TKorvoLabel>("KorvoLabel2");
  Select({FLabel, Second});
  EXPECT_FALSE(ValueCell("Name").isValid());              // names cannot be shared
  EXPECT_EQ(ValueCell("Caption").data().toString(), "");  // the captions differ
  Type("Caption", "Both");
  EXPECT_EQ(FLabel->Caption(), "Both");
  EXPECT_EQ(Second->Caption(), "Both");
  Pick("HtmlFont.FontColor", "clNavy");
  EXPECT_EQ(PropertyValueText(*FLabel, "HtmlFont.FontColor"), "clNavy");
  EXPECT_EQ(PropertyValueText(*Second, "HtmlFont.FontColor"), "clNavy");

  // A label and a group share their bounds and cell format, not a caption.
  Select({FLabel, FGroup});
  EXPECT_FALSE(ValueCell("Caption").isValid());
  EXPECT_TRUE(ValueCell("CellFormat.AlignH").isValid());
  Pick("Align", "alBottom");
  EXPECT_EQ(FLabel->Align(), alBottom);
  EXPECT_EQ(FGroup->Align(), alBottom);

  // One that refuses leaves all as they were.
  FFixture->SetCount(1);
  auto* Other = Add<TFixtureControl>("Fixture2");
  Select({Other, FFixture});
  // With a handler assigned, the handler makes the change; in the tests that assign none, the
  // inspector does so itself. An exception thrown here leaves the loop, and the remaining targets
  // are not touched.
  FInspector.OnEdit = [](const TPropertyEdit& Edit) {
    for (TComponent* Target : Edit.Targets) SetPropertyValueText(*Target, Edit.Path, Edit.Text);
  };
  Type("Count", "-3");
  EXPECT_EQ(FInspector.LastRefusal(), "Count must not be negative");
  EXPECT_EQ(FFixture->Count(), 1);
}

TEST_F(Inspector, EditsGoThroughTheDesignersHandlerWhoseRefusalIsShown) {
  Select({FLabel});
  std::vector<std::string> Edits;
  FInspector.OnEdit = [&](const TPropertyEdit& Edit) {
    // Recorded before the throw, so the refused edit is in the list as well.
    Edits.push_back(Edit.Path + "=" + Edit.Text);
    if (Edit.Path == "Top") throw Exception("the form is read-only");
    for (TComponent* Target : Edit.Targets) SetPropertyValueText(*Target, Edit.Path, Edit.Text);
  };
  Type("Hint", "a 'hint'");
  Type("Top", "5");
  // The handler gets the text in the form file's notation, not as typed. For a 'hint' that means
  // an outer pair of quotes and each inner quote doubled, hence three at the end.
  EXPECT_EQ(Edits, (std::vector<std::string>{"Hint='a ''hint'''", "Top=5"}));
  EXPECT_EQ(FLabel->Hint(), "a 'hint'");
  EXPECT_EQ(FInspector.LastRefusal(), "the form is read-only");
}

TEST_F(Inspector, ValuesAwayFromTheDefaultAreBold) {
  Select({FLabel});
  // SetUp gave the label a caption, so this one is away from its default from the start.
  EXPECT_TRUE(Bold("Caption"));
  EXPECT_FALSE(Bold("Visible"));
  EXPECT_FALSE(Bold("HtmlLink"));
  Pick("Visible", "False");
  EXPECT_TRUE(Bold("Visible"));
  Type("HtmlLink.Href", "page.html");
  // HtmlLink itself was not edited: a row that holds others turns bold when a value below it
  // leaves its default.
  EXPECT_TRUE(Bold("HtmlLink"));
  EXPECT_TRUE(Bold("HtmlLink.Href"));
}

TEST_F(Inspector, ChoicesFitTheProperty) {
  Select({FGenerator});
  auto* Combo = qobject_cast<QComboBox*>(OpenEditor("Container"));
  ASSERT_NE(Combo, nullptr);
  QStringList Items;
  for (int I = 0; I < Combo->count(); ++I) Items.push_back(Combo->itemText(I));
  // Nil, then the form and its windowed controls (kit labels are windowed too); no generator and
  // no plain control.
  EXPECT_EQ(Items, (QStringList{"", "Form1", "KorvoLabel1", "KorvoGroup1", "KorvoBorderGroup1"}));
  // Closes the open editor without a change before the selection moves to another component.
  QTest::keyClick(Combo, Qt::Key_Escape);

  Select({FLabel});
  Combo = qobject_cast<QComboBox*>(OpenEditor("CellFormat.Color"));
  ASSERT_NE(Combo, nullptr);
  EXPECT_GE(Combo->findText("clBtnFace"), 0);
  EXPECT_GE(Combo->findText("clMoneyGreen"), 0);
  // PickColorInDialog relies on this entry being the last.
  EXPECT_EQ(Combo->itemText(Combo->count() - 1), "...");
}

}  // namespace
