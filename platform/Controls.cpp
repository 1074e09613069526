/*
 * Keeps a tree of controls placed, coloured and painted. A bounds change runs through SetBounds,
 * which applies auto-size and then the constraints, and UpdateBounds, which stores the result and
 * asks the parent and the control itself to align their children. FAligning and the early return
 * on equal bounds end the recursion this causes. Colour and font changes travel down the tree
 * through the CM notifications, and repaint requests travel up through InvalidateControl. While a
 * form file is read, alignment and parent following wait for Loaded. Painting is a separate walk
 * down the tree that lends each self-painting control a canvas.
 */
#include "platform/Controls.h"

#include <algorithm>
#include <limits>

#include "platform/ClassInfo.h"

// --- TSizeConstraints -------------------------------------------------------------------------

void TSizeConstraints::Apply(int& Width, int& Height) const {
  // The minimum is tested after the maximum and so wins when the two conflict: with a maximum of
  // 50 and a minimum of 80, a width of 60 becomes 50 and then 80. A limit of zero or less is
  // ignored.
  if (FMaxWidth > 0 && Width > FMaxWidth) Width = FMaxWidth;
  if (FMinWidth > 0 && Width < FMinWidth) Width = FMinWidth;
  if (FMaxHeight > 0 && Height > FMaxHeight) Height = FMaxHeight;
  if (FMinHeight > 0 && Height < FMinHeight) Height = FMinHeight;
}

void TSizeConstraints::Assign(const TPersistent* Source) {
  // The cast also yields null for a null Source, which then goes to the inherited Assign. The
  // fields are copied directly, not through the setters, so that OnChange runs once, with all four
  // limits in place.
  if (auto* Other = dynamic_cast<const TSizeConstraints*>(Source)) {
    FMinWidth = Other->FMinWidth;
    FMaxWidth = Other->FMaxWidth;
    FMinHeight = Other->FMinHeight;
    FMaxHeight = Other->FMaxHeight;
    OnChange(this);
    return;
  }
  TPersistent::Assign(Source);
}

// --- TControl ---------------------------------------------------------------------------------

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner),
      FFont(std::make_unique<TFont>()),
      FConstraints(std::make_unique<TSizeConstraints>()) {
  // Callers can alter the font through Font() without calling a method of the control, so the
  // control learns of such changes from this event.
  FFont->OnChange = TNotifyEvent(this, &TControl::FontChanged);
  // New limits apply to the present size at once.
  FConstraints->OnChange =
      TNotifyEvent([this](TObject*) { SetBounds(FLeft, FTop, FWidth, FHeight); });
}

// The parent lists its children by raw pointer, so the control must leave that list before it is
// gone. By now the derived parts are already destroyed: an override of CMControlChange may use
// this control only as a TControl.
TControl::~TControl() {
  if (FParent != nullptr) FParent->RemoveControl(this);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // CanAutoSize works on copies, so when it returns false its edits are dropped and the requested
  // size goes on.
  if (FAutoSize && !IsLoading()) {
    int W = AWidth, H = AHeight;
    if (CanAutoSize(W, H)) {
      AWidth = W;
      AHeight = H;
    }
  }
  // The constraints come after auto-size and have the last word: content that asks for a width of
  // 300 under a MaxWidth of 200 gets 200.
  FConstraints->Apply(AWidth, AHeight);
  UpdateBounds(ALeft, ATop, AWidth, AHeight);
}

void TControl::UpdateBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // Ends the chain of alignment and auto-size calls: once a pass yields the same bounds, nothing
  // more is notified.
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
  const bool SizeChanged = AWidth != FWidth || AHeight != FHeight;
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  // The fields are stored by now, because the anchor distances and the parent's alignment are
  // computed from them. Measuring again makes the new position the one that the anchors hold.
  UpdateAnchorRules();
  Invalidate();
  BoundsChanged();
  RequestAlign();
  if (SizeChanged) {
    // Children are placed relative to the client area, so a mere move leaves their places
    // unchanged and only a new size calls for this.
    if (auto* Self = dynamic_cast<TWinControl*>(this)) Self->Realign();
    if (!IsLoading()) Resize();
  }
}

void TControl::SetClientWidth(int Value) {
  // Adds the part of the width outside the client area: with Width 200 and ClientWidth 190, a
  // Value of 300 gives 310. The sum is made in 64 bits, so it cannot overflow before it is
  // clamped.
  SetWidth(ClampToInt(int64_t{Value} + FWidth - ClientWidth()));
}
void TControl::SetClientHeight(int Value) {
  SetHeight(ClampToInt(int64_t{Value} + FHeight - ClientHeight()));
}

void TControl::UpdateAnchorRules() {
  if (FParent == nullptr) {
    FAnchorRulesValid = false;
    return;
  }
  const TRect Client = FParent->ClientRect();
  // In a client area 400 wide, a control at Left 300 with Width 80 stores 20. AlignControls uses
  // this distance when the parent's size changes.
  FAnchorRight = ClampToInt(int64_t{Client.Width()} - FLeft - FWidth);
  FAnchorBottom = ClampToInt(int64_t{Client.Height()} - FTop - FHeight);
  FAnchorRulesValid = true;
}

void TControl::SetParent(TWinControl* AParent) {
  if (AParent == FParent) return;
  if (AParent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  // Leaving the old parent first keeps the control in one child list at a time. A null AParent
  // just takes it out of the tree.
  if (FParent != nullptr) FParent->RemoveControl(this);
  if (AParent != nullptr) AParent->InsertControl(this);
}

void TControl::SetVisible(bool Value) {
  if (Value == FVisible) return;
  FVisible = Value;
  CMVisibleChanged();
}

void TControl::CMVisibleChanged() {
  Invalidate();
  // AlignControls gives hidden children no room, so the aligned siblings must close or reopen the
  // gap.
  RequestAlign();
}

bool TControl::Showing() const {
  if (!FVisible) return false;
  // The question climbs to the root, whose own window decides. A root that is no TWinControl has
  // no window and is not showing.
  if (FParent != nullptr) return FParent->Showing();
  const auto* Self = dynamic_cast<const TWinControl*>(this);
  return Self != nullptr && Self->HandleAllocated();
}

void TControl::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  FParentColor = false;
  CMColorChanged();
}

void TControl::SetParentColor(bool Value) {
  if (Value == FParentColor) return;
  FParentColor = Value;
  // During reading the parent's colour may still change, so the catch-up is left to Loaded.
  if (FParent != nullptr && !ComponentState().Contains(csReading)) CMParentColorChanged();
}

void TControl::CMColorChanged() { Invalidate(); }

void TControl::CMParentColorChanged() {
  if (!FParentColor || FParent == nullptr) return;
  SetColor(FParent->Color());
  // SetColor has just switched following off, as it does for a colour set directly, so it is
  // switched on again here.
  FParentColor = true;
}

void TControl::FontChanged(TObject*) {
  // FChangingFont tells a copy of the parent's font from a change made to this control's own font;
  // only the latter ends following.
  if (!FChangingFont) FParentFont = false;
  CMFontChanged();
}

void TControl::SetParentFont(bool Value) {
  if (Value == FParentFont) return;
  FParentFont = Value;
  if (FParent != nullptr && !ComponentState().Contains(csReading)) CMParentFontChanged();
}

void TControl::CMFontChanged() { Invalidate(); }

void TControl::CMParentFontChanged() {
  if (!FParentFont || FParent == nullptr) return;
  // An equal font needs no copy, which also spares the subtree a round of notifications.
  if (FFont->SameAs(*FParent->Font())) return;
  FChangingFont = true;
  try {
    FFont->Assign(FParent->Font());
  } catch (...) {
    // Were the flag left set after a failure, later changes to this control's own font would no
    // longer end following.
    FChangingFont = false;
    throw;
  }
  FChangingFont = false;
}

void TControl::SetCaption(const std::string& Value) {
  if (Value == FCaption) return;
  FCaption = Value;
  CMTextChanged();
}

void TControl::CMTextChanged() { Invalidate(); }

void TControl::SetAlign(TAlign Value) {
  if (Value == FAlign) return;
  const TAlign Old = FAlign;
  FAlign = Value;
  if (Old != alNone || Value != alNone) RequestAlign();
}

void TControl::SetAnchors(TAnchors Value) {
  if (Value == FAnchors) return;
  FAnchors = Value;
  // Moves nothing: it measures the present distances, so that the new anchors hold the control
  // where it stands now.
  UpdateAnchorRules();
}

void TControl::SetAutoSize(bool Value) {
  if (Value == FAutoSize) return;
  FAutoSize = Value;
  if (Value) AdjustSize();
}

void TControl::Invalidate() {
  // A control that goes away asks for no repaint itself; RemoveControl has the parent ask instead.
  if (IsDestroying()) return;
  if (FParent != nullptr)
    FParent->InvalidateControl(this);
  else if (auto* Self = dynamic_cast<TWinControl*>(this))
    Self->InvalidateControl(this);
}

void TControl::RequestAlign() {
  if (FParent != nullptr) FParent->AlignControl(this);
}

void TControl::AdjustSize() {
  // Passing the present bounds again runs auto-size and the constraints over them; if they alter
  // nothing, UpdateBounds returns at once.
  if (!IsLoading()) SetBounds(FLeft, FTop, FWidth, FHeight);
}

bool TControl::CanAutoSize(int& NewWidth, int& NewHeight) { return true; }

void TControl::Loaded() {
  TComponent::Loaded();
  if (FParent != nullptr) {
    // Makes up for the parent colour and font updates that were skipped during reading.
    CMParentColorChanged();
    CMParentFontChanged();
  }
  UpdateAnchorRules();
}

void TControl::Resize() {}
void TControl::PaintTo(TCanvas& Canvas) {}

// --- TWinControl ------------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
  // Children go before their parent, last first; each removes itself from our list.
  while (!FControls.Empty()) delete FControls.Back();
}

TControl* TWinControl::Controls(int Index) const {
  if (Index < 0 || Index >= ControlCount())
    throw EListError("Control index out of bounds (" + IntToStr(Index) + ")");
  return FControls[static_cast<size_t>(Index)];
}

bool TWinControl::ContainsControl(const TControl* AControl) const {
  // The walk starts at AControl itself, so a control contains itself, and null is contained
  // nowhere. InsertControl relies on the first to refuse a control as its own child.
  for (const TControl* C = AControl; C != nullptr; C = C->Parent())
    if (C == this) return true;
  return false;
}

void TWinControl::InsertControl(TControl* AControl) {
  if (auto* Win = dynamic_cast<TWinControl*>(AControl);
      Win != nullptr && Win->ContainsControl(this))
    throw EInvalidOperation("A control cannot be placed inside one of its own children");
  // The list and FParent are set before any notification, since the handlers below read the parent
  // through FParent.
  FControls.Add(AControl);
  AControl->FParent = this;
  if (!AControl->ComponentState().Contains(csReading)) {
    AControl->CMParentColorChanged();
    AControl->CMParentFontChanged();
  }
  // Must precede AlignControl, which reads these distances: they have to refer to this parent's
  // client area, not to an earlier parent's.
  AControl->UpdateAnchorRules();
  if (FHandleAllocated)
    if (auto* Win = dynamic_cast<TWinControl*>(AControl)) Win->HandleNeeded();
  AlignControl(AControl);
  CMControlChange(AControl, true);
}

void TWinControl::RemoveControl(TControl* AControl) {
  // A control that is not in the list is ignored, so removing it twice does no harm.
  if (!FControls.Remove(AControl)) return;
  AControl->FParent = nullptr;
  Invalidate();
  CMControlChange(AControl, false);
  // An unaligned child took no room from its siblings, so they can stay where they are.
  if (AControl->Align() != alNone) Realign();
}

void TWinControl::CMControlChange(TControl* AControl, bool Inserting) {}

void TWinControl::HandleNeeded() {
  if (FHandleAllocated) return;
  // Set before CreateWnd so that a nested call returns at once. A windowed child that CreateWnd
  // inserts gets its window in InsertControl, and the loop below then passes over it.
  FHandleAllocated = true;
  CreateWnd();
  for (size_t I = 0; I < FControls.Count(); ++I)
    if (auto* Win = dynamic_cast<TWinControl*>(FControls[I])) Win->HandleNeeded();
  Realign();
}

void TWinControl::EnableAlign() {
  // DisableAlign calls nest: after two of them, only the second EnableAlign realigns. A surplus
  // call is ignored and never takes the count below zero.
  if (FAlignDisabled > 0 && --FAlignDisabled == 0) Realign();
}

void TWinControl::Realign() { AlignControl(nullptr); }

void TWinControl::AlignControl(TControl* AControl) {
  // A child that moves while we place it asks again; the pass under way covers it. While a
  // form file is read, every write to a child would place all its siblings again: the
  // alignment waits for Loaded, which places them all once.
  if (FAlignDisabled > 0 || FAligning || IsLoading() || IsDestroying()) return;
  FAligning = true;
  try {
    TRect Rect = ClientRect();
    // Rect is a working copy that AlignControls shrinks. AControl is merely passed on; the base
    // version places all children whichever one changed.
    AlignControls(AControl, Rect);
  } catch (...) {
    FAligning = false;
    throw;
  }
  FAligning = false;
  // Runs after the flag is cleared, because a new size must be able to align the children again.
  // That inner pass ends when the size no longer changes.
  if (Showing()) AdjustSize();
}

// In a client area of 400 by 300, a top child 30 high takes the full width, a left child 100 wide
// then gets a height of 270, and a client child gets the remaining 300 by 270 at (100, 30).
// Children with alCustom are left alone by both passes.
void TWinControl::AlignControls(TControl* AControl, TRect& Rect) {
  for (TAlign Kind : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (size_t I = 0; I < FControls.Count(); ++I) {
      TControl* C = FControls[I];
      if (C->Align() != Kind || !C->Visible()) continue;
      switch (Kind) {
        case alTop:
          C->SetBounds(Rect.Left, Rect.Top, Rect.Width(), C->Height());
          // The height is read again after SetBounds, since constraints or auto-size may have
          // changed it; the next child starts at the real edge.
          Rect.Top = ClampedSum(Rect.Top, C->Height());
          break;
        case alBottom:
          C->SetBounds(Rect.Left, ClampedDifference(Rect.Bottom, C->Height()), Rect.Width(),
                       C->Height());
          Rect.Bottom = ClampedDifference(Rect.Bottom, C->Height());
          break;
        case alLeft:
          C->SetBounds(Rect.Left, Rect.Top, C->Width(), Rect.Height());
          Rect.Left = ClampedSum(Rect.Left, C->Width());
          break;
        case alRight:
          C->SetBounds(ClampedDifference(Rect.Right, C->Width()), Rect.Top, C->Width(),
                       Rect.Height());
          Rect.Right = ClampedDifference(Rect.Right, C->Width());
          break;
        default:
          // Rect is not reduced here, so several client children share the same area.
          C->SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
          break;
      }
    }
  }
  // Unaligned children keep the distances that their right and bottom anchors hold.
  const TRect Client = ClientRect();
  for (size_t I = 0; I < FControls.Count(); ++I) {
    TControl* C = FControls[I];
    // Hidden children are included, unlike above, so that they are in the right place when shown.
    if (C->Align() != alNone || !C->FAnchorRulesValid) continue;
    const TAnchors A = C->Anchors();
    int L = C->Left(), T = C->Top(), W = C->Width(), H = C->Height();
    if (A.Contains(akRight)) {
      // With a stored distance of 20 and a client width grown from 400 to 600, the right edge goes
      // to 580. A control at Left 300 with Width 80 then moves to 500 if only the right edge is
      // anchored, or widens to 280 if the left is too.
      const int Right = ClampedDifference(Client.Width(), C->FAnchorRight);
      if (A.Contains(akLeft))
        W = ClampedDifference(Right, L);
      else
        L = ClampedDifference(Right, W);
    }
    if (A.Contains(akBottom)) {
      const int Bottom = ClampedDifference(Client.Height(), C->FAnchorBottom);
      if (A.Contains(akTop))
        H = ClampedDifference(Bottom, T);
      else
        T = ClampedDifference(Bottom, H);
    }
    C->SetBounds(L, T, W, H);
  }
}

bool TWinControl::CanAutoSize(int& NewWidth, int& NewHeight) {
  // Aligned children follow the control, so only the unaligned ones are enclosed.
  bool Any = false;
  // Starting from zero means that children wholly left of or above the origin add nothing.
  int Right = 0, Bottom = 0;
  for (const TControl* C : FControls.Items()) {
    if (!C->Visible() || C->Align() != alNone) continue;
    Any = true;
    Right = std::max(Right, ClampedSum(C->Left(), C->Width()));
    Bottom = std::max(Bottom, ClampedSum(C->Top(), C->Height()));
  }
  if (Any) {
    // The children's extent is a client size, so the frame is added: a child at Left 10 with Width
    // 90 and a frame of 4 gives 104. Without such children the proposed size stands.
    NewWidth = ClampToInt(int64_t{Right} + Width() - ClientWidth());
    NewHeight = ClampToInt(int64_t{Bottom} + Height() - ClientHeight());
  }
  return true;
}

void TWinControl::CMColorChanged() {
  TControl::CMColorChanged();
  // Each child decides by its own FParentColor whether to follow. One that takes a new colour
  // passes it on to its own children; otherwise the descent stops there.
  for (size_t I = 0; I < FControls.Count(); ++I) FControls[I]->CMParentColorChanged();
}

void TWinControl::CMFontChanged() {
  TControl::CMFontChanged();
  for (size_t I = 0; I < FControls.Count(); ++I) FControls[I]->CMParentFontChanged();
}

void TWinControl::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  for (TControl* C : FControls.Items())
    if (C->Owner() == Root) Proc(C);
}

void TWinControl::Loaded() {
  TControl::Loaded();
  // Comes after the inherited call because AlignControl does nothing while the control is loading.
  Realign();
}

void TWinControl::InvalidateControl(TControl* AControl) {
  // AControl is passed on unchanged, so an override further up learns which control asked. At a
  // root without an override the request ends.
  if (Parent() != nullptr) Parent()->InvalidateControl(AControl);
}

// --- Painting ---------------------------------------------------------------------------------

namespace {

// Hands a control the canvas for the length of its Paint, also when Paint raises.
class TCanvasScope {
 public:
  // FSlot refers to the control's own FCanvas pointer. The destructor resets it to null, so
  // Canvas() may be used only while Paint runs.
  TCanvasScope(TCanvas*& Slot, TCanvas& Canvas) : FSlot(Slot) { FSlot = &Canvas; }
  ~TCanvasScope() { FSlot = nullptr; }
  TCanvasScope(const TCanvasScope&) = delete;
  TCanvasScope& operator=(const TCanvasScope&) = delete;

 private:
  TCanvas*& FSlot;
};

}  // namespace

void TCustomControl::PaintTo(TCanvas& Canvas) {
  // The fill precedes Paint, which therefore starts with a solid brush in the control's colour.
  Canvas.Brush().SetStyle(bsSolid);
  Canvas.Brush().SetColor(Color());
  Canvas.FillRect(ClientRect());
  TCanvasScope Scope(FCanvas, Canvas);
  Paint();
}

void TGraphicControl::PaintTo(TCanvas& Canvas) {
  // No background is filled, so what the parent has drawn shows through.
  TCanvasScope Scope(FCanvas, Canvas);
  Paint();
}

namespace {

void PaintChild(TControl* Child, TCanvas& Canvas, const TRect& Exposed) {
  if (!Child->Visible() || !Child->BoundsRect().Intersects(Exposed)) return;
  TRect Inside = Exposed;
  // Exposed is moved into the child's coordinates: for a child at Left 50, the span 40 to 120
  // becomes -10 to 70.
  Inside.Offset(-Child->Left(), -Child->Top());
  Canvas.Save();
  Canvas.Translate(Child->Left(), Child->Top());
  PaintControlTree(Child, Canvas, Inside);
  Canvas.Restore();
}

}  // namespace

void PaintControlTree(TControl* Control, TCanvas& Canvas) {
  // Every visible control is painted, even one that lies wholly outside its parent: painting is
  // also when a picture is loaded and an auto-sized image takes the picture's size.
  constexpr int Far = std::numeric_limits<int>::max() / 4;
  // A quarter of the int range keeps the rectangle's width, twice Far, within int and leaves room
  // for the child offsets that PaintChild subtracts at each level.
  PaintControlTree(Control, Canvas, TRect{-Far, -Far, Far, Far});
}

void PaintControlTree(TControl* Control, TCanvas& Canvas, const TRect& Exposed) {
  Canvas.Save();
  // The clip stays in force until the Restore at the end, so it bounds the children as well.
  // Visibility is tested only in PaintChild: the control passed in here is painted even when
  // hidden.
  Canvas.IntersectClip(Control->ClientRect());
  Control->PaintTo(Canvas);
  if (auto* Win = dynamic_cast<TWinControl*>(Control)) {
    // Graphic children draw on their parent's surface, below the windowed children, as they
    // do on the desktop.
    for (int I = 0; I < Win->ControlCount(); ++I) {
      TControl* Child = Win->Controls(I);
      if (dynamic_cast<TWinControl*>(Child) == nullptr) PaintChild(Child, Canvas, Exposed);
    }
    for (int I = 0; I < Win->ControlCount(); ++I) {
      TControl* Child = Win->Controls(I);
      if (dynamic_cast<TWinControl*>(Child) != nullptr) PaintChild(Child, Canvas, Exposed);
    }
  }
  Canvas.Restore();
}

// --- Published for form files -----------------------------------------------------------------

const TEnumInfo& EnumInfo(TAlign) {
  // The names stand in the order of the TAlign values, from alNone = 0 to alCustom = 6, and a new
  // value needs its name at the same position.
  return EnumNames<TAlign>(
      {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"});
}
const TEnumInfo& EnumInfo(TAnchorKind) {
  return EnumNames<TAnchorKind>({"akLeft", "akTop", "akRight", "akBottom"});
}

const TClassInfo& PlatformClassInfo(const TSizeConstraints*) {
  using T = TSizeConstraints;
  // Built on the first call and shared afterwards. The properties are written through the setters,
  // so each limit that is set also runs OnChange and is applied to the control; the defaults of 0
  // match the initial field values.
  static const auto Info =
      TClassInfo::Derived<T, TPersistent>("TSizeConstraints")
          .Summary("The smallest and largest size a control takes; 0 sets no limit.")
          .Property("MaxHeight", &T::MaxHeight, &T::SetMaxHeight, Default(0),
                    Describe("Largest height in pixels."))
          .Property("MaxWidth", &T::MaxWidth, &T::SetMaxWidth, Default(0),
                    Describe("Largest width in pixels."))
          .Property("MinHeight", &T::MinHeight, &T::SetMinHeight, Default(0),
                    Describe("Smallest height in pixels."))
          .Property("MinWidth", &T::MinWidth, &T::SetMinWidth, Default(0),
                    Describe("Smallest width in pixels."));
  return Info;
}
