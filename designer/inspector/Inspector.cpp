#include "designer/inspector/Inspector.h"

#include <QTreeView>
#include <QVBoxLayout>

struct TInspector::TImpl {
  QTreeView* View = nullptr;
  QString LastRefusal;
};

TInspector::TInspector(QWidget* Parent) : QWidget(Parent), FImpl(new TImpl) {
  auto* Layout = new QVBoxLayout(this);
  FImpl->View = new QTreeView(this);
  Layout->addWidget(FImpl->View);
}

TInspector::~TInspector() { delete FImpl; }

void TInspector::SetSelection(std::vector<TComponent*>, TComponent*) {}
void TInspector::Refresh() {}
QString TInspector::LastRefusal() const { return FImpl->LastRefusal; }
QTreeView* TInspector::View() const { return FImpl->View; }
