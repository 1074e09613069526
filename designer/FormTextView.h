// TFormTextView: the form as its file's text, in a plain-text editor. The text follows the form
// while it is not being edited; Apply reads the edited text into a new form and puts it in place
// of the open one as one undoable step. Text that cannot be read leaves the form as it was: the
// message ("LINE:COLUMN: error: CAUSE") shows below the editor and the cursor goes to its place.
// Reload drops the edits and shows the form's text again.
//
// Writing a large form's text costs far more than most changes, so the text does not follow each
// change: a shown view catches up once the program is idle (all the changes of one key press or
// drag at once), a hidden one when it is shown. Until it has caught up the editor takes no
// typing, so that no edit is made on text the form has left behind.
#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class TDesignDocument;

class TFormTextView : public QWidget {
  Q_OBJECT

 public:
  explicit TFormTextView(TDesignDocument& Document, QWidget* Parent = nullptr);

  QPlainTextEdit* Editor() const { return FEditor; }
  // The last message: an error, or empty.
  QString Message() const;

  // True when the form was replaced by the text.
  bool Apply();
  void Reload();

 protected:
  void showEvent(class QShowEvent* Event) override;

 private:
  // The form changed: the text follows, when idle or shown, unless the user is editing it.
  void FormChanged();
  // Reloads when the form changed since the text was written and the user has not edited it.
  void CatchUp();
  void ShowError(const QString& Message);

  TDesignDocument& FDocument;
  QPlainTextEdit* FEditor;
  QLabel* FMessage;
  bool FStale = true;  // the form changed since the text was written
  QTimer FIdle;        // fires once the event loop is idle
};
