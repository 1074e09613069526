#include "kit/OverlapSearch.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <numeric>

namespace {

// The active rectangles' bottom edges in a max tree whose leaves are all the rectangles in the
// order of their top edges; an inactive leaf holds INT_MIN. A node holds the lowest bottom edge
// below it, so a search skips every subtree without an active rectangle reaching below a line.
class TActiveBottoms {
 public:
  explicit TActiveBottoms(size_t Count)
      : FLeaves(std::bit_ceil(std::max<size_t>(Count, 1))), FMax(2 * FLeaves, INT_MIN) {}

  void Set(size_t Leaf, int Bottom) {
    size_t Node = Leaf + FLeaves;
    FMax[Node] = Bottom;
    for (Node /= 2; Node >= 1; Node /= 2) FMax[Node] = std::max(FMax[2 * Node], FMax[2 * Node + 1]);
  }

  // Calls Visit(leaf) for every leaf before End whose bottom edge lies below Y.
  template <typename TVisit>
  void ForEachBelow(size_t End, int Y, TVisit&& Visit) const {
    Search(1, 0, FLeaves, End, Y, Visit);
  }

 private:
  template <typename TVisit>
  void Search(size_t Node, size_t Begin, size_t NodeEnd, size_t End, int Y, TVisit& Visit) const {
    if (Begin >= End || FMax[Node] <= Y) return;
    if (NodeEnd - Begin == 1) {
      Visit(Begin);
      return;
    }
    const size_t Middle = Begin + (NodeEnd - Begin) / 2;
    Search(2 * Node, Begin, Middle, End, Y, Visit);
    Search(2 * Node + 1, Middle, NodeEnd, End, Y, Visit);
  }

  size_t FLeaves;
  std::vector<int> FMax;  // 1-based heap layout: node n has children 2n and 2n + 1
};

// The pairs found so far: all counted, the first Keep in (Later, Earlier) order kept in a heap
// whose top is the last of them.
class TPairCollector {
 public:
  explicit TPairCollector(size_t Keep) : FKeep(Keep) {}

  void Add(TOverlapPair Pair) {
    ++FResult.Count;
    std::vector<TOverlapPair>& Kept = FResult.First;
    if (Kept.size() < FKeep) {
      Kept.push_back(Pair);
      std::push_heap(Kept.begin(), Kept.end());
    } else if (FKeep > 0 && Pair < Kept.front()) {
      std::pop_heap(Kept.begin(), Kept.end());
      Kept.back() = Pair;
      std::push_heap(Kept.begin(), Kept.end());
    }
  }

  TOverlapSearch Result() && {
    std::sort_heap(FResult.First.begin(), FResult.First.end());
    return std::move(FResult);
  }

 private:
  size_t FKeep;
  TOverlapSearch FResult;
};

// Indices of the non-empty rectangles, ordered by a key and then by index.
template <typename TKey>
std::vector<size_t> OrderBy(std::span<const TRect> Rects, TKey Key) {
  std::vector<size_t> Order;
  Order.reserve(Rects.size());
  for (size_t I = 0; I < Rects.size(); ++I)
    if (!Rects[I].IsEmpty()) Order.push_back(I);
  std::sort(Order.begin(), Order.end(), [&](size_t A, size_t B) {
    const int KeyA = Key(Rects[A]), KeyB = Key(Rects[B]);
    return KeyA != KeyB ? KeyA < KeyB : A < B;
  });
  return Order;
}

}  // namespace

TOverlapSearch FindOverlaps(std::span<const TRect> Rects, size_t Keep) {
  const std::vector<size_t> ByLeft = OrderBy(Rects, [](const TRect& R) { return R.Left; });
  const std::vector<size_t> ByRight = OrderBy(Rects, [](const TRect& R) { return R.Right; });
  const std::vector<size_t> ByTop = OrderBy(Rects, [](const TRect& R) { return R.Top; });
  // Leaf of each rectangle in the tree, and the top edges in leaf order.
  std::vector<size_t> LeafOf(Rects.size());
  std::vector<int> LeafTops(ByTop.size());
  for (size_t Leaf = 0; Leaf < ByTop.size(); ++Leaf) {
    LeafOf[ByTop[Leaf]] = Leaf;
    LeafTops[Leaf] = Rects[ByTop[Leaf]].Top;
  }

  TActiveBottoms Active(ByTop.size());
  TPairCollector Pairs(Keep);
  size_t NextToLeave = 0;
  for (const size_t Index : ByLeft) {
    const TRect& R = Rects[Index];
    // Those that end at or before this left edge share no column with it or with any later one.
    for (; NextToLeave < ByRight.size() && Rects[ByRight[NextToLeave]].Right <= R.Left;
         ++NextToLeave)
      Active.Set(LeafOf[ByRight[NextToLeave]], INT_MIN);
    // Active ones that start above its bottom edge and end below its top edge.
    const size_t StartAbove =
        std::lower_bound(LeafTops.begin(), LeafTops.end(), R.Bottom) - LeafTops.begin();
    Active.ForEachBelow(StartAbove, R.Top, [&](size_t Leaf) {
      const size_t Other = ByTop[Leaf];
      Pairs.Add({std::max(Index, Other), std::min(Index, Other)});
    });
    Active.Set(LeafOf[Index], R.Bottom);
  }
  return std::move(Pairs).Result();
}
