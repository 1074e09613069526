// TQtFormWindow: a top-level Qt window that shows a platform form.
//
// The window is the form's host: it follows the form's caption, position, size, border icons and
// visibility, and repaints when the form asks. The form's Left and Top are the window's outer
// position, its Width and Height the outer size; the window's client area is the form's
// ClientRect, so the outer size is the client size plus the fixed frame (Forms.h). A resize or
// move of the window reaches the form, and a size the form refuses (its constraints) is put
// back on the window.
//
// Neither side owns the other. Whichever goes first tells the other: the form's destructor calls
// FormDestroyed, and the window's destructor takes itself off the form.
#pragma once

#include <QWidget>

#include "platform/Forms.h"

class TQtFormWindow : public QWidget, private TFormHost {
 public:
  explicit TQtFormWindow(TForm* Form, QWidget* Parent = nullptr);
  ~TQtFormWindow() override;

  // Null once the form has been destroyed.
  TForm* Form() const { return FForm; }

  // The window flags for a form's border icons: an empty set gives a title bar without system
  // menu, minimise, maximise or close button.
  static Qt::WindowFlags FlagsFor(TBorderIcons Icons);

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void moveEvent(QMoveEvent* Event) override;
  // Closing the window closes the form, which hides it, as closing any secondary form does. A
  // form without a system menu has no close button: a close request from the window system is
  // ignored then, whatever buttons the window manager draws.
  void closeEvent(QCloseEvent* Event) override;

 private:
  void FormInvalidated() override;
  void FormBoundsChanged() override;
  void FormVisibleChanged() override;
  void FormCaptionChanged() override;
  void FormDestroyed() override;

  void ApplyBounds();
  void ApplyFlagsAndVisibility();
  // The window's present geometry into the form, then back if the form would not take it.
  void BoundsToForm();

  TForm* FForm;
  // The icons the window's flags were made for; the flags are set again only when they change,
  // since setting them hides the window.
  TBorderIcons FIcons;
  // Set while the window applies the form's bounds to itself, so that the resulting resize and
  // move events are not sent back to the form as changes of the user's.
  bool FApplyingBounds = false;
  // Set while the form takes the window's bounds, so that its change report is not applied back.
  bool FUpdatingForm = false;
};
