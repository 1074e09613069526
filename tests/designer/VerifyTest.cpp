// Verify and Preview inside the designer: the form published into a temporary folder, drawn by
// the installed browsers in the background, and the result shown on the surface.
#include <signal.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "designer/LayoutAdvisor.h"
#include "designer/PreviewPanel.h"
#include "designer/PreviewWindow.h"
#include "designer/VerifyPanel.h"
#include "tests/designer/DesignerFixture.h"
#include "tests/support/Browsers.h"

namespace designertest {
namespace {

// A "browser" that is a shell script, Driver, in Folder: it gets the arguments the browser's
// driver would get.
TBrowserOptions ScriptBrowser(const TTempFolder& Folder, const std::string& Driver) {
  std::filesystem::create_directories(Folder / "node_modules/puppeteer-core");
  WriteFile(Folder / "driver.sh", Driver);
  TBrowserOptions Script;
  Script.Node = "/bin/sh";
  Script.Program = "/bin/sh";
  Script.Driver = (Folder / "driver.sh").string();
  return Script;
}

class VerifyTest : public DesignerTest {
 protected:
  void SetUp() override {
    if (const std::string Missing = MissingBrowser(beChromium); !Missing.empty())
      GTEST_SKIP() << Missing;
    DesignerTest::SetUp();
  }

  // A label too narrow for its one long word, and a cell beside it in the same row.
  void OpenOverlongCaption() {
    const auto File = Folder / "form.dfm";
    WriteFile(File,
              "object Form1: TForm\n  ClientHeight = 120\n  ClientWidth = 300\n"
              "  object KorvoLabel1: TKorvoLabel\n    Left = 8\n    Top = 8\n    Width = 40\n"
              "    Height = 24\n    AutoSize = False\n"
              "    Caption = 'Supercalifragilisticexpialidocious'\n  end\n"
              "  object KorvoCell1: TKorvoCell\n    Left = 100\n    Top = 8\n    Width = 60\n"
              "    Height = 24\n  end\nend\n");
    ASSERT_TRUE(Window->OpenFile(QString::fromStdString(File.string())));
  }

  // Waits, with the user-interface thread free, until Busy turns false.
  template <typename F>
  static void WaitWhile(const F& Busy) {
    QElapsedTimer Clock;
    Clock.start();
    while (Busy() && Clock.elapsed() < 120'000) QTest::qWait(50);
    ASSERT_FALSE(Busy()) << "still running after two minutes";
  }
};

TEST_F(VerifyTest, AnOverlongCaptionOutlinesTheLabelAndTheCellsItPushes) {
  OpenOverlongCaption();
  TVerifyPanel& Panel = Window->Advisor().VerifyPanel();
  ASSERT_TRUE(Panel.Verify());
  EXPECT_TRUE(Panel.Running());
  EXPECT_FALSE(Panel.Verify()) << "a second check started while one runs";
  WaitWhile([&Panel] { return Panel.Running(); });
  EXPECT_TRUE(Panel.Summary().contains(QStringLiteral("cells checked")))
      << Panel.Summary().toStdString();
  // The summary first, once; then the cells.
  EXPECT_EQ(Panel.toPlainText().count(QStringLiteral("cells checked")), 1)
      << Panel.toPlainText().toStdString();
  EXPECT_TRUE(Panel.toPlainText().contains(QStringLiteral("\noff: ")));
  const std::vector<TOffCell>& Off = Panel.OffCells();
  const auto Named = [&Off](const QString& Name) {
    return std::find_if(Off.begin(), Off.end(),
                        [&Name](const TOffCell& C) { return C.Name == Name; });
  };
  const auto Label = Named(QStringLiteral("KorvoLabel1"));
  ASSERT_NE(Label, Off.end()) << Panel.toPlainText().toStdString();
  EXPECT_EQ(Label->Rect, QRect(8, 8, 40, 24));
  EXPECT_TRUE(Label->Cause.contains(QStringLiteral("wide"))) << Label->Cause.toStdString();
  // The label's column widens: the cell right of it is pushed.
  const auto Pushed = Named(QStringLiteral("KorvoCell1"));
  ASSERT_NE(Pushed, Off.end()) << Panel.toPlainText().toStdString();
  EXPECT_EQ(Pushed->Rect, QRect(100, 8, 60, 24));
  // The overlays paint what they hold: under the sanitizers, a stale pointer fails here.
  Surface().repaint();

  // A change of the form takes the outlines away: they judged the form as it was.
  Window->Selection().Select(Form().FindComponent("KorvoCell1"));
  Surface().MoveSelection(1, 0);
  EXPECT_TRUE(Panel.OffCells().empty());
}

TEST_F(VerifyTest, AChangeWhileTheBrowserRunsIsNotJudgedByTheOlderPage) {
  OpenOverlongCaption();
  TVerifyPanel& Panel = Window->Advisor().VerifyPanel();
  ASSERT_TRUE(Panel.Verify());
  Window->Selection().Select(Form().FindComponent("KorvoCell1"));
  Surface().MoveSelection(1, 0);
  WaitWhile([&Panel] { return Panel.Running(); });
  EXPECT_TRUE(Panel.OffCells().empty());
  EXPECT_TRUE(Panel.Summary().contains(QStringLiteral("verify again")))
      << Panel.Summary().toStdString();
}

TEST_F(VerifyTest, InBothBrowsersEachOutlinesItsOwnOffCellsAndDrawsItsPicture) {
  if (const std::string Missing = MissingBrowser(beFirefox); !Missing.empty())
    GTEST_SKIP() << Missing;
  OpenOverlongCaption();
  TVerifyPanel& Panel = Window->Advisor().VerifyPanel();
  // Check > Browsers > Chromium and Firefox, for Verify and Preview.
  const std::vector<QAction*>& Choices = Window->Advisor().EngineChoices();
  ASSERT_EQ(Choices.size(), 3u);
  EXPECT_TRUE(Choices[0]->isChecked()) << "Chromium alone until another is chosen";
  Choices[2]->trigger();
  EXPECT_EQ(Panel.Engines(), AllBrowserEngines);
  ASSERT_TRUE(Panel.Verify());
  WaitWhile([&Panel] { return Panel.Running(); });
  const QStringList Summary = Panel.Summary().split(QLatin1Char('\n'));
  ASSERT_EQ(Summary.size(), 2) << Panel.toPlainText().toStdString();
  EXPECT_TRUE(Summary[0].startsWith(QStringLiteral("Chromium: "))) << Summary[0].toStdString();
  EXPECT_TRUE(Summary[1].startsWith(QStringLiteral("Firefox: "))) << Summary[1].toStdString();
  for (const TBrowserEngine Engine : {beChromium, beFirefox}) {
    const std::vector<TOffCell>& Off = Panel.OffCells();
    const auto Label = std::find_if(Off.begin(), Off.end(), [Engine](const TOffCell& C) {
      return C.Engine == Engine && C.Name == QStringLiteral("KorvoLabel1");
    });
    ASSERT_NE(Label, Off.end()) << BrowserEngineName(Engine) << "\n"
                                << Panel.toPlainText().toStdString();
    EXPECT_EQ(Label->Rect, QRect(8, 8, 40, 24)) << BrowserEngineName(Engine);
  }
  // The overlays paint what they hold: under the sanitizers, a stale pointer fails here.
  Surface().repaint();

  TPreviewPanel& Preview = Window->Advisor().PreviewPanel();
  EXPECT_EQ(Preview.Engines(), AllBrowserEngines);
  ASSERT_TRUE(Preview.Preview());
  WaitWhile([&Preview] { return Preview.Running(); });
  for (const TBrowserEngine Engine : {beChromium, beFirefox})
    EXPECT_GE(Preview.Picture(Engine).width(), 1280)
        << BrowserEngineName(Engine) << ": " << Preview.Message().toStdString();
}

TEST_F(VerifyTest, PreviewShowsThePageAsTheBrowserDrawsIt) {
  OpenOverlongCaption();
  TPreviewPanel& Panel = Window->Advisor().PreviewPanel();
  ASSERT_TRUE(Panel.Preview());
  WaitWhile([&Panel] { return Panel.Running(); });
  const QPixmap Picture = Panel.Picture();
  ASSERT_FALSE(Picture.isNull());
  EXPECT_GE(Picture.width(), 1280);
}

// Check > Preview's window, with a "browser" that draws a picture of a given size: a driver
// that copies picture.png to where the screenshot is asked for.
class PreviewWindowTest : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    UseCopyingBrowser();
  }

  void UseCopyingBrowser() const {
    Panel().SetBrowser(ScriptBrowser(
        Folder,
        "while [ $# -gt 0 ]; do\n"
        "  if [ \"$1\" = --screenshot ]; then cp \"$(dirname \"$0\")/picture.png\" \"$2\"; fi\n"
        "  shift\n"
        "done\n"));
  }

  TPreviewWindow& PreviewWindow() const { return Window->Advisor().PreviewWindow(); }
  TPreviewPanel& Panel() const { return Window->Advisor().PreviewPanel(); }

  // Check > Preview (F11) with the browser drawing a picture of Size; waits for it to be shown.
  void PreviewDrawing(QSize Size) const {
    QImage Picture(Size, QImage::Format_RGB32);
    Picture.fill(Qt::white);
    ASSERT_TRUE(Picture.save(QString::fromStdString((Folder / "picture.png").string())));
    QAction* Preview = Window->findChild<QAction*>(QStringLiteral("Preview"));
    ASSERT_NE(Preview, nullptr);
    Preview->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Panel().Running(); }, 60'000));
    ASSERT_EQ(Panel().Picture().size(), Size) << Panel().Message().toStdString();
  }
};

TEST_F(PreviewWindowTest, OpensBesideTheDesignerSizedForThePicture) {
  const auto File = Folder / "shop.dfm";
  WriteFile(File, "object Form1: TForm\n  ClientHeight = 120\n  ClientWidth = 300\nend\n");
  ASSERT_TRUE(Window->OpenFile(QString::fromStdString(File.string())));
  const QSize Available = Window->screen()->availableGeometry().size();
  const struct {
    const char* Case;
    QSize Picture;
    bool Fitted;  // sized again for it, rather than left as the user made it
  } Cases[] = {
      {"smaller than the screen", Available / 2, true},
      {"larger than the screen", Available * 2, true},
      {"the same size again", Available * 2, false},
  };
  QSize UsersSize;
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Case);
    PreviewDrawing(Case.Picture);
    TPreviewWindow& Preview = PreviewWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Preview));
    EXPECT_TRUE(Preview.isWindow());
    EXPECT_EQ(Panel().window(), &Preview) << "the panel is not in a window of its own";
    EXPECT_TRUE(Window->isVisible());
    EXPECT_EQ(Preview.windowTitle(), QStringLiteral("Preview - shop.dfm"));
    EXPECT_LE(Preview.frameGeometry().width(), Available.width());
    EXPECT_LE(Preview.frameGeometry().height(), Available.height());
    if (!Case.Fitted) {
      EXPECT_EQ(Preview.size(), UsersSize) << "the user's size was taken back";
    } else if (Case.Picture.width() < Available.width()) {
      const QSize Shown = Panel().viewport()->size();
      EXPECT_GE(Shown.width(), Case.Picture.width()) << "the picture is not shown whole";
      EXPECT_GE(Shown.height(), Case.Picture.height()) << "the picture is not shown whole";
      EXPECT_LT(Preview.width(), Available.width()) << "the window is larger than the page";
    } else {
      EXPECT_GE(Preview.frameGeometry().width(), Available.width() * 9 / 10)
          << "a page larger than the screen is shown in a small window";
    }
    // The user makes the window smaller.
    UsersSize = Preview.size() / 2;
    Preview.resize(UsersSize);
  }

  // New: the window speaks of the form no longer.
  Window->NewForm();
  EXPECT_TRUE(Panel().Picture().isNull());
  EXPECT_TRUE(Panel().PicturesSize().isEmpty());
  EXPECT_EQ(Panel().Message(), QStringLiteral("Preview draws the published page here."));
  EXPECT_EQ(PreviewWindow().windowTitle(), QStringLiteral("Preview - Untitled"));
}

TEST_F(PreviewWindowTest, ClosesWithTheDesigner) {
  PreviewDrawing({200, 100});
  ASSERT_TRUE(PreviewWindow().isVisible());
  ASSERT_TRUE(Window->close());
  EXPECT_FALSE(PreviewWindow().isVisible());
}

// The window's size is remembered with the settings: the first drawing of the next run keeps it,
// a page of another size is fitted again.
TEST_F(PreviewWindowTest, TheNextRunKeepsTheSizeTheUserGaveTheWindow) {
  PreviewDrawing({200, 100});
  PreviewWindow().resize(250, 150);
  ASSERT_TRUE(Window->close());
  Window =
      std::make_unique<TDesignerWindow>(QString::fromStdString((Folder / "settings.ini").string()));
  Window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
  UseCopyingBrowser();
  PreviewDrawing({200, 100});
  EXPECT_EQ(PreviewWindow().size(), QSize(250, 150));
  PreviewDrawing({300, 200});
  EXPECT_GE(Panel().viewport()->width(), 300);
  EXPECT_GE(Panel().viewport()->height(), 200);
}

// A drawing of the form before, which ends after New, is not shown as the new form's.
TEST_F(PreviewWindowTest, ADrawingThatEndsAfterNewIsDropped) {
  Panel().SetBrowser(
      ScriptBrowser(Folder,
                    "folder=$(dirname \"$0\")\n"
                    "while [ ! -e \"$folder/go\" ]; do sleep 0.05; done\n"
                    "while [ $# -gt 0 ]; do\n"
                    "  if [ \"$1\" = --screenshot ]; then cp \"$folder/picture.png\" \"$2\"; fi\n"
                    "  shift\n"
                    "done\n"));
  QImage Picture(QSize(120, 80), QImage::Format_RGB32);
  Picture.fill(Qt::white);
  ASSERT_TRUE(Picture.save(QString::fromStdString((Folder / "picture.png").string())));
  Window->findChild<QAction*>(QStringLiteral("Preview"))->trigger();
  ASSERT_TRUE(Panel().Running());
  Window->NewForm();
  WriteFile(Folder / "go", "");
  ASSERT_TRUE(QTest::qWaitFor([this] { return !Panel().Running(); }, 60'000));
  QApplication::processEvents();
  EXPECT_TRUE(Panel().Picture().isNull());
  EXPECT_EQ(Panel().Message(), QStringLiteral("Preview draws the published page here."));
}

TEST(VerifyWithoutBrowser, SaysThatThereIsNoBrowser) {
  // Runs with or without Chromium: the engine is a parameter.
  TTempFolder Folder;
  TDesignerWindow Window(QString::fromStdString((Folder / "settings.ini").string()));
  TBrowserOptions Missing;
  Missing.Program = "/nonexistent/browser";
  TVerifyPanel& Panel = Window.Advisor().VerifyPanel();
  Panel.SetBrowser(Missing);
  ASSERT_TRUE(Panel.Verify());
  QElapsedTimer Clock;
  Clock.start();
  while (Panel.Running() && Clock.elapsed() < 60'000) QTest::qWait(20);
  EXPECT_TRUE(
      Panel.Summary().startsWith(QStringLiteral("No browser available: /nonexistent/browser")))
      << Panel.Summary().toStdString();
  EXPECT_TRUE(Panel.OffCells().empty());
}

// Closing the window while a browser runs ends the browser and what it started at once, not at
// the end of its time limit. The "browser" here is a driver that leaves its process id and
// sleeps for an hour.
TEST(VerifyStop, ClosingTheWindowEndsTheBrowserAtOnce) {
  TTempFolder Folder;
  TBrowserOptions Hanging =
      ScriptBrowser(Folder,
                    "echo $$ > \"$(dirname \"$0\")/driver.pid.new\"\n"
                    "mv \"$(dirname \"$0\")/driver.pid.new\" \"$(dirname \"$0\")/driver.pid\"\n"
                    "exec sleep 3600\n");
  Hanging.Timeout = std::chrono::hours(1);
  auto Window =
      std::make_unique<TDesignerWindow>(QString::fromStdString((Folder / "settings.ini").string()));
  TVerifyPanel& Panel = Window->Advisor().VerifyPanel();
  Panel.SetBrowser(Hanging);
  ASSERT_TRUE(Panel.Verify());
  QElapsedTimer Clock;
  Clock.start();
  while (!std::filesystem::exists(Folder / "driver.pid") && Clock.elapsed() < 60'000)
    QTest::qWait(20);
  const pid_t Driver = std::stoi(ReadFile(Folder / "driver.pid"));
  ASSERT_EQ(::kill(Driver, 0), 0) << "the driver is not running";

  Window.reset();
  EXPECT_NE(::kill(Driver, 0), 0) << "the driver outlived the window";
}

}  // namespace
}  // namespace designertest
