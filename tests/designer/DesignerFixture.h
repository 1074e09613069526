// The designer as the desktop tests drive it: its main window on Qt's offscreen platform, the
// recent files kept in a settings file of the test's own, the browser replaced by a list of the
// files it was asked to open; and what a test needs to act as a user: choosing in the palette,
// clicking and dragging on the surface at form coordinates, pressing keys.
#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>
#include <memory>
#include <string>
#include <vector>

#include "designer/BrowserOpener.h"
#include "designer/DesignDocument.h"
#include "designer/DesignSelection.h"
#include "designer/DesignSurface.h"
#include "designer/DesignerWindow.h"
#include "designer/Palette.h"
#include "kit/KorvoGenerator.h"
#include "platform/Process.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace designertest {

class DesignerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // File > Publish opens the page through the kit's opener: what it would run is recorded,
    // and a program that does nothing and succeeds runs instead.
    PreviousOpener = TBrowserOpener::SetArguments([this](const std::string& Page) {
      Opened.push_back(ShellOpenArguments(Page));
      return std::vector<std::string>{"true"};
    });
    Window = std::make_unique<TDesignerWindow>(
        QString::fromStdString((Folder / "settings.ini").string()));
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
  }

  void TearDown() override {
    Window.reset();
    TBrowserOpener::SetArguments(PreviousOpener);
  }

  TDesignDocument& Document() const { return Window->Document(); }
  TForm& Form() const { return Document().Form(); }
  TDesignSurface& Surface() const { return Window->Surface(); }
  const std::vector<TComponent*>& Selected() const { return Window->Selection().Components(); }

  // Clicks the palette's entry of the class, as the user chooses what to place.
  void Choose(const std::string& ClassName) const {
    QTreeWidget* View = Window->Palette().View();
    QTreeWidgetItem* Item = Window->Palette().ItemOf(ClassName);
    ASSERT_NE(Item, nullptr) << "the palette has no " << ClassName;
    View->scrollToItem(Item);
    QTest::mouseClick(View->viewport(), Qt::LeftButton, {}, View->visualItemRect(Item).center());
    ASSERT_EQ(Surface().PlacingClass(), FindClassInfo(ClassName));
  }

  QPoint At(int X, int Y) const { return Surface().WidgetPoint({X, Y}); }

  void Click(int X, int Y, Qt::KeyboardModifiers Mods = {}) const {
    QTest::mouseClick(&Surface(), Qt::LeftButton, Mods, At(X, Y));
  }

  // Presses at (X1, Y1), moves in two steps and lets go at (X2, Y2): one drag.
  void Drag(int X1, int Y1, int X2, int Y2, Qt::KeyboardModifiers Mods = {}) const {
    QTest::mousePress(&Surface(), Qt::LeftButton, Mods, At(X1, Y1));
    QTest::mouseMove(&Surface(), At((X1 + X2) / 2, (Y1 + Y2) / 2));
    QTest::mouseMove(&Surface(), At(X2, Y2));
    QTest::mouseRelease(&Surface(), Qt::LeftButton, Mods, At(X2, Y2));
  }

  // Chooses the class and drags its rectangle; returns the placed component.
  TComponent* Place(const std::string& ClassName, int X1, int Y1, int X2, int Y2) const {
    Choose(ClassName);
    Drag(X1, Y1, X2, Y2);
    return Selected().empty() ? nullptr : Selected().front();
  }

  void Key(Qt::Key K, Qt::KeyboardModifiers Mods = {}) const {
    QTest::keyClick(&Surface(), K, Mods);
  }

  // The text the form would be saved as, which is what every step is checked against.
  std::string Text() const { return Document().FormText(); }

  // Undoes every step, checking each text on the way back, then redoes them all.
  void CheckUndoRedo(const std::vector<std::string>& Texts) const {
    QUndoStack& Stack = Document().UndoStack();
    ASSERT_EQ(static_cast<size_t>(Stack.index()) + 1, Texts.size());
    for (size_t I = Texts.size() - 1; I-- > 0;) {
      Stack.undo();
      ASSERT_EQ(Text(), Texts[I]) << "undoing step " << I + 1;
    }
    for (size_t I = 1; I < Texts.size(); ++I) {
      Stack.redo();
      ASSERT_EQ(Text(), Texts[I]) << "redoing step " << I;
    }
  }

  // The error box the window opened last; null when none is open.
  QMessageBox* ErrorBox() const {
    return Window->findChild<QMessageBox*>(QStringLiteral("ErrorBox"));
  }

  TTempFolder Folder;
  std::vector<std::vector<std::string>> Opened;
  TBrowserOpener::TArguments PreviousOpener;
  std::unique_ptr<TDesignerWindow> Window;
};

}  // namespace designertest
