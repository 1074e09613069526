// TFindingsPanel: the design findings of the whole form, kept up to date as the form changes
// (TLiveChecks). Clicking a finding selects the controls it is about.
// TFindingMarks: the surface's mark on every control with a finding, its findings as tooltip.
#pragma once

#include <QTreeWidget>

#include "designer/SurfaceOverlay.h"

class TDesignSelection;
class TLiveChecks;

class TFindingsPanel : public QTreeWidget {
 public:
  TFindingsPanel(TLiveChecks& Checks, TDesignSelection& Selection, QWidget* Parent = nullptr);

  // Selects the controls of the finding in row Row, as a click on it does.
  void Choose(int Row);

 private:
  void Fill();

  TLiveChecks& FChecks;
  TDesignSelection& FSelection;
};

class TFindingMarks : public TSurfaceOverlay {
 public:
  TFindingMarks(TDesignSurface& Surface, TDesignDocument& Document, TLiveChecks& Checks);

 protected:
  void PaintOverlay(QPainter& Painter, const QRect& Exposed) override;
  QString ToolTipAt(TPoint InForm) override;

 private:
  TLiveChecks& FChecks;
};
