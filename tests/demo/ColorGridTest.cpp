// The colour grid shows the keyboard focus: a focused grid is framed in the highlight colour,
// and so is its selected cell, the one the arrow keys move from; an unfocused grid shows
// neither, whichever colour is selected.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <functional>
#include <string>

#include "demo/ColorGrid.h"

namespace {

// Whether Point lies in the band Width pixels wide along the inside of Area's edges.
bool InFrame(const QRect& Area, int Width, const QPoint& Point) {
  return Area.contains(Point) && !Area.adjusted(Width, Width, -Width, -Width).contains(Point);
}

// The pixels of Image that match.
int Count(const QImage& Image, const std::function<bool(const QPoint&, QRgb)>& Matches) {
  int Found = 0;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X)
      Found += Matches(QPoint(X, Y), Image.pixel(X, Y) | 0xFF000000u);
  return Found;
}

class ColorGridFocus : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(ColorGridFocus, FramesTheFocusedGridAndItsSelectedCell) {
  TColorGrid Grid;
  Grid.resize(100, 100);
  Grid.SetSelectedIndex(GetParam());
  Grid.show();
  Grid.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Grid));
  Grid.setFocus();
  ASSERT_TRUE(Grid.hasFocus());
  const QRgb Highlight = Grid.palette().highlight().color().rgb() | 0xFF000000u;
  const int Width = TColorGrid::FocusFrameWidth;

  // Any pixel of either frame in another colour: a dotted or thin frame, or none.
  const QImage Focused = Grid.grab().toImage();
  for (const auto& [What, Area] : {std::pair{"the grid", Grid.rect()},
                                   std::pair{"the selected cell", Grid.CellRect(GetParam())}})
    EXPECT_EQ(Count(Focused,
                    [&Area, Width, Highlight](const QPoint& Point, QRgb Pixel) {
                      return InFrame(Area, Width, Point) && Pixel != Highlight;
                    }),
              0)
        << What;

  Grid.clearFocus();
  EXPECT_EQ(Count(Grid.grab().toImage(),
                  [Highlight](const QPoint&, QRgb Pixel) { return Pixel == Highlight; }),
            0)
      << "the focus is shown without the focus";
}

// A dark corner cell, a dark cell inside the grid, a light one on its edge.
INSTANTIATE_TEST_SUITE_P(Cells, ColorGridFocus, ::testing::Values(0, 5, 15),
                         [](const auto& Info) { return "Cell" + std::to_string(Info.param); });
