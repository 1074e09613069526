// TSurfaceOverlay: design-time drawing over the surface that is no part of the form (the cell
// table, the findings' marks, the browser's verdicts). Each overlay is a child widget that
// covers the surface and lets every mouse event through, so the surface's own editing is
// untouched; it paints after the surface, in form coordinates, and answers the surface's
// tooltips for the points it knows about.
#pragma once

#include <QString>
#include <QWidget>

#include "platform/Types.h"

class QPainter;
class TDesignDocument;
class TDesignSurface;
class TForm;

class TSurfaceOverlay : public QWidget {
 public:
  TSurfaceOverlay(TDesignSurface& Surface, TDesignDocument& Document);

 protected:
  TDesignSurface& Surface() const { return FSurface; }
  TForm& Form() const;
  // Painter is translated to the form's client coordinates; Exposed is in them too.
  virtual void PaintOverlay(QPainter& Painter, const QRect& Exposed) = 0;
  // The tooltip for a point of the form; empty when the overlay has nothing to say there.
  virtual QString ToolTipAt(TPoint) { return {}; }

  void paintEvent(QPaintEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  TDesignSurface& FSurface;
  TDesignDocument& FDocument;
};
