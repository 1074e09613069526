// The cell table the page will get, drawn over the form: for the page and every container that
// writes a nested table, its column and row edges, its number of cells, and on hover a cell's
// place, spans and size. The tables are the kit's own (TPublishedTable), so what is drawn is
// what is published: lining up two edges visibly removes a column of cells. A page over the
// publisher's cell limit is only counted, and the overlay says so instead.
//
//  1. TDrawnTable     one table placed on the form; DrawnTables walks them as the page nests them
//  2. TCellTableOverlay  the switchable drawing on the surface
#pragma once

#include <QRect>
#include <string>
#include <vector>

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

  // The tables as drawn now (computed again after a change of the form); none for a page over
  // the publisher's cell limit, which is counted first and never built.
  const std::vector<TDrawnTable>& Tables();
  // Why no table is drawn: the publisher's refusal of a page with too many cells; else empty.
  const std::string& Refusal();

 protected:
  void PaintOverlay(QPainter& Painter, const QRect& Exposed) override;
  QString ToolTipAt(TPoint InForm) override;

 private:
  void Update();

  bool FStale = true;
  std::vector<TDrawnTable> FTables;
  std::string FRefusal;
};
