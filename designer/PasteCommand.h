// TPasteCommand: components read into the form from form-file text (a paste, the clipboard's
// text), as one step. They are in the form when the command is made; undone, they leave it whole
// and come back as the very objects (TDetachedComponents), as placed components do.
#pragma once

#include <QUndoCommand>
#include <vector>

#include "designer/DetachedComponents.h"

class TDesignDocument;

class TPasteCommand : public QUndoCommand {
 public:
  TPasteCommand(TDesignDocument& Document, std::vector<TComponent*> Pasted);

  void redo() override;
  void undo() override;

 private:
  TDesignDocument& FDocument;
  std::vector<TComponent*> FPasted;
  TDetachedComponents FRemoved;
};
