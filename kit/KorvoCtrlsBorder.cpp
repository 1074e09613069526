/*
 * Builds a group whose frame consists of eight cells, four sides and four corners, around an inner
 * group that holds the controls placed into it. The constructor creates these parts once; later
 * changes to sides or thickness only show, hide and move them. Both layout steps work from the
 * same sides, thickness and current size, so they have to run together for the frame and the inner
 * group to meet without gaps. Controls inserted after construction are handed on to the inner
 * group, and the child enumeration reads them back from there.
 */
#include "kit/KorvoCtrls.h"
#include "platform/ClassInfo.h"
#include "platform/ExtCtrls.h"

namespace {

// Indexed like FBorderCells, so the order here must match the Visible and Bounds arrays in
// ArrangeBorderCells. A side is anchored at both of its ends and stretches with the group, while a
// corner holds two adjoining edges and keeps its size.
const TAnchors BorderCellAnchors[TKorvoBorderGroup::BorderCellCount] = {
    {akLeft, akTop, akBottom},    // left side
    {akLeft, akTop, akRight},     // top side
    {akTop, akRight, akBottom},   // right side
    {akLeft, akRight, akBottom},  // bottom side
    {akLeft, akTop},              // left-top corner
    {akTop, akRight},             // right-top corner
    {akLeft, akBottom},           // left-bottom corner
    {akRight, akBottom},          // right-bottom corner
};

}  // namespace

TKorvoBorderGroup::TKorvoBorderGroup(TComponent* AOwner) : TKorvoCustomGroup(AOwner) {
  // The working parts become children while the group is being created, so they stay direct
  // children instead of moving into the inner group.
  SetCreating(true);
  // The creating flag must be cleared on failure as well, since ControlInserted redirects nothing
  // while it is set.
  try {
    for (int I = 0; I < BorderCellCount; ++I) {
      auto* Cell = new TKorvoCell(this);
      Cell->SetParent(this);
      Cell->SetAnchors(BorderCellAnchors[I]);
      Cell->SetParentColor(false);
      // The cells take their colour from SetBorderColor, so neither the control nor its format may
      // follow the parent's colour.
      Cell->CellFormat()->SetParentColor(false);
      Cell->CellFormat()->SetFixedMinimumSize(true);
      Cell->RemoveOutline();  // the frame is a design element itself, not a control to outline
      FBorderCells[I] = Cell;
    }
    FInnerGroup = new TKorvoGroup(this);
    FInnerGroup->SetParent(this);
    FInnerGroup->SetAnchors({akLeft, akTop, akRight, akBottom});
  } catch (...) {
    SetCreating(false);
    throw;
  }
  SetCreating(false);
  // Only possible now: the layout dereferences all eight cells and the inner group without
  // checking for null.
  UpdateBorders();
  SetBorderColor(clBtnShadow);
}

void TKorvoBorderGroup::SetBorders(TKorvoBorders Value) {
  FBorders = Value;
  UpdateBorders();
}

void TKorvoBorderGroup::SetBorderWidth(int Value) {
  FBorderWidth = Value;
  UpdateBorders();
}

void TKorvoBorderGroup::SetBorderGraphic(const std::string& Value) {
  FBorderGraphic = Value;
  UpdateBorders();
}

// Hidden cells are coloured too, so a side switched on later already has the right colour.
void TKorvoBorderGroup::SetBorderColor(TColor Value) {
  FBorderColor = Value;
  for (TKorvoCell* Cell : FBorderCells) Cell->CellFormat()->SetColor(Value);
}

void TKorvoBorderGroup::UpdateBorders() {
  ArrangeBorderCells();
  PlaceInnerGroup();
}

// With a size of 100 by 60, a thickness of 5 and all sides present, the top strip runs from x 5 to
// 95, the left strip from y 5 to 55, and the corners fill the 5 by 5 squares left over.
void TKorvoBorderGroup::ArrangeBorderCells() {
  const int W = Width(), H = Height(), B = FBorderWidth;
  const bool Left = FBorders.Contains(tbLeft), Top = FBorders.Contains(tbTop),
             Right = FBorders.Contains(tbRight), Bottom = FBorders.Contains(tbBottom);
  // A corner shows only when both sides meeting there are present. With just left and top, one
  // corner is visible and the top strip reaches the right edge.
  const bool Visible[BorderCellCount] = {
      Left, Top, Right, Bottom, Left && Top, Right && Top, Left && Bottom, Right && Bottom};
  // Full strips first; then the strips make room for the corners of the sides that are present.
  const int FarLeft = ClampedDifference(W, B), FarTop = ClampedDifference(H, B);
  TRect Bounds[BorderCellCount] = {
      TRect::FromBounds(0, 0, B, H),       TRect::FromBounds(0, 0, W, B),
      TRect::FromBounds(FarLeft, 0, B, H), TRect::FromBounds(0, FarTop, W, B),
      TRect::FromBounds(0, 0, B, B),       TRect::FromBounds(FarLeft, 0, B, B),
      TRect::FromBounds(0, FarTop, B, B),  TRect::FromBounds(FarLeft, FarTop, B, B)};
  // Moves only the near edge and leaves the far one in place, so the strip gets shorter instead of
  // sliding along.
  auto Shift = [](TRect& R, bool Horizontally, int By) {
    int& Edge = Horizontally ? R.Left : R.Top;
    Edge = ClampedSum(Edge, By);
  };
  if (Left) {
    Shift(Bounds[bcTop], true, B);
    Shift(Bounds[bcBottom], true, B);
  }
  if (Top) {
    Shift(Bounds[bcLeft], false, B);
    Shift(Bounds[bcRight], false, B);
  }
  if (Right) {
    Bounds[bcTop].Right = ClampedDifference(Bounds[bcTop].Right, B);
    Bounds[bcBottom].Right = ClampedDifference(Bounds[bcBottom].Right, B);
  }
  if (Bottom) {
    Bounds[bcLeft].Bottom = ClampedDifference(Bounds[bcLeft].Bottom, B);
    Bounds[bcRight].Bottom = ClampedDifference(Bounds[bcRight].Bottom, B);
  }
  for (int I = 0; I < BorderCellCount; ++I) {
    FBorderCells[I]->SetVisible(Visible[I]);
    FBorderCells[I]->SetBoundsRect(Bounds[I]);
  }
}

// Each present side takes its thickness off the matching edge, and an absent side leaves that edge
// at the group's border. In the 100 by 60 example the inner group spans 5, 5 to 95, 55.
void TKorvoBorderGroup::PlaceInnerGroup() {
  const int B = FBorderWidth;
  TRect R{0, 0, Width(), Height()};
  if (FBorders.Contains(tbLeft)) R.Left = ClampedSum(R.Left, B);
  if (FBorders.Contains(tbTop)) R.Top = ClampedSum(R.Top, B);
  if (FBorders.Contains(tbRight)) R.Right = ClampedDifference(R.Right, B);
  if (FBorders.Contains(tbBottom)) R.Bottom = ClampedDifference(R.Bottom, B);
  FInnerGroup->SetBoundsRect(R);
}

void TKorvoBorderGroup::ControlInserted(TControl* AControl) {
  TKorvoCustomGroup::ControlInserted(AControl);
  // During construction the frame cells and the inner group itself arrive here; redirecting them
  // would tear the frame apart.
  if (!Creating()) AControl->SetParent(FInnerGroup);
}

void TKorvoBorderGroup::Loaded() {
  TKorvoCustomGroup::Loaded();
  UpdateBorders();
}

void TKorvoBorderGroup::CreateWnd() {
  TKorvoCustomGroup::CreateWnd();
  UpdateBorders();
}

TComponent* TKorvoBorderGroup::GetChildOwner() { return nullptr; }
TComponent* TKorvoBorderGroup::GetChildParent() { return FInnerGroup; }

// Walks the inner group only, so the frame cells and the inner group, which the constructor
// recreates, are not passed on. Children with an owner other than Root are skipped.
void TKorvoBorderGroup::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  for (int I = 0; I < FInnerGroup->ControlCount(); ++I) {
    TControl* Child = FInnerGroup->Controls(I);
    if (Child->Owner() == Root) Proc(Child);
  }
}

void TKorvoCustomControl::RemoveOutline() {
  delete FOutline;
  // Nulling the pointer makes a repeated call harmless, because deleting null does nothing.
  FOutline = nullptr;
}

// --- Published for form files -----------------------------------------------------------------

const TEnumInfo& EnumInfo(TKorvoBorder) {
  return EnumNames<TKorvoBorder>({"tbLeft", "tbTop", "tbRight", "tbBottom"});
}

const TClassInfo& TKorvoBorderGroup::Published() {
  using T = TKorvoBorderGroup;
  static const auto Info =
      TClassInfo::Derived<T, TKorvoCustomControl>("TKorvoBorderGroup")
          .Summary("A group framed by coloured cells; frame and children join the parent's table.")
          .Property("Align", &T::Align, &T::SetAlign, Default(alNone),
                    Describe("Docks the control to a side of its parent, or fills it."))
          .Property("BorderWidth", &T::BorderWidth, &T::SetBorderWidth,
                    Describe("Thickness of every side of the frame, in pixels."))
          .Color("BorderColor", &T::BorderColor, &T::SetBorderColor,
                 Describe("Colour of the frame's cells."))
          .Property("Borders", &T::Borders, &T::SetBorders,
                    Describe("The sides that have a frame."))
          .Property("BorderGraphic", &T::BorderGraphic, &T::SetBorderGraphic,
                    Describe("Stored and read back; no effect on the window or the page."));
  return Info;
}
