#include "platform/qt/QtFormWindow.h"

#include <QCloseEvent>
#include <QPainter>
#include <QtGlobal>
#include <exception>

#include "platform/qt/QtCanvas.h"

TQtFormWindow::TQtFormWindow(TForm* Form, QWidget* Parent)
    : QWidget(Parent, FlagsFor(Form->BorderIcons())), FForm(Form), FIcons(Form->BorderIcons()) {
  // The whole client area is painted from the control tree on every paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
  FForm->SetHost(this);
  FormCaptionChanged();
  ApplyBounds();
  ApplyFlagsAndVisibility();
}

TQtFormWindow::~TQtFormWindow() {
  if (FForm != nullptr && FForm->Host() == this) FForm->SetHost(nullptr);
}

Qt::WindowFlags TQtFormWindow::FlagsFor(TBorderIcons Icons) {
  // The title bar carries only what the icons ask for; as on the desktop, the buttons come with
  // the system menu, so without it there are none.
  Qt::WindowFlags Flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (!Icons.Contains(biSystemMenu)) return Flags;
  Flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (Icons.Contains(biMinimize)) Flags |= Qt::WindowMinimizeButtonHint;
  if (Icons.Contains(biMaximize)) Flags |= Qt::WindowMaximizeButtonHint;
  if (Icons.Contains(biHelp)) Flags |= Qt::WindowContextHelpButtonHint;
  return Flags;
}

// --- Form to window ---------------------------------------------------------------------------

void TQtFormWindow::FormInvalidated() { update(); }

void TQtFormWindow::FormBoundsChanged() {
  if (!FUpdatingForm) ApplyBounds();
}

void TQtFormWindow::FormVisibleChanged() { ApplyFlagsAndVisibility(); }

void TQtFormWindow::FormCaptionChanged() {
  if (FForm != nullptr) setWindowTitle(QString::fromStdString(FForm->Caption()));
}

void TQtFormWindow::FormDestroyed() {
  FForm = nullptr;
  hide();
}

void TQtFormWindow::ApplyBounds() {
  if (FForm == nullptr) return;
  FApplyingBounds = true;
  // move() places a window's outer corner, resize() sets its client area. Each is asked only
  // for a real change: every request comes back from the window system as an event of its own,
  // and a move alone must not come back carrying the size of the moment.
  const QPoint Position(FForm->Left(), FForm->Top());
  const QSize Size(FForm->ClientWidth(), FForm->ClientHeight());
  if (pos() != Position) move(Position);
  if (size() != Size) resize(Size);
  FApplyingBounds = false;
}

void TQtFormWindow::ApplyFlagsAndVisibility() {
  if (FForm == nullptr) return;
  const bool IconsChanged = FForm->BorderIcons() != FIcons;
  if (IconsChanged) {
    // Changing the flags hides the window (and makes a new native window); it is shown again
    // below when it should be, and then placed again, since the new window knows its frame
    // only once it is shown.
    FIcons = FForm->BorderIcons();
    setWindowFlags(FlagsFor(FIcons));
  }
  setVisible(FForm->Visible());
  if (IconsChanged) ApplyBounds();
}

// --- Window to form ---------------------------------------------------------------------------

void TQtFormWindow::BoundsToForm() {
  if (FForm == nullptr || FApplyingBounds) return;
  FUpdatingForm = true;
  try {
    FForm->SetBounds(x(), y(), width() + FormFrameLeft + FormFrameRight,
                     height() + FormFrameTop + FormFrameBottom);
  } catch (const std::exception& Error) {
    // An event handler must not let an exception into Qt's event loop.
    qWarning("%s", Error.what());
  }
  FUpdatingForm = false;
  if (FForm->ClientWidth() != width() || FForm->ClientHeight() != height()) ApplyBounds();
}

void TQtFormWindow::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  BoundsToForm();
}

void TQtFormWindow::moveEvent(QMoveEvent* Event) {
  QWidget::moveEvent(Event);
  BoundsToForm();
}

void TQtFormWindow::closeEvent(QCloseEvent* Event) {
  // A window manager may draw a close button the form does not have; the form was designed to
  // stay, and once hidden nothing would bring it back. The program's own closing (ending the
  // program closes every window) is not a spontaneous event and goes ahead.
  if (FForm != nullptr && Event->spontaneous() && !FForm->BorderIcons().Contains(biSystemMenu))
    return Event->ignore();
  if (FForm != nullptr) FForm->Close();
  Event->accept();
}

void TQtFormWindow::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  if (FForm == nullptr) {
    Painter.fillRect(rect(), palette().window());
    return;
  }
  TQtCanvas Canvas(Painter);
  try {
    // The form itself draws nothing; its colour is the ground its controls stand on.
    Canvas.Brush().SetStyle(bsSolid);
    Canvas.Brush().SetColor(FForm->Color());
    Canvas.FillRect(FForm->ClientRect());
    PaintControlTree(FForm, Canvas);
  } catch (const std::exception& Error) {
    // A paint event cannot report to anyone; say why the window is incomplete.
    qWarning("Painting \"%s\" failed: %s", FForm->Name().c_str(), Error.what());
  }
}
