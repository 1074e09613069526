#include "kit/KorvoExtCtrls.h"

#include <algorithm>
#include <memory>

#include "layout/HtmlGenerator.h"
#include "platform/ClassInfo.h"

namespace {

// A count that divides or multiplies: a copy count of 0 sizes the expander like one copy.
int Multiple(int CopyCount) { return std::max(1, CopyCount); }

}  // namespace

TKorvoExpander::TKorvoExpander(TComponent* AOwner) : TKorvoCustomContainer(AOwner) {
  SetBounds(Left(), Top(), 192, 128);
  FPanel = new TKorvoPanel(this);
  FPanel->SetParent(this);
  FPanel->SetAlign(alLeft);
  ArrangePanel();
}

void TKorvoExpander::SetOrientation(TKorvoExpanderOrientation Value) {
  FOrientation = Value;
  FPanel->SetAlign(Horizontal() ? alLeft : alTop);
  Invalidate();
  ArrangePanel();
}

void TKorvoExpander::SetCopyCount(int Value) {
  const int Previous = FCopyCount;
  FCopyCount = std::max(0, Value);
  if (!IsLoading()) {
    // Keep one copy's size; the whole follows the count.
    const int Whole = Horizontal() ? Width() : Height();
    const int Copy = Whole / Multiple(Previous);
    const int NewWhole = Copy * Multiple(FCopyCount);
    if (NewWhole != Whole) Horizontal() ? SetWidth(NewWhole) : SetHeight(NewWhole);
  }
  Invalidate();
  ArrangePanel();
}

void TKorvoExpander::ArrangePanel() {
  if (FPanel == nullptr) return;
  const int Whole = Horizontal() ? Width() : Height();
  const int Copy = Whole / Multiple(FCopyCount);
  // The panel first: if the expander's own change of size comes back here through Resize, it
  // finds a whole multiple and changes nothing.
  Horizontal() ? FPanel->SetWidth(Copy) : FPanel->SetHeight(Copy);
  // While a form file is read the stored size stays: Orientation comes before Count, so
  // snapping now would divide by a count that is not the form's (a 99-wide repeater of 3
  // copies read back 96 wide). Loaded snaps once, to the count read.
  if (IsLoading()) return;
  const int NewWhole = Copy * Multiple(FCopyCount);
  if (NewWhole != Whole) Horizontal() ? SetWidth(NewWhole) : SetHeight(NewWhole);
}

void TKorvoExpander::Resize() {
  TKorvoCustomContainer::Resize();
  ArrangePanel();
}

void TKorvoExpander::Loaded() {
  TKorvoCustomContainer::Loaded();
  ArrangePanel();
}

bool TKorvoExpander::DoRepeat(int Index) {
  bool Stop = Index >= FCopyCount;
  FOnRepeat(Index, Stop);
  return !Stop;
}

bool TKorvoExpander::CanRepeat(int Index) { return DoRepeat(Index); }

void TKorvoExpander::AnswerRepeat(int Index, bool& More) {
  More = Horizontal() ? Index == 0 : DoRepeat(Index);
}

TCellControlList TKorvoExpander::GetChildCells() { return GetCellControls(*FPanel); }

// The panel spans the expander in the other direction, so both are the panel's size.
int TKorvoExpander::GetTableWidth() { return Horizontal() ? FPanel->Width() : Width(); }
int TKorvoExpander::GetTableHeight() { return Horizontal() ? Height() : FPanel->Height(); }

void TKorvoExpander::PrepareGenerator() {
  TKorvoCustomContainer::PrepareGenerator();
  TableGenerator()->SetRepeatHandler(TTableRepeatEvent(this, &TKorvoExpander::AnswerRepeat));
}

void TKorvoExpander::GenerateHtml(TStrings& Lines) {
  if (!Horizontal()) {
    TKorvoCustomContainer::GenerateHtml(Lines);
    return;
  }
  // One row of copies. The panel's table is rebuilt for every copy, after OnRepeat ran, so a
  // handler can change the children's positions, sizes and visibility per copy too.
  auto Table = NewTableTag();
  Lines.Add(Table->OpenTag(""));
  Lines.Add(OpenTagText("tr"));
  for (int Index = 0; CanRepeat(Index); ++Index) {
    Lines.Add("<td valign=\"top\">");
    TStringList Copy;
    TKorvoCustomContainer::GenerateHtml(Copy);
    AppendToLastLine(Copy, CloseTagText("td"));
    Lines.AddStrings(Copy);
  }
  Lines.Add(CloseTagText("tr"));
  Lines.Add(Table->CloseTag());
}

void TKorvoExpander::ControlInserted(TControl* AControl) {
  TKorvoCustomContainer::ControlInserted(AControl);
  // Whatever is placed into the expander belongs to the copies, so it goes into the panel; the
  // outline built while the expander is created stays where it is.
  if (!Creating() && AControl != FPanel && FPanel != nullptr) AControl->SetParent(FPanel);
}

void TKorvoExpander::Paint() {
  TKorvoCustomContainer::Paint();
  // The copies after the first are hatched; the panel shows copy 0 itself. The rectangle at
  // CopyCount lies past the edge and is clipped away.
  TCanvas& C = Canvas();
  C.Brush().SetStyle(bsBDiagonal);
  C.Brush().SetColor(clSilver);
  C.Pen().SetStyle(psDot);
  C.Pen().SetColor(clGray);
  TRect R{0, 0, FPanel->Width(), FPanel->Height()};
  const int Step = Horizontal() ? FPanel->Width() : FPanel->Height();
  const int Extent = Horizontal() ? Width() : Height();
  for (int K = 1; K <= FCopyCount; ++K) {
    Horizontal() ? R.Offset(Step, 0) : R.Offset(0, Step);
    C.Rectangle(R);
    // Whatever follows lies wholly past the edge: a count far beyond the control's size (or
    // copies of no size) must not cost a rectangle per copy.
    if (Step <= 0 || (Horizontal() ? R.Left : R.Top) >= Extent) break;
  }
}

TComponent* TKorvoExpander::GetChildOwner() { return nullptr; }
TComponent* TKorvoExpander::GetChildParent() { return FPanel; }

void TKorvoExpander::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  for (int I = 0; I < FPanel->ControlCount(); ++I) {
    TControl* Child = FPanel->Controls(I);
    if (Child->Owner() != FPanel) Proc(Child);
  }
}

void TKorvoRepeater::SetCount(int Value) {
  FCount = Value;
  SetCopyCount(Value);
}

// --- Published for form files -----------------------------------------------------------------

const TEnumInfo& EnumInfo(TKorvoExpanderOrientation) {
  return EnumNames<TKorvoExpanderOrientation>({"eoHorizontal", "eoVertical"});
}

const TClassInfo& TKorvoRepeater::Published() {
  using T = TKorvoRepeater;
  static const auto Info =
      TClassInfo::Derived<T, TKorvoCustomControl>("TKorvoRepeater")
          .Summary("Content designed once and published several times, side by side or stacked.")
          .Property("Align", &T::Align, &T::SetAlign, Default(alNone),
                    Describe("Docks the control to a side of its parent, or fills it."))
          .Property("Anchors", &T::Anchors, &T::SetAnchors, Default(DefaultAnchors),
                    Describe("The parent's edges whose distance the control keeps when the parent "
                             "is resized."))
          .Object("CellFormat", &T::CellFormat, Describe("How the repeater's cell is formatted."))
          .Property("Orientation", &T::Orientation, &T::SetOrientation,
                    Describe("Whether the copies follow each other across or down."))
          .Property("OnRepeat", &T::OnRepeat, &T::SetOnRepeat,
                    Describe("Handler run before each copy (inIndex) and once after; it may stop "
                             "the copies (outStop)."))
          .Property("Count", &T::Count, &T::SetCount,
                    Describe("How many copies are written; the control is as long as that many."));
  return Info;
}
