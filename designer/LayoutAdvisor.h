// TLayoutAdvisor: what the designer tells about the page while the form is designed. It adds to
// the main window the live design checks (the Findings dock and the marks on the surface), the
// page's cell table drawn over the form (a switch), and the browser's proof: Verify (the Verify
// dock and the off cells outlined) and Preview (a window of its own), each in Chromium,
// Firefox or both; all in the Check menu.
#pragma once

#include <QObject>
#include <vector>

#include "publish/BrowserRun.h"

class QAction;
class QDockWidget;
class QLabel;
class QMenu;
class TCellTableOverlay;
class TDesignerWindow;
class TFindingMarks;
class TFindingsPanel;
class TLiveChecks;
class TPreviewPanel;
class TPreviewWindow;
class TVerifyOutlines;
class TVerifyPanel;

class TLayoutAdvisor : public QObject {
 public:
  // Browser: the window and time limit of Verify's and Preview's browsers.
  explicit TLayoutAdvisor(TDesignerWindow& Window, const TBrowserOptions& Browser = {});
  ~TLayoutAdvisor() override;

  TLiveChecks& Checks() const { return *FChecks; }
  TFindingsPanel& FindingsPanel() const { return *FFindingsPanel; }
  TCellTableOverlay& CellTable() const { return *FCellTable; }
  TVerifyPanel& VerifyPanel() const { return *FVerifyPanel; }
  TPreviewWindow& PreviewWindow() const { return *FPreviewWindow; }
  TPreviewPanel& PreviewPanel() const;
  QAction& CellTableSwitch() const { return *FCellTableSwitch; }
  // In the status bar: the page table's size as the generator writes it, from the last check
  // ("Page 616 x 420 px").
  QLabel& PageSizeLabel() const { return *FPageSize; }
  // Check > Browsers, which Verify and Preview run: Chromium, Firefox, both (object names
  // BrowsersChromium, BrowsersFirefox, BrowsersBoth).
  const std::vector<QAction*>& EngineChoices() const { return FEngineChoices; }
  // Closes the windows of their own (Preview's) as the main window closes.
  void CloseWindows();

 private:
  void AddEngineChoice(QMenu& Menu);
  void ShowPageSize();
  QDockWidget* AddDock(const QString& Title, QWidget* Content, Qt::DockWidgetArea Area);

  TDesignerWindow& FWindow;
  TLiveChecks* FChecks;
  TFindingsPanel* FFindingsPanel;
  TFindingMarks* FMarks;
  TCellTableOverlay* FCellTable;
  TVerifyPanel* FVerifyPanel;
  TVerifyOutlines* FOutlines;
  TPreviewWindow* FPreviewWindow;
  QAction* FCellTableSwitch;
  QLabel* FPageSize;
  std::vector<QAction*> FEngineChoices;
  std::vector<QDockWidget*> FDocks;
};
