// The cell table the page will get, drawn over the form: for the page and every container that
// writes a nested table, its column and row edges, its number of cells, and on hover a cell's
// place, spans and size. The tables are the kit's own (TPublishedTable), made from a snapshot of
// the form as korvo-publish reads the saved file, so what is drawn is what is published: lining
// up two edges visibly removes a column of cells. They are made on a thread of their own while
// the overlay is shown, and a page over the publisher's cell limit is only counted, and the
// overlay says so instead.
//
//  1. TDrawnTable     one table placed on the form; DrawnTables walks them as the page nests them
//  2. TCellTableOverlay  the switchable drawing on the surface
#pragma once

#include <QRect>
#include <string>
#include <vector>

#include "designer/SnapshotRuns.h"
#include "designer/SurfaceOverlay.h"

class TControl;
class TWinControl;

// --- 1. TDrawnTable ---------------------------------------------------------------------------

struct TDrawnCell {
  QRect Rect;      // form coordinates
  int Column = 0;  // 1-based, of the column edge its left side is on
  int Row = 0;     // 1-based row
  int ColSpan = 1;
  int RowSpan = 1;
  const TControl* Control = nullptr;  // none for an empty cell
};

struct TDrawnTable {
  const TWinControl* Owner = nullptr;  // the page's container, a panel, or a repeater
  std::string Name;                    // "the page", "KorvoPanel1", ...
  std::vector<int> Columns;            // the kit's column edges, form x, ascending
  std::vector<int> Rows;               // the kit's row edges, form y, ascending
  std::vector<TDrawnCell> Cells;       // in document order
};

// The page's table, then every nested one in the order the page writes them. A repeater's table
// is drawn over its panel, its first copy.
std::vector<TDrawnTable> DrawnTables(TForm& Form);

// --- 2. TCellTableOverlay ---------------------------------------------------------------------

class TCellTableOverlay : public TSurfaceOverlay {
 public:
  TCellTableOverlay(TDesignSurface& Surface, TDesignDocument& Document);

  // Shows or hides the overlay; its tables are made only while it is shown.
  void SetShown(bool Value);
  // The form changed since the tables were made: new ones are being made, and until then the
  // old ones are drawn without their controls.
  bool Stale() const { return FRuns.Stale(); }
  // The tables as drawn now; none while hidden, or for a page over the publisher's cell limit,
  // which is counted first and never built.
  const std::vector<TDrawnTable>& Tables() const { return FTables; }
  // Why no table is drawn: the publisher's refusal of a page with too many cells; else empty.
  const std::string& Refusal() const { return FRefusal; }

 protected:
  void PaintOverlay(QPainter& Painter, const QRect& Exposed) override;
  QString ToolTipAt(TPoint InForm) override;

 private:
  TSnapshotRuns::TApply MakeTables(TForm& Snapshot);

  std::vector<TDrawnTable> FTables;
  std::string FRefusal;
  // Last: destroyed first, it waits for the run going, whose result would land in the above.
  TSnapshotRuns FRuns;
};
