// TReplaceFormCommand: the whole form replaced by one read from form-file text (the form-text
// view's Apply). The old form is kept whole while the step can be undone, so that the steps
// before it find their components again once it is.
#pragma once

#include <QUndoCommand>
#include <memory>
#include <string>

class TDesignDocument;
class TForm;

class TReplaceFormCommand : public QUndoCommand {
 public:
  // Reads Text at once: raises EReadError "LINE:COLUMN: error: CAUSE", changing nothing.
  TReplaceFormCommand(TDesignDocument& Document, const std::string& Text);
  ~TReplaceFormCommand() override;

  void redo() override;
  void undo() override;

 private:
  TDesignDocument& FDocument;
  // The form not shown (the new one before redo, the old one after) and its file's root class;
  // in this order, as the constructor fills the class name while it reads the form.
  std::string FOtherRootClassName;
  std::unique_ptr<TForm> FOther;
};
