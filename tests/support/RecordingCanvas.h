// A canvas that records what is painted through it, one readable line per operation, in the
// coordinates of the control tree being painted (origin moves applied).
#pragma once

#include <string>
#include <vector>

#include "platform/Graphics.h"

// Painting calls become text lines in Operations, in call order, which a test reads directly or
// searches with Contains. Coordinates pass through Point, which adds the current origin, so
// Translate, Save and Restore write no line themselves but shift what later lines say. Colours and
// styles are read from the brush and pen at the moment of the call.
class TRecordingCanvas : public TCanvas {
 public:
  std::vector<std::string> Operations;

  void Rectangle(int X1, int Y1, int X2, int Y2) override {
    Record("Rectangle " + Box(X1, Y1, X2, Y2) + Styles());
  }
  void FillRect(const TRect& R) override {
    Record("FillRect " + Box(R.Left, R.Top, R.Right, R.Bottom) + " " + Hex(Brush().Color()));
  }
  void TextOut(int X, int Y, const std::string& Text) override {
    Record("TextOut " + Point(X, Y) + " '" + Text + "'");
  }
  void Draw(int X, int Y, const TGraphic* G) override {
    // A null or empty graphic leaves no line.
    if (G != nullptr && !G->Empty())
      Record("Draw " + Point(X, Y) + " " + Size(G->Width(), G->Height()));
  }
  void StretchDraw(const TRect& R, const TGraphic* G) override {
    if (G != nullptr && !G->Empty())
      Record("StretchDraw " + Box(R.Left, R.Top, R.Right, R.Bottom) + " " +
             Size(G->Width(), G->Height()));
  }
  void Save() override { FStack.push_back(FOrigin); }
  void Restore() override {
    // Needs an earlier unmatched Save, as back() on an empty stack is undefined.
    FOrigin = FStack.back();
    FStack.pop_back();
  }
  void Translate(int DX, int DY) override {
    FOrigin.X += DX;
    FOrigin.Y += DY;
  }
  // Clips are ignored, so operations outside them are recorded too.
  void IntersectClip(const TRect&) override {}

  bool Contains(const std::string& Operation) const {
    // The whole line must match, styles included.
    for (const std::string& O : Operations)
      if (O == Operation) return true;
    return false;
  }

 private:
  void Record(std::string Line) { Operations.push_back(std::move(Line)); }
  std::string Point(int X, int Y) const {
    return "(" + std::to_string(X + FOrigin.X) + "," + std::to_string(Y + FOrigin.Y) + ")";
  }
  std::string Box(int X1, int Y1, int X2, int Y2) const {
    // With the origin at (10,20), corners 0,0 and 5,5 give "(10,20)-(15,25)".
    return Point(X1, Y1) + "-" + Point(X2, Y2);
  }
  static std::string Size(int W, int H) { return std::to_string(W) + "x" + std::to_string(H); }
  static std::string Hex(TColor C) {
    static const char* Digits = "0123456789ABCDEF";
    std::string S = "#";
    // The lowest byte is written first: 0x0000FF becomes "#FF0000".
    for (int Shift : {0, 8, 16}) {
      int V = (ColorToRGB(C) >> Shift) & 0xFF;
      S += Digits[V >> 4];
      S += Digits[V & 15];
    }
    return S;
  }
  std::string Styles() const {
    // Indexed by the style's value, so the names must keep the order of the enumerators.
    static const char* BrushNames[] = {"solid",     "clear",     "horizontal", "vertical",
                                       "fdiagonal", "bdiagonal", "cross",      "diagcross"};
    static const char* PenNames[] = {"solid", "dash", "dot", "dashdot", "dashdotdot", "clear"};
    return std::string(" brush ") + BrushNames[Brush().Style()] + " " + Hex(Brush().Color()) +
           " pen " + PenNames[Pen().Style()] + " " + Hex(Pen().Color());
  }
  TPoint FOrigin;
  std::vector<TPoint> FStack;
};
