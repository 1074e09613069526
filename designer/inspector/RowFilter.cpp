/*
 * Hides and shows rows directly in the tree view, leaving the model untouched. A change of the
 * text or of the model's rows leads to Apply, which remembers the open branches when filtering
 * starts, runs the recursive Filter, and restores those branches once the text is empty. Release
 * ends this for good when the view or the model is destroyed.
 */
#include "designer/inspector/RowFilter.h"

#include <QAbstractItemModel>
#include <QTreeView>
#include <functional>

// The model is taken from the view once, here, so the view must already have it.
TRowFilter::TRowFilter(QTreeView& View, int KeyRole, QWidget* Parent)
    : QLineEdit(Parent), FView(&View), FModel(View.model()), FKeyRole(KeyRole) {
  setPlaceholderText(QStringLiteral("Filter"));
  setClearButtonEnabled(true);
  connect(this, &QLineEdit::textChanged, this, [this] { Apply(); });
  connect(FModel, &QAbstractItemModel::modelReset, this, [this] { Apply(); });
  connect(FModel, &QAbstractItemModel::rowsInserted, this, [this] { Apply(); });
  // A widget tells it is going before its children (the view's own model) are destroyed.
  connect(FView, &QObject::destroyed, this, [this] { Release(); });
  connect(FModel, &QObject::destroyed, this, [this] { Release(); });
  // Enter takes the user from the filter to the rows it left.
  connect(this, &QLineEdit::returnPressed, this, [this] {
    if (FView != nullptr) FView->setFocus();
  });
}

void TRowFilter::Release() {
  if (FModel != nullptr) disconnect(FModel, nullptr, this, nullptr);
  if (FView != nullptr) disconnect(FView, nullptr, this, nullptr);
  FView = nullptr;
  FModel = nullptr;
}

QString TRowFilter::KeyOf(const QModelIndex& Index) const {
  return Index.siblingAtColumn(0).data(FKeyRole).toString();
}

void TRowFilter::ForEachBranch(
    const QModelIndex& Parent,
    const std::function<void(const QModelIndex&, const QString&)>& Visit) const {
  const QAbstractItemModel& Model = *FModel;
  for (int Row = 0; Row < Model.rowCount(Parent); ++Row) {
    const QModelIndex Index = Model.index(Row, 0, Parent);
    if (Model.rowCount(Index) == 0) continue;
    // A branch without a key is remembered by its displayed text instead.
    Visit(Index, KeyOf(Index).isEmpty() ? Index.data().toString() : KeyOf(Index));
    ForEachBranch(Index, Visit);
  }
}

void TRowFilter::Apply() {
  // Release clears both pointers together, so this one test covers the model too.
  if (FView == nullptr) return;
  const QString Text = text().trimmed();
  // Taken only on the step from no text to some text. At the second letter Filter has already
  // opened branches, and saving again would record those as the user's.
  if (!Text.isEmpty() && !FFiltering) {
    FFiltering = true;
    FOpenBefore.clear();
    ForEachBranch({}, [this](const QModelIndex& Index, const QString& Key) {
      if (FView->isExpanded(Index)) FOpenBefore.insert(Key);
    });
  }
  Filter({}, Text, false);
  if (Text.isEmpty() && FFiltering) {
    FFiltering = false;
    ForEachBranch({}, [this](const QModelIndex& Index, const QString& Key) {
      FView->setExpanded(Index, FOpenBefore.contains(Key));
    });
  }
}

bool TRowFilter::Filter(const QModelIndex& Parent, const QString& Text, bool AboveMatches) {
  const QAbstractItemModel& Model = *FModel;
  bool AnyMatch = false;
  for (int Row = 0; Row < Model.rowCount(Parent); ++Row) {
    const QModelIndex Index = Model.index(Row, 0, Parent);
    const QString Key = KeyOf(Index);
    const bool Matches = !Text.isEmpty() && Key.contains(Text, Qt::CaseInsensitive);
    const bool HasRows = Model.rowCount(Index) > 0;
    // Runs even when the row itself matches, because the rows below still need their hidden state
    // set.
    const bool BelowMatches = HasRows && Filter(Index, Text, AboveMatches || Matches);
    // With "size" typed, "HtmlFont" does not match but "HtmlFont.Size" does, so HtmlFont stays and
    // is opened.
    if (BelowMatches && !Text.isEmpty()) FView->expand(Index);
    const bool Shown =
        Text.isEmpty() || AboveMatches || Matches || BelowMatches || (Key.isEmpty() && !HasRows);
    FView->setRowHidden(Row, Parent, !Shown);
    // AboveMatches is left out: a row shown only for its parent's sake is no match and must not
    // open the branches above it.
    AnyMatch = AnyMatch || Matches || BelowMatches;
  }
  return AnyMatch;
}
