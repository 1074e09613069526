// Colours, fonts, brushes, pens, graphics and the abstract canvas.
//
//  1. TColor      named colours and the fixed system-colour table, so a page is the same on
//                 every machine
//  2. TFont       face, size in points, colour, style; reports changes to its control
//  3. TBrush/TPen fill and outline settings of a canvas
//  4. TGraphic    a picture's pixels (or a framed placeholder), drawn by a canvas
//  5. TCanvas     the abstract painter; the desktop backend and the tests' recording canvas
//                 implement its primitives
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Classes.h"
#include "platform/Types.h"

// --- 1. TColor --------------------------------------------------------------------------------

// Non-negative: red in bits 0-7, green 8-15, blue 16-23. Negative: a system colour, numbered
// by the low byte.
using TColor = int32_t;

constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
constexpr TColor SystemColor(int Index) { return clSystemColor | Index; }

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
                 clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF,
                 clMedGray = 0xA4A0A0, clNone = 0x1FFFFFFF, clDefault = 0x20000000;

constexpr TColor clScrollBar = SystemColor(0), clBackground = SystemColor(1),
                 clActiveCaption = SystemColor(2), clInactiveCaption = SystemColor(3),
                 clMenu = SystemColor(4), clWindow = SystemColor(5), clWindowFrame = SystemColor(6),
                 clMenuText = SystemColor(7), clWindowText = SystemColor(8),
                 clCaptionText = SystemColor(9), clActiveBorder = SystemColor(10),
                 clInactiveBorder = SystemColor(11), clAppWorkSpace = SystemColor(12),
                 clHighlight = SystemColor(13), clHighlightText = SystemColor(14),
                 clBtnFace = SystemColor(15), clBtnShadow = SystemColor(16),
                 clGrayText = SystemColor(17), clBtnText = SystemColor(18),
                 clInactiveCaptionText = SystemColor(19), clBtnHighlight = SystemColor(20),
                 cl3DDkShadow = SystemColor(21), cl3DLight = SystemColor(22),
                 clInfoText = SystemColor(23), clInfoBk = SystemColor(24),
                 clHotLight = SystemColor(26), clGradientActiveCaption = SystemColor(27),
                 clGradientInactiveCaption = SystemColor(28), clMenuHighlight = SystemColor(29),
                 clMenuBar = SystemColor(30);

// The RGB value of a colour: system colours come from one fixed table holding the default
// Windows scheme (clBtnFace = #F0F0F0, clBtnShadow = #A0A0A0, ...); others lose their top byte.
TColor ColorToRGB(TColor Color);
// Every colour that has a name, as form files write it: the standard colours, then the system
// colours (what a colour editor offers to pick from).
std::vector<std::string> ColorIdentList();
constexpr int GetRValue(TColor C) { return C & 0xFF; }
constexpr int GetGValue(TColor C) { return (C >> 8) & 0xFF; }
constexpr int GetBValue(TColor C) { return (C >> 16) & 0xFF; }
constexpr TColor RGB(int R, int G, int B) { return R | (G << 8) | (B << 16); }

// Colour names of form files ("clBtnFace"); false when the text or value has no name.
bool IdentToColor(const std::string& Ident, TColor& Color);
bool ColorToIdent(TColor Color, std::string& Ident);

// --- 2. TFont ---------------------------------------------------------------------------------

enum TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
const TEnumInfo& EnumInfo(TFontStyle);

constexpr int ScreenPixelsPerInch = 96;

class TFont : public TPersistent {
 public:
  const std::string& Name() const { return FName; }
  void SetName(const std::string& Value);
  int Size() const { return FSize; }  // points
  void SetSize(int Value);
  // Pixels: negative for the character height, as form files store it (-11 is 8 points).
  int Height() const;
  void SetHeight(int Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles Value);
  int Charset() const { return FCharset; }
  void SetCharset(int Value);

  void Assign(const TPersistent* Source) override;
  bool SameAs(const TFont& Other) const;
  TNotifyEvent OnChange;

 private:
  void Changed();

  std::string FName = "MS Sans Serif";
  int FSize = 8;
  TColor FColor = clWindowText;
  TFontStyles FStyle;
  int FCharset = 1;  // DEFAULT_CHARSET
};

// --- 3. TBrush, TPen --------------------------------------------------------------------------

enum TBrushStyle : uint8_t {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross
};
enum TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
const TEnumInfo& EnumInfo(TBrushStyle);
const TEnumInfo& EnumInfo(TPenStyle);

class TBrush : public TPersistent {
 public:
  TColor Color() const { return FColor; }
  void SetColor(TColor Value) {
    FColor = Value;
    OnChange(this);
  }
  TBrushStyle Style() const { return FStyle; }
  void SetStyle(TBrushStyle Value) {
    FStyle = Value;
    OnChange(this);
  }
  void Assign(const TPersistent* Source) override;
  TNotifyEvent OnChange;

 private:
  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
};

class TPen : public TPersistent {
 public:
  TColor Color() const { return FColor; }
  void SetColor(TColor Value) {
    FColor = Value;
    OnChange(this);
  }
  TPenStyle Style() const { return FStyle; }
  void SetStyle(TPenStyle Value) {
    FStyle = Value;
    OnChange(this);
  }
  int Width() const { return FWidth; }
  void SetWidth(int Value) {
    FWidth = Value;
    OnChange(this);
  }
  void Assign(const TPersistent* Source) override;
  TNotifyEvent OnChange;

 private:
  TColor FColor = clBlack;
  TPenStyle FStyle = psSolid;
  int FWidth = 1;
};

// --- 4. TGraphic ------------------------------------------------------------------------------

// A decoded picture. Pixels() holds Width() x Height() values 0xAARRGGBB, row by row; a
// graphic without pixels (a metafile) is painted as a framed placeholder of its size.
class TGraphic : public TPersistent {
 public:
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  bool Empty() const { return Width() <= 0 || Height() <= 0; }
  virtual const std::vector<uint32_t>* Pixels() const { return nullptr; }
  // Raises an Exception naming the file and the cause when it cannot be decoded; the graphic
  // is then unchanged.
  virtual void LoadFromFile(const std::string& FileName) = 0;
};

// --- 5. TCanvas -------------------------------------------------------------------------------

enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout : uint8_t { tlTop, tlCenter, tlBottom };
const TEnumInfo& EnumInfo(TAlignment);
const TEnumInfo& EnumInfo(TTextLayout);

// The painter every control draws through. Coordinates are the painted control's own; the
// host moves the origin and clips for each control. Derived canvases implement the primitives;
// text layout (alignment, word wrap) is done here, with the one text measurement service, so
// that every canvas places text alike.
class TCanvas {
 public:
  TCanvas();
  virtual ~TCanvas() = default;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TBrush& Brush() { return FBrush; }
  TPen& Pen() { return FPen; }
  TFont& Font() { return FFont; }
  const TBrush& Brush() const { return FBrush; }
  const TPen& Pen() const { return FPen; }
  const TFont& Font() const { return FFont; }

  // Pen outline and brush fill of the rectangle (X2, Y2 exclusive).
  virtual void Rectangle(int X1, int Y1, int X2, int Y2) = 0;
  void Rectangle(const TRect& R) { Rectangle(R.Left, R.Top, R.Right, R.Bottom); }
  // Brush fill only.
  virtual void FillRect(const TRect& R) = 0;
  // One line of text whose top-left corner is (X, Y), in Font.
  virtual void TextOut(int X, int Y, const std::string& Text) = 0;
  // Natural size at (X, Y); nothing for an absent or empty graphic.
  virtual void Draw(int X, int Y, const TGraphic* Graphic) = 0;
  virtual void StretchDraw(const TRect& R, const TGraphic* Graphic) = 0;

  // Text inside R: split into lines (at line breaks, and at blanks to fit R's width when
  // WordWrap), each line aligned horizontally, the block placed vertically by Layout.
  void TextRect(const TRect& R, const std::string& Text, TAlignment Alignment, TTextLayout Layout,
                bool WordWrap);

  // Origin and clipping, used by the host while it walks the control tree.
  virtual void Save() = 0;
  virtual void Restore() = 0;
  virtual void Translate(int DX, int DY) = 0;
  virtual void IntersectClip(const TRect& R) = 0;

 private:
  TBrush FBrush;
  TPen FPen;
  TFont FFont;
};
