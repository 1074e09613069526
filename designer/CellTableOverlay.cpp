/*
 * Turns the published tables of a form into lists of edges and cells in form coordinates, and
 * paints them with a cell count and a hover text. AddTables starts at the page's table and
 * recurses into the containers that publish their own. While the overlay is shown, MakeTables does
 * this on a snapshot and returns a function that stores the result in FTables, its pointers aimed
 * at the real form. After a change the old tables keep only their geometry, which is all that
 * painting needs.
 */
#include "designer/CellTableOverlay.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <optional>

#include "designer/DesignSurface.h"
#include "designer/DesignTree.h"
#include "designer/PagePublishing.h"
#include "kit/ComponentRef.h"
#include "kit/KorvoCtrls.h"
#include "kit/KorvoExtCtrls.h"
#include "kit/PublishedTable.h"
#include "platform/Forms.h"
#include "publish/PublishRun.h"

// --- DrawnTables ------------------------------------------------------------------------------

namespace {

// The kit's edges of one direction of a table (every distinct coordinate of its entries, and the
// table's own), moved to where the table lies on the form. Every edge is drawn, also one that
// no cell starts or ends on: the page's table still has the column, spanned.
std::vector<int> TableEdges(const TPublishedTable& Table, bool Horizontal, int Origin) {
  std::vector<int> Coordinates;
  for (const TCellControl& Entry : Table.Entries()) {
    const TRect& R = Entry.BoundsRect();
    Coordinates.insert(Coordinates.end(),
                       {Horizontal ? R.Left : R.Top, Horizontal ? R.Right : R.Bottom});
  }
  // A coordinate shared by two entries counts once: entries from 0 to 50 and 50 to 120 in a table
  // 200 wide give 0, 50, 120 and 200, and with an Origin of 10 the form positions 10, 60, 130 and
  // 210.
  std::vector<int> Edges;
  for (const TCellEdge& Edge : MakeEdges(Coordinates, Horizontal ? Table.Width() : Table.Height()))
    Edges.push_back(Edge.Position + Origin);
  return Edges;
}

// Finds the first edge at or after Position by binary search, so Edges must be ascending. With 10,
// 60 and 130, Position 60 gives 2, and one past the last edge gives 4.
int EdgeNumber(const std::vector<int>& Edges, int Position) {
  return static_cast<int>(std::lower_bound(Edges.begin(), Edges.end(), Position) - Edges.begin()) +
         1;
}

// Where a container's nested table lies: a repeater's over its panel.
const TControl& TableHolder(const TKorvoCustomContainer& Container) {
  if (const auto* Repeater = dynamic_cast<const TKorvoExpander*>(&Container))
    return *Repeater->Panel();
  return Container;
}

// Adds the table before those nested in it, and finishes each nested one with its own before the
// next begins. ToolTipAt relies on this order.
void AddTables(const TPublishedTable& Table, QPoint Origin, const TForm& Form,
               std::vector<TDrawnTable>& Tables) {
  TDrawnTable Drawn;
  Drawn.Owner = &Table.Owner();
  Drawn.Name = PublishedTableName(Table);
  Drawn.Columns = TableEdges(Table, true, Origin.x());
  Drawn.Rows = TableEdges(Table, false, Origin.y());
  std::vector<std::pair<TKorvoCustomContainer*, QPoint>> Nested;
  for (const TPublishedTable::TPlacedCell& Placed : Table.Cells()) {
    // Placed rectangles are relative to the table while the edges are already form positions, so
    // the left side can be looked up among the columns only after this shift. Placed.Row counts
    // from 0.
    const QRect R = QRectOf(Placed.Rect).translated(Origin);
    Drawn.Cells.push_back({R, EdgeNumber(Drawn.Columns, R.left()), Placed.Row + 1,
                           Placed.Cell.ColSpan, Placed.Cell.RowSpan, Placed.Cell.Control});
    if (TKorvoCustomContainer* Container = PublishedContainer(Placed.Cell.Control)) {
      const TRect Holder = FormRect(TableHolder(*Container), Form);
      Nested.emplace_back(Container, QPoint(Holder.Left, Holder.Top));
    }
  }
  Tables.push_back(std::move(Drawn));
  for (const auto& [Container, Where] : Nested)
    AddTables(TPublishedTable::Nested(*Container), Where, Form, Tables);
}

}  // namespace

std::vector<TDrawnTable> DrawnTables(TForm& Form) {
  std::vector<TDrawnTable> Tables;
  const TWinControl& Container = PageContainer(Form);
  const TRect Page = FormRect(Container, Form);
  AddTables(TPublishedTable::Page(Container), QPoint(Page.Left, Page.Top), Form, Tables);
  return Tables;
}

// --- TCellTableOverlay ------------------------------------------------------------------------

namespace {

const QColor EdgeColor(0, 110, 220, 170);

QString Plural(int Count, const char* One, const char* Many) {
  return QString::number(Count) + QLatin1Char(' ') + QLatin1String(Count == 1 ? One : Many);
}

}  // namespace

TCellTableOverlay::TCellTableOverlay(TDesignSurface& Surface, TDesignDocument& Document)
    : TSurfaceOverlay(Surface, Document),
      FRuns(Document, "the cell table",
            [this](TForm& Snapshot, const std::atomic<bool>&) { return MakeTables(Snapshot); }) {
  // The old tables' lines stay until the new ones come, so that a move does not blink them;
  // their controls may be gone.
  FRuns.OnStale = [this] {
    for (TDrawnTable& Table : FTables) {
      Table.Owner = nullptr;
      for (TDrawnCell& Cell : Table.Cells) Cell.Control = nullptr;
    }
  };
  FRuns.OnSettled = [this] { update(); };
  // Matches an overlay not yet shown: SetShown compares against this state.
  FRuns.SetEnabled(false);
}

void TCellTableOverlay::SetShown(bool Value) {
  setVisible(Value);
  // Repeating the current state keeps the tables; a real change clears them, so that showing
  // starts empty until a run delivers.
  if (Value == FRuns.Enabled()) return;
  FTables.clear();
  FRefusal.clear();
  FRuns.SetEnabled(Value);
}

// On the run's thread: the snapshot's tables, each control named to be found again.
TSnapshotRuns::TApply TCellTableOverlay::MakeTables(TForm& Snapshot) {
  struct TMade {
    std::string Refusal;
    std::vector<TDrawnTable> Tables;
    std::vector<std::optional<TSnapshotRef>> Owners;                 // per table
    std::vector<std::vector<std::optional<TSnapshotRef>>> Controls;  // per table, per cell
  };
  // Shared with the function returned below, which needs the result after this call has ended.
  auto Made = std::make_shared<TMade>();
  Made->Refusal = CellLimitError(PageContainer(Snapshot));
  if (Made->Refusal.empty()) Made->Tables = DrawnTables(Snapshot);
  for (TDrawnTable& Table : Made->Tables) {
    // The reference is taken while the pointer still leads into the snapshot; then the pointer is
    // cleared, as it means nothing in the real form.
    Made->Owners.push_back(SnapshotRefOf(Table.Owner, Snapshot));
    Table.Owner = nullptr;
    std::vector<std::optional<TSnapshotRef>>& Controls = Made->Controls.emplace_back();
    for (TDrawnCell& Cell : Table.Cells) {
      Controls.push_back(SnapshotRefOf(Cell.Control, Snapshot));
      Cell.Control = nullptr;
    }
  }
  // Looks each owner and control up again in the form given; a result that is not of the expected
  // class becomes null. The tables are moved out at the end, so the function is good for one call.
  return [this, Made](TForm& Form) {
    for (size_t T = 0; T < Made->Tables.size(); ++T) {
      TDrawnTable& Table = Made->Tables[T];
      Table.Owner = dynamic_cast<const TWinControl*>(FindAgain(Made->Owners[T], Form));
      for (size_t C = 0; C < Table.Cells.size(); ++C)
        Table.Cells[C].Control =
            dynamic_cast<const TControl*>(FindAgain(Made->Controls[T][C], Form));
    }
    FTables = std::move(Made->Tables);
    FRefusal = std::move(Made->Refusal);
  };
}

void TCellTableOverlay::PaintOverlay(QPainter& Painter, const QRect& Exposed) {
  QFont Small = font();
  Small.setPixelSize(10);
  Painter.setFont(Small);
  if (!Refusal().empty()) {
    const QString Text = QStringLiteral("No cell table: ") + QString::fromStdString(Refusal());
    const QRect Note =
        Painter.fontMetrics().boundingRect(QRect(4, 4, 420, 400), Qt::TextWordWrap, Text);
    Painter.fillRect(Note.adjusted(-3, -3, 3, 3), EdgeColor);
    Painter.setPen(Qt::white);
    Painter.drawText(Note, Qt::TextWordWrap, Text);
    return;
  }
  for (const TDrawnTable& Table : Tables()) {
    if (Table.Columns.empty() || Table.Rows.empty()) continue;
    // QRect corners are inclusive, hence the minus 1: edges from 10 to 210 give a right side of
    // 209 and a width of 200. The lines below add the 1 back to reach the last edge.
    const QRect Area(QPoint(Table.Columns.front(), Table.Rows.front()),
                     QPoint(Table.Columns.back() - 1, Table.Rows.back() - 1));
    // Grown by a pixel because the last column and row lines lie just outside Area.
    if (!Area.adjusted(-1, -1, 1, 1).intersects(Exposed)) continue;
    Painter.setPen(QPen(EdgeColor, 1, Qt::DashLine));
    for (const int X : Table.Columns)
      if (X >= Exposed.left() - 1 && X <= Exposed.right() + 1)
        Painter.drawLine(X, Area.top(), X, Area.bottom() + 1);
    for (const int Y : Table.Rows)
      if (Y >= Exposed.top() - 1 && Y <= Exposed.bottom() + 1)
        Painter.drawLine(Area.left(), Y, Area.right() + 1, Y);
    const QString Count = Plural(static_cast<int>(Table.Cells.size()), "cell", "cells");
    const QFontMetrics Metrics = Painter.fontMetrics();
    const QRect Label(Area.topLeft() + QPoint(2, 2),
                      QSize(Metrics.horizontalAdvance(Count) + 6, Metrics.height() + 2));
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(EdgeColor);
    Painter.drawRect(Label);
    Painter.setPen(Qt::white);
    Painter.drawText(Label, Qt::AlignCenter, Count);
  }
}

QString TCellTableOverlay::ToolTipAt(TPoint InForm) {
  // The old cells have lost their controls and would all be reported as empty.
  if (Stale()) return {};
  const std::vector<TDrawnTable>& All = Tables();
  // Nested tables come after the table that holds them: the last hit is the innermost.
  for (auto Table = All.rbegin(); Table != All.rend(); ++Table)
    for (const TDrawnCell& Cell : Table->Cells) {
      if (!Cell.Rect.contains(InForm.X, InForm.Y)) continue;
      const QString What = Cell.Control != nullptr
                               ? QString::fromStdString(ComponentDisplayName(*Cell.Control))
                               : QStringLiteral("an empty cell");
      // Each arg call fills the lowest markers still open, so the calls must stay in the order of
      // the numbers.
      return QStringLiteral("%1 of %2 (%3)\ncolumn %4, row %5; spans %6 and %7\n%8 x %9 px")
          .arg(What, QString::fromStdString(Table->Name),
               Plural(static_cast<int>(Table->Cells.size()), "cell", "cells"))
          .arg(Cell.Column)
          .arg(Cell.Row)
          .arg(Plural(Cell.ColSpan, "column", "columns"), Plural(Cell.RowSpan, "row", "rows"))
          .arg(Cell.Rect.width())
          .arg(Cell.Rect.height());
    }
  return {};
}
