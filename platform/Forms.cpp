/*
 * Implements a top-level window as a control that passes its changes on to an optional host.
 * Changes of visibility and caption go through the base class first and then reach the host;
 * without a host the form works the same and nobody is told. The published table at the end ties
 * the form's getters and setters to form-file names, and GetChildren decides which components are
 * written directly under the form.
 */
#include "platform/Forms.h"

#include "platform/ClassInfo.h"

// No host can hear these calls, as FHost is still null. The outer size of 320 by 240 leaves a
// client area of 304 by 201. Hidden is also the default that Published declares for Visible, so
// the two must change together.
TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
  SetVisible(false);
  SetColor(clBtnFace);
  SetBounds(0, 0, 320, 240);
}

TForm::~TForm() {
  // The host is told before the form's members and base classes are torn down. It must drop its
  // pointer to the form here.
  if (FHost != nullptr) FHost->FormDestroyed();
}

TRect TForm::ClientRect() const {
  return {0, 0, ClampedDifference(Width(), FormFrameLeft + FormFrameRight),
          ClampedDifference(Height(), FormFrameTop + FormFrameBottom)};
}

void TForm::SetBorderIcons(TBorderIcons Value) {
  FBorderIcons = Value;
  // The host interface has no call of its own for the title bar's buttons, so this one is used
  // although the visibility is unchanged. A host must therefore expect it without a show or hide.
  if (FHost != nullptr) FHost->FormVisibleChanged();
}

void TForm::DoCreate() { FOnCreate(this); }

void TForm::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  // In the order the components were created, so that a form file read and written again keeps
  // its order: the non-visual components and the controls that sit on the form itself. The
  // others are written under the control that holds them.
  for (int I = 0; I < ComponentCount(); ++I) {
    // Components lists what the form owns, whatever holds it on the screen. A button owned by the
    // form but placed on a panel has the panel as its parent and is skipped here; a timer-like
    // component fails the cast and is passed on.
    TComponent* C = Components(I);
    auto* Control = dynamic_cast<TControl*>(C);
    if (Control == nullptr || Control->Parent() == this) Proc(C);
  }
}

void TForm::InvalidateControl(TControl* AControl) {
  // The host is not told which control changed, so it has to treat the whole form as out of date.
  if (FHost != nullptr) FHost->FormInvalidated();
}

void TForm::CMVisibleChanged() {
  // A form about to show asks for its handle before the base class and the host deal with the
  // change; hiding does not ask for one.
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
  // Names are matched to values by position, so they must follow the order of TBorderIcon's
  // declaration.
  return EnumNames<TBorderIcon>({"biSystemMenu", "biMinimize", "biMaximize", "biHelp"});
}

// A form file holds the client size; the outer size follows from it (the fixed frame), so it is
// read when present but not written.
const TClassInfo& TForm::Published() {
  using T = TForm;
  // Makes IsStored false for every form, so the writer passes over Width and Height while their
  // setters still serve the reader.
  const auto Never = Stored([](const T&) { return false; });
  // Built on the first call and shared afterwards. The chain's order is the order in a written
  // file. A value equal to its Default is left out, so each Default must match what a new form
  // starts with, or the value would change when read back.
  static const auto Info =
      TClassInfo::Derived<T, TComponent>("TForm")
          .Summary(
              "A window of controls: the root of a form file, and the usual container a generator "
              "publishes.")
          .Property("Left", &T::Left, &T::SetLeft,
                    Describe("Distance of the window from the screen's left edge."))
          .Property("Top", &T::Top, &T::SetTop,
                    Describe("Distance of the window from the screen's top edge."))
          .Property("Width", &T::Width, &T::SetWidth, Never,
                    Describe("Outer width; read but never written, as the client size gives it."))
          .Property("Height", &T::Height, &T::SetHeight, Never,
                    Describe("Outer height; read but never written, as the client size gives it."))
          .Property("BorderIcons", &T::BorderIcons, &T::SetBorderIcons,
                    Describe("The buttons of the window's title bar."))
          .Property("AutoScroll", &T::AutoScroll, &T::SetAutoScroll, Default(true),
                    Describe("Kept for the designer's form files; no effect on the page."))
          .Property("Caption", &T::Caption, &T::SetCaption, Describe("The window's title."))
          .Property("ClientHeight", &T::ClientHeight, &T::SetClientHeight,
                    Describe("Height of the area inside the frame. The page's table is as high as "
                             "its lowest control reaches."))
          .Property("ClientWidth", &T::ClientWidth, &T::SetClientWidth,
                    Describe("Width of the area inside the frame. The page's table is the form's "
                             "Width: this and the frame's 16 px."))
          .Color("Color", &T::Color, &T::SetColor,
                 Describe("Background colour; the header writes it as the page's background."))
          .Object("Font", &T::Font,
                  Describe("The font of the window and of controls that take their parent's."))
          .Property("Scaled", &T::Scaled, &T::SetScaled, Default(true),
                    Describe("Kept for the designer's form files; no effect on the page."))
          .Property("Visible", &T::Visible, &T::SetVisible, Default(false),
                    Describe("Whether the window shows once the form is read."))
          .Property("OnCreate", &T::OnCreate, &T::SetOnCreate,
                    Describe("Handler run once every component of the form has been read."))
          .Property("PixelsPerInch", &T::PixelsPerInch, &T::SetPixelsPerInch,
                    Describe("Screen resolution the form was designed at; kept for form files."))
          .Property("TextHeight", &T::TextHeight, &T::SetTextHeight,
                    Describe("Height of the designer's font; kept for form files."));
  return Info;
}
