/*
 * Checks how a list of control rectangles is cut into a grid of rows and spanning cells. The
 * parameterized cases build a table and compare a one-string dump of it, so row order, empty
 * squares, sizes and spans are checked together. The remaining tests look directly at the edge
 * lists and their lookup, the row index check, a second build and a large grid. Cells point to the
 * controls, so a test's controls must stay alive while its table is read.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "layout/CellTable.h"
#include "platform/Controls.h"
#include "tests/support/CaseName.h"

namespace {

// Golden text of a table: rows separated by " | ", cells by a blank, each cell as
// Name{Width,Height,ColSpan,RowSpan} with "_" for an empty cell; a row without cells is "-".
std::string Dump(const TCellTable& Table) {
  std::string Text;
  for (int Row = 0; Row < Table.RowCount(); ++Row) {
    if (Row > 0) Text += " | ";
    const TTableRow Cells = Table.Rows(Row);
    // A row can exist without cells, for instance when a row span from above covers it, as in
    // "A{20,5,1,2} | -". A table with no rows gives an empty string instead, so the two stay
    // distinguishable.
    if (Cells.empty()) Text += "-";
    for (size_t I = 0; I < Cells.size(); ++I) {
      const TTableCell& C = Cells[I];
      if (I > 0) Text += " ";
      Text += (C.Control ? C.Control->Name() : "_") + "{" + std::to_string(C.Width) + "," +
              std::to_string(C.Height) + "," + std::to_string(C.ColSpan) + "," +
              std::to_string(C.RowSpan) + "}";
    }
  }
  return Text;
}

struct Entry {
  const char* Name;
  TRect Bounds;  // Left, Top, Right, Bottom
};

// Controls named after the entries, and the entry list that refers to them.
class Entries {
 public:
  explicit Entries(const std::vector<Entry>& List) {
    for (const Entry& E : List) {
      // operator[] creates a null pointer under a new name, which is filled below. A name listed
      // twice gets the same control again, so one control can stand behind several rectangles.
      std::unique_ptr<TControl>& Control = FControls[E.Name];
      if (!Control) {
        Control = std::make_unique<TControl>(nullptr);
        Control->SetName(E.Name);
      }
      // The list holds raw pointers. The controls do not move when the map grows, and they live as
      // long as this object.
      FList.emplace_back(Control.get(), E.Bounds);
    }
  }
  const TCellControlList& List() const { return FList; }

 private:
  std::map<std::string, std::unique_ptr<TControl>> FControls;
  TCellControlList FList;
};

}  // namespace

struct LayoutCase {
  const char* Label;
  std::vector<Entry> Entries;
  int Width;
  int Height;
  const char* Expected;
};
// GoogleTest uses this to describe the parameter of a failing case by its label instead of dumping
// the struct's bytes.
void PrintTo(const LayoutCase& C, std::ostream* Out) { *Out << C.Label; }

// Width and height act as edges beside the rectangles' own sides: with width 100 and A ending at
// 150, the columns are 100 and 50 wide and A spans both. A height of 0 adds nothing, since 0 is
// already an edge. Inverted and zero-height rectangles own no square, yet their sides still split
// the grid.
class CellLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(CellLayout, BuildsRowsAndSpans) {
  const LayoutCase& C = GetParam();
  // Has to outlive the dump, which reads the control names through the pointers in the cells.
  const Entries E(C.Entries);
  TCellTable Table;
  Table.Build(E.List(), C.Width, C.Height);
  EXPECT_EQ(Dump(Table), C.Expected);
}

// In the overlap case the edges 0, 50, 100 and 150 make a 3 by 3 grid. The middle square goes to
// B, the later entry, but A's top row and left column are both two squares long, so its 2 by 2
// span covers that square. B therefore appears at the right as 50 by 100, and again as a separate
// cell in the bottom row. With a coordinate of -10, the first size is counted from 0 and becomes
// -10, while A spans 10 + 20 = 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, CellLayout,
    testing::Values(
        LayoutCase{"worked example",
                   {{"A", {0, 0, 100, 30}}, {"B", {0, 30, 50, 60}}, {"C", {60, 30, 100, 80}}},
                   100,
                   0,
                   "A{100,30,3,1} | B{50,30,1,1} _{10,30,1,1} C{40,50,1,2} | "
                   "_{50,20,1,1} _{10,20,1,1}"},
        LayoutCase{"no entries", {}, 100, 50, "_{100,50,1,1}"},
        LayoutCase{"no entries, no height", {}, 100, 0, ""},
        LayoutCase{"no entries, no width", {}, 0, 50, "-"},
        LayoutCase{"side by side",
                   {{"A", {0, 0, 50, 20}}, {"B", {50, 0, 100, 20}}},
                   100,
                   0,
                   "A{50,20,1,1} B{50,20,1,1}"},
        LayoutCase{"zero-width entry still splits columns",
                   {{"A", {0, 0, 20, 5}}, {"Z", {10, 0, 10, 5}}},
                   20,
                   0,
                   "A{20,5,2,1}"},
        LayoutCase{"zero-height entry splits rows, owns nothing",
                   {{"A", {0, 0, 20, 5}}, {"Z", {0, 3, 20, 3}}},
                   20,
                   0,
                   "A{20,5,1,2} | -"},
        LayoutCase{"entry past the width extends the table",
                   {{"A", {0, 0, 150, 10}}},
                   100,
                   10,
                   "A{150,10,2,1}"},
        LayoutCase{"entry taller than the height",
                   {{"A", {0, 0, 100, 150}}},
                   100,
                   100,
                   "A{100,150,1,2} | -"},
        LayoutCase{
            "coordinate left of 0", {{"A", {-10, 0, 20, 10}}}, 20, 0, "_{-10,10,1,1} A{30,10,2,1}"},
        LayoutCase{"identical rectangles: the later wins",
                   {{"A", {0, 0, 10, 10}}, {"B", {0, 0, 10, 10}}},
                   10,
                   0,
                   "B{10,10,1,1}"},
        LayoutCase{"overlap: earlier span covers the later one's square",
                   {{"A", {0, 0, 100, 100}}, {"B", {50, 50, 150, 150}}},
                   150,
                   150,
                   "A{100,100,2,2} _{50,50,1,1} | B{50,100,1,2} | _{50,50,1,1} B{50,50,1,1}"},
        LayoutCase{"later entry cuts an earlier one's column span",
                   {{"A", {0, 0, 30, 10}}, {"B", {10, 0, 20, 10}}},
                   30,
                   0,
                   "A{10,10,1,1} B{10,10,1,1} A{10,10,1,1}"},
        LayoutCase{"empty squares are never merged",
                   {{"A", {10, 10, 20, 20}}},
                   30,
                   30,
                   "_{10,10,1,1} _{10,10,1,1} _{10,10,1,1} | _{10,10,1,1} A{10,10,1,1} "
                   "_{10,10,1,1} | _{10,10,1,1} _{10,10,1,1} _{10,10,1,1}"},
        LayoutCase{"inverted rectangle owns nothing",
                   {{"A", {20, 0, 10, 5}}},
                   30,
                   0,
                   "_{10,5,1,1} _{10,5,1,1} _{10,5,1,1}"},
        LayoutCase{"sizes of far-apart coordinates are clamped to the 32-bit range",
                   {{"A", {-2147483647 - 1, 0, 2147483647, 1}}},
                   0,
                   0,
                   "_{-2147483648,1,1,1} A{2147483647,1,2,1}"}),
    CaseNames(&LayoutCase::Label));

TEST(CellTable, EdgesOfTheWorkedExample) {
  const std::vector<int> Columns{0, 100, 0, 50, 60, 100};
  const std::vector<TCellEdge> ColumnEdges = MakeEdges(Columns, 100);
  // An edge is a position and its distance from the edge before it: 60 follows 50, hence {60, 10}.
  // The input is unsorted and repeats 0 and 100, which still give one edge each.
  EXPECT_EQ(ColumnEdges, (std::vector<TCellEdge>{{0, 0}, {50, 50}, {60, 10}, {100, 40}}));
  const std::vector<int> Rows{0, 30, 30, 60, 30, 80};
  EXPECT_EQ(MakeEdges(Rows, 0), (std::vector<TCellEdge>{{0, 0}, {30, 30}, {60, 30}, {80, 20}}));
  // The index is one-based, which leaves 0 to mean that no edge lies exactly there: 55 falls
  // between two edges, 200 and -1 outside them.
  EXPECT_EQ(EdgeIndex(ColumnEdges, 0), 1);
  EXPECT_EQ(EdgeIndex(ColumnEdges, 60), 3);
  EXPECT_EQ(EdgeIndex(ColumnEdges, 100), 4);
  EXPECT_EQ(EdgeIndex(ColumnEdges, 55), 0);
  EXPECT_EQ(EdgeIndex(ColumnEdges, 200), 0);
  EXPECT_EQ(EdgeIndex(ColumnEdges, -1), 0);
}

TEST(CellTable, NewTableHasNoRowsAndRowIndexIsChecked) {
  TCellTable Table;
  EXPECT_EQ(Table.RowCount(), 0);
  EXPECT_THROW(Table.Rows(0), EListError);
  // Without entries the given size alone makes one row with one empty cell, so 0 becomes the last
  // valid index.
  Table.Build({}, 10, 10);
  EXPECT_EQ(Table.Rows(0).size(), 1u);
  EXPECT_THROW(Table.Rows(1), EListError);
  EXPECT_THROW(Table.Rows(-1), EListError);
}

TEST(CellTable, SecondBuildReplacesTheFirst) {
  const Entries E({{"A", {0, 0, 100, 30}}, {"B", {0, 30, 50, 60}}, {"C", {60, 30, 100, 80}}});
  TCellTable Table;
  Table.Build(E.List(), 100, 0);
  ASSERT_EQ(Table.RowCount(), 3);
  const Entries Second({{"D", {0, 0, 40, 10}}});
  // The first table has three rows; a row surviving this build would follow D in the dump.
  Table.Build(Second.List(), 40, 0);
  EXPECT_EQ(Dump(Table), "D{40,10,1,1}");
}

// Many entries: every coordinate must still find its own edge (and the grid index its square).
TEST(CellTable, LargeGridOfSpacedControls) {
  // Edges fall at 0, 8, 10, 18 and so on up to 998, and the build size of 1000 adds the last one.
  // That gives 200 columns and 200 rows, 8 and 2 pixels in turn; without the build size the final
  // gap would not exist.
  constexpr int N = 100, Pitch = 10, Size = 8;
  std::vector<std::unique_ptr<TControl>> Controls;
  TCellControlList List;
  for (int Row = 0; Row < N; ++Row)
    for (int Column = 0; Column < N; ++Column) {
      // Stored row by row, an order the index calculation in the check below depends on.
      Controls.push_back(std::make_unique<TControl>(nullptr));
      List.emplace_back(Controls.back().get(),
                        TRect::FromBounds(Column * Pitch, Row * Pitch, Size, Size));
    }
  TCellTable Table;
  Table.Build(List, N * Pitch, N * Pitch);
  // Each control row is followed by a 2-pixel gap row; each row alternates control and gap.
  ASSERT_EQ(Table.RowCount(), 2 * N);
  for (int Row = 0; Row < 2 * N; ++Row) {
    const TTableRow Cells = Table.Rows(Row);
    ASSERT_EQ(Cells.size(), static_cast<size_t>(2 * N)) << "row " << Row;
    for (int Column = 0; Column < 2 * N; ++Column) {
      const TTableCell& Cell = Cells[Column];
      const bool Occupied = Row % 2 == 0 && Column % 2 == 0;
      // Row 4, Column 6 of the grid is control row 2, column 3, so it must hold control 2 * 100 +
      // 3 = 203.
      const TControl* Expected = Occupied ? Controls[(Row / 2) * N + Column / 2].get() : nullptr;
      ASSERT_EQ(Cell.Control, Expected) << "row " << Row << " column " << Column;
      ASSERT_EQ(Cell.Width, Column % 2 == 0 ? Size : Pitch - Size);
      ASSERT_EQ(Cell.Height, Row % 2 == 0 ? Size : Pitch - Size);
      ASSERT_EQ(Cell.ColSpan, 1);
      ASSERT_EQ(Cell.RowSpan, 1);
    }
  }
}
