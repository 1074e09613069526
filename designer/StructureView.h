// TStructureView: the tree of the form's components, parents over their children, with the
// non-visual components in a branch of their own. Its selection and the designer's follow each
// other; a name edited in place renames the component (an undoable step).
#pragma once

#include <QTreeWidget>
#include <functional>
#include <string>
#include <unordered_map>

class TComponent;
class TDesignDocument;
class TDesignSelection;

class TStructureView : public QTreeWidget {
  Q_OBJECT

 public:
  TStructureView(TDesignDocument& Document, TDesignSelection& Selection, QWidget* Parent = nullptr);

  // The item of a component; null when the tree does not show it.
  QTreeWidgetItem* ItemOf(const TComponent* Component) const;

  // Renames as the user asked; raises Exception for a name the component refuses. The main
  // window makes it an undoable step.
  std::function<void(TComponent& Component, const std::string& Name)> OnRename;

 signals:
  void refused(const QString& Reason);

 private:
  void Rebuild();
  void ShowWholeNames();
  void ShowSelection();
  void TakeSelection();
  void Renamed(QTreeWidgetItem* Item);
  static TComponent* ComponentOf(const QTreeWidgetItem* Item);

  TDesignDocument& FDocument;
  TDesignSelection& FSelection;
  bool FUpdating = false;
  std::unordered_map<const TComponent*, QTreeWidgetItem*> FItems;
};
