/*
 * Lists the registered classes in groups and reports the one the user chooses, or null for none.
 * Build fills the tree; each entry carries its class name as user data, which selection, lookup
 * and dragging all read. A mouse filter on the view tells a click, which goes on to the view, from
 * a drag, which carries the class name as mime data.
 */
#include "designer/Palette.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

#include "designer/DesignTree.h"
#include "designer/inspector/RowFilter.h"
#include "platform/ClassInfo.h"
#include "platform/Forms.h"

namespace {

// The first three values index the titles and group items in Build, so their order must match;
// pgNone must be skipped before indexing.
enum TPaletteGroup { pgContent, pgContainers, pgPageComponents, pgNone };

// What a class is, asked of an instance of it: a form is the document, not something to place.
TPaletteGroup GroupOf(const TClassInfo& Class) {
  if (!Class.CanCreate()) return pgNone;
  // Created without an owner, so the unique_ptr alone deletes it. Every class that can be created
  // is thus constructed once while the palette is built.
  const std::unique_ptr<TComponent> Sample(Class.Create(nullptr));
  if (dynamic_cast<TForm*>(Sample.get()) != nullptr) return pgNone;
  const auto* Control = dynamic_cast<const TControl*>(Sample.get());
  if (Control == nullptr) return pgPageComponents;
  return IsDesignContainer(*Control) ? pgContainers : pgContent;
}

}  // namespace

TPalette::TPalette(QWidget* Parent) : QWidget(Parent), FView(new QTreeWidget(this)) {
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(0, 0, 0, 0);
  auto* Filter = new TRowFilter(*FView, Qt::UserRole, this);
  Filter->setObjectName(QStringLiteral("PaletteFilter"));
  Layout->addWidget(Filter);
  Layout->addWidget(FView);
  FView->setObjectName(QStringLiteral("Palette"));
  FView->setHeaderHidden(true);
  FView->setRootIsDecorated(false);
  // Filled before currentItemChanged is connected, so choosing the pointer at the end of Build
  // emits nothing.
  Build();
  // An item view gets its mouse events on its viewport, not on itself.
  FView->viewport()->installEventFilter(this);
  connect(FView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* Item) {
    const QString Name = Item != nullptr ? Item->data(0, Qt::UserRole).toString() : QString();
    // Pointer and the group titles carry no name, so they yield null.
    FChosen = Name.isEmpty() ? nullptr : FindClassInfo(Name.toStdString());
    emit chosen(FChosen);
  });
}

void TPalette::Build() {
  FPointer = new QTreeWidgetItem(FView, {QStringLiteral("Pointer")});
  const char* Titles[] = {"Content", "Containers", "Page components"};
  QTreeWidgetItem* Groups[3];
  for (int G = 0; G < 3; ++G) {
    Groups[G] = new QTreeWidgetItem(FView, {QString::fromLatin1(Titles[G])});
    // Enabled but not selectable, so a title cannot be chosen like a class.
    Groups[G]->setFlags(Qt::ItemIsEnabled);
    QFont Bold = Groups[G]->font(0);
    Bold.setBold(true);
    Groups[G]->setFont(0, Bold);
  }
  for (const TClassInfo* Class : RegisteredClasses()) {
    const TPaletteGroup Group = GroupOf(*Class);
    if (Group == pgNone) continue;
    const QString Name = QString::fromStdString(Class->ClassName());
    // The caption drops the first letter, "TLabel" showing as "Label"; the full name stays in the
    // data and tooltip.
    auto* Item = new QTreeWidgetItem(Groups[Group], {Name.mid(1)});
    Item->setData(0, Qt::UserRole, Name);
    Item->setToolTip(0, Name);
  }
  FView->expandAll();
  FView->setCurrentItem(FPointer);
}

void TPalette::ChoosePointer() { FView->setCurrentItem(FPointer); }

QTreeWidgetItem* TPalette::ItemOf(const std::string& ClassName) const {
  const QString Name = QString::fromStdString(ClassName);
  for (QTreeWidgetItemIterator It(FView); *It; ++It)
    if ((*It)->data(0, Qt::UserRole).toString() == Name) return *It;
  return nullptr;
}

bool TPalette::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched != FView->viewport()) return false;
  if (Event->type() == QEvent::MouseButtonPress) {
    auto* Mouse = static_cast<QMouseEvent*>(Event);
    QTreeWidgetItem* Item = FView->itemAt(Mouse->position().toPoint());
    const bool IsClass = Item != nullptr && !Item->data(0, Qt::UserRole).toString().isEmpty();
    // A press on a title, on Pointer or with another button clears the entry, so no drag can start
    // from it.
    FPressed = Mouse->button() == Qt::LeftButton && IsClass ? Item : nullptr;
    FPressedAt = Mouse->position().toPoint();
    return false;  // the press chooses the entry as a click does
  }
  if (Event->type() == QEvent::MouseButtonRelease) {
    FPressed = nullptr;
    return false;
  }
  if (Event->type() != QEvent::MouseMove) return false;
  auto* Mouse = static_cast<QMouseEvent*>(Event);
  // Moves without the left button go on to the view.
  if (!(Mouse->buttons() & Qt::LeftButton)) return false;
  // While the button is down the view would choose every row the pointer crosses: the moves
  // are the palette's.
  if (FPressed == nullptr) return true;
  // The distance is the sum of both axes: 6 across and 3 down count as 9, which is no drag yet if
  // the platform asks for 10.
  if ((Mouse->position().toPoint() - FPressedAt).manhattanLength() <
      QApplication::startDragDistance())
    return true;
  auto* Data = new QMimeData;
  Data->setData(PaletteClassMimeType, FPressed->data(0, Qt::UserRole).toString().toUtf8());
  // Cleared before exec, which runs its own event loop until the drop; the button's release may
  // never reach this filter.
  FPressed = nullptr;
  auto* Drag = new QDrag(this);
  Drag->setMimeData(Data);
  Drag->exec(Qt::CopyAction);
  return true;
}
