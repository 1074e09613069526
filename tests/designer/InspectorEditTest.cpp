// Property edits through the inspector, as a user makes them: the row of a property (found by
// its dotted path, the rows' Qt::UserRole data), its value typed into column 1 and confirmed with
// Enter. Each edit is one undoable step; a refused value leaves the component and its file as
// they were and says why.
//
// These tests need the real inspector (designer/inspector); while it shows no rows they skip.
#include <QAbstractItemModel>
#include <QLineEdit>
#include <QTreeView>

#include "designer/inspector/Inspector.h"
#include "designer/inspector/PropertyAccess.h"
#include "tests/designer/DesignerFixture.h"

namespace designertest {
namespace {

// The index of the row whose path is Path, column 1; invalid when none.
QModelIndex ValueIndex(const QAbstractItemModel& Model, const QString& Path,
                       const QModelIndex& Parent = {}) {
  for (int Row = 0; Row < Model.rowCount(Parent); ++Row) {
    const QModelIndex Name = Model.index(Row, 0, Parent);
    if (Model.data(Name, Qt::UserRole).toString() == Path) return Model.index(Row, 1, Parent);
    const QModelIndex Inside = ValueIndex(Model, Path, Name);
    if (Inside.isValid()) return Inside;
  }
  return {};
}

class InspectorEditTest : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    QTreeView* View = Window->Inspector().View();
    if (View->model() == nullptr || View->model()->rowCount() == 0)
      GTEST_SKIP() << "the inspector shows no properties yet";
  }

  // Types Text as the value of Path on the selection and confirms it with Enter.
  void Edit(const char* Path, const char* Text) const {
    QTreeView* View = Window->Inspector().View();
    const QModelIndex Index = ValueIndex(*View->model(), QString::fromLatin1(Path));
    ASSERT_TRUE(Index.isValid()) << "no row " << Path;
    View->scrollTo(Index);
    View->setCurrentIndex(Index);
    View->edit(Index);
    auto* Editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (Editor == nullptr) Editor = View->findChild<QLineEdit*>();
    ASSERT_NE(Editor, nullptr) << "no text editor for " << Path;
    Editor->selectAll();
    QTest::keyClicks(Editor, QString::fromUtf8(Text));
    QTest::keyClick(Editor, Qt::Key_Return);
  }
};

struct TEditCase {
  const char* ClassName;
  const char* Path;
  const char* Text;      // as typed
  const char* Expected;  // as the form file writes it afterwards
};

// One property of each kind.
const TEditCase EditCases[] = {
    {"TKorvoLabel", "Left", "72", "72"},
    {"TKorvoLabel", "AutoSize", "False", "False"},
    {"TKorvoLabel", "Caption", "It''s", "'It''s'"},
    {"TKorvoLabel", "CellFormat.Color", "clLime", "clLime"},
    {"TKorvoLabel", "CellFormat.AlignV", "vaBottom", "vaBottom"},
    {"TKorvoLabel", "HtmlFont.FontStyle", "[fsBold]", "[fsBold]"},
    {"TKorvoLabel", "HtmlLink.Href", "next.html", "'next.html'"},
    {"TKorvoBorderGroup", "Borders", "[tbLeft, tbTop]", "[tbLeft, tbTop]"},
    {"TKorvoLabel", "OnGetHtml", "LabelGetHtml", "LabelGetHtml"},
};

TEST_F(InspectorEditTest, EveryKindOfPropertyIsAnUndoableStep) {
  for (const TEditCase& Case : EditCases) {
    SCOPED_TRACE(Case.Path);
    Document().New();
    TComponent* Target = Place(Case.ClassName, 16, 16, 200, 120);
    const std::string Before = Text();
    Edit(Case.Path, Case.Text);
    EXPECT_EQ(PropertyValueText(*Target, Case.Path), Case.Expected);
    EXPECT_EQ(Window->Inspector().LastRefusal(), QString());
    const std::string After = Text();
    EXPECT_NE(After, Before);
    Document().UndoStack().undo();
    EXPECT_EQ(Text(), Before);
    Document().UndoStack().redo();
    EXPECT_EQ(Text(), After);
  }
}

TEST_F(InspectorEditTest, ARefusedValueChangesNothingAndSaysWhy) {
  TComponent* Label = Place("TKorvoLabel", 16, 16, 200, 120);
  Place("TKorvoCell", 16, 160, 64, 200);
  const std::string Before = Text();
  const int Steps = Document().UndoStack().count();
  Window->Selection().Select(Label);
  for (const auto& [Path, Text] :
       {std::pair{"Left", "x12"}, std::pair{"CellFormat.AlignV", "vaNone"},
        std::pair{"Name", "KorvoCell1"}, std::pair{"Name", "1st"}}) {
    SCOPED_TRACE(std::string(Path) + " = " + Text);
    Edit(Path, Text);
    EXPECT_FALSE(Window->Inspector().LastRefusal().isEmpty());
    EXPECT_EQ(this->Text(), Before);
    EXPECT_EQ(Document().UndoStack().count(), Steps);
  }
  EXPECT_EQ(Label->Name(), "KorvoLabel1");
}

}  // namespace
}  // namespace designertest
