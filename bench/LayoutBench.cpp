// Building the cell table and writing the page body for synthetic forms of kit controls.
//
// Three layouts of n controls, each 40 x 20, none overlapping:
//  - Grid:   a square arrangement of 60 x 40 slots, each control at its slot's top-left corner;
//            the gaps line up, so there are about 2 sqrt(n) edges per axis and O(n) cells.
//  - Random: control i in column strip X(i) and row strip Y(i) of a 50 x 30 pitch, X and Y two
//            random permutations: no two controls share a strip, so every coordinate is an edge
//            of its own, 2n + 1 per axis, and the table has (2n + 1)^2 squares. The worst case,
//            quadratic by the layout itself.
//  - RandomLattice: the Grid's slots with every control at a random offset of 0 to 20 px,
//            rounded down to a 4 px lattice: random positions whose edges the lattice bounds (at
//            most 12 per slot row or column), which keeps 10,000 controls feasible.
//
// Counters: controls (items) per second and its inverse, per_control; for the page body also the
// HTML bytes per second and per_line, the time per written line.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "kit/KorvoCtrls.h"
#include "layout/CellTable.h"
#include "layout/HtmlGenerator.h"
#include "platform/Controls.h"

namespace {

enum TLayout { lyGrid, lyRandom, lyRandomLattice };

constexpr int SlotWidth = 60, SlotHeight = 40, ControlWidth = 40, ControlHeight = 20;
constexpr int StripWidth = 50, StripHeight = 30;
constexpr int MaxOffsetX = SlotWidth - ControlWidth, MaxOffsetY = SlotHeight - ControlHeight;
constexpr int Lattice = 4;

std::vector<int> RandomPermutation(int Count, std::mt19937& Random) {
  std::vector<int> Order(Count);
  std::iota(Order.begin(), Order.end(), 0);
  std::shuffle(Order.begin(), Order.end(), Random);
  return Order;
}

// A form of Count kit controls in the given layout, built once per (layout, count) and kept for
// every benchmark that uses it.
class TSyntheticForm {
 public:
  TSyntheticForm(TLayout Layout, int Count) {
    std::mt19937 Random(12345);
    const int PerRow = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(Count))));
    const std::vector<int> Columns = RandomPermutation(Count, Random);
    const std::vector<int> Rows = RandomPermutation(Count, Random);
    std::uniform_int_distribution<int> OffsetX(0, MaxOffsetX), OffsetY(0, MaxOffsetY);
    FForm.SetBounds(0, 0, Layout == lyRandom ? Count * StripWidth : PerRow * SlotWidth, 0);
    // Building is not measured; holding the alignment back keeps it linear all the same.
    FForm.DisableAlign();
    for (int I = 0; I < Count; ++I) {
      int Left = (I % PerRow) * SlotWidth, Top = (I / PerRow) * SlotHeight;
      if (Layout == lyRandom) {
        Left = Columns[I] * StripWidth;
        Top = Rows[I] * StripHeight;
      } else if (Layout == lyRandomLattice) {
        Left += OffsetX(Random) / Lattice * Lattice;
        Top += OffsetY(Random) / Lattice * Lattice;
      }
      auto* Control = new TKorvoCustomControl(&FForm);
      Control->SetParent(&FForm);
      Control->SetBounds(Left, Top, ControlWidth, ControlHeight);
      Control->SetCaption("Control " + std::to_string(I));
    }
    FForm.EnableAlign();
  }
  const TWinControl& Form() const { return FForm; }

 private:
  TWinControl FForm{nullptr};
};

const TWinControl& SyntheticForm(TLayout Layout, int Count) {
  static std::map<std::pair<TLayout, int>, std::unique_ptr<TSyntheticForm>> Forms;
  auto& Form = Forms[{Layout, Count}];
  if (!Form) Form = std::make_unique<TSyntheticForm>(Layout, Count);
  return Form->Form();
}

void SetCounters(benchmark::State& State, int Count, size_t Bytes) {
  const double Controls = static_cast<double>(State.iterations()) * Count;
  State.SetItemsProcessed(static_cast<int64_t>(Controls));
  State.counters["per_control"] =
      benchmark::Counter(Controls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  if (Bytes > 0) State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Bytes));
}

// The cell table alone: edges, owner grid, rows.
void BM_BuildCellTable(benchmark::State& State, TLayout Layout) {
  const int Count = static_cast<int>(State.range(0));
  const TWinControl& Form = SyntheticForm(Layout, Count);
  const TCellControlList Cells = GetCellControls(Form);
  size_t CellCount = 0;
  for (auto _ : State) {
    TCellTable Table;
    Table.Build(Cells, Form.Width(), 0);
    CellCount = 0;
    for (int Row = 0; Row < Table.RowCount(); ++Row) CellCount += Table.Rows(Row).size();
    benchmark::DoNotOptimize(CellCount);
  }
  State.counters["cells"] = static_cast<double>(CellCount);
  SetCounters(State, Count, 0);
}

// The page body as a run writes it: gathering the entries, building the table and writing every
// line of HTML.
void BM_PageBody(benchmark::State& State, TLayout Layout) {
  const int Count = static_cast<int>(State.range(0));
  const TWinControl& Form = SyntheticForm(Layout, Count);
  size_t Bytes = 0, Lines = 0;
  for (auto _ : State) {
    TStringList Html;
    THtmlTableGenerator Generator;
    Generator.BuildTable(GetCellControls(Form), Form.Width(), 0);
    Generator.Generate(Html);
    Bytes = 0;
    for (const std::string& Line : Html.Lines()) Bytes += Line.size() + 2;  // CR LF
    Lines = Html.Lines().size();
  }
  State.counters["lines"] = static_cast<double>(Lines);
  State.counters["html_bytes"] = static_cast<double>(Bytes);
  // Time per written line: flat across sizes when the work is linear in the output.
  State.counters["per_line"] =
      benchmark::Counter(static_cast<double>(State.iterations() * Lines),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  SetCounters(State, Count, Bytes);
}

struct TLayoutSizes {
  const char* Name;
  TLayout Layout;
  std::vector<int64_t> Counts;
};

// Random stops at 2,000 controls: its table is (2n + 1)^2 squares (see README.md).
const TLayoutSizes LayoutSizes[] = {
    {"Grid", lyGrid, {10, 100, 1000, 10000}},
    {"Random", lyRandom, {10, 100, 1000, 2000}},
    {"RandomLattice", lyRandomLattice, {10, 100, 1000, 10000}},
};

const bool Registered = [] {
  for (auto* Function : {&BM_BuildCellTable, &BM_PageBody}) {
    const std::string Prefix =
        Function == &BM_BuildCellTable ? "BM_BuildCellTable/" : "BM_PageBody/";
    for (const TLayoutSizes& Sizes : LayoutSizes) {
      auto* Benchmark =
          benchmark::RegisterBenchmark((Prefix + Sizes.Name).c_str(), Function, Sizes.Layout);
      for (int64_t Count : Sizes.Counts) Benchmark->Arg(Count);
      Benchmark->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
