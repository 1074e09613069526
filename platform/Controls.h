// Controls: the visual component tree.
//
//  1. Enumerations    alignment, anchors, control style
//  2. TSizeConstraints min/max width and height, 0 = no limit
//  3. TControl        bounds, parent, visibility, colour and font (with parent following),
//                     caption, alignment, anchors, auto-size, invalidation, notifications
//  4. TWinControl     children in insertion order, alignment of children, window creation
//  5. TCustomControl, TGraphicControl  controls that paint themselves through a TCanvas
//  6. PaintControlTree the walk a host uses to paint a form, parents before children
//
// The framework's messages are virtual members named after them (CMColorChanged, ...). A
// "window" is only a flag here: CreateWnd runs once, when the form is shown or when a control
// joins a parent whose window exists. Nothing else needs a real window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Classes.h"
#include "platform/Graphics.h"
#include "platform/Types.h"

// --- 1. Enumerations --------------------------------------------------------------------------

enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TAnchorKind : uint8_t { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;
inline constexpr TAnchors DefaultAnchors{akLeft, akTop};
const TEnumInfo& EnumInfo(TAlign);
const TEnumInfo& EnumInfo(TAnchorKind);

enum TControlStyleItem : uint8_t { csAcceptsControls, csOpaque, csSetCaption };
using TControlStyle = TSet<TControlStyleItem>;

using TCursor = int;

class TWinControl;
class TCanvas;

// --- 2. TSizeConstraints ----------------------------------------------------------------------

class TSizeConstraints : public TPersistent {
 public:
  int MinWidth() const { return FMinWidth; }
  int MaxWidth() const { return FMaxWidth; }
  int MinHeight() const { return FMinHeight; }
  int MaxHeight() const { return FMaxHeight; }
  void SetMinWidth(int Value) {
    FMinWidth = Value;
    OnChange(this);
  }
  void SetMaxWidth(int Value) {
    FMaxWidth = Value;
    OnChange(this);
  }
  void SetMinHeight(int Value) {
    FMinHeight = Value;
    OnChange(this);
  }
  void SetMaxHeight(int Value) {
    FMaxHeight = Value;
    OnChange(this);
  }
  // Clamps a requested size to the limits.
  void Apply(int& Width, int& Height) const;
  void Assign(const TPersistent* Source) override;
  TNotifyEvent OnChange;

 private:
  int FMinWidth = 0, FMaxWidth = 0, FMinHeight = 0, FMaxHeight = 0;
};

// --- 3. TControl ------------------------------------------------------------------------------

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  // Bounds, relative to the parent's client area.
  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
  void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
  void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
  void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
  // Every size change passes the constraints and, while auto-size is on, CanAutoSize.
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  TRect BoundsRect() const { return TRect::FromBounds(FLeft, FTop, FWidth, FHeight); }
  void SetBoundsRect(const TRect& R) { SetBounds(R.Left, R.Top, R.Width(), R.Height()); }
  virtual TRect ClientRect() const { return {0, 0, FWidth, FHeight}; }
  int ClientWidth() const { return ClientRect().Width(); }
  int ClientHeight() const { return ClientRect().Height(); }
  virtual void SetClientWidth(int Value);
  virtual void SetClientHeight(int Value);

  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* AParent);

  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible here and in every parent, with the window created.
  bool Showing() const;

  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool Value);
  TFont* Font() const { return FFont.get(); }
  void SetFont(const TFont* Value) { FFont->Assign(Value); }
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool Value);

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& Value);

  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign Value);
  TAnchors Anchors() const { return FAnchors; }
  void SetAnchors(TAnchors Value);
  bool AutoSize() const { return FAutoSize; }
  // The platform's auto-size switch; switching it on re-fits the control (AdjustSize).
  virtual void SetAutoSize(bool Value);
  TSizeConstraints* Constraints() const { return FConstraints.get(); }

  TControlStyle ControlStyle() const { return FControlStyle; }
  void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }

  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor Value) { FCursor = Value; }
  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& Value) { FHint = Value; }

  // Asks the host that shows this control's form to repaint.
  void Invalidate();
  // The parent re-aligns its children because this control's placement may have changed.
  virtual void RequestAlign();
  // Re-applies the size rules to the present bounds (no effect while loading).
  virtual void AdjustSize();
  // Proposes a size while auto-size is on; false refuses the change.
  virtual bool CanAutoSize(int& NewWidth, int& NewHeight);

  void Loaded() override;

  // Notifications, after the change they report.
  virtual void CMColorChanged();
  virtual void CMParentColorChanged();
  virtual void CMFontChanged();
  virtual void CMParentFontChanged();
  virtual void CMTextChanged();
  virtual void CMVisibleChanged();
  // Resize notification, after the control's size changed.
  virtual void Resize();

  // Painting through a canvas in the control's own coordinates; see PaintControlTree.
  virtual void PaintTo(TCanvas& Canvas);

 protected:
  // Stores new bounds; called by SetBounds after the size rules and by alignment.
  void UpdateBounds(int ALeft, int ATop, int AWidth, int AHeight);
  // Remembers the distances to the parent's edges that the anchors keep.
  void UpdateAnchorRules();
  // After the position or size changed (the window-position notification).
  virtual void BoundsChanged() {}
  friend class TWinControl;

 private:
  void FontChanged(TObject* Sender);

  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  TWinControl* FParent = nullptr;
  bool FVisible = true;
  TColor FColor = clWindow;
  bool FParentColor = true;
  std::unique_ptr<TFont> FFont;
  bool FParentFont = true;
  std::string FCaption;
  TAlign FAlign = alNone;
  TAnchors FAnchors = DefaultAnchors;
  bool FAutoSize = false;
  std::unique_ptr<TSizeConstraints> FConstraints;
  TControlStyle FControlStyle;
  TCursor FCursor = 0;
  std::string FHint;
  // Distances kept by the anchors: right and bottom edge to the parent's client edges.
  int FAnchorRight = 0, FAnchorBottom = 0;
  bool FAnchorRulesValid = false;
  bool FChangingFont = false;
};

// --- 4. TWinControl ---------------------------------------------------------------------------

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* AOwner);
  // Destroys the child controls, last first, before the control itself.
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(FControls.Count()); }
  TControl* Controls(int Index) const;
  void InsertControl(TControl* AControl);
  void RemoveControl(TControl* AControl);
  bool ContainsControl(const TControl* AControl) const;

  int HelpContext() const { return FHelpContext; }
  void SetHelpContext(int Value) { FHelpContext = Value; }

  // Window creation: runs CreateWnd once, then for every windowed child.
  bool HandleAllocated() const { return FHandleAllocated; }
  void HandleNeeded();

  // Re-applies the alignment and anchors of all children. Held back while the control is
  // loading: Loaded applies them once, when the whole form has been read.
  void Realign();
  // Re-aligns after a change of AControl (or of the whole control when null).
  void AlignControl(TControl* AControl);
  void DisableAlign() { ++FAlignDisabled; }
  void EnableAlign();

  bool CanAutoSize(int& NewWidth, int& NewHeight) override;

  void CMColorChanged() override;
  void CMFontChanged() override;
  // A child was inserted (Inserting) or removed.
  virtual void CMControlChange(TControl* AControl, bool Inserting);

  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
  void Loaded() override;

  // Repaint requests travel up to the form, whose host repaints.
  virtual void InvalidateControl(TControl* AControl);

 protected:
  virtual void CreateWnd() {}
  // Places the aligned children inside Rect (the client area) in the framework's order:
  // top, bottom, left, right, client, each kind in child order; then applies the anchors of
  // the unaligned ones.
  virtual void AlignControls(TControl* AControl, TRect& Rect);

 private:
  TOrderedSet<TControl> FControls;  // in insertion order
  int FHelpContext = 0;
  bool FHandleAllocated = false;
  int FAlignDisabled = 0;
  bool FAligning = false;
};

// --- 5. Controls that paint themselves --------------------------------------------------------

class TCustomControl : public TWinControl {
 public:
  using TWinControl::TWinControl;
  void PaintTo(TCanvas& Canvas) override;

 protected:
  // Draws through Canvas(); the background has been filled with Color already.
  virtual void Paint() {}
  TCanvas& Canvas() const { return *FCanvas; }

 private:
  TCanvas* FCanvas = nullptr;
};

class TGraphicControl : public TControl {
 public:
  using TControl::TControl;
  void PaintTo(TCanvas& Canvas) override;

 protected:
  virtual void Paint() {}
  TCanvas& Canvas() const { return *FCanvas; }

 private:
  TCanvas* FCanvas = nullptr;
};

// --- 6. Painting a tree -----------------------------------------------------------------------

// Paints Control and all its visible children, parents before children, each clipped to its own
// bounds, in coordinates relative to Control's top-left corner.
void PaintControlTree(TControl* Control, TCanvas& Canvas);
// The same for the part Exposed (in those coordinates) of a host that repaints only what changed:
// children wholly outside it are not painted at all (nor their pictures loaded), which a large
// form's repaint needs.
void PaintControlTree(TControl* Control, TCanvas& Canvas, const TRect& Exposed);
