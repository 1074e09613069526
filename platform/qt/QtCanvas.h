// TQtCanvas: the platform canvas painted through a QPainter.
//
//  1. Fonts        a platform font as the Qt font that draws with the very file and size the text
//                  measurement uses, so drawn text is as wide as the control fitted to it
//  2. TQtCanvas    rectangles, fills, text, pictures, origin and clipping
//
// Colours, brush and pen styles follow the desktop framework's drawing: a rectangle's outline
// lies inside its right and bottom edges (which are exclusive), hatch brushes leave the ground
// between their lines untouched, and text is drawn without a background box.
#pragma once

#include <QFont>

#include "platform/Graphics.h"

class QPainter;

// --- 1. Fonts ---------------------------------------------------------------------------------

// Qt makes a font only at a whole number of pixels, while the measurement sizes a font of P
// points at 4P/3 pixels (96 pixels per inch, whatever the device). So text is made at
// QtTextScale times its size, 4P pixels exactly, and drawn scaled down by as much.
inline constexpr int QtTextScale = 3;

// The Qt font for Font at QtTextScale times its size: the family of the file that
// ResolveFontFile names (registered with Qt once per file), unhinted like the measurement's
// advances, with Font's style.
QFont QtFontFor(const TFont& Font);

// --- 2. TQtCanvas -----------------------------------------------------------------------------

class TQtCanvas : public TCanvas {
 public:
  // Paints through Painter, which must stay active while the canvas is used.
  explicit TQtCanvas(QPainter& Painter);

  void Rectangle(int X1, int Y1, int X2, int Y2) override;
  void FillRect(const TRect& R) override;
  void TextOut(int X, int Y, const std::string& Text) override;
  void Draw(int X, int Y, const TGraphic* Graphic) override;
  void StretchDraw(const TRect& R, const TGraphic* Graphic) override;

  void Save() override;
  void Restore() override;
  void Translate(int DX, int DY) override;
  void IntersectClip(const TRect& R) override;

 private:
  // A graphic into Target: its pixels, or the framed placeholder of a graphic without pixels.
  void DrawGraphic(const TRect& Target, const TGraphic& Graphic);

  QPainter& FPainter;
};
