/*
 * Holds an overlay to the size of its surface, shifts its painting by the margin into form
 * coordinates, and offers its text when the surface is asked for a tooltip.
 */
#include "designer/SurfaceOverlay.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include "designer/DesignDocument.h"
#include "designer/DesignSurface.h"

TSurfaceOverlay::TSurfaceOverlay(TDesignSurface& Surface, TDesignDocument& Document)
    : QWidget(&Surface), FSurface(Surface), FDocument(Document) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  resize(Surface.size());
  // The overlay gets no mouse events of its own, so it learns of tooltips, as of resizes, by
  // watching the surface.
  Surface.installEventFilter(this);
  show();
}

TForm& TSurfaceOverlay::Form() const { return FDocument.Form(); }

void TSurfaceOverlay::paintEvent(QPaintEvent* Event) {
  QPainter Painter(this);
  Painter.setClipRect(Event->rect());
  Painter.translate(TDesignSurface::Margin, TDesignSurface::Margin);
  PaintOverlay(Painter, Event->rect().translated(-TDesignSurface::Margin, -TDesignSurface::Margin));
}

bool TSurfaceOverlay::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched != &FSurface) return false;
  if (Event->type() == QEvent::Resize) resize(FSurface.size());
  if (Event->type() != QEvent::ToolTip) return false;
  const auto* Help = static_cast<QHelpEvent*>(Event);
  const QString Text = ToolTipAt(FSurface.FormPoint(Help->pos()));
  // Unanswered, the event goes on, so another overlay's filter or the surface itself may still
  // reply.
  if (Text.isEmpty()) return false;
  QToolTip::showText(Help->globalPos(), Text, &FSurface);
  return true;
}
