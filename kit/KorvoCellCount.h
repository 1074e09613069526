// Counting a page's table cells before it is written.
//
//  1. TTableCells    one table of the page and the cells it makes in all its copies
//  2. CountPageCells every table of a container's page, walked as the generator publishes it
//  3. Messages       the count, the table that makes most of it, and what helps
//
// A cell table has a square for every pair of a distinct column edge and a distinct row edge, so
// its size grows with the square of the controls at unaligned positions, and a repeater writes
// its panel's table once per copy, nested repeaters multiplying. A small form can so ask for a
// page far larger than memory. The count needs no table: it sorts the edges of each container
// once, whatever the copies, and runs in saturating 64-bit arithmetic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class TWinControl;
struct TDesignFinding;

// The design checks warn about a page of more cells than this.
inline constexpr uint64_t ManyPageCells = 1'000'000;

// --- 1. TTableCells ---------------------------------------------------------------------------

struct TTableCells {
  // The page's container, a panel, or a repeater for its panel's table.
  const TWinControl* Owner = nullptr;
  bool IsPage = false;
  size_t Controls = 0;  // cell entries of one copy
  size_t Columns = 0;   // distinct column edges, the table's own edges included
  size_t Rows = 0;      // distinct row edges
  // How often the page holds the table: the copy counts of the repeaters it lies in, its own
  // included, multiplied.
  uint64_t Copies = 1;
  // Columns x Rows squares (a square is at most one cell) per copy, plus the cell that holds each
  // copy of a horizontal repeater, times Copies.
  uint64_t Cells = 0;
};

// --- 2. CountPageCells ------------------------------------------------------------------------

struct TPageCells {
  uint64_t Total = 0;   // every table's cells; UINT64_MAX when the sum does not fit
  TTableCells Largest;  // the table that makes most of them
};

// The cells of the page a generator publishing Container writes. A repeater counts the copies
// its Count asks for (an OnRepeat handler may write fewer or more).
TPageCells CountPageCells(const TWinControl& Container);

// --- 3. Messages ------------------------------------------------------------------------------

// "16,008,001"; "more than 18,446,744,073,709,551,615" for a count that does not fit.
std::string CellCountText(uint64_t Cells);
// "KorvoPanel1 makes 16,004,001 of them (2,000 controls with 4,001 column and 4,001 row edges)",
// with ", written 64 times" for a table in repeaters, and what removes cells.
std::string LargestTableText(const TPageCells& Count);
// The design finding for a page of more than ManyPageCells cells; none for a smaller one.
std::optional<TDesignFinding> ManyCellsFinding(const TWinControl& Container);
