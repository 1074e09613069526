// TDesignDocument: the form being designed, with its file name and its undo stack. The form is a
// plain form, whatever class its file names: the designer has no code of the form's own. The
// file's root class name is kept and written back, and so are the handler names its events
// store, unbound, as the headless publisher keeps them. Every change of the form is a command
// on the undo stack; the stack's clean state is the document's unmodified state.
//
// A form saved while unmodified is saved as its file was: a file written by hand (properties in
// another order, defaults left out) and opened and saved unchanged keeps its bytes, and so does
// one whose auto-sized labels measure differently on this machine. Once changed, the form is
// written whole by the form-file writer.
#pragma once

#include <QObject>
#include <QUndoStack>
#include <memory>
#include <string>

#include "platform/Forms.h"

class TDesignDocument : public QObject {
  Q_OBJECT

 public:
  // Starts with a new form (New).
  explicit TDesignDocument(QObject* Parent = nullptr);
  ~TDesignDocument() override;

  TForm& Form() const { return *FForm; }
  // Empty for a form never saved.
  const std::string& FileName() const { return FFileName; }
  QUndoStack& UndoStack() { return FUndoStack; }
  bool Modified() const { return !FUndoStack.isClean(); }

  // An empty form with what a page needs: a generator publishing the form, and a page header.
  // PageWidth 0: the size of a new window of the desktop framework; otherwise the form is as
  // wide as a page PageWidth px wide (the page table spans the form's whole width, frame and all).
  void New(int PageWidth = 0);
  // Reads FileName into a new form and only then replaces the open one: a file that cannot be
  // read raises EReadError "FILE:LINE:COLUMN: error: CAUSE" (or EFOpenError "FILE: error:
  // CAUSE") and leaves the open form, its file name and its undo steps as they were.
  void Open(const std::string& FileName);
  // Writes the form through the form-file writer, replacing the file only once the whole text
  // is written; raises EWriteError or EFCreateError, leaving the file and the modified state.
  void Save();
  void SaveAs(const std::string& FileName);
  // The form-file text the form would be saved as.
  std::string FormText() const;
  // The same, for what works on a snapshot of the form (the live checks, the cell table): written
  // once per change of the form however many ask, and never changed once handed out, so that it
  // may be read on other threads.
  std::shared_ptr<const std::string> SnapshotText();

  // Reads form-file text into a new form, as Open reads a file; RootClassName gets the class
  // the text names (empty for TForm). Messages name the text's line and column.
  static std::unique_ptr<TForm> ReadFormText(const std::string& Text, std::string& RootClassName);
  // Puts Form (with the class name its text named) in place of the open form, which it hands
  // back through the same arguments; the undo steps stay. What points into the open form is
  // told as for New and Open.
  void ExchangeForm(std::unique_ptr<TForm>& Form, std::string& RootClassName);

  // Commands that add, remove, move between containers or rename components call this.
  void NotifyStructureChanged() { emit structureChanged(); }

 signals:
  // A new form is about to replace the old one, which is still whole: let go of its components.
  void aboutToReplace();
  // The form was replaced (New, Open): everything that pointed into the old one lets go.
  void formReplaced();
  // Components were added, removed, moved between containers or renamed.
  void structureChanged();

 private:
  void Replace(std::unique_ptr<TForm> Form, std::string FileName, std::string RootClassName,
               std::string Text);

  QUndoStack FUndoStack;
  std::unique_ptr<TForm> FForm;
  std::string FFileName;
  std::string FRootClassName;                        // as the file names it; empty for TForm
  std::string FCleanText;                            // the file's text while the form is unmodified
  std::shared_ptr<const std::string> FSnapshotText;  // none once the form changed
};
