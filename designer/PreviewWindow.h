// TPreviewWindow: Check > Preview's window, a top-level window of its own beside the designer's,
// so that the page has the room to be seen at 1:1. It holds the preview panel, is titled with
// the form's file name, opens sized to the page's picture within the screen's available area
// (scrolling beyond) and is cleared when New or Open replaces the form.
#pragma once

#include <QSize>
#include <QWidget>

#include "publish/BrowserRun.h"

class TDesignDocument;
class TPreviewPanel;

class TPreviewWindow : public QWidget {
 public:
  // Parent: the designer's main window, whose end ends this one.
  TPreviewWindow(TDesignDocument& Document, TBrowserOptions Browser, QWidget* Parent);

  TPreviewPanel& Panel() const { return *FPanel; }
  // Shows the window (raised over the others when already open) and starts drawing the form.
  void Preview();

  // The window's place and size, for the settings: empty while it was never shown, and the
  // first drawing after a restored one keeps the size the user gave the window.
  QByteArray Geometry() const;
  void RestoreGeometry(const QByteArray& Geometry);

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void UpdateTitle();
  // Sizes the window to show the pictures at 1:1, within the screen it is on.
  void FitToPictures();

  TDesignDocument& FDocument;
  TPreviewPanel* FPanel;
  // The pictures' size the window was last fitted to: a drawing of the same size keeps the size
  // the user gave the window.
  QSize FFittedTo;
  bool FShown = false;
  bool FRestored = false;
};
