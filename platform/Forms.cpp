#include "platform/Forms.h"

#include "platform/ClassInfo.h"

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
  SetVisible(false);
  SetColor(clBtnFace);
  SetBounds(0, 0, 320, 240);
}

TForm::~TForm() {
  if (FHost != nullptr) FHost->FormDestroyed();
}

TRect TForm::ClientRect() const {
  return {0, 0, ClampedDifference(Width(), FormFrameLeft + FormFrameRight),
          ClampedDifference(Height(), FormFrameTop + FormFrameBottom)};
}

void TForm::SetBorderIcons(TBorderIcons Value) {
  FBorderIcons = Value;
  if (FHost != nullptr) FHost->FormVisibleChanged();
}

void TForm::DoCreate() { FOnCreate(this); }

void TForm::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  // In the order the components were created, so that a form file read and written again keeps
  // its order: the non-visual components and the controls that sit on the form itself. The
  // others are written under the control that holds them.
  for (int I = 0; I < ComponentCount(); ++I) {
    TComponent* C = Components(I);
    auto* Control = dynamic_cast<TControl*>(C);
    if (Control == nullptr || Control->Parent() == this) Proc(C);
  }
}

void TForm::InvalidateControl(TControl* AControl) {
  if (FHost != nullptr) FHost->FormInvalidated();
}

void TForm::CMVisibleChanged() {
  if (Visible()) HandleNeeded();
  TWinControl::CMVisibleChanged();
  if (FHost != nullptr) FHost->FormVisibleChanged();
}

void TForm::CMTextChanged() {
  TWinControl::CMTextChanged();
  if (FHost != nullptr) FHost->FormCaptionChanged();
}

void TForm::BoundsChanged() {
  if (FHost != nullptr) FHost->FormBoundsChanged();
}

const TEnumInfo& EnumInfo(TBorderIcon) {
  return EnumNames<TBorderIcon>({"biSystemMenu", "biMinimize", "biMaximize", "biHelp"});
}

// A form file holds the client size; the outer size follows from it (the fixed frame), so it is
// read when present but not written.
const TClassInfo& TForm::Published() {
  using T = TForm;
  const auto Never = Stored([](const T&) { return false; });
  static const auto Info =
      TClassInfo::Derived<T, TComponent>("TForm")
          .Property("Left", &T::Left, &T::SetLeft)
          .Property("Top", &T::Top, &T::SetTop)
          .Property("Width", &T::Width, &T::SetWidth, Never)
          .Property("Height", &T::Height, &T::SetHeight, Never)
          .Property("BorderIcons", &T::BorderIcons, &T::SetBorderIcons)
          .Property("AutoScroll", &T::AutoScroll, &T::SetAutoScroll, Default(true))
          .Property("Caption", &T::Caption, &T::SetCaption)
          .Property("ClientHeight", &T::ClientHeight, &T::SetClientHeight)
          .Property("ClientWidth", &T::ClientWidth, &T::SetClientWidth)
          .Color("Color", &T::Color, &T::SetColor)
          .Object("Font", &T::Font)
          .Property("Scaled", &T::Scaled, &T::SetScaled, Default(true))
          .Property("Visible", &T::Visible, &T::SetVisible, Default(false))
          .Property("OnCreate", &T::OnCreate, &T::SetOnCreate)
          .Property("PixelsPerInch", &T::PixelsPerInch, &T::SetPixelsPerInch)
          .Property("TextHeight", &T::TextHeight, &T::SetTextHeight);
  return Info;
}
