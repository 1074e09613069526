// The design checks on large forms, and the overlap search on its own.
//
//  - BM_CheckDesign/Grid: n fixed-size cells in a square grid without overlaps, the whole of
//    CheckDesign (the published table, positions, overlaps, content, row heights).
//  - BM_FindOverlaps/Grid: the same rectangles, the sweep alone: no pairs, O(n log n).
//  - BM_FindOverlaps/Shingled: a row of rectangles each overlapping the next: n - 1 pairs.
//  - BM_FindOverlaps/OneSpot: n rectangles on one spot, n (n - 1) / 2 pairs, twenty kept: what
//    the pairs cost when only counted.
//
// Counters: controls (items) per second and its inverse, per_control; pairs found.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kit/KorvoChecks.h"
#include "kit/KorvoCtrls.h"
#include "kit/OverlapSearch.h"

namespace {

constexpr int SlotWidth = 60, SlotHeight = 40, CellWidth = 40, CellHeight = 20;

enum TArrangement { arGrid, arShingled, arOneSpot };

TRect Place(TArrangement Arrangement, int Index, int PerRow) {
  switch (Arrangement) {
    case arGrid:
      return TRect::FromBounds((Index % PerRow) * SlotWidth, (Index / PerRow) * SlotHeight,
                               CellWidth, CellHeight);
    case arShingled:
      return TRect::FromBounds(Index * (CellWidth - 5), 0, CellWidth, CellHeight);
    case arOneSpot:
      break;
  }
  return TRect::FromBounds(10, 10, CellWidth, CellHeight);
}

int PerRow(int Count) { return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(Count)))); }

std::vector<TRect> Rects(TArrangement Arrangement, int Count) {
  std::vector<TRect> List;
  for (int I = 0; I < Count; ++I) List.push_back(Place(Arrangement, I, PerRow(Count)));
  return List;
}

// A form of Count cells in a grid, built once per count.
const TWinControl& GridForm(int Count) {
  static std::map<int, std::unique_ptr<TWinControl>> Forms;
  auto& Form = Forms[Count];
  if (Form) return *Form;
  Form = std::make_unique<TWinControl>(nullptr);
  Form->SetBounds(0, 0, PerRow(Count) * SlotWidth, 0);
  Form->DisableAlign();  // building is not measured
  for (int I = 0; I < Count; ++I) {
    auto* Cell = new TKorvoCell(Form.get());
    Cell->SetParent(Form.get());
    Cell->SetBoundsRect(Place(arGrid, I, PerRow(Count)));
  }
  Form->EnableAlign();
  return *Form;
}

void SetCounters(benchmark::State& State, int Count) {
  const double Controls = static_cast<double>(State.iterations()) * Count;
  State.SetItemsProcessed(static_cast<int64_t>(Controls));
  State.counters["per_control"] =
      benchmark::Counter(Controls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CheckDesign(benchmark::State& State) {
  const int Count = static_cast<int>(State.range(0));
  const TWinControl& Form = GridForm(Count);
  size_t Findings = 0;
  for (auto _ : State) Findings = CheckDesign(Form).size();
  State.counters["findings"] = static_cast<double>(Findings);
  SetCounters(State, Count);
}

void BM_FindOverlaps(benchmark::State& State, TArrangement Arrangement) {
  const int Count = static_cast<int>(State.range(0));
  const std::vector<TRect> List = Rects(Arrangement, Count);
  uint64_t Pairs = 0;
  for (auto _ : State) Pairs = FindOverlaps(List, DesignFindingsPerCause).Count;
  State.counters["pairs"] = static_cast<double>(Pairs);
  SetCounters(State, Count);
}

BENCHMARK(BM_CheckDesign)
    ->Name("BM_CheckDesign/Grid")
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindOverlaps, Grid, arGrid)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindOverlaps, Shingled, arShingled)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindOverlaps, OneSpot, arOneSpot)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
