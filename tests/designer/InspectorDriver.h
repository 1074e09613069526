// The inspector as a user edits it: the row of a property (found by its dotted path, the rows'
// Qt::UserRole data in column 0), its value typed into column 1 and confirmed with Enter. The
// edit goes to whatever is selected.
#pragma once

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeView>

#include "designer/inspector/Inspector.h"
#include "tests/designer/DesignerFixture.h"

namespace designertest {

class InspectorDriver : public DesignerTest {
 protected:
  // The index of the row whose path is Path, column 1; invalid when none.
  static QModelIndex ValueIndex(const QAbstractItemModel& Model, const QString& Path,
                                const QModelIndex& Parent = {}) {
    for (int Row = 0; Row < Model.rowCount(Parent); ++Row) {
      const QModelIndex Name = Model.index(Row, 0, Parent);
      if (Model.data(Name, Qt::UserRole).toString() == Path) return Model.index(Row, 1, Parent);
      const QModelIndex Inside = ValueIndex(Model, Path, Name);
      if (Inside.isValid()) return Inside;
    }
    return {};
  }

  // Types Text as the value of Path on the selection and confirms it with Enter: into the
  // editor's text field where it has one, else (a drop-down of fixed choices) into the editor,
  // which picks the choice typed.
  void Edit(const char* Path, const char* Text) const {
    QTreeView* View = Window->Inspector().View();
    const QModelIndex Index = ValueIndex(*View->model(), QString::fromLatin1(Path));
    ASSERT_TRUE(Index.isValid()) << "no row " << Path;
    View->scrollTo(Index);
    View->setCurrentIndex(Index);
    View->edit(Index);
    QWidget* Editor = View->indexWidget(Index);
    ASSERT_NE(Editor, nullptr) << "no editor for " << Path;
    QWidget* Field = Editor;
    if (auto* Combo = qobject_cast<QComboBox*>(Editor))
      Field = Combo->isEditable() ? static_cast<QWidget*>(Combo->lineEdit()) : Combo;
    else if (auto* Inner = Editor->findChild<QLineEdit*>();
             Inner && !qobject_cast<QLineEdit*>(Editor))
      Field = Inner;
    if (auto* Line = qobject_cast<QLineEdit*>(Field)) Line->selectAll();
    QTest::keyClicks(Field, QString::fromUtf8(Text));
    QTest::keyClick(Field, Qt::Key_Return);
    // The view commits an editor's value once the key press is handled, in a posted call.
    QApplication::processEvents();
  }
};

}  // namespace designertest
