// The published-table model: one table as the generator writes it, with every cell where a
// browser places it. The design checks judge a form by it, and the browser check compares the
// rendered page with it, so both read the same tables the page is made of.
//
//  1. TPublishedTable      a container's cell entries built into rows over the container's table
//                          size, with every cell's place
//  2. Publishing questions which controls hold a nested table, and how messages name a table
#pragma once

#include <string>
#include <vector>

#include "layout/CellTable.h"
#include "platform/Types.h"

class TControl;
class TWinControl;
class TKorvoCustomContainer;

// --- 1. TPublishedTable -----------------------------------------------------------------------

class TPublishedTable {
 public:
  // A cell as the browser places it: rows are the tr elements in order, and each cell takes the
  // first grid column that no cell from above still covers (the HTML table model).
  struct TPlacedCell {
    TTableCell Cell;
    int Row = 0;    // index of its tr in the table
    int Index = 0;  // index of its td in the tr
    TRect Rect;     // in the table's coordinates
  };
  // One tr: its top and height, and the cells that start in it.
  struct TRowBand {
    int Top = 0;
    int Height = 0;
  };

  // IsPage marks the page body, which grows freely to the right and downwards.
  TPublishedTable(const TWinControl& Owner, TCellControlList Entries, int Width, int Height,
                  bool IsPage = false);

  // The page body: the container's entries over its width, with no height of its own.
  static TPublishedTable Page(const TWinControl& Container);
  // A container's nested table: for a repeater one copy of its panel's table.
  static TPublishedTable Nested(TKorvoCustomContainer& Container);

  // The container the table belongs to (a repeater for its panel's table).
  const TWinControl& Owner() const { return *FOwner; }
  bool IsPage() const { return FIsPage; }
  const TCellControlList& Entries() const { return FEntries; }
  // The size the table was built over; Height 0 for the page body.
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  const TCellTable& Table() const { return FTable; }
  // Every cell in document order.
  const std::vector<TPlacedCell>& Cells() const { return FCells; }
  const std::vector<TRowBand>& Rows() const { return FRows; }
  // The table's size as written: the far edges of its last column and its last row.
  int ExtentWidth() const { return FExtentWidth; }
  int ExtentHeight() const { return FExtentHeight; }
  // The entry of Control, or null when the control has none in this table.
  const TCellControl* EntryOf(const TControl* Control) const;

 private:
  void PlaceCells();

  const TWinControl* FOwner;
  TCellControlList FEntries;
  int FWidth = 0;
  int FHeight = 0;
  bool FIsPage = false;
  TCellTable FTable;
  std::vector<TPlacedCell> FCells;
  std::vector<TRowBand> FRows;
  int FExtentWidth = 0;
  int FExtentHeight = 0;
};

// --- 2. Publishing questions ------------------------------------------------------------------

// The container whose nested table Control's cell holds: a panel or repeater without an
// OnGetHtml handler (whose lines would replace the table). Null for any other control, groups
// included, which have no cell at all.
TKorvoCustomContainer* PublishedContainer(TControl* Control);
// How messages name a table: "the page", "KorvoPanel1", "the repeater panel of KorvoRepeater1".
std::string PublishedTableName(const TPublishedTable& Table);
std::string PublishedTableName(const TWinControl& Owner, bool IsPage);
