// TPreviewPanel: the published page as the installed browser draws it, beside the form. The
// form is published into a temporary folder and the browser takes a headless screenshot of it
// in the background; the panel shows the picture, or why there is none.
#pragma once

#include <QScrollArea>

#include "designer/BackgroundRun.h"
#include "tools/BrowserRun.h"

class QLabel;
class TDesignDocument;

class TPreviewPanel : public QScrollArea {
  Q_OBJECT

 public:
  TPreviewPanel(TDesignDocument& Document, TBrowserOptions Browser = {}, QWidget* Parent = nullptr);

  // Starts drawing the form as it is now; false while a drawing is running.
  bool Preview();
  bool Running() const { return FRun.Running(); }
  // The last picture; null when there is none.
  QPixmap Picture() const;

 signals:
  void previewed();

 private:
  TDesignDocument& FDocument;
  TBrowserOptions FBrowser;
  TBackgroundRun FRun;
  QLabel* FView;
};
