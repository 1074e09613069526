// TDeleteCommand: removes components from the form, each with everything inside it. Undone, the
// very components come back where they were (TDetachedComponents).
#pragma once

#include <QUndoCommand>
#include <vector>

#include "designer/DetachedComponents.h"

class TDesignDocument;

class TDeleteCommand : public QUndoCommand {
 public:
  TDeleteCommand(TDesignDocument& Document, std::vector<TComponent*> Components);

  void redo() override;
  void undo() override;

 private:
  TDesignDocument& FDocument;
  std::vector<TComponent*> FComponents;
  TDetachedComponents FRemoved;
};
