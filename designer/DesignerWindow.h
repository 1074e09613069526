// TDesignerWindow: korvo-designer's main window. It wires the parts: the surface in the middle,
// the palette on the left, the structure view and the inspector on the right, the publish panel
// and the form's text below; the File menu (New, Open, Save, Save As, recent files, Publish), the
// Edit menu (undo, redo, cut, copy, paste, delete, select all, bring to front, send to back,
// select parent) and the Align menu, both also the context menu of the surface and the structure
// view; a double-click on a captioned control edits its caption in place (CaptionEditor.h); the
// layout advisor (LayoutAdvisor.h) adds its docks and the Check menu. Unsaved changes are asked
// about before they would be lost. The window's geometry, its docks, the grid and the browsers
// chosen are remembered in the settings from one run to the next (stored when the window closes).
#pragma once

#include <QMainWindow>
#include <string>
#include <vector>

#include "designer/DesignerSettings.h"
#include "designer/RecentFiles.h"
#include "designer/StackOrderCommand.h"

class QMenu;
class QScrollArea;
class TCaptionEditor;
class TComponent;
class TDesignDocument;
class TDesignSelection;
class TDesignSurface;
class TInspector;
class TLayoutAdvisor;
class TPalette;
class TPublishPanel;
class TStructureView;
struct TPropertyEdit;

class TDesignerWindow : public QMainWindow {
  Q_OBJECT

 public:
  // SettingsFile: where the recent files and the layout are kept (empty: the program's settings).
  explicit TDesignerWindow(QString SettingsFile = {}, QWidget* Parent = nullptr);
  ~TDesignerWindow() override;

  TDesignDocument& Document() const { return *FDocument; }
  TDesignSelection& Selection() const { return *FSelection; }
  TDesignSurface& Surface() const { return *FSurface; }
  TPalette& Palette() const { return *FPalette; }
  TStructureView& Structure() const { return *FStructure; }
  TInspector& Inspector() const { return *FInspector; }
  TPublishPanel& PublishPanel() const { return *FPublishPanel; }
  TCaptionEditor& CaptionEditor() const { return *FCaptionEditor; }
  TLayoutAdvisor& Advisor() const { return *FAdvisor; }
  TRecentFiles& RecentFiles() { return FRecentFiles; }

  // The File menu's commands. Each asks about unsaved changes first where they would be lost,
  // and shows what goes wrong in a message box (object name "ErrorBox"); false when the form
  // was not opened, saved or published.
  // PageWidth 0: the size a new window of the desktop framework has; otherwise the form is sized
  // so that its page table is PageWidth px wide (600 for an e-mail).
  bool NewForm(int PageWidth = 0);
  bool OpenFile(const QString& FileName);
  bool SaveFile();
  bool SaveFileAs(const QString& FileName);
  bool Publish();

  // Makes an inspector edit an undoable step; raises the property's Exception when refused.
  void ApplyEdit(const TPropertyEdit& Edit);
  // Renames as an undoable step; raises EComponentError when refused.
  void Rename(TComponent& Component, const std::string& Name);

 protected:
  void closeEvent(QCloseEvent* Event) override;

 private:
  void BuildMenus();
  void BuildDocks();
  void AddGridMenu(QMenu& View);
  // The layout and choices the last window left in the settings, and storing this one's.
  void RestoreSettings();
  void StoreSettings() const;
  // True when there is nothing unsaved, or the user saved it or chose to drop it.
  bool MaybeSave();
  void ShowError(const QString& Message);
  // Bring to front / Send to back for the selected controls, one undoable step.
  void Restack(TStackPlace Place);
  // The Edit menu's commands for the selection and the Align menu, at At over Over.
  void ShowContextMenu(QWidget& Over, QPoint At);
  void UpdateTitle();
  void FillRecentMenu();

  TDesignDocument* FDocument;
  TDesignSelection* FSelection;
  TDesignSurface* FSurface;
  QScrollArea* FScroll;
  TPalette* FPalette;
  TStructureView* FStructure;
  TInspector* FInspector;
  TPublishPanel* FPublishPanel;
  TLayoutAdvisor* FAdvisor;
  TCaptionEditor* FCaptionEditor;
  QMenu* FRecentMenu = nullptr;
  QMenu* FEditMenu = nullptr;
  QMenu* FAlignMenu = nullptr;
  QAction* FGridSwitch = nullptr;
  std::vector<QAction*> FGridSizes;
  TDesignerSettings FSettings;
  TRecentFiles FRecentFiles;
};
