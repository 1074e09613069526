/*
 * Builds the advisory tools, hangs them on the main window and connects them to the Check menu and
 * status bar. The live checks feed the findings panel, the marks and the page size label; the
 * verify panel feeds its outlines. Each tool is made after those it refers to, and the destructor
 * takes them down users first. The engine choice is passed on to both the verify and the preview
 * panel.
 */
#include "designer/LayoutAdvisor.h"

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

#include "designer/CellTableOverlay.h"
#include "designer/DesignerWindow.h"
#include "designer/FindingsPanel.h"
#include "designer/LiveChecks.h"
#include "designer/PreviewPanel.h"
#include "designer/PreviewWindow.h"
#include "designer/VerifyPanel.h"

TLayoutAdvisor::TLayoutAdvisor(TDesignerWindow& Window, const TBrowserOptions& Browser)
    : QObject(&Window), FWindow(Window) {
  TDesignDocument& Document = Window.Document();
  TDesignSurface& Surface = Window.Surface();
  FChecks = new TLiveChecks(Document, this);
  FFindingsPanel = new TFindingsPanel(*FChecks, Window.Selection());
  FMarks = new TFindingMarks(Surface, Document, *FChecks);
  FCellTable = new TCellTableOverlay(Surface, Document);
  // Hidden to match its menu switch, which starts unchecked.
  FCellTable->hide();
  FVerifyPanel = new TVerifyPanel(Document, Browser);
  FOutlines = new TVerifyOutlines(Surface, Document, *FVerifyPanel);
  FPreviewWindow = new TPreviewWindow(Document, Browser, &Window);
  AddDock(QStringLiteral("Findings"), FFindingsPanel, Qt::BottomDockWidgetArea);
  AddDock(QStringLiteral("Verify"), FVerifyPanel, Qt::BottomDockWidgetArea);

  QMenu* Check = Window.menuBar()->addMenu(QStringLiteral("&Check"));
  QAction* Live = Check->addAction(QStringLiteral("&Live design checks"));
  Live->setCheckable(true);
  // Set before the connection below, so that showing the present state does not run the handler.
  Live->setChecked(FChecks->Enabled());
  connect(Live, &QAction::toggled, this, [this](bool On) {
    FChecks->SetEnabled(On);
    FMarks->setVisible(On);
  });
  FCellTableSwitch = Check->addAction(QStringLiteral("Page's &cell table"));
  FCellTableSwitch->setCheckable(true);
  FCellTableSwitch->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  connect(FCellTableSwitch, &QAction::toggled, FCellTable, &TCellTableOverlay::SetShown);
  Check->addSeparator();
  Check->addAction(QStringLiteral("&Verify in the browser"), QKeySequence(Qt::Key_F10), this,
                   [this] { FVerifyPanel->Verify(); });
  Check
      ->addAction(QStringLiteral("&Preview"), QKeySequence(Qt::Key_F11), this,
                  [this] { FPreviewWindow->Preview(); })
      ->setObjectName(QStringLiteral("Preview"));
  AddEngineChoice(*Check->addMenu(QStringLiteral("&Browsers")));

  FPageSize = new QLabel;
  FPageSize->setObjectName(QStringLiteral("PageSize"));
  Window.statusBar()->addPermanentWidget(FPageSize);
  // The label stays empty until the first refresh.
  connect(FChecks, &TLiveChecks::refreshed, this, [this] { ShowPageSize(); });
}

void TLayoutAdvisor::ShowPageSize() {
  // While a check runs the last size stays: the text would flicker with every key.
  if (FChecks->Stale() && FChecks->Enabled()) return;
  // Tested before the size: with the checks off there is no size either, and the last text would
  // wrongly blame a table that was not built.
  if (!FChecks->Enabled()) {
    FPageSize->setText(QStringLiteral("Page size: live checks off"));
  } else if (const std::optional<TPageSize>& Size = FChecks->PageSize()) {
    FPageSize->setText(QStringLiteral("Page %1 x %2 px").arg(Size->Width).arg(Size->Height));
  } else {
    FPageSize->setText(QStringLiteral("Page size unknown: no table is built"));
  }
}

// This body runs before QObject deletes the advisor's children, FChecks among them, so the checks
// outlive everything that refers to them.
TLayoutAdvisor::~TLayoutAdvisor() {
  // The overlays and panels refer to the checks and to each other: they go first, the docks
  // (whose panels wait for a running browser) with them.
  delete FMarks;
  delete FCellTable;
  // Before the docks, since the outlines refer to the verify panel that one of them holds.
  delete FOutlines;
  // A dock owns the widget set into it, so the findings and verify panels are deleted here and
  // must not be deleted separately.
  for (QDockWidget* Dock : FDocks) delete Dock;
  delete FPreviewWindow;
}

TPreviewPanel& TLayoutAdvisor::PreviewPanel() const { return FPreviewWindow->Panel(); }

void TLayoutAdvisor::CloseWindows() { FPreviewWindow->close(); }

void TLayoutAdvisor::AddEngineChoice(QMenu& Menu) {
  const struct {
    const char* Caption;
    const char* Name;  // the action's object name, also what the settings keep
    TBrowserEngines Engines;
  } Choices[] = {
      {"&Chromium", "BrowsersChromium", {beChromium}},
      {"&Firefox", "BrowsersFirefox", {beFirefox}},
      {"Chromium &and Firefox", "BrowsersBoth", AllBrowserEngines},
  };
  // An action group is exclusive by default: checking one entry unchecks the others.
  auto* Group = new QActionGroup(&Menu);
  for (const auto& Choice : Choices) {
    QAction* Action = Menu.addAction(QString::fromUtf8(Choice.Caption));
    Action->setObjectName(QString::fromLatin1(Choice.Name));
    Action->setCheckable(true);
    // The verify panel alone decides which entry starts checked.
    Action->setChecked(Choice.Engines == FVerifyPanel->Engines());
    Group->addAction(Action);
    // Copied because the lambda outlives the local Choices array.
    const TBrowserEngines Engines = Choice.Engines;
    // triggered comes from the user's choice, not from setChecked or from the group unchecking an
    // entry, so one choice sets the engines once.
    connect(Action, &QAction::triggered, this, [this, Engines] {
      FVerifyPanel->SetEngines(Engines);
      PreviewPanel().SetEngines(Engines);
    });
    FEngineChoices.push_back(Action);
  }
}

QDockWidget* TLayoutAdvisor::AddDock(const QString& Title, QWidget* Content,
                                     Qt::DockWidgetArea Area) {
  auto* Dock = new QDockWidget(Title, &FWindow);
  // "Findings" becomes "FindingsDock". QMainWindow recognizes docks by object name when it saves
  // and restores their layout, so changing a title here loses the saved place.
  Dock->setObjectName(Title + QStringLiteral("Dock"));
  Dock->setWidget(Content);
  FWindow.addDockWidget(Area, Dock);
  // Recorded for the destructor, which has no other hold on the docks.
  FDocks.push_back(Dock);
  return Dock;
}
