// TTextPanel: a read-only panel of text the designer writes (what Publish and Verify said), whose
// text the user reads, selects and copies. Ctrl+A and Ctrl+C in it are its own: the window's
// Select all and Copy, which act on the form's controls, do not take them while it has the focus.
#pragma once

#include <QPlainTextEdit>

class TTextPanel : public QPlainTextEdit {
 public:
  explicit TTextPanel(QWidget* Parent = nullptr);

 protected:
  bool event(QEvent* Event) override;
};
