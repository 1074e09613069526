#include "demo/Main.h"

#include <unistd.h>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <filesystem>

#include "demo/ColorGrid.h"
#include "kit/KorvoCtrls.h"
#include "kit/KorvoExtCtrls.h"
#include "kit/KorvoGenerator.h"
#include "kit/KorvoProps.h"
#include "platform/Picture.h"
#include "platform/qt/InterfaceThread.h"

namespace {

// The page sizes of the "Size" menu, by the items' Tag: the page form's outer width, and the
// caption's page height times its number of vertical pages.
struct TPageSize {
  const char* Name;
  const char* Caption;
  int Width;
  int Height;
};
constexpr std::array<TPageSize, 4> PageSizes = {{
    {"Def640x480", "3 vertical pages, 536 x 196 (640 x 480, Default)", 536, 588},
    {"Max640x480", "2 vertical pages, 600 x 300 (640 x 480, Maximized)", 600, 600},
    {"Max800x600", "2 vertical pages, 760 x 420 (800 x 600, Maximized)", 760, 840},
    {"Max1024x768", "955 x 600 (1024 x 768, Maximized)", 955, 600},
}};

// The range of both up-down controls: border widths and repeat counts the page can take.
constexpr int UpDownMin = 0, UpDownMax = 7;

constexpr const char* PageFileTitle = "page.html";

// The window's client area as designed.
constexpr int EditorWidth = 247, EditorHeight = 364;

// The window's fonts as designed: the editor in the classic 8-point dialog face (11 pixels at
// 96 pixels per inch), the tab control and its pages in Arial 9 pixels high.
QFont DesignFont(const char* Family, int PixelSize) {
  QFont Font(QString::fromLatin1(Family));
  Font.setPixelSize(PixelSize);
  return Font;
}

template <typename W>
W* Place(W* Widget, const char* Name, int Left, int Top, int Width, int Height) {
  Widget->setObjectName(QString::fromLatin1(Name));
  Widget->setGeometry(Left, Top, Width, Height);
  return Widget;
}

// A caption label at its designed place, sized to its text as the desktop's labels are.
QLabel* PlaceLabel(QWidget* Parent, const char* Name, const char* Caption, int Left, int Top) {
  auto* Label = new QLabel(QString::fromLatin1(Caption), Parent);
  Label->setObjectName(QString::fromLatin1(Name));
  Label->move(Left, Top);
  Label->adjustSize();
  return Label;
}

// An edit box with its up-down buttons, in one spin box over both designed rectangles.
QSpinBox* PlaceUpDown(QWidget* Parent, const char* Name, int Left, int Top, int Position) {
  auto* UpDown = Place(new QSpinBox(Parent), Name, Left, Top, 45 + 16, 20);
  UpDown->setRange(UpDownMin, UpDownMax);
  UpDown->setWrapping(false);
  UpDown->setValue(Position);
  return UpDown;
}

TColorGrid* PlaceColorGrid(QWidget* Parent, const char* Name, int Left, int Top, int Selected) {
  auto* Grid = Place(new TColorGrid(Parent), Name, Left, Top, 100, 100);
  Grid->SetSelectedIndex(Selected);
  return Grid;
}

// A group box's buttons in a column inside the box's frame, below its title, wherever the
// style draws them.
QVBoxLayout* ButtonColumn(QGroupBox* Box) {
  auto* Column = new QVBoxLayout(Box);
  Column->setContentsMargins(8, 0, 4, 0);
  Column->setSpacing(0);
  return Column;
}

// The style of a tab bar whose tabs leave only Space pixels beside their captions.
class TTabSpaceStyle : public QProxyStyle {
 public:
  explicit TTabSpaceStyle(int Space) : FSpace(Space) {}
  int pixelMetric(PixelMetric Metric, const QStyleOption* Option,
                  const QWidget* Widget) const override {
    return Metric == PM_TabBarTabHSpace ? FSpace : QProxyStyle::pixelMetric(Metric, Option, Widget);
  }

 private:
  int FSpace;
};

// The seven captions are wider, with the space the style puts beside each, than the window;
// the tab bar would hide tabs behind its scroll arrows and cut the first one. The space beside
// the captions shrinks instead, so that every tab shows whole, down to a few pixels between
// two captions.
void FitTabsToWidth(QTabBar* Bar, int Width) {
  constexpr int MinSpace = 4;
  // What the bar takes beyond its tabs (the current tab stands out a pixel), and a pixel to spare.
  constexpr int BarSlack = 4;
  const QFontMetrics Metrics(Bar->font());
  int Captions = 0;
  for (int Index = 0; Index < Bar->count(); ++Index)
    Captions += Metrics.size(Qt::TextShowMnemonic, Bar->tabText(Index)).width();
  const int Usual = Bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, Bar);
  const int Fitting = (Width - BarSlack - Captions) / std::max(Bar->count(), 1);
  if (Fitting >= Usual) return;
  auto* Style = new TTabSpaceStyle(std::max(Fitting, MinSpace));
  Style->setParent(Bar);
  Bar->setStyle(Style);
}

// Why the page file could not be written, in the user's terms: what is in the page's place, or
// a folder that is missing or closed to the program; else the writer's own report, which names
// the file and the system's cause.
std::string PublishFailure(const std::string& PageFileName, const std::string& WriterMessage) {
  namespace fs = std::filesystem;
  const fs::path Page(PageFileName);
  const std::string Folder = Page.parent_path().string();
  std::error_code Ignored;
  std::string Cause;
  if (fs::is_directory(Page, Ignored))
    Cause = "\"" + PageFileName +
            "\" is a folder, so the page cannot be written in its place. Rename or remove that "
            "folder and publish again.";
  else if (!fs::is_directory(Folder, Ignored))
    Cause = "The folder \"" + Folder + "\" does not exist, so \"" + PageFileName +
            "\" cannot be written there.";
  else if (::access(Folder.c_str(), W_OK) != 0)
    Cause = "The program may not write into the folder \"" + Folder + "\", so \"" + PageFileName +
            "\" cannot be written there.";
  else
    Cause = WriterMessage + ".";
  return "The page could not be published.\n\n" + Cause;
}

}  // namespace

// --- Construction -----------------------------------------------------------------------------

TMainForm::TMainForm(std::string ProgramFolder, QWidget* Parent)
    : QWidget(Parent),
      FProgramFolder(std::move(ProgramFolder)),
      FPageFileName(FProgramFolder + PageFileTitle) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("Property Editor"));
  setFont(DesignFont("MS Sans Serif", 11));
  BuildWindow();
  // Placed as designed: move() sets the outer corner, resize() the client area.
  move(156, 115);
  resize(EditorWidth, EditorHeight);
}

TMainForm::~TMainForm() = default;

std::string TMainForm::ExecutableFolder() {
  return QCoreApplication::applicationDirPath().toStdString() + "/";
}

void TMainForm::BuildWindow() {
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->setSpacing(0);

  auto* ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
  ToolBar1->setFixedHeight(19);
  ToolBar1->setContentsMargins(0, 0, 0, 0);
  auto* PublishButton = new QToolButton(ToolBar1);
  PublishButton->setObjectName(QStringLiteral("PublishButton"));
  PublishButton->setText(QStringLiteral("Publish"));
  PublishButton->setAutoRaise(true);
  ToolBar1->addWidget(PublishButton);
  Bind(PublishButton, &QToolButton::clicked, [this] { PublishButtonClick(); });
  Layout->addWidget(ToolBar1);

  auto* PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setFont(DesignFont("Arial", 9));
  PageControl1->addTab(BuildPageTab(), QStringLiteral("Page"));
  PageControl1->addTab(BuildImageTab(), QStringLiteral("Image"));
  PageControl1->addTab(BuildCellTab(), QStringLiteral("Cell"));
  PageControl1->addTab(BuildGenericTab(), QStringLiteral("Generic"));
  PageControl1->addTab(BuildPanelTab(), QStringLiteral("Panel"));
  PageControl1->addTab(BuildRepeaterTab(), QStringLiteral("Repeater"));
  PageControl1->addTab(BuildBorderGroupTab(), QStringLiteral("BorderGroup"));
  FitTabsToWidth(PageControl1->tabBar(), EditorWidth);
  PageControl1->setCurrentIndex(
      PageControl1->indexOf(findChild<QWidget*>(QStringLiteral("TabSheet5"))));
  Layout->addWidget(PageControl1, 1);
}

QWidget* TMainForm::BuildPageTab() {
  auto* Sheet = new QWidget;
  Sheet->setObjectName(QStringLiteral("TabSheet1"));

  // The drop-down button fills the designed tool bar on its own.
  auto* ToolButton2 = Place(new QToolButton(Sheet), "ToolButton2", 8, 24, 41, 22);
  auto* PopupMenu1 = new QMenu(ToolButton2);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  for (size_t Tag = 0; Tag < PageSizes.size(); ++Tag) {
    QAction* Item = PopupMenu1->addAction(QString::fromLatin1(PageSizes[Tag].Caption));
    Item->setObjectName(QString::fromLatin1(PageSizes[Tag].Name));
    Item->setData(static_cast<int>(Tag));
    Bind(Item, &QAction::triggered, [this, Item] { SizeItemClick(Item); });
  }
  ToolButton2->setText(QStringLiteral("Size"));
  ToolButton2->setToolButtonStyle(Qt::ToolButtonTextOnly);
  ToolButton2->setMenu(PopupMenu1);
  ToolButton2->setPopupMode(QToolButton::InstantPopup);
  ToolButton2->setAutoRaise(true);

  FCenteredBox = Place(new QCheckBox(QStringLiteral("Center Content in Browser"), Sheet),
                       "CenteredBox", 8, 52, 161, 17);
  Bind(FCenteredBox, &QCheckBox::toggled, [this] { CenteredBoxClick(); });

  auto* PageColorGrid = PlaceColorGrid(Sheet, "PageColorGrid", 8, 76, 15);
  Bind(PageColorGrid, &TColorGrid::Changed,
       [this, PageColorGrid] { PageColorGridChange(PageColorGrid); });
  return Sheet;
}

QWidget* TMainForm::BuildImageTab() {
  auto* Sheet = new QWidget;
  Sheet->setObjectName(QStringLiteral("TabSheet2"));

  auto* ImageSelectButton = Place(new QPushButton(QStringLiteral("Select Image..."), Sheet),
                                  "ImageSelectButton", 8, 16, 97, 25);
  Bind(ImageSelectButton, &QPushButton::clicked, [this] { ImageSelectButtonClick(); });

  auto* ImageRadioGroup = Place(new QGroupBox(QStringLiteral("Sizing Option"), Sheet),
                                "ImageRadioGroup", 8, 48, 113, 89);
  // The group's buttons are exclusive; like the desktop's radio group, only a change of the
  // selected item counts as a click.
  auto* Items = new QButtonGroup(ImageRadioGroup);
  QVBoxLayout* Column = ButtonColumn(ImageRadioGroup);
  const std::array<const char*, 4> Captions = {"Full Size", "Half", "Quarter", "128x128"};
  for (int Index = 0; Index < static_cast<int>(Captions.size()); ++Index) {
    auto* Item = new QRadioButton(QString::fromLatin1(Captions[Index]), ImageRadioGroup);
    Column->addWidget(Item);
    Items->addButton(Item, Index);
    Item->setChecked(Index == 0);
    Bind(Item, &QRadioButton::toggled, [this, Item, Index] {
      if (Item->isChecked()) ImageRadioGroupClick(Index);
    });
  }
  return Sheet;
}

QWidget* TMainForm::BuildCellTab() {
  auto* Sheet = new QWidget;
  Sheet->setObjectName(QStringLiteral("TabSheet3"));
  auto* CellColorGrid = PlaceColorGrid(Sheet, "CellColorGrid", 8, 12, 7);
  Bind(CellColorGrid, &TColorGrid::Changed,
       [this, CellColorGrid] { CellColorGridChange(CellColorGrid); });
  return Sheet;
}

QWidget* TMainForm::BuildGenericTab() {
  auto* Sheet = new QWidget;
  Sheet->setObjectName(QStringLiteral("TabSheet4"));
  PlaceLabel(Sheet, "Label1", "Html:", 4, 12);
  FHtmlMemo = Place(new QPlainTextEdit(Sheet), "HtmlMemo", 4, 28, 221, 137);
  FHtmlMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  FHtmlMemo->setTabChangesFocus(false);
  FHtmlMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  FHtmlMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return Sheet;
}

QWidget* TMainForm::BuildPanelTab() {
  auto* Sheet = new QWidget;
  Sheet->setObjectName(QStringLiteral("TabSheet5"));
  auto* PanelColorGrid = PlaceColorGrid(Sheet, "PanelColorGrid", 8, 12, 15);
  Bind(PanelColorGrid, &TColorGrid::Changed,
       [this, PanelColorGrid] { PanelColorGridChange(PanelColorGrid); });
  return Sheet;
}

QWidget* TMainForm::BuildRepeaterTab() {
  auto* Sheet = new QWidget;
  Sheet->setObjectName(QStringLiteral("TabSheet6"));
  auto* RepeaterUpDown = PlaceUpDown(Sheet, "RepeaterUpDown", 8, 16, 6);
  Bind(RepeaterUpDown, &QSpinBox::valueChanged,
       [this, RepeaterUpDown] { RepeaterUpDownChangingEx(RepeaterUpDown->value()); });
  return Sheet;
}

QWidget* TMainForm::BuildBorderGroupTab() {
  auto* Sheet = new QWidget;
  Sheet->setObjectName(QStringLiteral("TabSheet7"));
  PlaceLabel(Sheet, "Label2", "Border Width and Color:", 8, 12);
  auto* BorderWidthUpDown = PlaceUpDown(Sheet, "BorderWidthUpDown", 8, 28, 4);
  Bind(BorderWidthUpDown, &QSpinBox::valueChanged,
       [this, BorderWidthUpDown] { BorderWidthUpDownChangingEx(BorderWidthUpDown->value()); });

  // The check boxes keep their designed width and order; their place inside the box is the
  // style's, since its title reaches below the designed top of the first one. Four rows below
  // the title need the height of the "Sizing Option" box, which holds four rows too.
  auto* GroupBox1 =
      Place(new QGroupBox(QStringLiteral("Borders"), Sheet), "GroupBox1", 8, 52, 81, 89);
  QVBoxLayout* Column = ButtonColumn(GroupBox1);
  const auto PlaceBox = [this, GroupBox1, Column](const char* Name, const char* Caption) {
    auto* Box = new QCheckBox(QString::fromLatin1(Caption), GroupBox1);
    Box->setObjectName(QString::fromLatin1(Name));
    Box->setFixedWidth(60);
    Column->addWidget(Box);
    Box->setChecked(true);
    Bind(Box, &QCheckBox::toggled, [this] { BorderBoxClick(); });
    return Box;
  };
  FBorderLeftBox = PlaceBox("BorderLeftBox", "Left");
  FBorderTopBox = PlaceBox("BorderTopBox", "Top");
  FBorderRightBox = PlaceBox("BorderRightBox", "Right");
  FBorderBottomBox = PlaceBox("BorderBottomBox", "Bottom");

  auto* BorderColorGrid = PlaceColorGrid(Sheet, "BorderColorGrid", 8, 144, 15);
  Bind(BorderColorGrid, &TColorGrid::Changed,
       [this, BorderColorGrid] { BorderColorGridChange(BorderColorGrid); });
  return Sheet;
}

// --- Running handlers -------------------------------------------------------------------------

TPageForm& TMainForm::Page() const {
  if (FPageForm == nullptr || FPageForm->KorvoHtmlGenerator1() == nullptr)
    throw EInvalidOperation("There is no page form to edit");
  return *FPageForm;
}

void TMainForm::ShowError(const QString& Message) {
  QMessageBox::critical(this, windowTitle(), Message);
}

std::string TMainForm::HtmlText() const {
  QString Text = FHtmlMemo->toPlainText();
  Text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return Text.toStdString();
}

// --- Handlers ---------------------------------------------------------------------------------

void TMainForm::SizeItemClick(QAction* Sender) {
  const int Tag = Sender->data().toInt();
  if (Tag < 0 || Tag >= static_cast<int>(PageSizes.size())) return;
  TPageForm& Form = Page();
  Form.SetWidth(PageSizes[Tag].Width);
  Form.SetHeight(PageSizes[Tag].Height);
}

void TMainForm::CenteredBoxClick() {
  Page().KorvoHtmlGenerator1()->SetCenterPage(FCenteredBox->isChecked());
}

void TMainForm::PageColorGridChange(TColorGrid* Sender) {
  Page().SetColor(Sender->SelectedColor());
}

void TMainForm::ImageSelectButtonClick() {
  TKorvoImage* Image = Page().KorvoImage1();
  // A dialog of its own each time (its completion pop-up goes with it), opening where the last
  // picture was chosen, listing the picture formats the picture loader has registered.
  QStringList Filters;
  for (const std::string& Filter : TPicture::FileFilters())
    Filters << QString::fromStdString(Filter);
  QFileDialog OpenPictureDialog1(this, QStringLiteral("Open"), FPictureFolder);
  OpenPictureDialog1.setObjectName(QStringLiteral("OpenPictureDialog1"));
  OpenPictureDialog1.setAcceptMode(QFileDialog::AcceptOpen);
  OpenPictureDialog1.setFileMode(QFileDialog::ExistingFile);
  OpenPictureDialog1.setNameFilters(Filters);
  if (OpenPictureDialog1.exec() != QDialog::Accepted) return;
  FPictureFolder = OpenPictureDialog1.directory().absolutePath();
  const QStringList Files = OpenPictureDialog1.selectedFiles();
  if (Files.isEmpty()) return;
  const std::string FileName = Files.front().toStdString();
  // The image's file name holds 255 characters. A longer path cut to fit would name another
  // (most likely no) file, so it is refused instead and the image keeps its picture.
  if (CutToShortText(FileName) != FileName)
    throw Exception("The picture \"" + FileName + "\" cannot be used: its path is longer than " +
                    std::to_string(ShortTextMaxChars) + " characters, the most an image can name");
  Image->SetImage(FileName);
}

void TMainForm::ImageRadioGroupClick(int ItemIndex) {
  TKorvoImage* Image = Page().KorvoImage1();
  Image->SetStretch(true);
  int Divisor = 0;
  switch (ItemIndex) {
    case 0:
      Image->SetAutoSize(true);
      break;
    case 1:
      Divisor = 2;
      break;
    case 2:
      Divisor = 4;
      break;
    case 3:
      Image->SetWidth(128);
      Image->SetHeight(128);
      break;
    default:
      break;
  }
  if (Divisor != 0) {
    Image->SetWidth(Image->Picture()->Width() / Divisor);
    Image->SetHeight(Image->Picture()->Height() / Divisor);
  }
}

void TMainForm::CellColorGridChange(TColorGrid* Sender) {
  Page().KorvoCell1()->CellFormat()->SetColor(Sender->SelectedColor());
}

void TMainForm::PanelColorGridChange(TColorGrid* Sender) {
  Page().KorvoPanel1()->CellFormat()->SetColor(Sender->SelectedColor());
}

void TMainForm::RepeaterUpDownChangingEx(int NewValue) {
  if (NewValue >= UpDownMin && NewValue <= UpDownMax) Page().KorvoRepeater1()->SetCount(NewValue);
}

void TMainForm::BorderWidthUpDownChangingEx(int NewValue) {
  if (NewValue >= UpDownMin && NewValue <= UpDownMax)
    Page().KorvoBorderGroup1()->SetBorderWidth(NewValue);
}

void TMainForm::BorderBoxClick() {
  // Side by side, each through the property, so the group ends with the checked sides.
  TKorvoBorderGroup* Group = Page().KorvoBorderGroup1();
  Group->SetBorders({});
  const std::array<std::pair<const QCheckBox*, TKorvoBorder>, 4> Sides = {{
      {FBorderLeftBox, tbLeft},
      {FBorderTopBox, tbTop},
      {FBorderRightBox, tbRight},
      {FBorderBottomBox, tbBottom},
  }};
  for (const auto& [Box, Side] : Sides)
    if (Box->isChecked()) Group->SetBorders(Group->Borders() + Side);
}

void TMainForm::BorderColorGridChange(TColorGrid* Sender) {
  Page().KorvoBorderGroup1()->SetBorderColor(Sender->SelectedColor());
}

void TMainForm::PublishButtonClick() {
  TKorvoHtmlGenerator* Generator = Page().KorvoHtmlGenerator1();
  // Only a page that was written is opened: an earlier run's file would show an old page as the
  // new one.
  std::vector<TPictureFailure> PictureFailures;
  try {
    PictureFailures = Generator->Publish(FPageFileName);
  } catch (const EFCreateError& Error) {
    throw Exception(PublishFailure(FPageFileName, Error.Message()));
  }
  // The opener's failure comes later, from a thread of its own.
  TKorvoHtmlGenerator::ShowInBrowser(
      FPageFileName, OnInterfaceThread(this, [this](const QString& Reason) {
        ShowError(QStringLiteral("The browser did not open the page: ") + Reason);
      }));
  // The page is out without them; the user hears which, as from korvo-publish.
  if (!PictureFailures.empty()) {
    std::string Text = "The page was published without these pictures:";
    for (const TPictureFailure& Failure : PictureFailures) Text += "\n" + Failure.Message;
    throw Exception(Text);
  }
}
