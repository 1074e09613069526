// The cell table: absolutely positioned rectangles turned into table rows with spans.
//
//  1. TCellControl  one input entry: a control and its rectangle
//  2. TCellEdge     one column or row boundary, and the edge functions
//  3. TTableCell    one output cell
//  4. TCellTable    Build, then RowCount and Rows
//
// Every distinct left/right coordinate is a column boundary, every distinct top/bottom one a
// row boundary; each entry covers the block of grid squares inside its rectangle and becomes one
// cell with a column and a row span. Squares nobody covers become 1 x 1 empty cells.
//
// Cost: the edges are sorted and distinct, so an entry's coordinates are found by binary search
// rather than by a scan per coordinate. The grid is one flat vector of (row edges x column edges)
// squares, which also bounds the number of output cells (every uncovered square is one); filling
// visits the squares each entry covers, and collecting visits every square once.
#pragma once

#include <span>
#include <vector>

#include "platform/Types.h"

class TControl;

// --- 1. TCellControl --------------------------------------------------------------------------

class TCellControl {
 public:
  TCellControl(TControl* Control, const TRect& BoundsRect)
      : FControl(Control), FBoundsRect(BoundsRect) {}

  TControl* Control() const { return FControl; }  // not owned
  // Left, Top, Right, Bottom in the laid-out area's coordinates; Right and Bottom exclusive.
  const TRect& BoundsRect() const { return FBoundsRect; }
  void SetBoundsRect(const TRect& Value) { FBoundsRect = Value; }

 private:
  TControl* FControl = nullptr;
  TRect FBoundsRect;
};

// Whoever gathers the entries owns this list and the entries in it.
using TCellControlList = std::vector<TCellControl>;

// --- 2. TCellEdge -----------------------------------------------------------------------------

// Edge i closes the strip between edge i - 1 and edge i; Size is that strip's extent (the first
// edge is measured from 0).
struct TCellEdge {
  int Position = 0;
  int Size = 0;
  bool operator==(const TCellEdge&) const = default;
};

// Edges at 0, at Total and at every coordinate, sorted ascending, one per distinct position.
std::vector<TCellEdge> MakeEdges(std::span<const int> Coordinates, int Total);
// 1-based index of the edge at Position, 0 when there is none. Edges must come from MakeEdges.
int EdgeIndex(std::span<const TCellEdge> Edges, int Position);

// --- 3. TTableCell ----------------------------------------------------------------------------

struct TTableCell {
  int Width = 0;   // sum of the spanned columns' sizes
  int Height = 0;  // sum of the spanned rows' sizes
  int ColSpan = 1;
  int RowSpan = 1;
  TControl* Control = nullptr;  // the entry's control; none for an empty cell
};

using TTableRow = std::span<const TTableCell>;

// --- 4. TCellTable ----------------------------------------------------------------------------

class TCellTable {
 public:
  // Replaces the rows. Any entries and sizes give a result: there is always an edge at 0 and at
  // Width (Height), and entries reaching past them extend the table. A later entry takes the
  // squares it shares with an earlier one.
  void Build(std::span<const TCellControl> CellControls, int Width, int Height);

  // One row per row strip of non-zero height, top to bottom; a row may hold no cell.
  int RowCount() const { return static_cast<int>(FRowStarts.size()); }
  // The cells of row Index, left to right; valid until the next Build. Raises EListError for
  // an index out of range.
  TTableRow Rows(int Index) const;

 private:
  // All rows' cells in one vector; row i is [FRowStarts[i], FRowStarts[i + 1]).
  std::vector<TTableCell> FCells;
  std::vector<size_t> FRowStarts;
};
