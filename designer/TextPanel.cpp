#include "designer/TextPanel.h"

#include <QKeyEvent>

TTextPanel::TTextPanel(QWidget* Parent) : QPlainTextEdit(Parent) {
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

bool TTextPanel::event(QEvent* Event) {
  // Accepting the override hands the keys to the panel before any shortcut of the window.
  if (Event->type() == QEvent::ShortcutOverride) {
    const auto* Key = static_cast<QKeyEvent*>(Event);
    if (Key->matches(QKeySequence::SelectAll) || Key->matches(QKeySequence::Copy)) {
      Event->accept();
      return true;
    }
  }
  return QPlainTextEdit::event(Event);
}
