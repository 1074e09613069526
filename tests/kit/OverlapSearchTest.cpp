// The sweep that finds overlapping rectangles against the plain test of every pair, on random
// layouts made to overlap a lot, a little, at shared edges and at the ends of the coordinates.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "kit/OverlapSearch.h"

namespace {

// The reference: every later rectangle against every earlier one, in that order.
std::vector<TOverlapPair> AllPairs(const std::vector<TRect>& Rects) {
  std::vector<TOverlapPair> Pairs;
  for (size_t Later = 1; Later < Rects.size(); ++Later)
    for (size_t Earlier = 0; Earlier < Later; ++Earlier) {
      const TRect& A = Rects[Later];
      const TRect& B = Rects[Earlier];
      if (std::max(A.Left, B.Left) < std::min(A.Right, B.Right) &&
          std::max(A.Top, B.Top) < std::min(A.Bottom, B.Bottom))
        Pairs.push_back({Later, Earlier});
    }
  return Pairs;
}

struct TRandomLayout {
  const char* Name;
  int Count;
  int Span;     // coordinates lie in 0 .. Span
  int MaxSize;  // sizes in -2 .. MaxSize, so that some rectangles are empty or inverted
};

std::vector<TRect> RandomRects(const TRandomLayout& Layout, std::mt19937& Random) {
  std::uniform_int_distribution<int> Position(0, Layout.Span), Size(-2, Layout.MaxSize);
  std::vector<TRect> Rects;
  for (int I = 0; I < Layout.Count; ++I)
    Rects.push_back(
        TRect::FromBounds(Position(Random), Position(Random), Size(Random), Size(Random)));
  return Rects;
}

class OverlapSearch : public testing::TestWithParam<TRandomLayout> {};

TEST_P(OverlapSearch, FindsThePairsOfTheAllPairsTestInItsOrder) {
  std::mt19937 Random(20240521);
  for (int Round = 0; Round < 40; ++Round) {
    const std::vector<TRect> Rects = RandomRects(GetParam(), Random);
    const std::vector<TOverlapPair> Expected = AllPairs(Rects);
    const TOverlapSearch All = FindOverlaps(Rects, SIZE_MAX);
    ASSERT_EQ(All.Count, Expected.size());
    ASSERT_EQ(All.First, Expected);
    // Asked for a few, it keeps the first few and still counts them all.
    const TOverlapSearch Few = FindOverlaps(Rects, 5);
    EXPECT_EQ(Few.Count, Expected.size());
    const size_t Kept = std::min<size_t>(5, Expected.size());
    EXPECT_EQ(Few.First, std::vector<TOverlapPair>(Expected.begin(), Expected.begin() + Kept));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, OverlapSearch,
    testing::Values(TRandomLayout{"Crowded", 60, 50, 30}, TRandomLayout{"Sparse", 200, 1000, 40},
                    // Small coordinates: many shared edges, which touch without overlapping.
                    TRandomLayout{"SharedEdges", 120, 8, 4}, TRandomLayout{"Strips", 150, 400, 3}),
    [](const testing::TestParamInfo<TRandomLayout>& Info) { return Info.param.Name; });

TEST(OverlapSearchAtTheLimits, RectanglesAtTheEndsOfTheCoordinatesAreCompared) {
  const std::vector<TRect> Rects{{INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                                 {INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX},
                                 {INT_MIN, INT_MIN, INT_MIN + 1, INT_MIN + 1},
                                 {INT_MIN, 0, INT_MIN, 10},
                                 {0, 0, 10, 10}};
  const TOverlapSearch Found = FindOverlaps(Rects, SIZE_MAX);
  EXPECT_EQ(Found.First, AllPairs(Rects));
  EXPECT_EQ(Found.Count, 3u);
}

TEST(OverlapSearchAtTheLimits, KeepingNoneStillCounts) {
  const std::vector<TRect> Same(100, TRect{0, 0, 10, 10});
  const TOverlapSearch Found = FindOverlaps(Same, 0);
  EXPECT_TRUE(Found.First.empty());
  EXPECT_EQ(Found.Count, 100u * 99u / 2u);
}

}  // namespace
