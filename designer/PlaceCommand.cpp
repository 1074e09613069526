#include "designer/PlaceCommand.h"

#include "designer/DesignDocument.h"
#include "designer/DesignTree.h"
#include "kit/KorvoCtrls.h"
#include "platform/ClassInfo.h"
#include "platform/FormFileWriter.h"
#include "platform/PropertyAccess.h"

namespace {

// A captioned control shows its name until the user gives it a caption of its own, as desktop
// form designers do: a new label that showed nothing could not be found on the form.
void CaptionWithName(TComponent& Component, const TClassInfo& Class) {
  const TPropertyInfo* Caption = Class.FindProperty("Caption");
  if (Caption == nullptr || Caption->Kind() != pkString) return;
  if (PropertyValueText(Component, "Caption") != "''") return;
  SetPropertyValueText(Component, "Caption", QuoteFormString(Component.Name()));
}

// A control whose size follows its content (a label) takes that size from the start, as it does
// whenever AutoSize is set: otherwise an undone AutoSize or caption edit would fit it to a size
// it never had before.
void FitContent(TControl& Control) {
  auto* Wrapped = dynamic_cast<TKorvoWrappedControl*>(&Control);
  if (Wrapped != nullptr && Wrapped->ContentFollowsAutoSize() && Wrapped->AutoSize())
    Wrapped->SetAutoSize(true);
}

}  // namespace

TPlaceCommand::TPlaceCommand(TDesignDocument& Document, const TClassInfo& Class,
                             TWinControl* Container, std::optional<TRect> Rect, TPoint At)
    : FDocument(Document) {
  TForm& Form = Document.Form();
  std::unique_ptr<TComponent> Made(Class.Create(&Form));
  Made->SetName(UniqueComponentName(Form, Class.ClassName()));
  CaptionWithName(*Made, Class);
  if (auto* Control = dynamic_cast<TControl*>(Made.get())) {
    TWinControl* Parent = Container != nullptr ? Container : &Form;
    // Checked before it has a parent: when refused, the new component is freed and nothing
    // else has changed.
    RequireNestingRoom(*Parent, Form, 1);
    const TRect InForm =
        Rect ? *Rect : TRect::FromBounds(At.X, At.Y, Control->Width(), Control->Height());
    Control->SetParent(Parent);
    // The kit may have passed it on to an inner part: the rectangle is the actual parent's.
    Control->SetBoundsRect(ToParentRect(InForm, *Control->Parent(), Form));
    FitContent(*Control);
  }
  FComponent = Made.release();
  setText(QStringLiteral("Place %1").arg(QString::fromStdString(FComponent->Name())));
}

void TPlaceCommand::redo() {
  if (FFirst) {
    FFirst = false;
  } else {
    FRemoved.Attach();
  }
  FDocument.NotifyStructureChanged();
}

void TPlaceCommand::undo() {
  FRemoved.Detach(FDocument.Form(), {FComponent});
  FDocument.NotifyStructureChanged();
}
