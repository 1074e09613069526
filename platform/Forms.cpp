#include "platform/Forms.h"

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
  SetVisible(false);
  SetColor(clBtnFace);
  SetBounds(0, 0, 320, 240);
}

TForm::~TForm() {
  if (FHost != nullptr) FHost->FormDestroyed();
}

TRect TForm::ClientRect() const {
  return {0, 0, Width() - FormFrameLeft - FormFrameRight, Height() - FormFrameTop - FormFrameBottom};
}

void TForm::SetBorderIcons(TBorderIcons Value) {
  FBorderIcons = Value;
  if (FHost != nullptr) FHost->FormVisibleChanged();
}

void TForm::DoCreate() { FOnCreate(this); }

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
