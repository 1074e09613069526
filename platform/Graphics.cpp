/*
 * Resolves colours, keeps the state of fonts, brushes and pens, and lays out text on a canvas.
 * Colours can be system colours, which ColorToRGB looks up in a fixed table, or plain RGB values;
 * a second table translates between colours and their names. A change to a font, or an assignment
 * to any of the three drawing objects, fires OnChange so that the owner can react. TextRect breaks
 * text into lines, places them by alignment and layout, and hands each to TextOut. The tables at
 * the end publish the enumerations and the font for form files.
 */
#include "platform/Graphics.h"

#include <array>
#include <utility>

#include "platform/ClassInfo.h"
#include "platform/TextMeasure.h"
#include "platform/WordWrap.h"

// --- Colours ----------------------------------------------------------------------------------

namespace {

// The default Windows colour scheme, as RGB (red in the low byte), by system colour number.
// One fixed table, so that a page publishes the same on every machine.
constexpr std::array<TColor, 31> SystemColors = {
    RGB(0xC8, 0xC8, 0xC8),  // 0 scroll bar
    RGB(0x00, 0x00, 0x00),  // 1 background
    RGB(0x99, 0xB4, 0xD1),  // 2 active caption
    RGB(0xBF, 0xCD, 0xDB),  // 3 inactive caption
    RGB(0xF0, 0xF0, 0xF0),  // 4 menu
    RGB(0xFF, 0xFF, 0xFF),  // 5 window
    RGB(0x64, 0x64, 0x64),  // 6 window frame
    RGB(0x00, 0x00, 0x00),  // 7 menu text
    RGB(0x00, 0x00, 0x00),  // 8 window text
    RGB(0x00, 0x00, 0x00),  // 9 caption text
    RGB(0xB4, 0xB4, 0xB4),  // 10 active border
    RGB(0xF4, 0xF7, 0xFC),  // 11 inactive border
    RGB(0xAB, 0xAB, 0xAB),  // 12 application workspace
    RGB(0x00, 0x78, 0xD7),  // 13 highlight
    RGB(0xFF, 0xFF, 0xFF),  // 14 highlight text
    RGB(0xF0, 0xF0, 0xF0),  // 15 button face
    RGB(0xA0, 0xA0, 0xA0),  // 16 button shadow
    RGB(0x6D, 0x6D, 0x6D),  // 17 grey text
    RGB(0x00, 0x00, 0x00),  // 18 button text
    RGB(0x00, 0x00, 0x00),  // 19 inactive caption text
    RGB(0xFF, 0xFF, 0xFF),  // 20 button highlight
    RGB(0x69, 0x69, 0x69),  // 21 3D dark shadow
    RGB(0xE3, 0xE3, 0xE3),  // 22 3D light
    RGB(0x00, 0x00, 0x00),  // 23 info text
    RGB(0xFF, 0xFF, 0xE1),  // 24 info background
    RGB(0x00, 0x00, 0x00),  // 25 unused
    RGB(0x00, 0x66, 0xCC),  // 26 hot light
    RGB(0xB9, 0xD1, 0xEA),  // 27 gradient active caption
    RGB(0xD7, 0xE4, 0xF2),  // 28 gradient inactive caption
    RGB(0x33, 0x99, 0xFF),  // 29 menu highlight
    RGB(0xF0, 0xF0, 0xF0),  // 30 menu bar
};

// Searched from front to back in both directions, and its order is that of ColorIdentList. The
// count in the type must equal the number of rows: a larger one would leave entries with a null
// name, which the lookups would then read.
const std::array<std::pair<TColor, const char*>, 52> ColorNames = {{
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clHotLight, "clHotLight"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuBar, "clMenuBar"},
}};

}  // namespace

TColor ColorToRGB(TColor Color) {
  // A negative value is a system colour with its number in the low byte: $FF00000F gives 15,
  // button face, thus RGB(0xF0, 0xF0, 0xF0). Numbers past the table give black.
  if (Color < 0) {
    size_t Index = static_cast<size_t>(Color & 0xFF);
    return Index < SystemColors.size() ? SystemColors[Index] : 0;
  }
  // Drops the top byte, so $02123456 becomes $123456.
  return Color & 0xFFFFFF;
}

// Color is left as it was when the name is not found, so the result must be checked first.
bool IdentToColor(const std::string& Ident, TColor& Color) {
  for (const auto& [Value, Name] : ColorNames)
    if (SameText(Ident, Name)) {
      Color = Value;
      return true;
    }
  return false;
}

std::vector<std::string> ColorIdentList() {
  std::vector<std::string> Names;
  for (const auto& [Value, Name] : ColorNames) Names.push_back(Name);
  return Names;
}

bool ColorToIdent(TColor Color, std::string& Ident) {
  // Compares the value as it stands, without ColorToRGB. A system colour therefore keeps its own
  // name, and a plain RGB value that merely looks the same does not get that name.
  for (const auto& [Value, Name] : ColorNames)
    if (Value == Color) {
      Ident = Name;
      return true;
    }
  return false;
}

// --- TFont ------------------------------------------------------------------------------------

namespace {
// Rounds A * B / C to the nearest integer, halves away from zero; a result past the 32-bit range
// is clamped to it.
int MulDiv(int64_t A, int64_t B, int64_t C) {
  // The product is taken in 64 bits, so two 32-bit factors cannot overflow it. Half of C is then
  // added in the direction of the sign, because integer division cuts towards zero: 5 / 2 becomes
  // 6 / 2 = 3, and -5 / 2 becomes -6 / 2 = -3. C must be positive.
  const int64_t P = A * B;
  return ClampToInt((P >= 0 ? P + C / 2 : P - C / 2) / C);
}
}  // namespace

// Every setter ends here, even when the value it was given is the one already held.
void TFont::Changed() { OnChange(this); }

void TFont::SetName(const std::string& Value) {
  FName = Value;
  Changed();
}

void TFont::SetSize(int Value) {
  FSize = Value;
  Changed();
}

// The size in points is what is kept; the height is worked out from it on each call. At 96 pixels
// per inch, 8 points give 768 / 72, rounded to 11, so -11. The negation is done in 64 bits and
// then clamped.
int TFont::Height() const { return ClampToInt(-int64_t{MulDiv(FSize, ScreenPixelsPerInch, 72)}); }

void TFont::SetHeight(int Value) {
  // A positive height is the cell height, which is close enough to the character height for
  // the size in points that is kept.
  FSize = MulDiv(Value < 0 ? -int64_t{Value} : Value, 72, ScreenPixelsPerInch);
  Changed();
}

void TFont::SetColor(TColor Value) {
  FColor = Value;
  Changed();
}

void TFont::SetCharset(int Value) {
  FCharset = Value;
  Changed();
}

void TFont::SetStyle(TFontStyles Value) {
  FStyle = Value;
  Changed();
}

// Compares the same five fields that Assign copies, and not OnChange; a new field belongs in both.
bool TFont::SameAs(const TFont& Other) const {
  return FName == Other.FName && FSize == Other.FSize && FColor == Other.FColor &&
         FStyle == Other.FStyle && FCharset == Other.FCharset;
}

void TFont::Assign(const TPersistent* Source) {
  // The fields are set directly, not through the setters, so listeners hear one change with the
  // font complete instead of five with it half copied. This font's own OnChange stays. A null
  // source or one of another class fails the cast and goes to the base class.
  if (auto* Other = dynamic_cast<const TFont*>(Source)) {
    FName = Other->FName;
    FSize = Other->FSize;
    FColor = Other->FColor;
    FStyle = Other->FStyle;
    FCharset = Other->FCharset;
    Changed();
    return;
  }
  TPersistent::Assign(Source);
}

void TBrush::Assign(const TPersistent* Source) {
  // Works as TFont::Assign does: the fields first, then a single notification, with the receiver's
  // own OnChange kept.
  if (auto* Other = dynamic_cast<const TBrush*>(Source)) {
    FColor = Other->FColor;
    FStyle = Other->FStyle;
    OnChange(this);
    return;
  }
  TPersistent::Assign(Source);
}

void TPen::Assign(const TPersistent* Source) {
  if (auto* Other = dynamic_cast<const TPen*>(Source)) {
    FColor = Other->FColor;
    FStyle = Other->FStyle;
    // The width is copied before OnChange runs, so a listener sees the pen complete.
    FWidth = Other->FWidth;
    OnChange(this);
    return;
  }
  TPersistent::Assign(Source);
}

// --- TCanvas ----------------------------------------------------------------------------------

TCanvas::TCanvas() = default;

void TCanvas::TextRect(const TRect& R, const std::string& Text, TAlignment Alignment,
                       TTextLayout Layout, bool WordWrap) {
  std::vector<std::string> Lines;
  size_t Start = 0;
  while (true) {
    // "\r\n", a lone "\r" and a lone "\n" each end a paragraph. With "a\r\nb", Break is 1 and the
    // next Start is 3. Text ending in a break gives a last empty paragraph, as substr accepts a
    // start equal to the length; an empty text gives one empty paragraph.
    size_t Break = Text.find_first_of("\r\n", Start);
    std::string Paragraph =
        Text.substr(Start, Break == std::string::npos ? std::string::npos : Break - Start);
    if (WordWrap) {
      // Widths are measured with the same font that sets the line height and the alignment below,
      // so the wrapped lines agree with where they are placed.
      const std::vector<std::string> Wrapped =
          WrapWords(SplitAtBlanks(Paragraph), R.Width(),
                    [this](std::string_view Line) { return TextWidth(FFont, Line); });
      Lines.insert(Lines.end(), Wrapped.begin(), Wrapped.end());
    } else {
      Lines.push_back(Paragraph);
    }
    if (Break == std::string::npos) break;
    Start = Break +
            ((Text[Break] == '\r' && Break + 1 < Text.size() && Text[Break + 1] == '\n') ? 2 : 1);
  }

  const int LineHeight = TextLineHeight(FFont);
  // The lines must all be known before the first is drawn, since centre and bottom depend on the
  // block's height. Two lines of 13 in a rectangle 50 high leave 24, so a centred block starts 12
  // below the top. A block higher than the rectangle starts above it when centred or at the
  // bottom.
  const int BlockHeight = LineHeight * static_cast<int>(Lines.size());
  int Y = R.Top;
  if (Layout == tlCenter) Y = R.Top + (R.Height() - BlockHeight) / 2;
  if (Layout == tlBottom) Y = R.Bottom - BlockHeight;
  for (const std::string& Line : Lines) {
    int X = R.Left;
    if (Alignment != taLeftJustify) {
      // The room left over beside this line, worked out for each line separately. In a width of
      // 100, a line of 40 leaves 60: centred it moves right by 30, right-justified by 60. It is
      // negative for a line wider than the rectangle, which then starts left of it.
      int Free = R.Width() - TextWidth(FFont, Line);
      X += Alignment == taCenter ? Free / 2 : Free;
    }
    TextOut(X, Y, Line);
    Y += LineHeight;
  }
}

// --- Published for form files -----------------------------------------------------------------

const TEnumInfo& EnumInfo(TFontStyle) {
  // In this and the following lists a name's place is its value, so a list must keep the order in
  // which its enumeration is declared.
  return EnumNames<TFontStyle>({"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
}
const TEnumInfo& EnumInfo(TBrushStyle) {
  return EnumNames<TBrushStyle>({"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal",
                                 "bsBDiagonal", "bsCross", "bsDiagCross"});
}
const TEnumInfo& EnumInfo(TPenStyle) {
  return EnumNames<TPenStyle>(
      {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear"});
}
const TEnumInfo& EnumInfo(TAlignment) {
  // Right comes before centre here, unlike the top, centre, bottom order of the layouts.
  return EnumNames<TAlignment>({"taLeftJustify", "taRightJustify", "taCenter"});
}
const TEnumInfo& EnumInfo(TTextLayout) {
  return EnumNames<TTextLayout>({"tlTop", "tlCenter", "tlBottom"});
}

const TClassInfo& PlatformClassInfo(const TFont*) {
  using T = TFont;
  // The pointer parameter has no name and just selects this overload, so its value does not
  // matter. Size is not in the table: a form file carries Height, and SetHeight turns it into the
  // points that are kept. The table is built once, on the first call.
  static const auto Info =
      TClassInfo::Derived<T, TPersistent>("TFont")
          .Summary("The font a control is drawn with on the screen.")
          .Property("Charset", &T::Charset, &T::SetCharset, CharsetIdents,
                    Describe("Character set, by name (DEFAULT_CHARSET) or number."))
          .Color("Color", &T::Color, &T::SetColor, Describe("Colour of the text."))
          .Property(
              "Height", &T::Height, &T::SetHeight,
              Describe("Size in pixels; negative for the character height (-11 is 8 points)."))
          .Property(
              "Name", &T::Name, &T::SetName,
              Describe("Family name; fontconfig finds an installed font of the same metrics."))
          .Property("Style", &T::Style, &T::SetStyle,
                    Describe("Bold, italic, underlined, struck out."));
  return Info;
}
