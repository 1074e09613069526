/*
 * Sizes and paints a caption through the same TextRect: CanAutoSize runs it on a canvas that only
 * counts, Paint on the real one, so measured and painted lines follow the same breaks. Changes of
 * text, font or wrapping call AdjustSize, while the other setters only repaint.
 */
#include "platform/StdCtrls.h"

#include <algorithm>

#include "platform/TextMeasure.h"

namespace {

// Counts the lines Canvas::TextRect would draw and the widest of them, without drawing.
class TMeasuringCanvas : public TCanvas {
 public:
  int Lines = 0;
  int Widest = 0;
  void TextOut(int, int, const std::string& Text) override {
    ++Lines;
    Widest = std::max(Widest, TextWidth(Font(), Text));
  }
  void Rectangle(int, int, int, int) override {}
  void FillRect(const TRect&) override {}
  void Draw(int, int, const TGraphic*) override {}
  void StretchDraw(const TRect&, const TGraphic*) override {}
  void Save() override {}
  void Restore() override {}
  void Translate(int, int) override {}
  void IntersectClip(const TRect&) override {}
};

}  // namespace

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(0, 0, 65, 17);
  SetAutoSize(true);
}

bool TLabel::CanAutoSize(int& NewWidth, int& NewHeight) {
  TMeasuringCanvas Measure;
  Measure.Font().Assign(Font());
  // NewWidth comes in as the wrapping width and is kept when wrapping is on; otherwise the widest
  // line replaces it. Three lines at a line height of 17 give a NewHeight of 51.
  Measure.TextRect({0, 0, NewWidth, 0}, Caption(), taLeftJustify, tlTop, FWordWrap);
  if (!FWordWrap) NewWidth = Measure.Widest;
  // The product is taken in 64 bits so that a huge caption is clamped instead of overflowing int.
  NewHeight = ClampToInt(int64_t{Measure.Lines} * TextLineHeight(*Font()));
  return true;
}

void TLabel::CMTextChanged() {
  TGraphicControl::CMTextChanged();
  AdjustSize();
}

void TLabel::CMFontChanged() {
  TGraphicControl::CMFontChanged();
  AdjustSize();
}

void TLabel::SetWordWrap(bool Value) {
  if (Value == FWordWrap) return;
  FWordWrap = Value;
  AdjustSize();
  Invalidate();
}

void TLabel::SetTransparent(bool Value) {
  FTransparent = Value;
  Invalidate();
}

void TLabel::SetAlignment(TAlignment Value) {
  FAlignment = Value;
  Invalidate();
}

void TLabel::SetLayout(TTextLayout Value) {
  FLayout = Value;
  Invalidate();
}

void TLabel::Paint() {
  TCanvas& C = Canvas();
  if (!FTransparent) {
    C.Brush().SetStyle(bsSolid);
    C.Brush().SetColor(Color());
    C.FillRect(ClientRect());
  }
  C.Font().Assign(Font());
  C.TextRect(ClientRect(), Caption(), FAlignment, FLayout, FWordWrap);
}
