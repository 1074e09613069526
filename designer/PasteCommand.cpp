/*
 * Undoes and redoes a paste by moving the same component objects between the form and FRemoved,
 * and announces a structure change after each move.
 */
#include "designer/PasteCommand.h"

#include "designer/DesignDocument.h"

TPasteCommand::TPasteCommand(TDesignDocument& Document, std::vector<TComponent*> Pasted)
    : FDocument(Document), FPasted(std::move(Pasted)) {
  setText(FPasted.size() == 1
              ? QStringLiteral("Paste %1").arg(QString::fromStdString(FPasted[0]->Name()))
              : QStringLiteral("Paste %1 components").arg(FPasted.size()));
}

void TPasteCommand::redo() {
  // The first redo finds them pasted already.
  FRemoved.Attach();
  FDocument.NotifyStructureChanged();
}

void TPasteCommand::undo() {
  // FPasted keeps its pointers while the components are out, so a later undo can detach them
  // again.
  FRemoved.Detach(FDocument.Form(), FPasted);
  FDocument.NotifyStructureChanged();
}
