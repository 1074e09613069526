// TCaptionEditor: editing a control's caption where it is drawn. A double-click on a control
// with a Caption (a label, a cell) opens a line editor over it holding the caption; Enter (or
// leaving the editor) sets the caption typed as one edit, Escape closes it with nothing changed.
// The edit goes through the same path as the inspector's (OnEdit): one undoable step, none when
// the caption stays as it was, and a refusal is reported (refused) and changes nothing.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <functional>

class TComponent;
class TControl;
class TDesignDocument;
class TDesignSurface;
struct TPropertyEdit;

class TCaptionEditor : public QObject {
  Q_OBJECT

 public:
  TCaptionEditor(TDesignSurface& Surface, TDesignDocument& Document);
  ~TCaptionEditor() override;

  // Opens the editor over Control; false when it has no caption to edit.
  bool Edit(TControl& Control);
  // The editor while it is open (object name "CaptionEditor"), else null.
  QLineEdit* Editor() const { return FEditor; }

  // Applies the edit; an exception it raises is a refusal.
  std::function<void(const TPropertyEdit&)> OnEdit;

 signals:
  void refused(const QString& Reason);

 protected:
  // Double-clicks on the surface, Escape in the editor.
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // Closes the editor; Keep: the caption typed is set first.
  void Close(bool Keep);

  TDesignSurface& FSurface;
  TDesignDocument& FDocument;
  QPointer<QLineEdit> FEditor;
  TControl* FTarget = nullptr;
};
