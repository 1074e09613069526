#include "designer/PlaceCommand.h"

#include "designer/DesignDocument.h"
#include "designer/DesignTree.h"
#include "platform/ClassInfo.h"

TPlaceCommand::TPlaceCommand(TDesignDocument& Document, const TClassInfo& Class,
                             TWinControl* Container, std::optional<TRect> Rect, TPoint At)
    : FDocument(Document) {
  TForm& Form = Document.Form();
  std::unique_ptr<TComponent> Made(Class.Create(&Form));
  Made->SetName(UniqueComponentName(Form, Class.ClassName()));
  if (auto* Control = dynamic_cast<TControl*>(Made.get())) {
    TWinControl* Parent = Container != nullptr ? Container : &Form;
    const TRect InForm =
        Rect ? *Rect : TRect::FromBounds(At.X, At.Y, Control->Width(), Control->Height());
    Control->SetParent(Parent);
    // The kit may have passed it on to an inner part: the rectangle is the actual parent's.
    Control->SetBoundsRect(ToParentRect(InForm, *Control->Parent(), Form));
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
