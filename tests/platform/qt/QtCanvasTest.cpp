// The Qt canvas: what the platform's drawing operations put on real pixels. Rectangles keep the
// desktop's exclusive right and bottom edges, pen and hatch styles come out as dotted lines and
// diagonals in the right direction, text is drawn in the measured font at the measured width,
// pictures show their pixels, and the control tree is clipped to each parent.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <functional>
#include <string>

#include "platform/Controls.h"
#include "platform/Picture.h"
#include "platform/TextMeasure.h"
#include "platform/qt/QtCanvas.h"
#include "tests/support/ColorBox.h"

namespace {

constexpr QRgb Background = qRgb(255, 255, 255);

// Resolves the colour first, then repacks its channels in Qt's order with full alpha, so that the
// result can be compared directly with what Pixel returns.
QRgb ToRgb(TColor Color) {
  const TColor C = ColorToRGB(Color);
  return qRgb(GetRValue(C), GetGValue(C), GetBValue(C));
}

// A white image of the given size with whatever Paint draws through a Qt canvas.
QImage PaintImage(int Width, int Height, const std::function<void(TCanvas&)>& Paint,
                  int DotsPerInch = 96) {
  QImage Image(Width, Height, QImage::Format_RGB32);
  // Qt stores the resolution per metre: 96 dpi becomes 3780 and 144 dpi becomes 5669. It is set
  // before the painter starts, so the canvas sees it from its first operation.
  const int DotsPerMeter = qRound(DotsPerInch / 0.0254);
  Image.setDotsPerMeterX(DotsPerMeter);
  Image.setDotsPerMeterY(DotsPerMeter);
  Image.fill(Background);
  QPainter Painter(&Image);
  TQtCanvas Canvas(Painter);
  Paint(Canvas);
  // Painting ends before the image is returned, so the caller gets finished pixels and no painter
  // is still active on them.
  Painter.end();
  return Image;
}

// Forces the alpha byte to FF, because qRgb values carry it and the comparisons cover all 32 bits.
QRgb Pixel(const QImage& Image, int X, int Y) { return Image.pixel(X, Y) | 0xFF000000u; }

// The bounding box of every pixel that is not the background; empty when there is none.
QRect InkBounds(const QImage& Image) {
  // A default QRect is null, and uniting it with a pixel gives just that pixel, so the first ink
  // sets the bounds. The right and bottom of a QRect are the last pixels inside: QRect(2, 3, 10,
  // 6) ends at 11 and 8.
  QRect Bounds;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X)
      if (Pixel(Image, X, Y) != Background) Bounds |= QRect(X, Y, 1, 1);
  return Bounds;
}

}  // namespace

// --- Rectangles and fills ---------------------------------------------------------------------

struct TRectangleCase {
  // Becomes part of the test's name, so it must be unique in the table and made of letters, digits
  // or underscores.
  const char* Name;
  TPenStyle Pen;
  TBrushStyle Brush;
  // Pixels of Rectangle(2, 3, 12, 9) expected in the pen colour, the brush colour, and
  // untouched.
  std::vector<QPoint> PenPixels, BrushPixels, Untouched;
};

class QtCanvasRectangle : public ::testing::TestWithParam<TRectangleCase> {};

TEST_P(QtCanvasRectangle, CoversTheDesktopsPixels) {
  const TRectangleCase& Case = GetParam();
  // The image is larger than the rectangle on every side, so that ink spilling over an edge lands
  // on a pixel that can be checked.
  const QImage Image = PaintImage(16, 12, [&](TCanvas& Canvas) {
    Canvas.Pen().SetStyle(Case.Pen);
    Canvas.Pen().SetColor(clRed);
    Canvas.Brush().SetStyle(Case.Brush);
    Canvas.Brush().SetColor(clBlue);
    // With exclusive right and bottom edges this covers columns 2 to 11 and rows 3 to 8.
    Canvas.Rectangle(2, 3, 12, 9);
  });
  for (const QPoint& P : Case.PenPixels)
    EXPECT_EQ(Pixel(Image, P.x(), P.y()), ToRgb(clRed)) << "pen at " << P.x() << "," << P.y();
  for (const QPoint& P : Case.BrushPixels)
    EXPECT_EQ(Pixel(Image, P.x(), P.y()), ToRgb(clBlue)) << "brush at " << P.x() << "," << P.y();
  for (const QPoint& P : Case.Untouched)
    EXPECT_EQ(Pixel(Image, P.x(), P.y()), Background) << "untouched " << P.x() << "," << P.y();
}

// With both pen and brush, the outline takes columns 2 and 11 and rows 3 and 8, which leaves 3 to
// 10 and 4 to 7 to the fill. In FillOnly the fill covers columns 2 to 10 and rows 3 to 7, so (11,
// 5) and (5, 8) stay white.
INSTANTIATE_TEST_SUITE_P(
    Styles, QtCanvasRectangle,
    ::testing::Values(
        // The outline runs along the first and the last column and row inside the rectangle.
        TRectangleCase{"OutlineAndFill",
                       psSolid,
                       bsSolid,
                       {{2, 3}, {11, 3}, {2, 8}, {11, 8}, {6, 3}, {11, 6}},
                       {{3, 4}, {10, 7}, {6, 5}},
                       {{12, 3}, {2, 9}, {1, 5}, {6, 2}, {12, 9}}},
        TRectangleCase{"OutlineOnly",
                       psSolid,
                       bsClear,
                       {{2, 3}, {11, 8}},
                       {},
                       {{3, 4}, {6, 5}, {10, 7}, {12, 5}}},
        // Without a pen the desktop fills one pixel less to the right and bottom.
        TRectangleCase{"FillOnly",
                       psClear,
                       bsSolid,
                       {},
                       {{2, 3}, {10, 7}},
                       {{11, 5}, {5, 8}, {1, 3}, {2, 2}}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(QtCanvas, DottedPenLeavesGapsAlongTheOutline) {
  const QImage Image = PaintImage(44, 12, [](TCanvas& Canvas) {
    Canvas.Pen().SetStyle(psDot);
    Canvas.Pen().SetColor(clGray);
    Canvas.Brush().SetStyle(bsClear);
    Canvas.Rectangle(0, 0, 40, 10);
  });
  int Ink = 0, Gaps = 0;
  // The conditional yields one of the two counters itself, and that one is incremented. Only the
  // top edge is counted.
  for (int X = 0; X < 40; ++X) (Pixel(Image, X, 0) == ToRgb(clGray) ? Ink : Gaps) += 1;
  EXPECT_GT(Ink, 5);
  EXPECT_GT(Gaps, 5);
  // Despite the gaps, each of the four sides must have at least one dot on its outermost row or
  // column, here column 39 and row 9 at the far ends.
  EXPECT_EQ(InkBounds(Image), QRect(0, 0, 40, 10));
}

struct THatchCase {
  const char* Name;
  TBrushStyle Style;
  // Y grows downwards, so (1, -1) follows a line rising to the right and (1, 1) one falling to the
  // right.
  int NextX, NextY;  // where a line pixel's neighbour on the same line lies
};

class QtCanvasHatch : public ::testing::TestWithParam<THatchCase> {};

TEST_P(QtCanvasHatch, DrawsDiagonalLinesAndLeavesTheGroundBetween) {
  const THatchCase& Case = GetParam();
  const QImage Image = PaintImage(32, 32, [&](TCanvas& Canvas) {
    Canvas.Brush().SetStyle(Case.Style);
    Canvas.Brush().SetColor(clSilver);
    Canvas.FillRect({0, 0, 32, 32});
  });
  int Lines = 0, Ground = 0;
  // The outermost pixels are skipped so that the neighbour one step away still lies inside the 32
  // by 32 image.
  for (int Y = 1; Y < 31; ++Y)
    for (int X = 1; X < 31; ++X) {
      if (Pixel(Image, X, Y) != ToRgb(clSilver)) {
        // A pixel is either the exact line colour or the untouched ground. A smoothed line would
        // leave mixed colours and fail here.
        EXPECT_EQ(Pixel(Image, X, Y), Background);
        ++Ground;
        continue;
      }
      ++Lines;
      EXPECT_EQ(Pixel(Image, X + Case.NextX, Y + Case.NextY), ToRgb(clSilver))
          << "the line through " << X << "," << Y << " does not continue diagonally";
    }
  // Of the 900 pixels looked at, the lines must take a visible share but less than half, so
  // neither an empty nor a solid fill passes.
  EXPECT_GT(Lines, 50);
  EXPECT_GT(Ground, Lines);
}

INSTANTIATE_TEST_SUITE_P(Directions, QtCanvasHatch,
                         ::testing::Values(THatchCase{"Backward", bsBDiagonal, 1, -1},
                                           THatchCase{"Forward", bsFDiagonal, 1, 1}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(QtCanvas, ClearBrushFillsNothing) {
  const QImage Image = PaintImage(10, 10, [](TCanvas& Canvas) {
    Canvas.Brush().SetStyle(bsClear);
    Canvas.Brush().SetColor(clRed);
    Canvas.FillRect({0, 0, 10, 10});
  });
  EXPECT_TRUE(InkBounds(Image).isEmpty());
}

// --- Text -------------------------------------------------------------------------------------

struct TFontCase {
  const char* Name;
  const char* Family;
  int Points;
  TFontStyles Style;
};

void SetFont(TFont& Font, const TFontCase& Case) {
  Font.SetName(Case.Family);
  Font.SetSize(Case.Points);
  Font.SetStyle(Case.Style);
  Font.SetColor(clBlack);
}

class QtCanvasText : public ::testing::TestWithParam<TFontCase> {};

// A label is fitted to the measured width; text drawn wider would be cut at its edge.
TEST_P(QtCanvasText, QtFontIsAsWideAsTheMeasurement) {
  TFont Font;
  SetFont(Font, GetParam());
  const std::string Text = "KorvoGenericControl: 0123456789 Wave AV";
  const QFontMetricsF Metrics(QtFontFor(Font));
  // The Qt font's advance is divided by QtTextScale to bring it back to pixels. TextWidth gives
  // whole pixels while Qt's advance is fractional, hence the tolerance of one pixel.
  EXPECT_NEAR(Metrics.horizontalAdvance(QString::fromStdString(Text)) / QtTextScale,
              TextWidth(Font, Text), 1.0);
}

TEST_P(QtCanvasText, TextOutInksWithinTheMeasuredLineOnAnyDevice) {
  TFont Font;
  SetFont(Font, GetParam());
  const std::string Text = "Hamburgefonstiv";
  const int Width = TextWidth(Font, Text), Height = TextLineHeight(Font);
  // The same pixel limits apply at both resolutions. If the point size were scaled by the device's
  // resolution, 12 points would grow from 16 pixels at 96 dpi to 24 at 144 and overrun the
  // measured width.
  for (int Dpi : {96, 144}) {
    const QImage Image = PaintImage(
        300, 60,
        [&](TCanvas& Canvas) {
          Canvas.Font().Assign(&Font);
          Canvas.TextOut(10, 5, Text);
        },
        Dpi);
    const QRect Ink = InkBounds(Image);
    // Stops the test here when nothing was drawn, since the edges of an empty rectangle would make
    // the checks below meaningless.
    ASSERT_FALSE(Ink.isEmpty());
    // One pixel of slack on the left allows for a glyph or its smoothed edge reaching slightly
    // before the starting point.
    EXPECT_GE(Ink.left(), 10 - 1) << Dpi << " dpi";
    EXPECT_LE(Ink.right(), 10 + Width) << Dpi << " dpi";
    // The ink may end a little before the measured width, because an advance can include blank
    // space after the last glyph. A larger gap means that drawing and measuring use different
    // fonts or sizes.
    EXPECT_GE(Ink.right(), 10 + Width - 4) << "the text is narrower than measured at " << Dpi;
    EXPECT_GE(Ink.top(), 5) << Dpi << " dpi";
    EXPECT_LT(Ink.bottom(), 5 + Height) << Dpi << " dpi";
    EXPECT_GT(Ink.height(), Height / 2) << "the text is smaller than its line at " << Dpi;
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, QtCanvasText,
                         ::testing::Values(TFontCase{"Verdana7", "Verdana", 7, {}},
                                           TFontCase{"TimesNewRoman12", "Times New Roman", 12, {}},
                                           TFontCase{"MsSansSerif8", "MS Sans Serif", 8, {}},
                                           TFontCase{"ArialBold10", "Arial", 10, {fsBold}},
                                           TFontCase{
                                               "TimesItalic9", "Times New Roman", 9, {fsItalic}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// --- Pictures ---------------------------------------------------------------------------------

TEST(QtCanvas, DrawShowsThePicturesPixelsAtNaturalSize) {
  // Red, green, blue / white, black, and a fully transparent pixel that leaves the ground.
  const TBitmap Bitmap(
      TRasterImage{3, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000, 0x00FF00FF}});
  // The pixels are listed row by row as alpha, red, green, blue, so entry i lands at (5 + i % 3, 4
  // + i / 3). The transparent last one, i = 5, falls on (7, 5).
  const QImage Image = PaintImage(12, 10, [&](TCanvas& Canvas) { Canvas.Draw(5, 4, &Bitmap); });
  EXPECT_EQ(Pixel(Image, 5, 4), qRgb(255, 0, 0));
  EXPECT_EQ(Pixel(Image, 6, 4), qRgb(0, 255, 0));
  EXPECT_EQ(Pixel(Image, 7, 4), qRgb(0, 0, 255));
  EXPECT_EQ(Pixel(Image, 5, 5), qRgb(255, 255, 255));
  EXPECT_EQ(Pixel(Image, 6, 5), qRgb(0, 0, 0));
  EXPECT_EQ(Pixel(Image, 7, 5), Background);
  // The transparent corner does not shrink the bounds: blue above it still inks column 7, and
  // black beside it inks row 5.
  EXPECT_EQ(InkBounds(Image), QRect(5, 4, 3, 2));
}

TEST(QtCanvas, StretchDrawFillsTheRectangle) {
  const TBitmap Bitmap(TRasterImage{2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF000000}});
  const QImage Image = PaintImage(24, 24, [&](TCanvas& Canvas) {
    // The four numbers are left, top, right and bottom, with the last two exclusive. The area is
    // 20 by 20, so each source pixel grows to a block of 10 by 10.
    Canvas.StretchDraw({2, 2, 22, 22}, &Bitmap);
  });
  EXPECT_EQ(InkBounds(Image), QRect(2, 2, 20, 20));
  // The samples lie two pixels in from the corners, far from the seams at the middle where smooth
  // scaling may blend neighbouring colours.
  EXPECT_EQ(Pixel(Image, 4, 4), qRgb(255, 0, 0));
  EXPECT_EQ(Pixel(Image, 19, 4), qRgb(0, 255, 0));
  EXPECT_EQ(Pixel(Image, 4, 19), qRgb(0, 0, 255));
  EXPECT_EQ(Pixel(Image, 19, 19), qRgb(0, 0, 0));
}

TEST(QtCanvas, GraphicWithoutPixelsIsAFramedPlaceholderOfItsSize) {
  const TMetafile Metafile(30, 20, true);
  const QImage Image = PaintImage(40, 30, [&](TCanvas& Canvas) { Canvas.Draw(2, 3, &Metafile); });
  EXPECT_EQ(InkBounds(Image), QRect(2, 3, 30, 20));
  // The far corners are 2 + 30 - 1 = 31 and 3 + 20 - 1 = 22, so the frame stays inside the
  // graphic's own size.
  for (const QPoint& Corner : {QPoint(2, 3), QPoint(31, 3), QPoint(2, 22), QPoint(31, 22)})
    EXPECT_NE(Pixel(Image, Corner.x(), Corner.y()), Background);
  // A point two rows below the top edge is still white, so the placeholder is not filled.
  EXPECT_EQ(Pixel(Image, 16, 5), Background);
}

TEST(QtCanvas, EmptyOrMissingGraphicDrawsNothing) {
  const TBitmap Empty;
  const QImage Image = PaintImage(10, 10, [&](TCanvas& Canvas) {
    // Both a null pointer and a bitmap without pixels must be accepted and leave no ink, not even
    // the placeholder's frame.
    Canvas.Draw(0, 0, nullptr);
    Canvas.Draw(0, 0, &Empty);
    Canvas.StretchDraw({0, 0, 10, 10}, &Empty);
  });
  EXPECT_TRUE(InkBounds(Image).isEmpty());
}

// --- The control tree -------------------------------------------------------------------------

TEST(QtCanvas, ControlTreeIsMovedAndClippedToEachParent) {
  TColorBox Root(nullptr, clWhite, {0, 0, 40, 40});
  // Positions are relative to the parent. This box covers 10 to 29 in the root, and its child
  // starts at 10 + 5 = 15 and would run to 49 if it were not clipped at 29.
  auto* Parent = new TColorBox(&Root, clRed, {10, 10, 30, 30});
  new TColorBox(Parent, clBlue, {5, 5, 40, 40});  // reaches past its parent
  const QImage Image =
      PaintImage(40, 40, [&](TCanvas& Canvas) { PaintControlTree(&Root, Canvas); });
  EXPECT_EQ(Pixel(Image, 12, 12), ToRgb(clRed));
  EXPECT_EQ(Pixel(Image, 16, 16), ToRgb(clBlue));
  EXPECT_EQ(Pixel(Image, 29, 29), ToRgb(clBlue));
  EXPECT_EQ(Pixel(Image, 31, 31), ToRgb(clWhite)) << "the child was drawn outside its parent";
  // The child's own position is (5, 5), so blue here would mean that it was painted without being
  // moved by its parent's origin.
  EXPECT_EQ(Pixel(Image, 5, 5), ToRgb(clWhite));
}
