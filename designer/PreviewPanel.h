// TPreviewPanel: the published page as the installed browsers draw it (the content of the
// preview window). The form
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
  // The browsers' window, driver and time limit for the next drawing.
  void SetBrowser(TBrowserOptions Browser) { FBrowser = std::move(Browser); }

  // Starts drawing the form as it is now; false while a drawing is running.
  bool Preview();
  bool Running() const { return FRun.Running(); }
  // Engine's last picture; null when there is none.
  QPixmap Picture(TBrowserEngine Engine = beChromium) const;
  // What the panel says instead of (or above) the pictures.
  QString Message() const;
  // The pictures shown side by side, at 1:1; empty when there are none.
  QSize PicturesSize() const;
  // Back to no picture, as when the panel was made; a drawing still running is not shown when
  // it ends (it was of the form before).
  void Clear();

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
  // Counts the clearings: a drawing started before the last one is dropped.
  unsigned FClearings = 0;
};
