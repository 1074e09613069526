// KorvoCtrls, content controls: the wrapped control, the label, the generic control and the cell.
#include <array>

#include "kit/KorvoCtrls.h"
#include "platform/ClassInfo.h"
#include "platform/StdCtrls.h"

namespace {

// The display label shows its text where the page's cell puts it. Indexed by the ordinals of
// THtmlAlignV and THtmlAlignH; the vertical default is the middle, as a browser places a cell's
// content, the horizontal default the left edge.
constexpr std::array<TTextLayout, 4> LayoutOfAlignV{tlCenter, tlTop, tlCenter, tlBottom};
constexpr std::array<TAlignment, 4> AlignmentOfAlignH{taLeftJustify, taLeftJustify, taCenter,
                                                      taRightJustify};

// Content placed inside the control by the cell format alone, without margins.
constexpr TRect NoMargins{};

}  // namespace

// --- TKorvoWrappedControl ---------------------------------------------------------------------

int TKorvoWrappedControl::ContentWidth() const {
  return FContentControl ? FContentControl->Width() : 0;
}

int TKorvoWrappedControl::ContentHeight() const {
  return FContentControl ? FContentControl->Height() : 0;
}

void TKorvoWrappedControl::PlaceContent() {
  if (!FContentControl) return;
  if (AutoSize()) {
    FContentControl->SetBounds(0, 0, ContentWidth(), ContentHeight());
    return;
  }
  // Reached from colour notifications too, which must not fail over a part that could not be
  // built: without a cell format the child simply stays where it is.
  const THtmlTableDataProperty* Format = CellFormat();
  if (!Format) return;
  FContentControl->SetBounds(Format->HorizontalOffset(Width(), ContentWidth(), NoMargins),
                             Format->VerticalOffset(Height(), ContentHeight(), NoMargins),
                             ContentWidth(), ContentHeight());
}

void TKorvoWrappedControl::SetContentAutoSize(bool Value) {
  if (!FContentControl || !FContentFollowsAutoSize) return;
  // The order matters: an auto-sized child must be free of its alignment before it measures
  // itself, and a filling child must stop measuring before the alignment sizes it.
  if (Value) {
    FContentControl->SetAlign(alNone);
    FContentControl->SetAutoSize(true);
  } else {
    FContentControl->SetAutoSize(false);
    FContentControl->SetAlign(alClient);
  }
}

void TKorvoWrappedControl::FitToContent() {
  int W = Width(), H = Height();
  if (CanAutoSize(W, H)) SetBounds(Left(), Top(), W, H);
}

bool TKorvoWrappedControl::CanAutoSize(int& NewWidth, int& NewHeight) {
  if (!FContentControl) return TKorvoCustomControl::CanAutoSize(NewWidth, NewHeight);
  if (AutoSize()) {
    NewWidth = ContentWidth();
    NewHeight = ContentHeight();
  }
  return true;
}

void TKorvoWrappedControl::AdjustSize() {
  TKorvoCustomControl::AdjustSize();
  if (FContentControl && AutoSize()) SetBounds(Left(), Top(), ContentWidth(), ContentHeight());
}

void TKorvoWrappedControl::SetAutoSize(bool Value) {
  // The child first: when the base switches the platform's auto-size on, the fit that follows
  // must already see the child at its own size.
  SetContentAutoSize(Value);
  TKorvoCustomControl::SetAutoSize(Value);
}

void TKorvoWrappedControl::TextChanged() {
  if (!FContentControl) return;
  FContentControl->SetCaption(Caption());
  Realign();
  // While a form file is read the size is not final yet; Loaded fits once at the end.
  if (!IsLoading()) AdjustSize();
}

void TKorvoWrappedControl::CMFontChanged() {
  // The base hands the font on to the display child, which measures itself with it.
  TKorvoCustomControl::CMFontChanged();
  if (FContentControl && !IsLoading()) AdjustSize();
}

void TKorvoWrappedControl::SyncFormat() {
  TKorvoCustomControl::SyncFormat();
  PlaceContent();
}

void TKorvoWrappedControl::Loaded() {
  TKorvoCustomControl::Loaded();
  if (AutoSize()) AdjustSize();
}

void TKorvoWrappedControl::CMControlChange(TControl* AControl, bool Inserting) {
  // A display child that leaves (destroyed or moved elsewhere) is no longer ours to place.
  if (!Inserting && AControl == FContentControl) FContentControl = nullptr;
  TKorvoCustomControl::CMControlChange(AControl, Inserting);
}

// --- TKorvoLabel ------------------------------------------------------------------------------

TKorvoLabel::TKorvoLabel(TComponent* AOwner) : TKorvoWrappedControl(AOwner) {
  // Owned and parented by the kit label: it goes with it, and takes its display font from it.
  auto* Display = new TLabel(this);
  Display->SetParent(this);
  Display->SetTransparent(true);  // the kit label's colour shows through
  Display->SetWordWrap(false);
  SetContentControl(Display);
  SetContentFollowsAutoSize(true);
  // Only the kit's flag: the platform's auto-size stays off until AutoSize is written, so a
  // label made in code keeps the size it is given until its next refit.
  InitAutoSize(true);
}

TLabel* TKorvoLabel::DisplayLabel() const { return static_cast<TLabel*>(ContentControl()); }

void TKorvoLabel::SetAutoSize(bool Value) {
  TKorvoWrappedControl::SetAutoSize(Value);
  TLabel* Display = DisplayLabel();
  if (!Display) return;
  Display->SetWordWrap(!AutoSize());
  // The fit above measured the caption still wrapped; unwrapped, it is one line as wide as it
  // takes, which is what reading a form file gives (Loaded fits once at the end).
  if (AutoSize() && !IsLoading()) AdjustSize();
}

void TKorvoLabel::SyncFormat() {
  TKorvoWrappedControl::SyncFormat();
  TLabel* Display = DisplayLabel();
  const THtmlTableDataProperty* Format = CellFormat();
  if (!Display || !Format) return;
  Display->SetLayout(LayoutOfAlignV.at(Format->AlignV()));
  Display->SetAlignment(AlignmentOfAlignH.at(Format->AlignH()));
}

// --- TKorvoGenericControl ---------------------------------------------------------------------

void TKorvoGenericControl::Paint() {
  TKorvoCustomControl::Paint();
  TCanvas& C = Canvas();
  C.Brush().SetStyle(bsBDiagonal);
  C.Brush().SetColor(clSilver);
  C.Pen().SetStyle(psDot);
  C.Pen().SetColor(clGray);
  C.Rectangle(0, 0, Width(), Height());
}

// --- TKorvoCell -------------------------------------------------------------------------------

TKorvoCell::TKorvoCell(TComponent* AOwner) : TKorvoCustomControl(AOwner) {
  // Through the accessor, so the control hears of it like of any other cell-format change.
  if (THtmlTableDataProperty* Format = CellFormat()) Format->SetFixedMinimumSize(true);
}

// --- Published for form files -----------------------------------------------------------------

const TClassInfo& TKorvoLabel::Published() {
  using T = TKorvoLabel;
  static const auto Info =
      TClassInfo::Derived<T, TKorvoCustomControl>("TKorvoLabel")
          .Summary("Text in a cell, in its HTML font, optionally linked.")
          .Property("Align", &T::Align, &T::SetAlign, Default(alNone),
                    Describe("Docks the control to a side of its parent, or fills it."))
          .Property("AutoSize", &T::AutoSize, &T::SetAutoSize, Default(true),
                    Describe("Sizes the control to its caption in the HTML font."))
          .Property("Caption", &T::Caption, &T::SetCaption,
                    Describe("The text, written unescaped: markup in it reaches the page."))
          .Object("CellFormat", &T::CellFormat, Describe("How the control's cell is formatted."))
          .Object("HtmlFont", &T::HtmlFont, Describe("The font element around the caption."))
          .Object("HtmlLink", &T::HtmlLink, Describe("The link around the caption."));
  return Info;
}

const TClassInfo& TKorvoGenericControl::Published() {
  using T = TKorvoGenericControl;
  static const auto Info =
      TClassInfo::Derived<T, TKorvoCustomControl>("TKorvoGenericControl")
          .Summary("A free block of HTML: its caption, or what OnGenerateContent makes of it.")
          .Property("UseFont", &T::UseFont, &T::SetUseFont,
                    Describe("Stored and read back; the font markup is written either way."))
          .Property("Align", &T::Align, &T::SetAlign, Default(alNone),
                    Describe("Docks the control to a side of its parent, or fills it."))
          .Property("Caption", &T::Caption, &T::SetCaption,
                    Describe("The content, written unescaped: HTML in it reaches the page."))
          .Object("CellFormat", &T::CellFormat, Describe("How the control's cell is formatted."))
          .Object("HtmlFont", &T::HtmlFont, Describe("The font element around the content."))
          .Object("HtmlLink", &T::HtmlLink, Describe("The link around the content."));
  return Info;
}

const TClassInfo& TKorvoCell::Published() {
  using T = TKorvoCell;
  static const auto Info =
      TClassInfo::Derived<T, TKorvoCustomControl>("TKorvoCell")
          .Summary("An empty cell: a coloured area or a spacer.")
          .Property("Align", &T::Align, &T::SetAlign, Default(alNone),
                    Describe("Docks the control to a side of its parent, or fills it."))
          .Object("CellFormat", &T::CellFormat,
                  Describe("How the cell is formatted; its colour is the cell's colour."));
  return Info;
}
