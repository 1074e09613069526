/*
 * Estimates the size of a page's tables by recursion and turns a large result into a design
 * finding. TCellCounter takes each table's distinct edges, multiplies them into squares and
 * descends into the containers among its entries, handing the number of copies down. The sum and
 * the largest table gather in FCount, so a counter serves a single count and CountPageCells makes
 * a new one per call. The results point at the live controls, which must outlive them.
 */
#include "kit/KorvoCellCount.h"

#include <limits>
#include <vector>

#include "kit/KorvoChecks.h"
#include "kit/KorvoCtrls.h"
#include "kit/KorvoExtCtrls.h"
#include "kit/PublishedTable.h"

namespace {

// Doubles as the mark of a count that did not fit, which CellCountText tests for.
constexpr uint64_t Saturated = std::numeric_limits<uint64_t>::max();

// A zero factor still gives 0 beside a saturated one, so a table with no copies counts no cells
// however large it is.
uint64_t SaturatingProduct(uint64_t A, uint64_t B) {
  uint64_t Result = 0;
  return __builtin_mul_overflow(A, B, &Result) ? Saturated : Result;
}

uint64_t SaturatingSum(uint64_t A, uint64_t B) {
  uint64_t Result = 0;
  return __builtin_add_overflow(A, B, &Result) ? Saturated : Result;
}

// The distinct edges the cell table makes of the entries' sides Low and High over Total.
size_t DistinctEdges(const TCellControlList& Entries, int Total, int TRect::*Low,
                     int TRect::*High) {
  std::vector<int> Sides;
  Sides.reserve(Entries.size() * 2);
  for (const TCellControl& Entry : Entries) {
    Sides.push_back(Entry.BoundsRect().*Low);
    Sides.push_back(Entry.BoundsRect().*High);
  }
  return MakeEdges(Sides, Total).size();
}

class TCellCounter {
 public:
  TPageCells Count(const TWinControl& Container) {
    // The page passes height 0 instead of the container's, so its row edges come from the
    // controls.
    CountTable(Container, GetCellControls(Container), Container.Width(), 0, true, 1, 0);
    return FCount;
  }

 private:
  // PerCopy: cells each copy adds around the table itself.
  void CountTable(const TWinControl& Owner, const TCellControlList& Entries, int Width, int Height,
                  bool IsPage, uint64_t Copies, uint64_t PerCopy) {
    // Filled by position: the order must match TTableCells, and swapped Columns and Rows would
    // still compile.
    TTableCells Table{&Owner,
                      IsPage,
                      Entries.size(),
                      DistinctEdges(Entries, Width, &TRect::Left, &TRect::Right),
                      DistinctEdges(Entries, Height, &TRect::Top, &TRect::Bottom),
                      Copies};
    // PerCopy joins before the multiplication: 3 column and 3 row edges in 4 copies make 36 cells,
    // or (9 + 1) x 4 = 40 in a horizontal repeater.
    Table.Cells = SaturatingProduct(
        SaturatingSum(SaturatingProduct(Table.Columns, Table.Rows), PerCopy), Copies);
    FCount.Total = SaturatingSum(FCount.Total, Table.Cells);
    // The null test records the page first even with 0 cells, so the messages can dereference
    // Owner. On a tie the table met first stays.
    if (FCount.Largest.Owner == nullptr || Table.Cells > FCount.Largest.Cells)
      FCount.Largest = Table;
    if (Copies == 0) return;  // nothing inside a table that is never written is written
    for (const TCellControl& Entry : Entries) {
      // An entry without area owns no square: the table has no cell for it to write into.
      if (Entry.BoundsRect().IsEmpty()) continue;
      if (TKorvoCustomContainer* Container = PublishedContainer(Entry.Control()))
        CountNested(*Container, Copies);
    }
  }

  void CountNested(TKorvoCustomContainer& Container, uint64_t Copies) {
    uint64_t PerCopy = 0;
    if (const auto* Expander = dynamic_cast<const TKorvoExpander*>(&Container)) {
      // Nested repeaters multiply: 3 copies inside 4 give 12. A plain panel passes Copies on
      // unchanged.
      Copies = SaturatingProduct(Copies, static_cast<uint64_t>(Expander->CopyCount()));
      // A horizontal repeater sets its copies side by side, each in a cell of its own.
      if (Expander->Orientation() == eoHorizontal) PerCopy = 1;
    }
    CountTable(Container, Container.GetChildCells(), Container.GetTableWidth(),
               Container.GetTableHeight(), false, Copies, PerCopy);
  }

  TPageCells FCount;
};

std::string Grouped(uint64_t Value) {
  std::string Digits = std::to_string(Value);
  // Works from the right, so insertions leave the positions still to come unmoved: 1234567 becomes
  // 1234,567, then 1,234,567.
  for (size_t At = Digits.size(); At > 3; At -= 3) Digits.insert(At - 3, ",");
  return Digits;
}

}  // namespace

TPageCells CountPageCells(const TWinControl& Container) { return TCellCounter().Count(Container); }

std::string CellCountText(uint64_t Cells) {
  return Cells == Saturated ? "more than " + Grouped(Cells) : Grouped(Cells);
}

std::string LargestTableText(const TPageCells& Count) {
  const TTableCells& Table = Count.Largest;
  std::string Text = PublishedTableName(*Table.Owner, Table.IsPage) + " makes " +
                     CellCountText(Table.Cells) + " of them (" + Grouped(Table.Controls) +
                     (Table.Controls == 1 ? " control" : " controls") + " with " +
                     Grouped(Table.Columns) + " column and " + Grouped(Table.Rows) + " row edges";
  if (Table.Copies != 1) Text += ", written " + CellCountText(Table.Copies) + " times";
  return Text +
         "); controls whose edges line up share their columns and rows, so lining up their "
         "edges removes cells";
}

std::optional<TDesignFinding> ManyCellsFinding(const TWinControl& Container) {
  const TPageCells Count = CountPageCells(Container);
  // Exactly ManyPageCells gives no finding; a saturated total does.
  if (Count.Total <= ManyPageCells) return std::nullopt;
  TDesignFinding Finding;
  Finding.Cause = dcManyCells;
  Finding.ControlName = PublishedTableName(*Count.Largest.Owner, Count.Largest.IsPage);
  Finding.Table = Count.Largest.Owner;
  Finding.Area = TRect{0, 0, Count.Largest.Owner->Width(), Count.Largest.Owner->Height()};
  Finding.Message = "the page will have up to " + CellCountText(Count.Total) +
                    " table cells: " + LargestTableText(Count);
  return Finding;
}
