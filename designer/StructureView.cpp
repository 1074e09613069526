/*
 * Builds the tree anew whenever the form is replaced or its structure changes, and carries
 * selections and renames between the tree and the designer. Each component's item holds its
 * pointer in column 0, and FItems leads back from component to item; both are good only until the
 * next Rebuild. FUpdating is raised while the code itself changes items or the selection, so that
 * the signals Qt sends meanwhile are not taken for the user's.
 */
#include "designer/StructureView.h"

#include <QItemSelection>
#include <algorithm>
#include <exception>
#include <map>
#include <vector>

#include "designer/DesignDocument.h"
#include "designer/DesignSelection.h"
#include "designer/DesignTree.h"

namespace {

QString ItemText(const TComponent& C) { return QString::fromStdString(C.Name()); }

}  // namespace

TStructureView::TStructureView(TDesignDocument& Document, TDesignSelection& Selection,
                               QWidget* Parent)
    : QTreeWidget(Parent), FDocument(Document), FSelection(Selection) {
  setObjectName(QStringLiteral("StructureView"));
  setColumnCount(2);
  setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Class")});
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  Rebuild();
  connect(&Document, &TDesignDocument::formReplaced, this, [this] { Rebuild(); });
  connect(&Document, &TDesignDocument::structureChanged, this, [this] { Rebuild(); });
  connect(&Selection, &TDesignSelection::changed, this, [this] { ShowSelection(); });
  connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { TakeSelection(); });
  connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* Item, int Column) {
    if (Column != 0) return;
    Renamed(Item);
    ShowWholeNames();
  });
}

// The name column as wide as its widest name at its depth: a cut name ("Inn...") cannot be told
// from its neighbours. The class column takes what is left, and a scroll bar what is not.
void TStructureView::ShowWholeNames() { resizeColumnToContents(0); }

TComponent* TStructureView::ComponentOf(const QTreeWidgetItem* Item) {
  // The branch of non-visual components carries no pointer: its empty QVariant gives null, and
  // callers skip it.
  return Item != nullptr ? static_cast<TComponent*>(Item->data(0, Qt::UserRole).value<void*>())
                         : nullptr;
}

QTreeWidgetItem* TStructureView::ItemOf(const TComponent* Component) const {
  const auto It = FItems.find(Component);
  return It != FItems.end() ? It->second : nullptr;
}

void TStructureView::Rebuild() {
  // Clearing the tree drops its selection. Without the flag, TakeSelection would pass that on and
  // empty the designer's selection too.
  FUpdating = true;
  clear();
  FItems.clear();
  TForm& Form = FDocument.Form();
  auto Add = [this](QTreeWidgetItem* Parent, TComponent& C) {
    auto* Item = new QTreeWidgetItem(Parent, {ItemText(C), QString::fromStdString(C.ClassName())});
    // Stored from a TComponent pointer, the type ComponentOf casts back to. A void pointer made
    // from a derived class's pointer might not survive that cast.
    Item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(&C)));
    Item->setFlags(Item->flags() | Qt::ItemIsEditable);
    FItems[&C] = Item;
    return Item;
  };
  QTreeWidgetItem* FormItem = Add(invisibleRootItem(), Form);
  auto* NonVisual = new QTreeWidgetItem(this, {QStringLiteral("Non-visual components")});
  // Enabled alone leaves out selectable and editable, so this heading can be neither chosen nor
  // renamed.
  NonVisual->setFlags(Qt::ItemIsEnabled);
  // A std::function, because a lambda held in auto cannot call itself by name.
  std::function<void(QTreeWidgetItem*, TComponent&)> AddChildren = [&](QTreeWidgetItem* Item,
                                                                       TComponent& C) {
    for (TComponent* Child : DesignChildren(C, Form)) {
      // A child that is no control goes under the common branch, whatever its depth, and its own
      // children are not looked for.
      if (dynamic_cast<TControl*>(Child) == nullptr)
        Add(NonVisual, *Child);
      else
        AddChildren(Add(Item, *Child), *Child);
    }
  };
  AddChildren(FormItem, Form);
  expandAll();
  ShowWholeNames();
  FUpdating = false;
  // The new items start unselected, so the designer's selection is shown on them again.
  ShowSelection();
}

void TStructureView::ShowSelection() {
  FUpdating = true;
  // One selection of whole runs of rows, set at once: selecting items one by one costs the
  // square of their number, and so does drawing a selection of many single rows.
  std::map<QModelIndex, std::vector<int>> Rows;  // by parent
  QTreeWidgetItem* First = nullptr;
  for (TComponent* C : FSelection.Components())
    if (QTreeWidgetItem* Item = ItemOf(C)) {
      const QModelIndex Index = indexFromItem(Item);
      Rows[Index.parent()].push_back(Index.row());
      if (First == nullptr) First = Item;
    }
  QItemSelection Selection;
  for (auto& [Parent, Numbers] : Rows) {
    std::sort(Numbers.begin(), Numbers.end());
    // Each pass takes one run of adjoining rows: rows 2, 3, 4 and 7 become the ranges 2 to 4 and 7
    // to 7.
    for (size_t Start = 0, End = 0; Start < Numbers.size(); Start = End) {
      End = Start + 1;
      while (End < Numbers.size() && Numbers[End] == Numbers[End - 1] + 1) ++End;
      Selection.select(model()->index(Numbers[Start], 0, Parent),
                       model()->index(Numbers[End - 1], 0, Parent));
    }
  }
  // The ranges name column 0 only; the Rows flag widens them to the class column. An empty
  // selection clears what was chosen before.
  selectionModel()->select(Selection,
                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  // This is the first shown component in the designer's order, which need not be the topmost row.
  if (First != nullptr) scrollToItem(First);
  FUpdating = false;
}

void TStructureView::TakeSelection() {
  if (FUpdating) return;
  std::vector<TComponent*> Chosen;
  for (QTreeWidgetItem* Item : selectedItems())
    if (TComponent* C = ComponentOf(Item)) Chosen.push_back(C);
  FSelection.Set(std::move(Chosen));
}

void TStructureView::Renamed(QTreeWidgetItem* Item) {
  if (FUpdating) return;
  TComponent* C = ComponentOf(Item);
  if (C == nullptr) return;
  const std::string Name = Item->text(0).toStdString();
  if (Name == C->Name()) return;
  // Item is not touched after a rename that succeeds: if that led to a Rebuild, the item is
  // already deleted.
  try {
    if (OnRename) OnRename(*C, Name);
  } catch (const std::exception& Error) {
    // Putting the old name back sends itemChanged again; the flag makes that nested call return at
    // once.
    FUpdating = true;
    Item->setText(0, ItemText(*C));
    FUpdating = false;
    emit refused(QString::fromUtf8(Error.what()));
  }
}
