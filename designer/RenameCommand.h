// TRenameCommand: a component's new name. A name that is no identifier or that another
// component of the form has is refused when the command is made, with the component's reason.
#pragma once

#include <QUndoCommand>
#include <string>

class TComponent;
class TDesignDocument;

class TRenameCommand : public QUndoCommand {
 public:
  // Renames at once; raises EComponentError for a name the component refuses.
  TRenameCommand(TDesignDocument& Document, TComponent& Component, std::string Name);

  void redo() override;
  void undo() override;

 private:
  TDesignDocument& FDocument;
  TComponent& FComponent;
  std::string FOld;
  std::string FNew;
};
