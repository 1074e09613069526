// Proof in the browser, inside the designer.
//
//  1. TVerifyPanel     "Verify": the form published into a temporary folder, rendered by the
//                      browser in the background, every cell compared with the design (the
//                      kit's browser check); the summary and each off cell in the panel
//  2. TVerifyOutlines  each off cell outlined on the surface, its cause as tooltip
//
// The browser is a parameter (its program and window), so that another engine can be chosen.
// The browser only reads the page; the comparison with the form runs when it is done, on the
// form as it was verified: a form changed meanwhile is not judged by an older page.
#pragma once

#include <QPlainTextEdit>
#include <vector>

#include "designer/BackgroundRun.h"
#include "designer/SurfaceOverlay.h"
#include "tools/BrowserRun.h"

class TDesignDocument;

// --- 1. TVerifyPanel --------------------------------------------------------------------------

// A cell the browser put elsewhere than the form: where the form has it, and why.
struct TOffCell {
  QRect Rect;  // form coordinates
  QString Name;
  QString Cause;
};

class TVerifyPanel : public QPlainTextEdit {
  Q_OBJECT

 public:
  TVerifyPanel(TDesignDocument& Document, TBrowserOptions Browser = {}, QWidget* Parent = nullptr);

  const TBrowserOptions& Browser() const { return FBrowser; }
  void SetBrowser(TBrowserOptions Browser) { FBrowser = std::move(Browser); }

  // Starts a check of the form as it is now; false while one is running.
  bool Verify();
  bool Running() const { return FRun.Running(); }
  // The last check's "N cells checked, E exact, F off", or why there was none.
  const QString& Summary() const { return FSummary; }
  // The off cells of the last check; none once the form changed after it.
  const std::vector<TOffCell>& OffCells() const { return FOffCells; }

 signals:
  // A check ended, or its outlines went with a change of the form.
  void outlinesChanged();

 private:
  struct TRendering;
  void Finish(const TRendering& Rendering);
  void Show(const QString& Summary, const QString& Details);

  TDesignDocument& FDocument;
  TBrowserOptions FBrowser;
  TBackgroundRun FRun;
  bool FChanged = false;  // since the running check started
  QString FSummary;
  std::vector<TOffCell> FOffCells;
};

// --- 2. TVerifyOutlines -----------------------------------------------------------------------

class TVerifyOutlines : public TSurfaceOverlay {
 public:
  TVerifyOutlines(TDesignSurface& Surface, TDesignDocument& Document, TVerifyPanel& Panel);

 protected:
  void PaintOverlay(QPainter& Painter, const QRect& Exposed) override;
  QString ToolTipAt(TPoint InForm) override;

 private:
  TVerifyPanel& FPanel;
};
