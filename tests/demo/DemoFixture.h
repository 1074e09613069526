// The demonstration program as the desktop tests run it: started as the program starts (the
// editor, then the page form read from its design and shown in its window), publishing into a
// folder of the test's own, with the browser replaced by a list of the files it was asked to
// open. Plus what a test needs to act as a user: finding the editor's controls by their names,
// answering modal dialogs and menus, and waiting for the window system.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "demo/DemoProgram.h"
#include "kit/KorvoGenerator.h"
#include "tests/support/Bitmap.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace demotest {

namespace fs = std::filesystem;

// Waits, handling events, until Condition holds or the time is up; returns whether it holds.
inline bool WaitUntil(const std::function<bool()>& Condition, int Milliseconds = 5000) {
  QElapsedTimer Timer;
  Timer.start();
  while (!Condition()) {
    if (Timer.elapsed() > Milliseconds) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QTest::qWait(5);
  }
  return true;
}

// Runs Action on the next modal dialog (or pop-up menu) of class T once it is open, from inside
// the event loop that the dialog runs. A dialog that does not come within the time is reported,
// and whatever modal window is open then is closed, so that a failing test cannot hang.
template <typename T>
void WhenOpen(std::function<void(T*)> Action, int Milliseconds = 5000) {
  auto* Timer = new QTimer;
  auto* Clock = new QElapsedTimer;
  Clock->start();
  QObject::connect(Timer, &QTimer::timeout, [Timer, Clock, Action, Milliseconds] {
    QWidget* Open = QApplication::activePopupWidget();
    if (Open == nullptr) Open = QApplication::activeModalWidget();
    if (T* Found = qobject_cast<T*>(Open)) {
      Timer->stop();
      Timer->deleteLater();
      delete Clock;
      Action(Found);
      return;
    }
    if (Clock->elapsed() > Milliseconds) {
      Timer->stop();
      Timer->deleteLater();
      delete Clock;
      ADD_FAILURE() << "no " << T::staticMetaObject.className() << " opened";
      if (Open != nullptr) Open->close();
    }
  });
  Timer->start(10);
}

class RunningDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    PreviousLauncher = TKorvoHtmlGenerator::SetShellLauncher(
        [this](const std::vector<std::string>& Arguments) { Opened.push_back(Arguments); });

    Program = std::make_unique<TDemoProgram>(Folder);
    Editor = &Program->Editor();
    Page = &Program->Page();
    PageWindow = &Program->PageWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Editor));
  }

  void TearDown() override {
    Program.reset();
    TKorvoHtmlGenerator::SetShellLauncher(PreviousLauncher);
    TKorvoHtmlGenerator::SetOpenerArguments({});
  }

  // An editor control by its name; the test fails when there is none.
  template <typename T>
  T* Control(const char* Name) const {
    T* Found = Editor->findChild<T*>(QString::fromLatin1(Name));
    EXPECT_NE(Found, nullptr) << "the editor has no " << Name;
    return Found;
  }

  // Clicks the tab with the caption, as the user brings a tab to the front.
  void ShowTab(const char* Caption) const {
    auto* Tabs = Control<QTabWidget>("PageControl1");
    for (int Index = 0; Index < Tabs->count(); ++Index)
      if (Tabs->tabText(Index) == QLatin1String(Caption)) {
        Tabs->tabBar()->setCurrentIndex(Index);  // scrolls the tab into view when needed
        QTest::mouseClick(Tabs->tabBar(), Qt::LeftButton, {},
                          Tabs->tabBar()->tabRect(Index).center());
        ASSERT_EQ(Tabs->currentIndex(), Index);
        return;
      }
    FAIL() << "no tab " << Caption;
  }

  // Clicks "Publish" and returns the page file's contents.
  std::string Publish() const {
    QTest::mouseClick(Control<QWidget>("PublishButton"), Qt::LeftButton);
    return ReadFile(Editor->PageFileName());
  }

  TTempFolder FolderFiles;
  const std::string Folder = FolderFiles.Path().string() + "/";
  std::vector<std::vector<std::string>> Opened;
  TKorvoHtmlGenerator::TShellLauncher PreviousLauncher;
  std::unique_ptr<TDemoProgram> Program;
  TMainForm* Editor = nullptr;
  TPageForm* Page = nullptr;
  TQtFormWindow* PageWindow = nullptr;
};

}  // namespace demotest
