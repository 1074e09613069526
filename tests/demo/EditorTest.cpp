// The property editor, driven as a user drives it: every control's effect on the live page form,
// the controls' start values (shown, not applied), the picture dialog, and publishing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCheckBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "demo/ColorGrid.h"
#include "kit/KorvoCtrls.h"
#include "kit/KorvoExtCtrls.h"
#include "platform/Picture.h"
#include "tests/demo/DemoFixture.h"

using namespace demotest;

namespace {

class PropertyEditor : public RunningDemo {
 protected:
  void ClickColor(const char* Tab, const char* Grid, int Index) {
    ShowTab(Tab);
    auto* Found = Control<TColorGrid>(Grid);
    QTest::mouseClick(Found, Qt::LeftButton, {}, Found->CellRect(Index).center());
  }

  // Picks a size from the "Size" button's menu, as the user opens it and clicks an item.
  void ChooseSize(const QString& Caption) {
    ShowTab("Page");
    WhenOpen<QMenu>([Caption](QMenu* Menu) {
      for (QAction* Item : Menu->actions())
        if (Item->text() == Caption) {
          QTest::mouseClick(Menu, Qt::LeftButton, {}, Menu->actionGeometry(Item).center());
          return;
        }
      ADD_FAILURE() << "no menu item " << Caption.toStdString();
      Menu->close();
    });
    QTest::mouseClick(Control<QToolButton>("ToolButton2"), Qt::LeftButton);
  }

  // Chooses a picture in the dialog by typing its name, as the user does; an empty name cancels.
  void ChoosePicture(const std::string& FileName) {
    ShowTab("Image");
    WhenOpen<QFileDialog>([FileName](QFileDialog* Dialog) { AnswerDialog(Dialog, FileName); });
    QTest::mouseClick(Control<QWidget>("ImageSelectButton"), Qt::LeftButton);
  }
  // Enters the file's name in the dialog and confirms it, as typing it and clicking "Open" does;
  // an empty name cancels the dialog.
  static void AnswerDialog(QFileDialog* Dialog, const std::string& FileName) {
    if (FileName.empty()) {
      QTest::keyClick(Dialog, Qt::Key_Escape);
      return;
    }
    auto* Edit = Dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(Edit, nullptr);
    Edit->setText(QString::fromStdString(FileName));
    QMetaObject::invokeMethod(Dialog, "accept");
  }

  void ChooseSizing(const char* Item) {
    ShowTab("Image");
    for (QRadioButton* Button : Control<QWidget>("ImageRadioGroup")->findChildren<QRadioButton*>())
      if (Button->text() == QLatin1String(Item)) {
        // On its round indicator: a radio button takes clicks only on the indicator and the
        // caption, not on the rest of its row.
        QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(6, Button->height() / 2));
        return;
      }
    FAIL() << "no sizing option " << Item;
  }

  // The picture is read at the image's next paint, which the page window does on its own.
  void WaitForPicture() {
    EXPECT_TRUE(WaitUntil([this] { return !Page->KorvoImage1()->PictureStale(); }))
        << "the page window never painted the image";
  }

  // A picture file of 545 x 381 pixels in the test's folder.
  std::string WritePicture() {
    std::string FileName = Folder + "logo.bmp";
    WriteBmp(FileName, 545, 381,
             [](int X, int Y) { return (X * 255 / 545) << 16 | (Y * 255 / 381); });
    return FileName;
  }

  // Steps a spin box with the arrow key; Steps < 0 steps down.
  void Step(const char* Tab, const char* Name, int Steps) {
    ShowTab(Tab);
    auto* Box = Control<QSpinBox>(Name);
    for (int I = 0; I < std::abs(Steps); ++I)
      QTest::keyClick(Box, Steps > 0 ? Qt::Key_Up : Qt::Key_Down);
  }

  TKorvoBorderGroup& Group() const { return *Page->KorvoBorderGroup1(); }
};

const std::string GenericFontOpen = "<font face=\"Times New Roman\" color=\"#000000\">";

}  // namespace

// --- Start-up ---------------------------------------------------------------------------------

TEST_F(PropertyEditor, StartsAsDesignedBesideTheVisiblePageForm) {
  EXPECT_EQ(Editor->windowTitle(), QStringLiteral("Property Editor"));
  EXPECT_EQ(Editor->size(), QSize(247, 364));
  EXPECT_TRUE(Page->Visible());
  EXPECT_TRUE(PageWindow->isVisible());
  EXPECT_EQ(PageWindow->windowTitle(),
            QStringLiteral("KorvoHtml Example 04 - Run-time Properties"));

  auto* Tabs = Control<QTabWidget>("PageControl1");
  QStringList Captions;
  for (int Index = 0; Index < Tabs->count(); ++Index) Captions << Tabs->tabText(Index);
  EXPECT_EQ(Captions,
            QStringList({"Page", "Image", "Cell", "Generic", "Panel", "Repeater", "BorderGroup"}));
  EXPECT_EQ(Tabs->tabText(Tabs->currentIndex()), QStringLiteral("Panel"));

  EXPECT_EQ(Control<QWidget>("PublishButton")->property("text").toString(),
            QStringLiteral("Publish"));
  QStringList Sizes;
  for (QAction* Item : Control<QToolButton>("ToolButton2")->menu()->actions())
    Sizes << Item->text();
  EXPECT_EQ(Sizes, QStringList({"3 vertical pages, 536 x 196 (640 x 480, Default)",
                                "2 vertical pages, 600 x 300 (640 x 480, Maximized)",
                                "2 vertical pages, 760 x 420 (800 x 600, Maximized)",
                                "955 x 600 (1024 x 768, Maximized)"}));
}

// Seven tabs in a narrow window: each shows whole from the start, none behind scroll arrows,
// the first not scrolled out of view to bring the start tab in.
TEST_F(PropertyEditor, EveryTabShowsWholeAtStart) {
  auto* Tabs = Control<QTabWidget>("PageControl1");
  QTabBar* Bar = Tabs->tabBar();
  EXPECT_TRUE(Tabs->rect().contains(Bar->geometry()));
  const QFontMetrics Metrics(Bar->font());
  for (int Index = 0; Index < Bar->count(); ++Index) {
    const QRect Tab = Bar->tabRect(Index);
    EXPECT_TRUE(Bar->rect().contains(Tab))
        << Bar->tabText(Index).toStdString() << " at " << Tab.left() << ".." << Tab.right()
        << " of " << Bar->width();
    EXPECT_GT(Tab.width(), Metrics.horizontalAdvance(Bar->tabText(Index)))
        << Bar->tabText(Index).toStdString();
  }
  for (const QToolButton* Arrow : Bar->findChildren<QToolButton*>())
    EXPECT_FALSE(Arrow->isVisible()) << "a scroll arrow is shown";
}

// The buttons of a group box lie inside its frame, below its title, each as high as its
// caption needs and none over another.
TEST_F(PropertyEditor, GroupBoxButtonsLieInsideTheirFrame) {
  for (const auto& [Tab, Name] :
       {std::pair{"Image", "ImageRadioGroup"}, std::pair{"BorderGroup", "GroupBox1"}}) {
    ShowTab(Tab);
    auto* Box = Control<QGroupBox>(Name);
    const QRect Inside = Box->contentsRect();
    int Below = Inside.top();
    for (const QAbstractButton* Button : Box->findChildren<QAbstractButton*>()) {
      const QRect Place = Button->geometry();
      const std::string What = std::string(Name) + " " + Button->text().toStdString();
      EXPECT_TRUE(Inside.contains(Place))
          << What << " at top " << Place.top() << ", bottom " << Place.bottom()
          << "; the frame holds " << Inside.top() << ".." << Inside.bottom();
      EXPECT_GE(Place.height(), Button->minimumSizeHint().height()) << What;
      EXPECT_GE(Place.top(), Below) << What << " overlaps the button above";
      Below = Place.bottom() + 1;
    }
  }
}

TEST_F(PropertyEditor, ControlsShowTheirDesignWithoutApplyingIt) {
  EXPECT_FALSE(Control<QCheckBox>("CenteredBox")->isChecked());
  EXPECT_EQ(Control<TColorGrid>("PageColorGrid")->SelectedIndex(), 15);
  EXPECT_EQ(Control<TColorGrid>("CellColorGrid")->SelectedIndex(), 7);
  EXPECT_EQ(Control<TColorGrid>("PanelColorGrid")->SelectedIndex(), 15);
  EXPECT_EQ(Control<TColorGrid>("BorderColorGrid")->SelectedIndex(), 15);
  EXPECT_EQ(Control<QSpinBox>("RepeaterUpDown")->value(), 6);
  EXPECT_EQ(Control<QSpinBox>("BorderWidthUpDown")->value(), 4);
  for (const char* Box : {"BorderLeftBox", "BorderTopBox", "BorderRightBox", "BorderBottomBox"})
    EXPECT_TRUE(Control<QCheckBox>(Box)->isChecked()) << Box;
  EXPECT_TRUE(Control<QPlainTextEdit>("HtmlMemo")->toPlainText().isEmpty());

  // The page keeps its own design: the repeater shows 6 while the page repeats 7 times.
  EXPECT_EQ(Page->KorvoRepeater1()->Count(), 7);
  EXPECT_EQ(Page->Color(), clBtnFace);
  EXPECT_EQ(Page->KorvoCell1()->CellFormat()->Color(), clLime);
  EXPECT_EQ(Page->KorvoPanel1()->CellFormat()->Color(), clWhite);
  EXPECT_EQ(Page->KorvoBorderGroup1()->BorderColor(), clBtnShadow);

  // Picking the colour a grid shows already is no change.
  ClickColor("Page", "PageColorGrid", 15);
  EXPECT_EQ(Page->Color(), clBtnFace);
}

// The page window has no close button and does not keep the program alive: closing the editor
// is closing the program's last window.
TEST_F(PropertyEditor, ClosingTheEditorEndsTheProgram) {
  ASSERT_TRUE(PageWindow->isVisible());
  QTimer::singleShot(0, Editor, [this] { Editor->close(); });
  QTimer Guard;
  Guard.setSingleShot(true);
  QObject::connect(&Guard, &QTimer::timeout, [] { QCoreApplication::exit(2); });
  Guard.start(5000);
  EXPECT_EQ(QApplication::exec(), 0) << "the program went on after its editor was closed";
}

TEST_F(PropertyEditor, PublishesIntoTheProgramsFolderWhateverTheWorkingFolder) {
  const fs::path Previous = fs::current_path();
  fs::current_path(Folder);
  TMainForm Default;
  fs::current_path(Previous);
  const std::string ProgramFolder = QCoreApplication::applicationDirPath().toStdString() + "/";
  EXPECT_EQ(Default.ProgramFolder(), ProgramFolder);
  EXPECT_EQ(Default.PageFileName(), ProgramFolder + "page.html");
  EXPECT_EQ(Editor->PageFileName(), Folder + "page.html");
}

// --- Page tab ---------------------------------------------------------------------------------

struct TSizeCase {
  const char* Name;
  const char* Caption;
  int Width, Height;
};

class EditorSize : public PropertyEditor, public ::testing::WithParamInterface<TSizeCase> {};

TEST_P(EditorSize, MenuItemSetsThePageFormsOuterSize) {
  ChooseSize(QString::fromLatin1(GetParam().Caption));
  EXPECT_EQ(Page->Width(), GetParam().Width);
  EXPECT_EQ(Page->Height(), GetParam().Height);
  // The page window's client area follows the form's.
  EXPECT_EQ(PageWindow->size(), QSize(GetParam().Width - FormFrameLeft - FormFrameRight,
                                      GetParam().Height - FormFrameTop - FormFrameBottom));
}

INSTANTIATE_TEST_SUITE_P(
    Items, EditorSize,
    ::testing::Values(
        TSizeCase{"Def640x480", "3 vertical pages, 536 x 196 (640 x 480, Default)", 536, 588},
        TSizeCase{"Max640x480", "2 vertical pages, 600 x 300 (640 x 480, Maximized)", 600, 600},
        TSizeCase{"Max800x600", "2 vertical pages, 760 x 420 (800 x 600, Maximized)", 760, 840},
        TSizeCase{"Max1024x768", "955 x 600 (1024 x 768, Maximized)", 955, 600}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The page body reaches the form's outer width: a last column of empty cells fills the space
// right of the image, the rightmost control.
TEST_F(PropertyEditor, PageIsPublishedOverTheChosenWidth) {
  ChooseSize(QStringLiteral("955 x 600 (1024 x 768, Maximized)"));
  const TKorvoImage& Image = *Page->KorvoImage1();
  const std::string Filler =
      "<td width=\"" + std::to_string(955 - Image.Left() - Image.Width()) + "\"";
  EXPECT_NE(Publish().find(Filler), std::string::npos) << Filler;
}

TEST_F(PropertyEditor, CentringBoxSwitchesTheGeneratorsCentring) {
  ShowTab("Page");
  auto* Box = Control<QCheckBox>("CenteredBox");
  QTest::mouseClick(Box, Qt::LeftButton);
  EXPECT_TRUE(Page->KorvoHtmlGenerator1()->CenterPage());
  EXPECT_NE(Publish().find("align=\"center\""), std::string::npos);
  QTest::mouseClick(Box, Qt::LeftButton);
  EXPECT_FALSE(Page->KorvoHtmlGenerator1()->CenterPage());
}

// --- Colour grids -----------------------------------------------------------------------------

struct TColorCase {
  const char* Name;
  const char* Tab;
  const char* Grid;
  std::function<TColor(const TPageForm&)> Applied;
};

class EditorColor : public PropertyEditor, public ::testing::WithParamInterface<TColorCase> {};

TEST_P(EditorColor, GridWritesItsColourIntoThePage) {
  const TColorCase& Case = GetParam();
  // Red, then navy: each pick is applied at once.
  for (const auto& [Index, Color] : {std::pair{9, clRed}, std::pair{4, clNavy}}) {
    ClickColor(Case.Tab, Case.Grid, Index);
    EXPECT_EQ(Control<TColorGrid>(Case.Grid)->SelectedIndex(), Index);
    EXPECT_EQ(Case.Applied(*Page), Color) << "index " << Index;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Grids, EditorColor,
    ::testing::Values(
        TColorCase{"Page", "Page", "PageColorGrid", [](const TPageForm& P) { return P.Color(); }},
        TColorCase{"Cell", "Cell", "CellColorGrid",
                   [](const TPageForm& P) { return P.KorvoCell1()->CellFormat()->Color(); }},
        TColorCase{"Panel", "Panel", "PanelColorGrid",
                   [](const TPageForm& P) { return P.KorvoPanel1()->CellFormat()->Color(); }},
        TColorCase{"Border", "BorderGroup", "BorderColorGrid",
                   [](const TPageForm& P) {
                     const TKorvoBorderGroup& G = *P.KorvoBorderGroup1();
                     // Every border cell takes the colour.
                     for (int I = 0; I < TKorvoBorderGroup::BorderCellCount; ++I)
                       if (G.BorderCells(I)->CellFormat()->Color() != G.BorderColor())
                         return clNone;
                     return G.BorderColor();
                   }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(PropertyEditor, PageColourIsThePublishedBackgroundAndReachesFollowingCells) {
  ClickColor("Page", "PageColorGrid", 11);  // yellow
  EXPECT_EQ(Page->KorvoGroup1()->Color(), clYellow);
  EXPECT_NE(Publish().find("background: #FFFF00;"), std::string::npos);
}

// --- Image tab --------------------------------------------------------------------------------

TEST_F(PropertyEditor, PictureDialogListsTheRegisteredPictureFormats) {
  QStringList Expected;
  for (const std::string& Filter : TPicture::FileFilters())
    Expected << QString::fromStdString(Filter);
  ASSERT_FALSE(Expected.isEmpty());
  EXPECT_TRUE(Expected.front().contains(QStringLiteral("*.bmp")));
  QStringList Shown;
  WhenOpen<QFileDialog>([&Shown](QFileDialog* Dialog) {
    Shown = Dialog->nameFilters();
    AnswerDialog(Dialog, "");
  });
  ShowTab("Image");
  QTest::mouseClick(Control<QWidget>("ImageSelectButton"), Qt::LeftButton);
  EXPECT_EQ(Shown, Expected);
}

// Each sizing option from the one before it, with a 545 x 381 picture.
TEST_F(PropertyEditor, SizingOptionsSizeTheImageFromItsPicture) {
  const std::string FileName = WritePicture();
  ChoosePicture(FileName);
  EXPECT_EQ(Page->KorvoImage1()->Image(), FileName);
  WaitForPicture();
  ASSERT_EQ(Page->KorvoImage1()->Picture()->Width(), 545);

  struct TStep {
    const char* Item;
    int Width, Height;
    bool Stretch, AutoSize;
  };
  for (const TStep& Step :
       {TStep{"Half", 272, 190, true, false}, TStep{"Quarter", 136, 95, true, false},
        TStep{"128x128", 128, 128, true, false}, TStep{"Full Size", 545, 381, false, true}}) {
    ChooseSizing(Step.Item);
    const TKorvoImage& Image = *Page->KorvoImage1();
    EXPECT_EQ(Image.Width(), Step.Width) << Step.Item;
    EXPECT_EQ(Image.Height(), Step.Height) << Step.Item;
    EXPECT_EQ(Image.Stretch(), Step.Stretch) << Step.Item;
    EXPECT_EQ(Image.AutoSize(), Step.AutoSize) << Step.Item;
  }
}

TEST_F(PropertyEditor, HalfPublishesHalfThePictureInAnImageCellOfThatWidth) {
  const std::string FileName = WritePicture();
  ChoosePicture(FileName);
  WaitForPicture();
  ChooseSizing("Half");
  const std::string Html = Publish();
  EXPECT_NE(Html.find("<img src=\"" + FileName +
                      "\" border=\"0\" width=\"272\" height=\"190\" alt=\"logo.bmp\" />"),
            std::string::npos)
      << Html;
  EXPECT_NE(Html.find("width=\"272\">"), std::string::npos) << "the image's td keeps its old width";
}

TEST_F(PropertyEditor, HalfBeforeAnyPictureMakesTheImageEmpty) {
  ChooseSizing("Half");
  EXPECT_EQ(Page->KorvoImage1()->Width(), 0);
  EXPECT_EQ(Page->KorvoImage1()->Height(), 0);
  EXPECT_TRUE(Page->KorvoImage1()->Stretch());
}

TEST_F(PropertyEditor, CancellingTheDialogLeavesTheImage) {
  ChoosePicture("");
  EXPECT_EQ(Page->KorvoImage1()->Image(), "");
  EXPECT_FALSE(Page->KorvoImage1()->PictureStale());
}

// A path cut to the image's 255 characters would name another file: it is refused, with a
// message naming it, and the image keeps its picture.
TEST_F(PropertyEditor, PicturePathLongerThanTheImageTakesIsRefused) {
  std::string Dir = Folder;
  while (Dir.size() < 260) Dir += std::string(40, 'd') + "/";
  fs::create_directories(Dir);
  const std::string FileName = Dir + "logo.bmp";
  WriteBmp(FileName, 4, 4, [](int, int) { return 0xFF0000u; });

  QString Message;
  WhenOpen<QFileDialog>([FileName, &Message](QFileDialog* Dialog) {
    WhenOpen<QMessageBox>([&Message](QMessageBox* Box) {
      Message = Box->text();
      Box->accept();
    });
    AnswerDialog(Dialog, FileName);
  });
  ShowTab("Image");
  QTest::mouseClick(Control<QWidget>("ImageSelectButton"), Qt::LeftButton);
  EXPECT_TRUE(WaitUntil([&Message] { return !Message.isEmpty(); }));
  EXPECT_TRUE(Message.contains(QString::fromStdString(FileName))) << Message.toStdString();
  EXPECT_TRUE(Message.contains(QStringLiteral("255"))) << Message.toStdString();
  EXPECT_EQ(Page->KorvoImage1()->Image(), "");
}

// --- Generic tab ------------------------------------------------------------------------------

TEST_F(PropertyEditor, MemoLinesReachThePageJoinedByCrLf) {
  ShowTab("Generic");
  auto* Memo = Control<QPlainTextEdit>("HtmlMemo");
  Memo->setFocus();
  QTest::keyClicks(Memo, "<b>line one</b>");
  QTest::keyClick(Memo, Qt::Key_Return);
  QTest::keyClicks(Memo, "line two");
  EXPECT_EQ(Editor->HtmlText(), "<b>line one</b>\r\nline two");
  EXPECT_NE(Publish().find(GenericFontOpen + "<b>line one</b>\r\nline two</font></td>"),
            std::string::npos);
}

TEST_F(PropertyEditor, TabKeyEntersATabIntoTheMemo) {
  ShowTab("Generic");
  auto* Memo = Control<QPlainTextEdit>("HtmlMemo");
  Memo->setFocus();
  QTest::keyClicks(Memo, "a");
  QTest::keyClick(Memo, Qt::Key_Tab);
  QTest::keyClicks(Memo, "b");
  // A memo that passed the tab on to the next control would hold "ab".
  EXPECT_EQ(Editor->HtmlText(), "a\tb");
}

TEST_F(PropertyEditor, EmptyMemoPublishesTheFontMarkupAlone) {
  const std::string Html = Publish();
  EXPECT_NE(Html.find(GenericFontOpen + "</font>"), std::string::npos);
  EXPECT_EQ(Html.find("KorvoGenericControl1"), std::string::npos)
      << "the caption never reaches the page";
}

// --- Repeater and border width ----------------------------------------------------------------

TEST_F(PropertyEditor, RepeaterUpDownWritesTheCountWithinZeroToSeven) {
  Step("Repeater", "RepeaterUpDown", -1);
  EXPECT_EQ(Page->KorvoRepeater1()->Count(), 5);
  Step("Repeater", "RepeaterUpDown", 2);
  EXPECT_EQ(Page->KorvoRepeater1()->Count(), 7);
  EXPECT_EQ(Control<QSpinBox>("RepeaterUpDown")->value(), 7);

  // At 7 the up-down goes no further and writes nothing.
  Page->KorvoRepeater1()->SetCount(3);
  Step("Repeater", "RepeaterUpDown", 1);
  EXPECT_EQ(Control<QSpinBox>("RepeaterUpDown")->value(), 7);
  EXPECT_EQ(Page->KorvoRepeater1()->Count(), 3);

  Step("Repeater", "RepeaterUpDown", -9);
  EXPECT_EQ(Control<QSpinBox>("RepeaterUpDown")->value(), 0);
  EXPECT_EQ(Page->KorvoRepeater1()->Count(), 0);
}

TEST_F(PropertyEditor, BorderWidthUpDownWritesTheWidthWithinZeroToSeven) {
  Step("BorderGroup", "BorderWidthUpDown", 1);
  EXPECT_EQ(Group().BorderWidth(), 5);
  EXPECT_EQ(Group().InnerGroup()->Left(), 5);
  Step("BorderGroup", "BorderWidthUpDown", 5);
  EXPECT_EQ(Control<QSpinBox>("BorderWidthUpDown")->value(), 7);
  EXPECT_EQ(Group().BorderWidth(), 7);
  Step("BorderGroup", "BorderWidthUpDown", -9);
  EXPECT_EQ(Group().BorderWidth(), 0);
}

TEST_F(PropertyEditor, RepeatedCopiesArePublishedAgainOnEveryRun) {
  for (int Run = 0; Run < 2; ++Run) {
    const std::string Html = Publish();
    for (int Copy = 0; Copy <= 7; ++Copy) {
      const std::string Line = GenericFontOpen + std::to_string(Copy) + "</font>";
      EXPECT_EQ(Html.find(Line) != std::string::npos, Copy < 7)
          << "copy " << Copy << ", run " << Run;
    }
    EXPECT_EQ(Page->KorvoLabel9()->Caption(), "7");
  }
}

TEST_F(PropertyEditor, RepeaterAtZeroWritesNoCopyButAsksOnce) {
  Step("Repeater", "RepeaterUpDown", -6);
  ASSERT_EQ(Page->KorvoRepeater1()->Count(), 0);
  Page->KorvoLabel9()->SetCaption("x");
  const std::string Html = Publish();
  EXPECT_EQ(Page->KorvoLabel9()->Caption(), "0") << "the handler was not asked for copy 0";
  EXPECT_EQ(Html.find(GenericFontOpen + "0</font>"), std::string::npos);
  EXPECT_EQ(Html.find(GenericFontOpen + "x</font>"), std::string::npos);
}

// --- Border sides -----------------------------------------------------------------------------

TEST_F(PropertyEditor, BorderBoxesLeaveTheGroupWithTheCheckedSides) {
  ShowTab("BorderGroup");
  QTest::mouseClick(Control<QCheckBox>("BorderTopBox"), Qt::LeftButton);
  EXPECT_EQ(Group().Borders(), (TKorvoBorders{tbLeft, tbRight, tbBottom}));
  EXPECT_FALSE(Group().BorderCells(TKorvoBorderGroup::bcTop)->Visible());
  EXPECT_EQ(Group().InnerGroup()->Top(), 0);

  for (const char* Box : {"BorderLeftBox", "BorderRightBox", "BorderBottomBox"})
    QTest::mouseClick(Control<QCheckBox>(Box), Qt::LeftButton);
  EXPECT_TRUE(Group().Borders().Empty());
  for (int I = 0; I < TKorvoBorderGroup::BorderCellCount; ++I)
    EXPECT_FALSE(Group().BorderCells(I)->Visible()) << "cell " << I;
  EXPECT_EQ(Group().InnerGroup()->BoundsRect(), TRect::FromBounds(0, 0, 193, 101));

  QTest::mouseClick(Control<QCheckBox>("BorderTopBox"), Qt::LeftButton);
  EXPECT_EQ(Group().Borders(), (TKorvoBorders{tbTop}));
}

// --- Publishing -------------------------------------------------------------------------------

TEST_F(PropertyEditor, SecondPublishReflectsTheChangesInBetween) {
  const std::string First = Publish();
  ASSERT_FALSE(First.empty());
  ShowTab("Generic");
  QTest::keyClicks(Control<QPlainTextEdit>("HtmlMemo"), "<i>new</i>");
  ClickColor("Cell", "CellColorGrid", 12);  // blue
  const std::string Second = Publish();
  EXPECT_EQ(First.find("<i>new</i>"), std::string::npos);
  EXPECT_NE(Second.find(GenericFontOpen + "<i>new</i></font>"), std::string::npos);
  EXPECT_NE(First.find("bgcolor=\"#00FF00\""), std::string::npos);
  EXPECT_EQ(Second.find("bgcolor=\"#00FF00\""), std::string::npos);
  EXPECT_NE(Second.find("bgcolor=\"#0000FF\""), std::string::npos);

  // Both runs wrote the one page file and opened it.
  const std::vector<std::string> Open = {"xdg-open", Editor->PageFileName()};
  EXPECT_EQ(Opened, (std::vector<std::vector<std::string>>{Open, Open}));
  EXPECT_EQ(Second, Page->KorvoHtmlGenerator1()->Html().Text());
}

// A failed publish names the page file and says what is in the way in plain words, in a box
// that wraps the message however long the path; nothing is opened, so no old page.html can pass
// for the new one.
struct TPublishFailureCase {
  const char* Name;
  // The program's folder within the test's folder.
  std::string ProgramFolder;
  bool FolderInThePagesPlace;
  // What the message must say about the page file.
  std::function<std::string(const fs::path& PageFile)> Cause;
};
void PrintTo(const TPublishFailureCase& Case, std::ostream* Out) { *Out << Case.Name; }

// A path of Depth folders below the test's folder, some 30 characters each.
std::string DeepFolder(int Depth) {
  std::string Path;
  for (int Level = 1; Level <= Depth; ++Level)
    Path += "the-program-folder-at-level-" + std::to_string(Level) + "/";
  return Path;
}

class PublishFailure : public PropertyEditor,
                       public ::testing::WithParamInterface<TPublishFailureCase> {};

TEST_P(PublishFailure, NamesTheFileAndTheCauseAndOpensNothing) {
  const TPublishFailureCase& Case = GetParam();
  TMainForm Failing(Folder + Case.ProgramFolder);
  Failing.SetPageForm(Page);
  Failing.show();
  const fs::path PageFile = Failing.PageFileName();
  if (Case.FolderInThePagesPlace) fs::create_directories(PageFile);

  QString Message;
  WhenOpen<QMessageBox>([&Message](QMessageBox* Box) {
    Message = Box->text();
    const auto* Label = Box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    EXPECT_NE(Label, nullptr);
    if (Label != nullptr) {
      EXPECT_TRUE(Label->wordWrap());
      EXPECT_TRUE(Box->rect().contains(Label->geometry()));
      EXPECT_GE(Label->height(), Label->heightForWidth(Label->width())) << "text cut off";
    }
    EXPECT_LE(Box->frameGeometry().width(), Box->screen()->availableGeometry().width());
    Box->accept();
  });
  QTest::mouseClick(Failing.findChild<QWidget*>(QStringLiteral("PublishButton")), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&Message] { return !Message.isEmpty(); }));
  const std::string Text = Message.toStdString();
  EXPECT_EQ(Text.rfind("The page could not be published.", 0), 0u) << Text;
  EXPECT_NE(Text.find(Case.Cause(PageFile)), std::string::npos) << Text;
  EXPECT_TRUE(Opened.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PublishFailure,
    ::testing::Values(TPublishFailureCase{"FolderInThePagesPlace", "", true,
                                          [](const fs::path& PageFile) {
                                            return "\"" + PageFile.string() + "\" is a folder";
                                          }},
                      TPublishFailureCase{
                          "MissingFolderDeepDown", DeepFolder(12) + "missing/", false,
                          [](const fs::path& PageFile) {
                            return "The folder \"" + PageFile.parent_path().string() +
                                   "\" does not exist";
                          }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// A page that was written but that the browser did not open says so, with the opener's reason,
// in a message: the user is not left waiting for a browser that never comes.
TEST_F(PropertyEditor, ABrowserThatDoesNotOpenThePageIsToldWithTheReason) {
  const struct {
    std::vector<std::string> Run;
    const char* Reason;
  } Cases[] = {
      {{"sh", "-c", "echo 'no method available for opening the page' >&2; exit 3"},
       "sh ended with status 3: no method available for opening the page"},
      {{"korvo-no-such-opener"}, "korvo-no-such-opener cannot be started"},
  };
  // The real opener's way of starting, with what it runs replaced (until TearDown).
  TKorvoHtmlGenerator::SetShellLauncher({});
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Reason);
    TKorvoHtmlGenerator::SetOpenerArguments([Run = Case.Run](const std::string&) { return Run; });
    fs::remove(Editor->PageFileName());
    QString Message;
    WhenOpen<QMessageBox>(
        [&Message](QMessageBox* Box) {
          Message = Box->text();
          Box->accept();
        },
        60000);
    EXPECT_FALSE(Publish().empty()) << "the page is written all the same";
    ASSERT_TRUE(WaitUntil([&Message] { return !Message.isEmpty(); }, 60000));
    EXPECT_TRUE(Message.startsWith(QStringLiteral("The browser did not open the page: ") +
                                   QString::fromUtf8(Case.Reason)))
        << Message.toStdString();
  }
}
