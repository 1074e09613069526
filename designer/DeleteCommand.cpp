/*
 * Detaches the given components on redo and puts the same objects back on undo, telling the
 * document each time so that its listeners and its cached text follow the change.
 */
#include "designer/DeleteCommand.h"

#include "designer/DesignDocument.h"

TDeleteCommand::TDeleteCommand(TDesignDocument& Document, std::vector<TComponent*> Components)
    : FDocument(Document), FComponents(std::move(Components)) {
  setText(FComponents.size() == 1
              ? QStringLiteral("Delete %1").arg(QString::fromStdString(FComponents[0]->Name()))
              : QStringLiteral("Delete %1 components").arg(FComponents.size()));
}

void TDeleteCommand::redo() {
  FRemoved.Detach(FDocument.Form(), FComponents);
  FDocument.NotifyStructureChanged();
}

void TDeleteCommand::undo() {
  FRemoved.Attach();
  FDocument.NotifyStructureChanged();
}
