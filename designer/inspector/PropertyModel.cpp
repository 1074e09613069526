/*
 * Builds a tree of rows from the class table of the first selected component, keeping the
 * properties that the whole selection shares. Rows describe properties but hold no values: each
 * request from the view reads the components afresh. An edit enters through setData or SetLines,
 * becomes form-file text and goes through Apply, which hands it to OnEdit or ApplyEdit, refreshes
 * the view and reports the outcome to OnEdited. Model indexes carry plain pointers to rows, so
 * rows may be replaced only inside a model reset. The components are not owned and must stay alive
 * while they are selected.
 */
#include "designer/inspector/PropertyModel.h"

#include <QFont>

#include "designer/inspector/ValuePickers.h"
#include "platform/FormFileParser.h"
#include "platform/FormFileWriter.h"
#include "platform/PropertyAccess.h"

// A node of the tree. Children are held by pointer, so a row's address stays the same while its
// siblings are added; model indexes and Parent rely on that.
struct TPropertyModel::TRow {
  std::string Path;  // of the property; a set member's is the set's
  QString Label;
  TPropertyKind Kind = pkString;
  bool IsName = false;
  // It stays -1 on rows that are not set members, so Member >= 0 is the test for a check box row.
  int Member = -1;  // the ordinal of a set member row
  // Null on the top row and on the name row; code that follows it must have ruled those out first.
  const TPropertyInfo* Info = nullptr;
  TRow* Parent = nullptr;
  int Index = 0;  // among the parent's children
  std::vector<std::unique_ptr<TRow>> Children;

  TRow& Add(std::unique_ptr<TRow> Child) {
    Child->Parent = this;
    // Taken before the push, so the first child gets 0; parent() needs this position to rebuild an
    // index.
    Child->Index = static_cast<int>(Children.size());
    Children.push_back(std::move(Child));
    return *Children.back();
  }
};

namespace {

QString ToQ(const std::string& Text) { return QString::fromStdString(Text); }

// The value of a value property, as the class table gives it.
TFormValue FormValue(TComponent& Component, const std::string& Path) {
  // The cast holds only for value properties, so a pkObject row must not come here. The value is
  // read from Found.Instance because a dotted path can end inside a sub-object.
  const TPropertyPath Found = FindComponentProperty(Component, Path);
  return static_cast<const TValuePropertyInfo&>(*Found.Property).Value(*Found.Instance);
}

// Kinds without a case of their own share the plain line editor; a set row is one of them, typed
// whole as [tbLeft, tbTop].
TPropertyModel::TEditorKind EditorKindOf(TPropertyKind Kind) {
  switch (Kind) {
    case pkBoolean:
    case pkEnumeration:
    case pkReference:
      return TPropertyModel::ekChoice;
    case pkColor:
      return TPropertyModel::ekColor;
    case pkStringList:
      return TPropertyModel::ekLines;
    case pkObject:
      return TPropertyModel::ekNone;
    default:
      return TPropertyModel::ekLine;
  }
}

// A sub-object that holds itself must not make the tree endless.
constexpr int MaxObjectDepth = 8;

}  // namespace

// The top row is never shown. It exists from the start so that index and rowCount work before the
// first selection.
TPropertyModel::TPropertyModel(QObject* Parent)
    : QAbstractItemModel(Parent), FTop(std::make_unique<TRow>()) {}

// Defined here because destroying FTop needs the complete TRow, which the header only declares.
TPropertyModel::~TPropertyModel() = default;

void TPropertyModel::SetSelection(std::vector<TComponent*> Components, TComponent* Root) {
  // The old rows die below while views may still hold indexes to them; the reset tells views to
  // drop those indexes.
  beginResetModel();
  FComponents = std::move(Components);
  FRoot = Root;
  FTop = std::make_unique<TRow>();
  // The first component's class proposes the rows and the others can only remove some. An empty
  // selection, or a first component without class info, leaves the tree empty.
  const TClassInfo* Info = FComponents.empty() ? nullptr : FindClassInfo(*FComponents.front());
  if (Info) {
    // Two components cannot share a name, so the name is shown for one alone.
    if (FComponents.size() == 1) {
      auto Name = std::make_unique<TRow>();
      Name->Path = std::string(NamePath);
      Name->Label = ToQ(Name->Path);
      Name->IsName = true;
      FTop->Add(std::move(Name));
    }
    AddRows(*FTop, *Info, "", 0);
  }
  endResetModel();
}

// Prefix is empty at the top and ends in a dot below it: "HtmlFont." and "Size" give the path
// "HtmlFont.Size".
void TPropertyModel::AddRows(TRow& Parent, const TClassInfo& Info, const std::string& Prefix,
                             int Depth) {
  for (const auto& Property : Info.Properties()) {
    const std::string Path = Prefix + Property->Name();
    // Skipping a sub-object here skips everything below it too. Nested properties are checked
    // again by their full path, since sub-objects of the same kind need not have the same
    // properties.
    if (!SharedByAll(Path, Property->Kind())) continue;
    auto Row = std::make_unique<TRow>();
    Row->Path = Path;
    Row->Label = ToQ(Property->Name());
    Row->Kind = Property->Kind();
    Row->Info = Property.get();
    TRow& Added = Parent.Add(std::move(Row));
    // Top rows have Depth 0, so an object row at depth 8 is still shown but gets no children.
    if (Property->Kind() == pkObject && Depth < MaxObjectDepth) {
      AddRows(Added, static_cast<const TObjectPropertyInfo&>(*Property).ObjectClass(), Path + ".",
              Depth + 1);
    } else if (Property->Kind() == pkSet && Property->Members()) {
      // Member rows repeat the set's path and Info, because an edit of one member writes the whole
      // set. Their own kind is pkBoolean, so code that chooses by Kind must test Member first.
      const TEnumInfo& Members = *Property->Members();
      for (int Ordinal = 0; Ordinal < Members.Count(); ++Ordinal) {
        auto Member = std::make_unique<TRow>();
        Member->Path = Path;
        Member->Label = ToQ(Members.Name(Ordinal));
        Member->Kind = pkBoolean;
        Member->Member = Ordinal;
        Member->Info = Property.get();
        Added.Add(std::move(Member));
      }
    }
  }
}

// The kind must agree as well as the path, because one value text is later set on all the
// components.
bool TPropertyModel::SharedByAll(const std::string& Path, TPropertyKind Kind) const {
  for (TComponent* Component : FComponents) {
    const TClassInfo* Info = FindClassInfo(*Component);
    if (!Info) return false;
    const TPropertyPath Found = FindPropertyPath(*Component, *Info, Path);
    if (!Found.Property || Found.Property->Kind() != Kind) return false;
  }
  return true;
}

// Values are not cached, so announcing the change is enough to make views read them again. Each
// dataChanged covers the rows of one parent, hence the walk down through column 0.
void TPropertyModel::Refresh() {
  // Rows stay: one edit can change other values (an auto-sized label's width), not the rows.
  std::function<void(const QModelIndex&)> Changed = [&](const QModelIndex& Parent) {
    const int Count = rowCount(Parent);
    if (Count == 0) return;
    emit dataChanged(index(0, 0, Parent), index(Count - 1, 1, Parent));
    for (int I = 0; I < Count; ++I) Changed(index(I, 0, Parent));
  };
  Changed({});
}

// --- Values -----------------------------------------------------------------------------------

QString TPropertyModel::DisplayText(const TRow& Row) const {
  // Comes first because EditText would give a member row the text of the whole set.
  if (Row.Member >= 0) return MemberChecked(Row) ? "True" : "False";
  if (Row.Kind == pkObject)
    return "(" + ToQ(static_cast<const TObjectPropertyInfo&>(*Row.Info).ObjectClass().ClassName()) +
           ")";
  if (Row.Kind == pkStringList) {
    // A list of one line shows that line; an empty one shows "(0 lines)" and one of three "(3
    // lines)".
    const QStringList Text = RowLines(Row);
    return Text.size() == 1 ? Text.front() : QString("(%1 lines)").arg(Text.size());
  }
  return EditText(Row);
}

// The text an editor starts with and gives back: a string without its quotes, every other
// value as a form file writes it. Empty where the selected components differ.
QString TPropertyModel::EditText(const TRow& Row) const {
  QString Shared;
  for (size_t I = 0; I < FComponents.size(); ++I) {
    TComponent& Component = *FComponents[I];
    // The name row is of kind pkString too but has no Info, so its text comes from
    // PropertyValueText instead of the class table.
    const QString Text = Row.Kind == pkString && !Row.IsName
                             ? ToQ(FormValue(Component, Row.Path).Text)
                             : ToQ(PropertyValueText(Component, Row.Path));
    // The first text is taken as it is and later ones are compared with it: captions "OK" and
    // "Cancel" give an empty text, "OK" twice gives "OK".
    if (I == 0)
      Shared = Text;
    else if (Text != Shared)
      return {};
  }
  return Shared;
}

QStringList TPropertyModel::Lines(const QModelIndex& Index) const {
  const TRow* Row = RowOf(Index);
  return Row && Row->Kind == pkStringList ? RowLines(*Row) : QStringList();
}

// Reads the list of the first selected component only, while SetLines writes to all of them.
QStringList TPropertyModel::RowLines(const TRow& Row) const {
  QStringList Result;
  if (FComponents.empty()) return Result;
  for (const TFormValue& Item : FormValue(*FComponents.front(), Row.Path).Items)
    Result.push_back(ToQ(Item.Text));
  return Result;
}

// Replaces the whole list. On a row of another kind it returns false without making an edit, so
// OnEdited is not called.
bool TPropertyModel::SetLines(const QModelIndex& Index, const QStringList& Lines) {
  const TRow* Row = RowOf(Index);
  if (!Row || Row->Kind != pkStringList) return false;
  std::vector<std::string> Strings;
  for (const QString& Line : Lines) Strings.push_back(Line.toStdString());
  return Apply(Row->Path, FormValueText(TFormValue::OfList(Strings)));
}

QStringList TPropertyModel::Choices(const TRow& Row) const {
  QStringList Result;
  switch (Row.Kind) {
    case pkBoolean:
      return {"False", "True"};
    case pkEnumeration:
      if (const TEnumInfo* Members = Row.Info->Members())
        for (int I = 0; I < Members->Count(); ++I) Result.push_back(ToQ(Members->Name(I)));
      return Result;
    case pkColor:
      for (const std::string& Name : ColorIdentList()) Result.push_back(ToQ(Name));
      return Result;
    case pkReference: {
      // Nil, then the form and the components it owns that the property can refer to.
      Result.push_back(QString());
      // Without a root there are no names to offer, and the empty choice stands alone.
      if (!FRoot) return Result;
      const auto& Reference = static_cast<const TReferencePropertyInfo&>(*Row.Info);
      auto Offer = [&](TComponent* Candidate) {
        // A candidate with an empty reference name is left out, as it would look like the empty
        // choice for nil.
        const std::string Name = FormReferenceName(*FRoot, Candidate);
        if (!Name.empty() && Reference.Fits(Candidate)) Result.push_back(ToQ(Name));
      };
      Offer(FRoot);
      for (int I = 0; I < FRoot->ComponentCount(); ++I) Offer(FRoot->Components(I));
      return Result;
    }
    default:
      return EditorKind(Row) == ekFont ? FontNameChoices() : Result;
  }
}

// The order matters: a member row would otherwise count as a drop-down because its kind is
// pkBoolean. Label is only the last part of the path, so "HtmlFont.FontName" gets the font editor
// as well.
TPropertyModel::TEditorKind TPropertyModel::EditorKind(const TRow& Row) const {
  if (Row.Member >= 0) return ekNone;
  if (Row.IsName) return ekLine;
  if (Row.Kind == pkString && Row.Label == QStringLiteral("FontName")) return ekFont;
  if (Row.Kind == pkString && Row.Label == QStringLiteral("Image")) return ekPicture;
  return EditorKindOf(Row.Kind);
}

// One component that stores the property is enough to make the row bold. Members have their set's
// path, so they turn bold together with it.
bool TPropertyModel::IsStored(const TRow& Row) const {
  for (TComponent* Component : FComponents)
    if (IsPropertyStored(*Component, Row.Path)) return true;
  return false;
}

// The check box follows the first selected component, even when the others hold a different set.
bool TPropertyModel::MemberChecked(const TRow& Row) const {
  if (FComponents.empty()) return false;
  const TFormValue Set = FormValue(*FComponents.front(), Row.Path);
  const std::string& Name = Row.Info->Members()->Name(Row.Member);
  for (const TFormValue& Item : Set.Items)
    if (SameText(Item.Text, Name)) return true;
  return false;
}

// The form-file value text for what an editor gave.
std::string TPropertyModel::ValueText(const TRow& Row, const QString& EditorText) const {
  // Quoting turns It's into 'It''s' and keeps outer spaces, which are part of a string. Other
  // values, the name included, are trimmed: " 12 " becomes "12".
  if (Row.Kind == pkString && !Row.IsName) return QuoteFormString(EditorText.toStdString());
  return EditorText.trimmed().toStdString();
}

// --- Edits ------------------------------------------------------------------------------------

bool TPropertyModel::Apply(const std::string& Path, const std::string& Text) {
  // The edit holds its own copies of the targets and the path. Path may refer to a row's field,
  // and a handler that changes the selection destroys that row, so Path is not used after the
  // call.
  const TPropertyEdit Edit{FComponents, Path, Text};
  QString Refusal;
  try {
    if (OnEdit)
      OnEdit(Edit);
    else
      ApplyEdit(Edit);
  } catch (const std::exception& E) {
    Refusal = QString::fromUtf8(E.what());
    // An empty refusal means success below, so an exception without a message needs a text.
    if (Refusal.isEmpty()) Refusal = "the value was refused";
  }
  // Done after a refusal too, so that the view goes back to the value the components really hold.
  Refresh();
  if (OnEdited) OnEdited(Refusal);
  return Refusal.isEmpty();
}

void TPropertyModel::ApplyEdit(const TPropertyEdit& Edit) {
  std::vector<std::string> Before;
  // All old values are read before the first one is set; if a read raises, nothing has changed
  // yet.
  for (TComponent* Target : Edit.Targets) Before.push_back(PropertyValueText(*Target, Edit.Path));
  for (size_t I = 0; I < Edit.Targets.size(); ++I) {
    try {
      SetPropertyValueText(*Edit.Targets[I], Edit.Path, Edit.Text);
    } catch (...) {
      // One edit of all or none: those already set take their old values back.
      for (size_t J = 0; J < I; ++J) {
        // A failed restore is swallowed so that the remaining targets still get their turn and the
        // first refusal is the one raised.
        try {
          SetPropertyValueText(*Edit.Targets[J], Edit.Path, Before[J]);
        } catch (...) {
        }
      }
      throw;
    }
  }
}

// --- The model's interface --------------------------------------------------------------------

TPropertyModel::TRow* TPropertyModel::RowOf(const QModelIndex& Index) const {
  // Null stands for the invalid index; callers that take a parent must map that to FTop
  // themselves.
  return Index.isValid() ? static_cast<TRow*>(Index.internalPointer()) : nullptr;
}

QModelIndex TPropertyModel::index(int Row, int Column, const QModelIndex& Parent) const {
  const TRow* Owner = Parent.isValid() ? RowOf(Parent) : FTop.get();
  if (!Owner || Row < 0 || Row >= static_cast<int>(Owner->Children.size()) || Column < 0 ||
      Column > 1)
    return {};
  return createIndex(Row, Column, Owner->Children[Row].get());
}

QModelIndex TPropertyModel::parent(const QModelIndex& Index) const {
  const TRow* Row = RowOf(Index);
  // Top-level rows report no parent, because FTop has no index of its own.
  if (!Row || !Row->Parent || Row->Parent == FTop.get()) return {};
  return createIndex(Row->Parent->Index, 0, Row->Parent);
}

int TPropertyModel::rowCount(const QModelIndex& Parent) const {
  // Only column 0 has children, as Qt's views expect of a tree model.
  if (Parent.isValid() && Parent.column() != 0) return 0;
  const TRow* Owner = Parent.isValid() ? RowOf(Parent) : FTop.get();
  return Owner ? static_cast<int>(Owner->Children.size()) : 0;
}

int TPropertyModel::columnCount(const QModelIndex&) const { return 2; }

QVariant TPropertyModel::data(const QModelIndex& Index, int Role) const {
  const TRow* Row = RowOf(Index);
  if (!Row) return {};
  // Reading a value can raise, and an exception must not escape into the view that asked.
  try {
    switch (Role) {
      case Qt::DisplayRole:
        return Index.column() == 0 ? Row->Label : DisplayText(*Row);
      case Qt::EditRole:
        return Index.column() == 0 ? Row->Label : EditText(*Row);
      case Qt::FontRole: {
        QFont Font;
        Font.setBold(IsStored(*Row));
        return Font;
      }
      case Qt::CheckStateRole:
        if (Index.column() == 1 && Row->Member >= 0)
          return MemberChecked(*Row) ? Qt::Checked : Qt::Unchecked;
        return {};
      case PathRole:
        return Index.column() == 0 ? ToQ(Row->Path) : QVariant();
      case KindRole:
        return static_cast<int>(Row->Kind);
      case EditorKindRole:
        return EditorKind(*Row);
      case ChoicesRole:
        return Choices(*Row);
      default:
        return {};
    }
  } catch (const std::exception& E) {
    // A value that cannot be shown (one without a name) says why instead.
    return Role == Qt::DisplayRole ? QVariant(QString::fromUtf8(E.what())) : QVariant();
  }
}

bool TPropertyModel::setData(const QModelIndex& Index, const QVariant& Value, int Role) {
  const TRow* Row = RowOf(Index);
  if (!Row || Index.column() != 1) return false;
  if (Role == Qt::CheckStateRole && Row->Member >= 0) {
    // The set as it is, with the member taken in or out.
    const bool Include = Value.toInt() == Qt::Checked;
    const TEnumInfo& Members = *Row->Info->Members();
    std::vector<std::string> Names;
    // Rebuilds the set from all the member rows, in ordinal order. With [tbLeft, tbTop], clearing
    // tbLeft gives [tbTop]. The other members' states come from the first component, and the
    // result is set on every selected one.
    for (const auto& Member : Row->Parent->Children) {
      const bool In = Member.get() == Row ? Include : MemberChecked(*Member);
      if (In) Names.push_back(Members.Name(Member->Member));
    }
    return Apply(Row->Path, FormValueText(TFormValue::OfSet(Names)));
  }
  if (Role != Qt::EditRole) return false;
  return Apply(Row->Path, ValueText(*Row, Value.toString()));
}

Qt::ItemFlags TPropertyModel::flags(const QModelIndex& Index) const {
  const TRow* Row = RowOf(Index);
  if (!Row) return Qt::NoItemFlags;
  Qt::ItemFlags Flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (Index.column() != 1) return Flags;
  // Members are toggled and never opened in an editor, so they are checkable but not editable.
  if (Row->Member >= 0) return Flags | Qt::ItemIsUserCheckable;
  if (Row->Kind != pkObject) Flags |= Qt::ItemIsEditable;
  return Flags;
}

QVariant TPropertyModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
  if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole) return {};
  return Section == 0 ? QString("Property") : QString("Value");
}
