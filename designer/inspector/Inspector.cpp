/*
 * Joins a row filter, a property tree and a line for refused edits into one widget, and hands
 * outside calls on to the model and the delegate. An edit leaves the model through OnEdit, to the
 * owner's handler or else straight to ApplyEdit; its outcome returns through OnEdited as a text
 * that is empty when nothing was refused.
 */
#include "designer/inspector/Inspector.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

#include "designer/inspector/PropertyModel.h"
#include "designer/inspector/RowFilter.h"
#include "designer/inspector/ValueDelegate.h"

// The destructor frees only this struct; the widgets in it are children of the inspector and go
// with it afterwards.
struct TInspector::TImpl {
  QTreeView* View = nullptr;
  QLabel* Refusal = nullptr;
  TPropertyModel* Model = nullptr;
  TValueDelegate* Delegate = nullptr;
  QString LastRefusal;
};

TInspector::TInspector(QWidget* Parent) : QWidget(Parent), FImpl(new TImpl) {
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(0, 0, 0, 0);
  FImpl->View = new QTreeView(this);
  FImpl->Model = new TPropertyModel(this);
  FImpl->Delegate = new TValueDelegate(this);
  FImpl->View->setModel(FImpl->Model);
  FImpl->View->setItemDelegateForColumn(1, FImpl->Delegate);
  FImpl->View->setEditTriggers(
      QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
      QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  // One click on a value edits it, as a form designer's inspector does.
  QTreeView* View = FImpl->View;
  connect(View, &QAbstractItemView::clicked, this, [View](const QModelIndex& Index) {
    // Asking the view to edit an index that is not editable makes Qt print a warning, hence the
    // flags test.
    if (Index.column() == 1 && (Index.flags() & Qt::ItemIsEditable)) View->edit(Index);
  });
  FImpl->View->setAlternatingRowColors(true);
  // Lets the view measure one row for all, which holds while no row needs more height than
  // another.
  FImpl->View->setUniformRowHeights(true);
  FImpl->View->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  FImpl->View->header()->setStretchLastSection(true);
  auto* Filter = new TRowFilter(*FImpl->View, TPropertyModel::PathRole, this);
  Filter->setObjectName(QStringLiteral("InspectorFilter"));
  Layout->addWidget(Filter);
  Layout->addWidget(FImpl->View, 1);

  FImpl->Refusal = new QLabel(this);
  FImpl->Refusal->setObjectName("Refusal");
  FImpl->Refusal->setWordWrap(true);
  FImpl->Refusal->setStyleSheet("color: #b00020");
  FImpl->Refusal->hide();
  Layout->addWidget(FImpl->Refusal);

  FImpl->Model->OnEdit = [this](const TPropertyEdit& Edit) {
    // Looked up at each edit, so the owner may set its handler at any time after construction.
    if (OnEdit)
      OnEdit(Edit);
    else
      TPropertyModel::ApplyEdit(Edit);
  };
  FImpl->Model->OnEdited = [this](const QString& Refusal) {
    FImpl->LastRefusal = Refusal;
    FImpl->Refusal->setText(Refusal);
    // A refusal stays in sight until the next outcome; an empty one hides the label, which then
    // takes no room in the layout.
    FImpl->Refusal->setVisible(!Refusal.isEmpty());
  };
}

TInspector::~TInspector() { delete FImpl; }

void TInspector::SetSelection(std::vector<TComponent*> Components, TComponent* Root) {
  FImpl->Model->SetSelection(std::move(Components), Root);
}

void TInspector::SetFormFile(std::function<QString()> FormFile) {
  // A function rather than a path, so the delegate can ask for the name as it is at that moment.
  FImpl->Delegate->FormFile = std::move(FormFile);
}

void TInspector::Refresh() { FImpl->Model->Refresh(); }
QString TInspector::LastRefusal() const { return FImpl->LastRefusal; }
QTreeView* TInspector::View() const { return FImpl->View; }
