#include "layout/CellTable.h"

#include <algorithm>
#include <cstdint>

#include "platform/SysUtils.h"

namespace {

// The layout work of one Build: edges, the owner grid, and the entries they refer to. Lives
// only for the call, so everything it holds is released also when Build fails.
class TCellGrid {
 public:
  TCellGrid(std::span<const TCellControl> CellControls, int Width, int Height)
      : FCellControls(CellControls),
        FColumns(MakeEdges(Coordinates(&TRect::Left, &TRect::Right), Width)),
        FRows(MakeEdges(Coordinates(&TRect::Top, &TRect::Bottom), Height)),
        FOwners(FRows.size() * FColumns.size(), 0) {
    Fill();
  }

  void CollectRows(std::vector<TTableCell>& Cells, std::vector<size_t>& RowStarts);

 private:
  static constexpr int Covered = -1;  // square of a cell that started above or to the left

  std::vector<int> Coordinates(int TRect::*Low, int TRect::*High) const {
    std::vector<int> Result;
    Result.reserve(FCellControls.size() * 2);
    for (const TCellControl& Entry : FCellControls) {
      Result.push_back(Entry.BoundsRect().*Low);
      Result.push_back(Entry.BoundsRect().*High);
    }
    return Result;
  }

  int& Owner(size_t Row, size_t Column) { return FOwners[Row * FColumns.size() + Column]; }

  // Each entry n (1-based) owns the strips closed by the edges after its low edge up to and
  // including its high edge; a later entry overwrites an earlier one.
  void Fill() {
    int Number = 0;
    for (const TCellControl& Entry : FCellControls) {
      ++Number;
      const TRect& R = Entry.BoundsRect();
      // EdgeIndex is 1-based, which is exactly the 0-based index of the first owned strip.
      const size_t Left = EdgeIndex(FColumns, R.Left), Right = EdgeIndex(FColumns, R.Right);
      const size_t Top = EdgeIndex(FRows, R.Top), Bottom = EdgeIndex(FRows, R.Bottom);
      for (size_t Row = Top; Row < Bottom; ++Row)
        for (size_t Column = Left; Column < Right; ++Column) Owner(Row, Column) = Number;
    }
  }

  std::span<const TCellControl> FCellControls;
  std::vector<TCellEdge> FColumns;
  std::vector<TCellEdge> FRows;
  std::vector<int> FOwners;  // row-major, one square per (row edge, column edge)
};

void TCellGrid::CollectRows(std::vector<TTableCell>& Cells, std::vector<size_t>& RowStarts) {
  const size_t RowCount = FRows.size(), ColumnCount = FColumns.size();
  for (size_t Row = 0; Row < RowCount; ++Row) {
    if (FRows[Row].Size == 0) continue;
    RowStarts.push_back(Cells.size());  // kept also when the row receives no cell
    for (size_t Column = 0; Column < ColumnCount; ++Column) {
      if (FColumns[Column].Size == 0) continue;
      const int Number = Owner(Row, Column);
      if (Number == Covered) continue;
      int64_t Width = FColumns[Column].Size, Height = FRows[Row].Size;
      int ColSpan = 1, RowSpan = 1;
      if (Number > 0) {
        // Columns first, along the cell's own row only.
        for (size_t Next = Column + 1; Next < ColumnCount && Owner(Row, Next) == Number; ++Next) {
          Owner(Row, Next) = Covered;
          Width += FColumns[Next].Size;
          ++ColSpan;
        }
        // Then rows, testing the cell's first column only and covering its whole width.
        for (size_t Next = Row + 1; Next < RowCount && Owner(Next, Column) == Number; ++Next) {
          std::fill_n(&Owner(Next, Column), ColSpan, Covered);
          Height += FRows[Next].Size;
          ++RowSpan;
        }
      }
      TControl* Control = Number > 0 ? FCellControls[Number - 1].Control() : nullptr;
      Cells.push_back({ClampToInt(Width), ClampToInt(Height), ColSpan, RowSpan, Control});
    }
  }
}

}  // namespace

std::vector<TCellEdge> MakeEdges(std::span<const int> Coordinates, int Total) {
  std::vector<int> Positions;
  Positions.reserve(Coordinates.size() + 2);
  Positions.push_back(0);
  Positions.push_back(Total);
  Positions.insert(Positions.end(), Coordinates.begin(), Coordinates.end());
  std::sort(Positions.begin(), Positions.end());
  Positions.erase(std::unique(Positions.begin(), Positions.end()), Positions.end());

  std::vector<TCellEdge> Edges;
  Edges.reserve(Positions.size());
  int64_t Previous = 0;  // the first edge is measured from 0
  for (int Position : Positions) {
    Edges.push_back({Position, ClampToInt(Position - Previous)});
    Previous = Position;
  }
  return Edges;
}

int EdgeIndex(std::span<const TCellEdge> Edges, int Position) {
  const auto Found =
      std::lower_bound(Edges.begin(), Edges.end(), Position,
                       [](const TCellEdge& Edge, int Value) { return Edge.Position < Value; });
  if (Found == Edges.end() || Found->Position != Position) return 0;
  return static_cast<int>(Found - Edges.begin()) + 1;
}

void TCellTable::Build(std::span<const TCellControl> CellControls, int Width, int Height) {
  // Built aside and swapped in, so a failure (out of memory) leaves the previous rows intact.
  std::vector<TTableCell> Cells;
  std::vector<size_t> RowStarts;
  TCellGrid(CellControls, Width, Height).CollectRows(Cells, RowStarts);
  FCells = std::move(Cells);
  FRowStarts = std::move(RowStarts);
}

TTableRow TCellTable::Rows(int Index) const {
  if (Index < 0 || Index >= RowCount())
    throw EListError("Row index out of bounds (" + IntToStr(Index) + ")");
  const size_t Begin = FRowStarts[Index];
  const size_t End =
      static_cast<size_t>(Index) + 1 < FRowStarts.size() ? FRowStarts[Index + 1] : FCells.size();
  return TTableRow(FCells).subspan(Begin, End - Begin);
}
