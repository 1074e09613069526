// Forms: top-level windows of controls, and the interface through which a desktop backend
// shows one.
//
// A form's outer size is its client size plus a fixed frame (8 px left, right and bottom, 31 px
// top), so a page published headless has the same width as one published from a window.
#pragma once

class TClassInfo;

#include <cstdint>

#include "platform/Controls.h"

enum TBorderIcon : uint8_t { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
const TEnumInfo& EnumInfo(TBorderIcon);

constexpr int FormFrameLeft = 8, FormFrameRight = 8, FormFrameTop = 31, FormFrameBottom = 8;

// What a backend that shows a form hears of it. The form does not own its host.
class TFormHost {
 public:
  virtual ~TFormHost() = default;
  virtual void FormInvalidated() = 0;
  virtual void FormBoundsChanged() = 0;
  virtual void FormVisibleChanged() = 0;
  virtual void FormCaptionChanged() = 0;
  virtual void FormDestroyed() = 0;
};

class TForm : public TWinControl {
 public:
  static const TClassInfo& Published();
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  TRect ClientRect() const override;

  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons Value);
  bool AutoScroll() const { return FAutoScroll; }
  void SetAutoScroll(bool Value) { FAutoScroll = Value; }
  bool Scaled() const { return FScaled; }
  void SetScaled(bool Value) { FScaled = Value; }
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int Value) { FPixelsPerInch = Value; }
  int TextHeight() const { return FTextHeight; }
  void SetTextHeight(int Value) { FTextHeight = Value; }

  TNotifyEvent OnCreate() const { return FOnCreate; }
  void SetOnCreate(TNotifyEvent Value) { FOnCreate = std::move(Value); }
  // Fires OnCreate; called once the form's components have been read.
  virtual void DoCreate();

  void Close() { Hide(); }

  TFormHost* Host() const { return FHost; }
  void SetHost(TFormHost* Value) { FHost = Value; }

  // The components the form owns that are not controls, and the controls on the form, in
  // creation order.
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
  void InvalidateControl(TControl* AControl) override;
  void CMVisibleChanged() override;
  void CMTextChanged() override;

 protected:
  void BoundsChanged() override;

 private:
  TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
  bool FAutoScroll = true;
  bool FScaled = true;
  int FPixelsPerInch = ScreenPixelsPerInch;
  int FTextHeight = 13;
  TNotifyEvent FOnCreate;
  TFormHost* FHost = nullptr;
};
