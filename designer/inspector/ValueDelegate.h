// TValueDelegate: the editors of the inspector's value column, one per kind of property (the
// model's EditorKindRole): a line edit for numbers, strings, names and handler names; a
// drop-down for Booleans, enumerations and component references; a drop-down of the colour
// names with "..." for a colour dialog; a multi-line dialog for string lists; an editable
// drop-down of font names (ValuePickers.h); a picture's path with "..." for a file dialog (with a
// preview) that stores it relative to the form's folder when it lies there. Enter confirms and
// Escape cancels in each.
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

class TValueDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The entry of a colour drop-down that opens the colour dialog, and the button of a string
  // list that opens its dialog.
  static const QString More;

  // The form file the picture paths are relative to; empty, or unset, for a form never saved.
  std::function<QString()> FormFile;

  QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                        const QModelIndex& Index) const override;
  void setEditorData(QWidget* Editor, const QModelIndex& Index) const override;
  void setModelData(QWidget* Editor, QAbstractItemModel* Model,
                    const QModelIndex& Index) const override;

 protected:
  bool eventFilter(QObject* Object, QEvent* Event) override;

 private:
  QWidget* CreateColorEditor(QWidget* Parent, const QModelIndex& Index) const;
  QWidget* CreateLinesEditor(QWidget* Parent, const QModelIndex& Index) const;
  QWidget* CreatePictureEditor(QWidget* Parent) const;
  QWidget* CreateLineEditor(QWidget* Parent, const QModelIndex& Index) const;
  void Confirm(QWidget* Editor) const;
  // Runs Dialog (which returns once the dialog is closed) for Editor, which stays open meanwhile.
  void RunDialog(QWidget* Editor, const std::function<void()>& Dialog) const;

  // The editor whose dialog is open: the view would close it, and delete it under the code that
  // opened the dialog, when the dialog takes the focus.
  mutable QPointer<QWidget> FInDialog;
};
