// TPalette: the classes the user can place, one entry per registered class that can be created,
// read from the class registry (a class registered once is placeable without code of the
// designer's own), grouped by what the class is: content, containers, page components. The
// first entry, "Pointer", selects instead of placing.
#pragma once

#include <QWidget>
#include <string>

class QTreeWidget;
class QTreeWidgetItem;
#include "platform/ClassInfo.h"

class TPalette : public QWidget {
  Q_OBJECT

 public:
  explicit TPalette(QWidget* Parent = nullptr);

  // The chosen class; null for the pointer.
  const TClassInfo* Chosen() const { return FChosen; }
  // Back to the pointer, as after a placement.
  void ChoosePointer();

  // The entries: groups at the top level, classes under them; each class item holds its class
  // name as Qt::UserRole data.
  QTreeWidget* View() const { return FView; }
  // The item of a class, null when the palette has none.
  QTreeWidgetItem* ItemOf(const std::string& ClassName) const;

 signals:
  void chosen(const TClassInfo* Class);

 private:
  void Build();

  QTreeWidget* FView;
  QTreeWidgetItem* FPointer = nullptr;
  const TClassInfo* FChosen = nullptr;
};
