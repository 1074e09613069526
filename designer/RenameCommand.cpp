/*
 * Switches a component between its old and new name and announces each switch as a structure
 * change.
 */
#include "designer/RenameCommand.h"

#include "designer/DesignDocument.h"
#include "platform/Classes.h"

TRenameCommand::TRenameCommand(TDesignDocument& Document, TComponent& Component, std::string Name)
    : FDocument(Document), FComponent(Component), FOld(Component.Name()), FNew(std::move(Name)) {
  // A refused name throws here, before the command exists; the first redo merely sets the same
  // name again.
  FComponent.SetName(FNew);
  setText(QStringLiteral("Rename %1 to %2")
              .arg(QString::fromStdString(FOld), QString::fromStdString(FNew)));
}

void TRenameCommand::redo() {
  FComponent.SetName(FNew);
  FDocument.NotifyStructureChanged();
}

void TRenameCommand::undo() {
  FComponent.SetName(FOld);
  FDocument.NotifyStructureChanged();
}
