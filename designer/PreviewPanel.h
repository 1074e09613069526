// TPreviewPanel: the published page as the installed browsers draw it, beside the form. The form
// is published into a temporary folder and each chosen browser takes a headless screenshot of it
// in the background; the panel shows the pictures side by side, each under its browser's name,
// or why there is none.
#pragma once

#include <QPixmap>
#include <QScrollArea>
#include <map>

#include "designer/BackgroundRun.h"
#include "publish/BrowserRun.h"

class QLabel;
class TDesignDocument;

class TPreviewPanel : public QScrollArea {
  Q_OBJECT

 public:
  TPreviewPanel(TDesignDocument& Document, TBrowserOptions Browser = {}, QWidget* Parent = nullptr);

  // The engines that draw the page: Chromium alone until others are chosen.
  TBrowserEngines Engines() const { return FEngines; }
  void SetEngines(TBrowserEngines Engines) { FEngines = Engines; }

  // Starts drawing the form as it is now; false while a drawing is running.
  bool Preview();
  bool Running() const { return FRun.Running(); }
  // Engine's last picture; null when there is none.
  QPixmap Picture(TBrowserEngine Engine = beChromium) const;
  // What the panel says instead of (or above) the pictures.
  QString Message() const;

 signals:
  void previewed();

 private:
  struct TDrawing;
  void Show(const TDrawing& Drawing);

  TDesignDocument& FDocument;
  TBrowserOptions FBrowser;
  TBrowserEngines FEngines{beChromium};
  TBackgroundRun FRun;
  QLabel* FMessage;
  QWidget* FPictures;
  std::map<TBrowserEngine, QPixmap> FPixmaps;
};
