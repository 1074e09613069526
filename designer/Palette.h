// TPalette: the classes the user can place, one entry per registered class that can be created,
// read from the class registry (a class registered once is placeable without code of the
// designer's own), grouped by what the class is: content, containers, page components. The
// first entry, "Pointer", selects instead of placing. An entry is chosen by a click (then a
// click or a drag on the form places it) or dragged onto the form; the entry pressed stays the
// chosen one while it is dragged, whatever rows the pointer crosses. The line above the entries
// ("PaletteFilter", a TRowFilter) narrows them to the classes whose name holds what is typed.
#pragma once

#include <QPoint>
#include <QWidget>
#include <string>

class QTreeWidget;
class QTreeWidgetItem;
#include "platform/ClassInfo.h"

// The format of a palette entry being dragged: the class name, UTF-8.
inline constexpr char PaletteClassMimeType[] = "application/x-korvo-class";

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

 protected:
  // Presses and moves over the entries: a move past the drag distance drags the pressed entry.
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 signals:
  void chosen(const TClassInfo* Class);

 private:
  void Build();

  QTreeWidget* FView;
  QTreeWidgetItem* FPointer = nullptr;
  QTreeWidgetItem* FPressed = nullptr;  // a class's entry under the left button
  QPoint FPressedAt;
  const TClassInfo* FChosen = nullptr;
};
