// TPropertyModel: the inspector's rows for a selection, generated from the class registry. One
// row a published property or event that every selected component has, the name first (for one
// component); a sub-object (CellFormat, HtmlFont, Font, ...) is a row whose children are its
// properties, a set a row whose children are its members (check boxes). Column 0 is the row's
// label, column 1 its value.
//
// Editing column 1 turns the editor's text into a form-file value text (PropertyAccess.h) and
// makes one edit of all the selected components; a refusal leaves the value as it was and is
// reported through OnRefused.
#pragma once

#include <QAbstractItemModel>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "designer/inspector/Inspector.h"
#include "platform/ClassInfo.h"

class TComponent;

class TPropertyModel : public QAbstractItemModel {
 public:
  // Data roles of column 1 beside Qt's: the row's kind, whether it is the name or a set member,
  // and the choices a drop-down offers.
  enum TRole {
    PathRole = Qt::UserRole,  // column 0: the dotted path
    KindRole = Qt::UserRole + 1,
    ChoicesRole,
    EditorKindRole
  };
  // How column 1 is edited: ekFont is a font name picked from a list or typed (HtmlFont's
  // FontName), ekPicture a picture file picked in a file dialog or typed (an image's Image).
  enum TEditorKind { ekNone, ekLine, ekChoice, ekColor, ekLines, ekFont, ekPicture };

  explicit TPropertyModel(QObject* Parent = nullptr);
  ~TPropertyModel() override;

  void SetSelection(std::vector<TComponent*> Components, TComponent* Root);
  // Every value may have changed: the view shows them again.
  void Refresh();

  // Applies an edit; an exception it raises is a refusal. Without it the model applies edits
  // with ApplyEdit.
  std::function<void(const TPropertyEdit&)> OnEdit;
  // Sets the property on every target, or on none: when one refuses, those already set take
  // their old values back and the refusal is raised.
  static void ApplyEdit(const TPropertyEdit& Edit);
  // Told after each edit: the refusal's reason, empty when the edit was taken.
  std::function<void(const QString& Refusal)> OnEdited;

  // The string list a row holds, one line each, for the multi-line editor.
  QStringList Lines(const QModelIndex& Index) const;
  // Sets a string list row from lines.
  bool SetLines(const QModelIndex& Index, const QStringList& Lines);

  QModelIndex index(int Row, int Column, const QModelIndex& Parent = {}) const override;
  QModelIndex parent(const QModelIndex& Index) const override;
  int rowCount(const QModelIndex& Parent = {}) const override;
  int columnCount(const QModelIndex& Parent = {}) const override;
  QVariant data(const QModelIndex& Index, int Role) const override;
  bool setData(const QModelIndex& Index, const QVariant& Value, int Role) override;
  Qt::ItemFlags flags(const QModelIndex& Index) const override;
  QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;

 private:
  struct TRow;

  TRow* RowOf(const QModelIndex& Index) const;
  void AddRows(TRow& Parent, const TClassInfo& Info, const std::string& Prefix, int Depth);
  bool SharedByAll(const std::string& Path, TPropertyKind Kind) const;
  QString DisplayText(const TRow& Row) const;
  QString EditText(const TRow& Row) const;
  QStringList RowLines(const TRow& Row) const;
  QStringList Choices(const TRow& Row) const;
  TEditorKind EditorKind(const TRow& Row) const;
  bool IsStored(const TRow& Row) const;
  bool MemberChecked(const TRow& Row) const;
  std::string ValueText(const TRow& Row, const QString& EditorText) const;
  bool Apply(const std::string& Path, const std::string& Text);

  std::vector<TComponent*> FComponents;
  TComponent* FRoot = nullptr;
  std::unique_ptr<TRow> FTop;
};
