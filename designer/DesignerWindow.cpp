/*
 * Builds the main window around one document, one selection and the views on them, and turns menu
 * choices and edits into commands on the document's undo stack. Signals keep the parts in step: a
 * replaced form or a changed structure corrects the selection, the selection feeds the inspector,
 * and the undo stack refreshes the inspector and the title. Edits from the inspector and the
 * caption editor come back through ApplyEdit. The surface, docks, menus and advisor must all exist
 * before RestoreSettings, which acts on them. Opening, saving and publishing return false when
 * they fail or the user cancels.
 */
#include "designer/DesignerWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <exception>

#include "designer/AlignCommands.h"
#include "designer/CaptionEditor.h"
#include "designer/Clipboard.h"
#include "designer/DesignDocument.h"
#include "designer/DesignSelection.h"
#include "designer/DesignSurface.h"
#include "designer/DesignTree.h"
#include "designer/FormTextView.h"
#include "designer/LayoutAdvisor.h"
#include "designer/Palette.h"
#include "designer/PreviewWindow.h"
#include "designer/PublishPanel.h"
#include "designer/RenameCommand.h"
#include "designer/SetPropertyCommand.h"
#include "designer/StackOrderCommand.h"
#include "designer/StructureView.h"
#include "designer/inspector/Inspector.h"
#include "platform/PropertyAccess.h"
#include "platform/SysUtils.h"

namespace {

const QString FormFilter = QStringLiteral("Form files (*.dfm);;All files (*)");

// A name typed into the inspector may come quoted, as a form file quotes text.
std::string Unquoted(const std::string& Text) {
  // The length test leaves a lone quote as it stands, since it would be both the first and the
  // last character. Only the outer pair is taken off; quotes inside the text remain.
  if (Text.size() >= 2 && Text.front() == '\'' && Text.back() == '\'')
    return Text.substr(1, Text.size() - 2);
  return Text;
}

// Ctrl+Alt with a key that shows the direction or names the arrangement; plain and Ctrl arrows
// move and Shift arrows size on the surface.
QKeySequence ArrangementShortcut(TArrangement How) {
  // Indexed by the TArrangement value, so the keys must stand in the enum's order.
  constexpr int Keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                          Qt::Key_H,    Qt::Key_V,     Qt::Key_W,  Qt::Key_E,
                          Qt::Key_S,    Qt::Key_A,     Qt::Key_D};
  // Stops the build when the number of keys and arrangements differ; it cannot tell whether their
  // order still matches.
  static_assert(std::size(Keys) == arSpaceDown + 1);
  return QKeySequence(QKeyCombination(Qt::CTRL | Qt::ALT, Qt::Key(Keys[How])));
}

}  // namespace

TDesignerWindow::TDesignerWindow(QString SettingsFile, QWidget* Parent)
    : QMainWindow(Parent),
      FDocument(new TDesignDocument(this)),
      FSelection(new TDesignSelection(this)),
      FSettings(SettingsFile),
      FRecentFiles(std::move(SettingsFile)) {
  setObjectName(QStringLiteral("DesignerWindow"));
  FSurface = new TDesignSurface(*FDocument, *FSelection);
  FScroll = new QScrollArea(this);
  // The surface was made without a parent; setWidget hands its ownership to the scroll area.
  FScroll->setWidget(FSurface);
  FScroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setCentralWidget(FScroll);
  BuildDocks();
  BuildMenus();
  FAdvisor = new TLayoutAdvisor(*this);

  TDesignDocument& Doc = *FDocument;
  // The selection and the inspector must let go of the old form's components before they are
  // destroyed. The handler of the selection's changed signal passes the form along even when
  // nothing is selected, so the inspector is also given null for it here.
  connect(&Doc, &TDesignDocument::aboutToReplace, this, [this] {
    FSelection->Clear();
    FInspector->SetSelection({}, nullptr);
  });
  connect(&Doc, &TDesignDocument::formReplaced, this, [this] {
    FPublishPanel->clear();  // it spoke of the form before
    FSelection->Select(&FDocument->Form());
    UpdateTitle();
  });
  connect(&Doc, &TDesignDocument::structureChanged, this, [this] {
    TForm& Form = FDocument->Form();
    // Only the form and the components it owns may stay selected. One that a command or its undo
    // has taken out of the form has another owner or none, and drops out.
    FSelection->Filter([&Form](TComponent* C) { return C == &Form || C->Owner() == &Form; });
  });
  connect(FSelection, &TDesignSelection::changed, this,
          [this] { FInspector->SetSelection(FSelection->Components(), &FDocument->Form()); });
  // The index moves on a push, an undo and a redo alike, so the inspector rereads its values after
  // each of them.
  connect(&Doc.UndoStack(), &QUndoStack::indexChanged, this, [this] { FInspector->Refresh(); });
  connect(&Doc.UndoStack(), &QUndoStack::cleanChanged, this, [this] { UpdateTitle(); });
  connect(FPalette, &TPalette::chosen, this,
          [this](const TClassInfo* Class) { FSurface->SetPlacingClass(Class); });
  connect(FSurface, &TDesignSurface::placed, this, [this] { FPalette->ChoosePointer(); });
  auto Say = [this](const QString& Reason) { statusBar()->showMessage(Reason, 8000); };
  connect(FSurface, &TDesignSurface::refused, this, Say);
  connect(FStructure, &TStructureView::refused, this, Say);
  // Shown until something else is said: the page is there, but the user did not get to see it.
  connect(FPublishPanel, &TPublishPanel::browserFailed, this,
          [this](const QString& Message) { statusBar()->showMessage(Message); });
  FStructure->OnRename = [this](TComponent& C, const std::string& Name) { Rename(C, Name); };
  FInspector->OnEdit = [this](const TPropertyEdit& Edit) { ApplyEdit(Edit); };
  FInspector->SetFormFile([this] { return QString::fromStdString(FDocument->FileName()); });
  FCaptionEditor = new TCaptionEditor(*FSurface, Doc);
  FCaptionEditor->OnEdit = [this](const TPropertyEdit& Edit) { ApplyEdit(Edit); };
  connect(FCaptionEditor, &TCaptionEditor::refused, this, Say);
  // The context menu acts on the control under the pointer: one not selected yet is chosen.
  FSurface->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FSurface, &QWidget::customContextMenuRequested, this, [this](QPoint At) {
    TForm& Form = FDocument->Form();
    TComponent* Under = DesignControlAt(Form, FSurface->FormPoint(At));
    if (!FSelection->Contains(Under)) FSelection->Select(Under);
    ShowContextMenu(*FSurface, At);
  });
  FStructure->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FStructure, &QWidget::customContextMenuRequested, this,
          [this](QPoint At) { ShowContextMenu(*FStructure, At); });

  // The document's first form was there before formReplaced was connected, so what that handler
  // does for later forms is done by hand here.
  FSelection->Select(&Doc.Form());
  UpdateTitle();
  resize(1200, 800);
  // Comes after resize, so that a stored geometry wins over the default size.
  RestoreSettings();
}

TDesignerWindow::~TDesignerWindow() {
  // The advisor was built on this window, so it goes first, while the views and the document still
  // stand.
  delete FAdvisor;
  // The views go before the document (a child QObject made first) destroys the form they show,
  // and hear nothing of its end.
  disconnect(&FDocument->UndoStack(), nullptr, this, nullptr);
  disconnect(FDocument, nullptr, this, nullptr);
  FInspector->SetSelection({}, nullptr);
  FSelection->Clear();
  // findChildren returns a list of its own, so deleting does not disturb the loop. Only direct
  // children are listed, since deeper ones go with their parents and would otherwise be deleted
  // twice.
  for (QWidget* View : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete View;
}

void TDesignerWindow::BuildDocks() {
  FPalette = new TPalette;
  FStructure = new TStructureView(*FDocument, *FSelection);
  FInspector = new TInspector;
  FInspector->setObjectName(QStringLiteral("Inspector"));
  FPublishPanel = new TPublishPanel;
  auto Dock = [this](const QString& Title, QWidget* Content, Qt::DockWidgetArea Area) {
    auto* D = new QDockWidget(Title, this);
    // saveState and restoreState recognise a dock by its object name, here PaletteDock for the
    // title Palette. A changed title therefore loses the place stored for that dock.
    D->setObjectName(Title + QStringLiteral("Dock"));
    D->setWidget(Content);
    addDockWidget(Area, D);
    return D;
  };
  Dock(QStringLiteral("Palette"), FPalette, Qt::LeftDockWidgetArea);
  Dock(QStringLiteral("Structure"), FStructure, Qt::RightDockWidgetArea);
  Dock(QStringLiteral("Inspector"), FInspector, Qt::RightDockWidgetArea);
  QDockWidget* Publish = Dock(QStringLiteral("Publish"), FPublishPanel, Qt::BottomDockWidgetArea);
  auto* Text = new TFormTextView(*FDocument);
  Text->setObjectName(QStringLiteral("FormText"));
  tabifyDockWidget(Publish, Dock(QStringLiteral("Form text"), Text, Qt::BottomDockWidgetArea));
  // The dock added last to a tab group lies on top, so Publish is brought back to the front.
  Publish->raise();
}

void TDesignerWindow::BuildMenus() {
  QMenu* File = menuBar()->addMenu(QStringLiteral("&File"));
  File->addAction(QStringLiteral("&New"), QKeySequence::New, this, [this] { NewForm(); });
  // Pages of the widths users publish for: an e-mail's 600 px, then wider screens.
  QMenu* NewPage = File->addMenu(QStringLiteral("New &page of width"));
  // Width is captured by value, because the actions fire long after the loop has ended.
  for (const int Width : {600, 800, 1024})
    NewPage->addAction(QStringLiteral("%1 px").arg(Width), this, [this, Width] { NewForm(Width); })
        ->setObjectName(QStringLiteral("NewPage%1").arg(Width));
  NewPage->addAction(QStringLiteral("&Other..."), this, [this] {
    // getInt returns a number even when the dialog is cancelled, so Chosen alone tells whether to
    // go on. The dialog itself keeps the width within 100 to 10,000.
    bool Chosen = false;
    const int Width = QInputDialog::getInt(this, QStringLiteral("New page"),
                                           QStringLiteral("The page's width in pixels:"), 600, 100,
                                           10'000, 10, &Chosen);
    if (Chosen) NewForm(Width);
  });
  File->addAction(QStringLiteral("&Open..."), QKeySequence::Open, this, [this] {
    if (!MaybeSave()) return;
    const QString Name =
        QFileDialog::getOpenFileName(this, QStringLiteral("Open form"), {}, FormFilter);
    if (!Name.isEmpty()) OpenFile(Name);
  });
  FRecentMenu = File->addMenu(QStringLiteral("Open &recent"));
  // The entries are made anew each time the menu opens, since opening and saving files change the
  // list.
  connect(FRecentMenu, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
  File->addAction(QStringLiteral("&Save"), QKeySequence::Save, this, [this] { SaveFile(); });
  File->addAction(QStringLiteral("Save &as..."), QKeySequence::SaveAs, this, [this] {
    const QString Name =
        QFileDialog::getSaveFileName(this, QStringLiteral("Save form as"), {}, FormFilter);
    if (!Name.isEmpty()) SaveFileAs(Name);
  });
  File->addSeparator();
  File->addAction(QStringLiteral("&Publish"), QKeySequence(Qt::Key_F9), this,
                  [this] { Publish(); });
  File->addSeparator();
  File->addAction(QStringLiteral("&Quit"), QKeySequence::Quit, this, [this] { close(); });

  QMenu* Edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  // Actions made by the stack follow it by themselves: they are enabled only while there is a step
  // to take and show that step's text after the given word.
  QAction* Undo = FDocument->UndoStack().createUndoAction(this, QStringLiteral("&Undo"));
  Undo->setShortcut(QKeySequence::Undo);
  QAction* Redo = FDocument->UndoStack().createRedoAction(this, QStringLiteral("&Redo"));
  Redo->setShortcut(QKeySequence::Redo);
  Edit->addAction(Undo);
  Edit->addAction(Redo);
  Edit->addSeparator();
  // What goes wrong in a menu command is shown, not let into Qt's event loop.
  auto Shown = [this](auto Command) {
    // Command is copied into the returned function, which the action keeps after BuildMenus has
    // returned.
    return [this, Command] {
      try {
        Command();
      } catch (const std::exception& Error) {
        ShowError(QString::fromUtf8(Error.what()));
      }
    };
  };
  // ShowContextMenu looks the Edit actions up by these names. One renamed here but not there would
  // drop out of the context menu without any message.
  auto Named = [](QAction* Action, const char* Name) {
    Action->setObjectName(QString::fromLatin1(Name));
  };
  Named(Edit->addAction(QStringLiteral("Cu&t"), QKeySequence::Cut, this, Shown([this] {
                          // Copying comes first: if it throws, the deletion is not reached and the
                          // selection stays on the form.
                          CopySelection(*FDocument, *FSelection);
                          FSurface->DeleteSelection();
                        })),
        "EditCut");
  Named(Edit->addAction(QStringLiteral("&Copy"), QKeySequence::Copy, this,
                        Shown([this] { CopySelection(*FDocument, *FSelection); })),
        "EditCopy");
  Named(Edit->addAction(QStringLiteral("&Paste"), QKeySequence::Paste, this, Shown([this] {
                          PasteClipboard(*FDocument, *FSelection, FSurface->GridSize());
                        })),
        "EditPaste");
  Named(Edit->addAction(QStringLiteral("&Delete"), this, [this] { FSurface->DeleteSelection(); }),
        "EditDelete");
  Named(Edit->addAction(QStringLiteral("Select &all"), QKeySequence::SelectAll, this,
                        [this] { FSurface->SelectAll(); }),
        "EditSelectAll");
  Edit->addSeparator();
  Named(Edit->addAction(QStringLiteral("Bring to &front"),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight), this,
                        [this] { Restack(spFront); }),
        "EditBringToFront");
  Named(Edit->addAction(QStringLiteral("Send to &back"),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft), this,
                        [this] { Restack(spBack); }),
        "EditSendToBack");
  Named(
      Edit->addAction(QStringLiteral("Select &parent"), this, [this] { FSurface->SelectParent(); }),
      "EditSelectParent");
  FEditMenu = Edit;

  QMenu* Align = menuBar()->addMenu(QStringLiteral("&Align"));
  FAlignMenu = Align;
  for (const TArrangement How : Arrangements()) {
    if (How == arSameWidth || How == arSpaceAcross) Align->addSeparator();
    Align->addAction(ArrangementName(How), ArrangementShortcut(How), this,
                     Shown([this, How] { ArrangeSelection(*FDocument, *FSelection, How); }));
  }
  Align->addSeparator();
  Align->addAction(QStringLiteral("Size to &content"), this,
                   Shown([this] { SizeSelectionToContent(*FDocument, *FSelection); }));

  AddGridMenu(*menuBar()->addMenu(QStringLiteral("&View")));
}

void TDesignerWindow::AddGridMenu(QMenu& View) {
  FGridSwitch = View.addAction(QStringLiteral("&Grid"));
  FGridSwitch->setObjectName(QStringLiteral("ViewGrid"));
  FGridSwitch->setCheckable(true);
  FGridSwitch->setChecked(FSurface->GridVisible());
  // Connected after the first setChecked, so showing the present state does not call the surface.
  // From then on any change of the tick, by the user or by RestoreSettings, reaches the grid
  // through toggled.
  connect(FGridSwitch, &QAction::toggled, this, [this](bool On) { FSurface->SetGridVisible(On); });
  QMenu* Sizes = View.addMenu(QStringLiteral("Grid &size"));
  // An action group is exclusive by default, so choosing one size unticks the one before.
  auto* Group = new QActionGroup(Sizes);
  for (const int Size : {4, 8, 16}) {
    QAction* Action = Sizes->addAction(QStringLiteral("%1 px").arg(Size));
    Action->setObjectName(QStringLiteral("GridSize%1").arg(Size));
    Action->setData(Size);
    Action->setCheckable(true);
    Action->setChecked(Size == FSurface->GridSize());
    Group->addAction(Action);
    // Unlike toggled, triggered does not come from setChecked, so RestoreSettings can correct the
    // ticks without setting the grid's size a second time.
    connect(Action, &QAction::triggered, this, [this, Size] { FSurface->SetGridSize(Size); });
    FGridSizes.push_back(Action);
  }
}

namespace {

// RestoreSettings and StoreSettings share these keys; a value stored under an earlier key would no
// longer be found after a change.
const QString GeometryKey = QStringLiteral("window/geometry");
const QString DocksKey = QStringLiteral("window/docks");
const QString GridVisibleKey = QStringLiteral("grid/visible");
const QString GridSizeKey = QStringLiteral("grid/size");
const QString BrowsersKey = QStringLiteral("check/browsers");
const QString PreviewGeometryKey = QStringLiteral("preview/geometry");

}  // namespace

void TDesignerWindow::RestoreSettings() {
  const std::unique_ptr<QSettings> Settings = FSettings.Open();
  // Without a stored geometry, as on a first run, the size set by the constructor stays.
  if (const QByteArray Geometry = Settings->value(GeometryKey).toByteArray(); !Geometry.isEmpty())
    restoreGeometry(Geometry);
  if (const QByteArray Docks = Settings->value(DocksKey).toByteArray(); !Docks.isEmpty())
    restoreState(Docks);
  // Ticking the switch is enough, since its toggled signal passes the value to the surface.
  FGridSwitch->setChecked(Settings->value(GridVisibleKey, FSurface->GridVisible()).toBool());
  // A size the menu does not offer (an edited file) is taken as it is, within the limits.
  FSurface->SetGridSize(Settings->value(GridSizeKey, FSurface->GridSize()).toInt());
  // Compares with what the surface holds, not with what was stored, because SetGridSize may have
  // limited it: 100 becomes 64. A size of 12 leaves 4, 8 and 16 all unticked.
  for (QAction* Size : FGridSizes) Size->setChecked(Size->data().toInt() == FSurface->GridSize());
  const QString Browsers = Settings->value(BrowsersKey).toString();
  // trigger is used rather than setChecked so that whatever is connected to the user's choice runs
  // too. A name that matches no choice leaves the present one standing.
  for (QAction* Choice : FAdvisor->EngineChoices())
    if (Choice->objectName() == Browsers && !Choice->isChecked()) Choice->trigger();
  FAdvisor->PreviewWindow().RestoreGeometry(Settings->value(PreviewGeometryKey).toByteArray());
}

void TDesignerWindow::StoreSettings() const {
  const std::unique_ptr<QSettings> Settings = FSettings.Open();
  Settings->setValue(GeometryKey, saveGeometry());
  Settings->setValue(DocksKey, saveState());
  Settings->setValue(GridVisibleKey, FSurface->GridVisible());
  Settings->setValue(GridSizeKey, FSurface->GridSize());
  for (const QAction* Choice : FAdvisor->EngineChoices())
    if (Choice->isChecked()) Settings->setValue(BrowsersKey, Choice->objectName());
  // A window not opened in this run keeps the place it had.
  if (const QByteArray Preview = FAdvisor->PreviewWindow().Geometry(); !Preview.isEmpty())
    Settings->setValue(PreviewGeometryKey, Preview);
}

void TDesignerWindow::Restack(TStackPlace Place) {
  std::vector<TControl*> Controls;
  // The form is left out, as are the non-visual components, so Controls may end up empty although
  // something is selected; the message below tells the two cases apart.
  for (TComponent* C : FSelection->Components())
    if (auto* Control = dynamic_cast<TControl*>(C); Control && Control != &FDocument->Form())
      Controls.push_back(Control);
  // The command itself works out whether the order would change, so it is built before that is
  // known. The unique_ptr frees it if it turns out not to be needed.
  auto Command = std::make_unique<TStackOrderCommand>(*FDocument, Controls, Place);
  if (!Command->ChangesOrder()) {
    statusBar()->showMessage(Controls.empty()
                                 ? QStringLiteral("Select the controls to bring forward or back.")
                                 : QStringLiteral("Already there: nothing to change."),
                             8000);
    return;
  }
  // The stack takes ownership and calls the command's redo at once.
  FDocument->UndoStack().push(Command.release());
}

void TDesignerWindow::ShowContextMenu(QWidget& Over, QPoint At) {
  QMenu Menu(this);
  Menu.setObjectName(QStringLiteral("ContextMenu"));
  // An empty string stands for a separator.
  for (const char* Name : {"EditCut", "EditCopy", "EditPaste", "EditDelete", "", "EditBringToFront",
                           "EditSendToBack", "EditSelectParent", "EditSelectAll"}) {
    if (*Name == '\0')
      Menu.addSeparator();
    else if (auto* Action = FEditMenu->findChild<QAction*>(QString::fromLatin1(Name)))
      Menu.addAction(Action);
  }
  Menu.addSeparator();
  // Neither this submenu nor the Edit actions become the context menu's property, so they survive
  // when Menu goes at the end of the method.
  Menu.addMenu(FAlignMenu);
  Menu.exec(Over.mapToGlobal(At));
}

void TDesignerWindow::FillRecentMenu() {
  FRecentMenu->clear();
  // Each action keeps its own copy of the name, since opening a file changes the list it came
  // from.
  for (const QString& Name : FRecentFiles.Files())
    FRecentMenu->addAction(Name, this, [this, Name] {
      if (MaybeSave()) OpenFile(Name);
    });
  FRecentMenu->setEnabled(!FRecentMenu->isEmpty());
}

void TDesignerWindow::UpdateTitle() {
  const std::string& Name = FDocument->FileName();
  const QString Shown = Name.empty() ? QStringLiteral("Untitled")
                                     : QFileInfo(QString::fromStdString(Name)).fileName();
  // Qt replaces [*] with an asterisk while the window is marked modified and with nothing
  // otherwise, so the two calls belong together.
  setWindowTitle(Shown + QStringLiteral("[*] - Korvo Designer"));
  setWindowModified(FDocument->Modified());
}

void TDesignerWindow::ShowError(const QString& Message) {
  // open returns at once and the caller goes on while the box is still shown. The box therefore
  // lives on the heap and deletes itself when closed.
  auto* Box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Korvo Designer"), Message,
                              QMessageBox::Ok, this);
  Box->setObjectName(QStringLiteral("ErrorBox"));
  Box->setAttribute(Qt::WA_DeleteOnClose);
  Box->open();
}

// True means the caller may drop the present form: it had no changes, they were saved, or the user
// gave them up. Cancel, a dismissed file dialog and a failed save all give false, and the caller
// must then leave the form alone.
bool TDesignerWindow::MaybeSave() {
  if (!FDocument->Modified()) return true;
  QMessageBox Ask(QMessageBox::Warning, QStringLiteral("Korvo Designer"),
                  QStringLiteral("The form has unsaved changes. Save them?"),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  Ask.setObjectName(QStringLiteral("SaveQuestion"));
  switch (Ask.exec()) {
    case QMessageBox::Save:
      if (!FDocument->FileName().empty()) return SaveFile();
      {
        const QString Name =
            QFileDialog::getSaveFileName(this, QStringLiteral("Save form as"), {}, FormFilter);
        return !Name.isEmpty() && SaveFileAs(Name);
      }
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

bool TDesignerWindow::NewForm(int PageWidth) {
  if (!MaybeSave()) return false;
  FDocument->New(PageWidth);
  return true;
}

bool TDesignerWindow::OpenFile(const QString& FileName) {
  if (!MaybeSave()) return false;
  try {
    FDocument->Open(FileName.toStdString());
  } catch (const std::exception& Error) {
    ShowError(QString::fromUtf8(Error.what()));
    return false;
  }
  // Reached only when the file could be read, so a failed opening does not enter the recent files.
  FRecentFiles.Add(FileName);
  return true;
}

bool TDesignerWindow::SaveFile() {
  if (FDocument->FileName().empty()) {
    const QString Name =
        QFileDialog::getSaveFileName(this, QStringLiteral("Save form as"), {}, FormFilter);
    return !Name.isEmpty() && SaveFileAs(Name);
  }
  return SaveFileAs(QString::fromStdString(FDocument->FileName()));
}

bool TDesignerWindow::SaveFileAs(const QString& FileName) {
  try {
    FDocument->SaveAs(FileName.toStdString());
  } catch (const std::exception& Error) {
    ShowError(QString::fromUtf8(Error.what()));
    return false;
  }
  FRecentFiles.Add(FileName);
  // Saving an unchanged form under another name need not alter the stack's clean state, so
  // cleanChanged cannot be relied on to bring the new name into the title.
  UpdateTitle();
  return true;
}

bool TDesignerWindow::Publish() {
  // The page goes beside the form file: a form never saved is saved first, where the user says.
  if (FDocument->FileName().empty() && !SaveFile()) return false;
  const std::string Page = FPublishPanel->Publish(*FDocument);
  // An empty page name is how the panel reports failure; its own text holds the reason.
  if (Page.empty()) {
    ShowError(QStringLiteral("The page was not written; the Publish panel says why."));
    return false;
  }
  statusBar()->showMessage(
      QStringLiteral("Published %1; opening it in the browser").arg(QString::fromStdString(Page)));
  return true;
}

// Commands are applied here before they are pushed, so that an edit that fails or changes nothing
// never becomes an undo step. push then calls redo on a command already applied, which the command
// has to cope with.
void TDesignerWindow::ApplyEdit(const TPropertyEdit& Edit) {
  // The name of a single component goes through Rename and its own command, with surrounding
  // quotes removed. The property's path is matched in any case.
  if (SameText(Edit.Path, "Name") && Edit.Targets.size() == 1) {
    Rename(*Edit.Targets[0], Unquoted(Edit.Text));
    return;
  }
  std::vector<std::string> Before;
  // Before[I] belongs to Targets[I]. The values must be read before either command is applied, or
  // the comparison below would find no difference.
  for (TComponent* Target : Edit.Targets) Before.push_back(PropertyValueText(*Target, Edit.Path));
  // A cell that takes its parent's colour keeps it whatever its own is set to: the colour is
  // only seen with ParentColor off, which this step sets too.
  std::unique_ptr<TSetPropertyCommand> OwnColor;
  if (SameText(Edit.Path, "CellFormat.Color")) {
    // Only targets whose ParentColor reads True need the extra command; in a mixed selection the
    // others are left out of it.
    std::vector<TComponent*> Inheriting;
    for (TComponent* Target : Edit.Targets)
      if (SameText(PropertyValueText(*Target, "CellFormat.ParentColor"), "True"))
        Inheriting.push_back(Target);
    if (!Inheriting.empty()) {
      OwnColor = std::make_unique<TSetPropertyCommand>(std::move(Inheriting),
                                                       "CellFormat.ParentColor", "False");
      OwnColor->Apply();
    }
  }
  auto Command = std::make_unique<TSetPropertyCommand>(Edit.Targets, Edit.Path, Edit.Text);
  try {
    Command->Apply();
  } catch (...) {
    // ParentColor was already turned off, and no step on the stack could bring it back, so it is
    // restored here before the exception goes on to the caller.
    if (OwnColor) OwnColor->undo();
    throw;
  }
  // Turning ParentColor off counts as a change by itself: a colour typed the same as before still
  // makes a step, because the cell now shows it.
  bool Changed = OwnColor != nullptr;
  // One changed target is enough. Two controls of width 80 given 80 leave Changed false; if one of
  // them was 70, the edit is kept for both.
  for (size_t I = 0; I < Edit.Targets.size(); ++I)
    Changed = Changed || PropertyValueText(*Edit.Targets[I], Edit.Path) != Before[I];
  // An edit that leaves every value as it was is no step to undo.
  if (!Changed) {
    Command->undo();  // and any neighbour it touched
    statusBar()->showMessage(QString::fromStdString(Edit.Path + ": the value is unchanged"), 8000);
    return;
  }
  QUndoStack& Stack = FDocument->UndoStack();
  if (!OwnColor) {
    Stack.push(Command.release());
    return;
  }
  // The macro makes the two commands one step, in the order they were applied. Undo runs
  // backwards: first the colour returns, then ParentColor.
  Stack.beginMacro(Command->text());
  Stack.push(OwnColor.release());
  Stack.push(Command.release());
  Stack.endMacro();
  statusBar()->showMessage(
      QStringLiteral("CellFormat.ParentColor was set to False as well, so that the colour shows; "
                     "one step to undo."),
      8000);
}

// Both the structure view and the inspector's Name row end here, so a rename is the same kind of
// undo step from either.
void TDesignerWindow::Rename(TComponent& Component, const std::string& Name) {
  FDocument->UndoStack().push(new TRenameCommand(*FDocument, Component, Name));
}

void TDesignerWindow::closeEvent(QCloseEvent* Event) {
  if (!MaybeSave()) {
    Event->ignore();
    return;
  }
  // Stored only once the window is sure to close, and before CloseWindows, because StoreSettings
  // still asks the Preview window for its geometry.
  StoreSettings();
  FAdvisor->CloseWindows();
  Event->accept();
}
