/*
 * Presents the findings of the live checks in two places: as rows of a list and as red dashed
 * outlines over the designed form. Both views react to the refreshed signal by reading the checks
 * again. A clicked row leads to the selection of the components concerned, and a point on the form
 * leads back to the messages. Row numbers and the indexes in Flagged() both refer to positions in
 * Findings(), so the rows must keep that order.
 */
#include "designer/FindingsPanel.h"

#include <QHeaderView>
#include <QPainter>

#include "designer/DesignSelection.h"
#include "designer/DesignSurface.h"
#include "designer/DesignTree.h"
#include "designer/LiveChecks.h"
#include "platform/Forms.h"

namespace {

// Marks stand out from the form's own colours and from the selection's black handles.
const QColor MarkColor(220, 40, 40);

// Null for components that aren't controls: they have no rectangle to outline.
const TControl* MarkedControl(const TComponent* Component) {
  return dynamic_cast<const TControl*>(Component);
}

}  // namespace

// --- TFindingsPanel ---------------------------------------------------------------------------

TFindingsPanel::TFindingsPanel(TLiveChecks& Checks, TDesignSelection& Selection, QWidget* Parent)
    : QTreeWidget(Parent), FChecks(Checks), FSelection(Selection) {
  setObjectName(QStringLiteral("FindingsPanel"));
  setColumnCount(2);
  setHeaderLabels({QStringLiteral("Cause"), QStringLiteral("Finding")});
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  connect(&Checks, &TLiveChecks::refreshed, this, [this] { Fill(); });
  connect(this, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* Item) { Choose(indexOfTopLevelItem(Item)); });
  // Shows the present state without waiting for the first refreshed signal.
  Fill();
}

void TFindingsPanel::Fill() {
  clear();
  const std::vector<TDesignFinding>& Findings = FChecks.Findings();
  QList<QTreeWidgetItem*> Items;
  for (const TDesignFinding& Finding : Findings) {
    auto* Item = new QTreeWidgetItem({QString::fromStdString(DesignCauseText(Finding.Cause)),
                                      QString::fromStdString(Finding.Message)});
    Item->setToolTip(1, Item->text(1));
    Items.append(Item);
  }
  // With the checks switched off and no findings, the list stays empty. The placeholder row can be
  // clicked, but Choose finds nothing at row 0 and returns.
  if (Findings.empty() && FChecks.Enabled())
    Items.append(new QTreeWidgetItem(
        {QString(), FChecks.Stale()
                        ? QStringLiteral("Checking the form...")
                        : QStringLiteral("No findings: the page's tables reproduce the form.")}));
  addTopLevelItems(Items);
}

void TFindingsPanel::Choose(int Row) {
  // A click that comes before the checks caught up with a change refers to the old list.
  if (FChecks.Stale() || Row < 0) return;
  const std::vector<TDesignFinding>& Findings = FChecks.Findings();
  if (static_cast<size_t>(Row) >= Findings.size()) return;
  std::vector<TComponent*> Components = FChecks.ComponentsOf(Findings[Row]);
  // A finding without components leaves the current selection alone.
  if (!Components.empty()) FSelection.Set(std::move(Components));
}

// --- TFindingMarks ----------------------------------------------------------------------------

TFindingMarks::TFindingMarks(TDesignSurface& Surface, TDesignDocument& Document,
                             TLiveChecks& Checks)
    : TSurfaceOverlay(Surface, Document), FChecks(Checks) {
  connect(&Checks, &TLiveChecks::refreshed, this, [this] { update(); });
}

void TFindingMarks::PaintOverlay(QPainter& Painter, const QRect& Exposed) {
  const TForm& Form = this->Form();
  Painter.setBrush(Qt::NoBrush);
  Painter.setPen(QPen(MarkColor, 2, Qt::DashLine));
  for (const auto& [Component, Indexes] : FChecks.Flagged()) {
    const TControl* Control = MarkedControl(Component);
    if (Control == nullptr || Control == &Form) continue;
    // A control covering x 10 to 59 gets its outline at 9 and 60, just outside it, because
    // drawRect puts the right edge at left plus width.
    const QRect R = QRectOf(FormRect(*Control, Form)).adjusted(-1, -1, 0, 0);
    // The 2 px margin allows for the pen's width when an outline lies right beside the exposed
    // area.
    if (!R.adjusted(-2, -2, 2, 2).intersects(Exposed)) continue;
    Painter.drawRect(R);
    // A corner flag tells a marked control apart even where the outline meets a neighbour's.
    const QPoint Corner = R.topRight();
    const QPoint Flag[3] = {Corner, Corner + QPoint(-7, 0), Corner + QPoint(0, 7)};
    // The flag is filled without an outline; restoring brings back the dashed pen for the next
    // control.
    Painter.save();
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(MarkColor);
    Painter.drawPolygon(Flag, 3);
    Painter.restore();
  }
}

// Empty for the form itself or an unflagged control; otherwise one line per finding on the control
// at that point.
QString TFindingMarks::ToolTipAt(TPoint InForm) {
  TForm& Form = this->Form();
  const TComponent* Component = DesignControlAt(Form, InForm);
  const auto& Flagged = FChecks.Flagged();
  const auto It = Flagged.find(Component);
  if (Component == &Form || It == Flagged.end()) return {};
  QStringList Lines;
  for (size_t Index : It->second)
    Lines << QString::fromStdString(FChecks.Findings()[Index].Message);
  return Lines.join(QLatin1Char('\n'));
}
