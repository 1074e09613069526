// The pairs of rectangles that share pixels, found by a sweep instead of by testing every pair.
//
// The rectangles are swept in the order of their left edges. A rectangle stays active while the
// sweep is left of its right edge; each new one is tested only against the active ones whose
// vertical extent meets its own, which a tree over the active rectangles' bottom edges (in the
// order of their top edges) hands out without visiting the others. The cost is O(n log n) plus
// O(log n) per pair found, so a form of many controls that do not overlap is checked in
// O(n log n), and one where everything overlaps costs what its findings cost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Types.h"

// Two rectangles that share pixels, by their indices: Earlier < Later.
struct TOverlapPair {
  size_t Later = 0;
  size_t Earlier = 0;
  auto operator<=>(const TOverlapPair&) const = default;
};

struct TOverlapSearch {
  // The first pairs in the order of Later, then Earlier (the order of testing every later
  // rectangle against every earlier one), at most as many as were asked for.
  std::vector<TOverlapPair> First;
  // Every pair found, kept or not.
  uint64_t Count = 0;
};

// The pairs of Rects whose intersection is not empty; empty rectangles share no pixels. Keeps
// the first Keep pairs and counts the rest, so the memory needed is bounded by Keep whatever the
// number of pairs.
TOverlapSearch FindOverlaps(std::span<const TRect> Rects, size_t Keep);
