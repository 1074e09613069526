// Proof in the browser, inside the designer.
//
//  1. TVerifyPanel     "Verify": the form published into a temporary folder, rendered by
//                      Chromium, Firefox or both in the background, every cell compared with
//                      the design (the kit's browser check); each engine's summary and off
//                      cells in the panel
//  2. TVerifyOutlines  each off cell outlined on the surface in its engine's colour, its cause
//                      as tooltip
//
// The browsers only read the page; the comparison with the form runs when they are done, on the
// form as it was verified: a form changed meanwhile is not judged by an older page.
#pragma once

#include <vector>

#include "designer/BackgroundRun.h"
#include "designer/SurfaceOverlay.h"
#include "designer/TextPanel.h"
#include "publish/BrowserVerify.h"

class TDesignDocument;

// --- 1. TVerifyPanel --------------------------------------------------------------------------

// A cell a browser put elsewhere than the form: where the form has it, in which engine, and why.
struct TOffCell {
  QRect Rect;  // form coordinates
  QString Name;
  QString Cause;
  TBrowserEngine Engine = beChromium;
};

class TVerifyPanel : public TTextPanel {
  Q_OBJECT

 public:
  TVerifyPanel(TDesignDocument& Document, TBrowserOptions Browser = {}, QWidget* Parent = nullptr);

  // The browser's window and time limit; its program, when set, is that of its engine.
  const TBrowserOptions& Browser() const { return FBrowser; }
  void SetBrowser(TBrowserOptions Browser) { FBrowser = std::move(Browser); }
  // The engines a check renders in: Chromium alone, as korvo-publish, until others are chosen.
  TBrowserEngines Engines() const { return FEngines; }
  void SetEngines(TBrowserEngines Engines) { FEngines = Engines; }

  // Starts a check of the form as it is now; false while one is running.
  bool Verify();
  bool Running() const { return FRun.Running(); }
  // The last check's "N cells checked, E exact, F off" of each engine (named when it is not
  // Chromium alone), or why there was none.
  const QString& Summary() const { return FSummary; }
  // The off cells of the last check in every engine; none once the form changed after it.
  const std::vector<TOffCell>& OffCells() const { return FOffCells; }

 signals:
  // A check ended, or its outlines went with a change of the form.
  void outlinesChanged();

 private:
  struct TRendering;
  void Finish(TRendering& Rendering);
  void Show(const QString& Summary, const QString& Details);

  TDesignDocument& FDocument;
  TBrowserOptions FBrowser;
  TBrowserEngines FEngines{beChromium};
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
