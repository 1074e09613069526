// TRowFilter: a line edit that narrows the rows of a tree view (the palette's classes, the
// inspector's properties) to those whose key contains the text typed, ignoring case. A row
// stays when it matches, when a row above it matches (a matching sub-object keeps its
// properties) or when a row below it does (a group keeps the way to a match, opened to show
// it). A row without a key and without rows below it (the palette's Pointer) always stays.
// Clearing the text shows every row again, opened and closed as before the filtering; the view's
// current row and selection are never changed by it. The rows are filtered again whenever the
// model shows other rows (a new selection in the inspector). Once the view or its model begins to
// go, the filter lets them be: it is safe to destroy them, and their owner, in any order.
#pragma once

#include <QLineEdit>
#include <QSet>
#include <functional>

class QAbstractItemModel;
class QModelIndex;
class QTreeView;

class TRowFilter : public QLineEdit {
 public:
  // KeyRole: the data role of column 0 that holds a row's key.
  TRowFilter(QTreeView& View, int KeyRole, QWidget* Parent = nullptr);

  // Filters the rows with the text as it is now.
  void Apply();

 private:
  // Hides or shows the rows under Parent; true when one of them is shown because of a match.
  bool Filter(const QModelIndex& Parent, const QString& Text, bool AboveMatches);
  // Calls Visit with every row that has rows below it, and its key.
  void ForEachBranch(const QModelIndex& Parent,
                     const std::function<void(const QModelIndex&, const QString&)>& Visit) const;
  QString KeyOf(const QModelIndex& Index) const;
  // Stops watching the view and its model: they are going. A view's model, dying with it,
  // announces a reset that would otherwise be answered by walking a view half destroyed.
  void Release();

  // Null once the view or its model began to go.
  QTreeView* FView;
  QAbstractItemModel* FModel;
  int FKeyRole;
  bool FFiltering = false;
  QSet<QString> FOpenBefore;  // the branches open when the filtering began, by key
};
