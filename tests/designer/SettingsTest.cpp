// What the designer remembers from one run to the next: the window's size, its docks, the grid
// and the browsers chosen, kept in the test's own settings file (never the user's).
#include <QAction>
#include <QDockWidget>
#include <QSettings>

#include "designer/LayoutAdvisor.h"
#include "designer/PreviewPanel.h"
#include "designer/PreviewWindow.h"
#include "designer/VerifyPanel.h"
#include "tests/designer/DesignerFixture.h"

namespace designertest {
namespace {

class SettingsTest : public DesignerTest {
 protected:
  QString SettingsFile() const {
    return QString::fromStdString((Folder / "settings.ini").string());
  }

  // Closes the window as the user does, then starts the designer again on the same settings.
  void Restart() {
    ASSERT_TRUE(Window->close());
    Window = std::make_unique<TDesignerWindow>(SettingsFile());
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
  }
  QAction* Action(const char* Name) const {
    return Window->findChild<QAction*>(QString::fromLatin1(Name));
  }
  QDockWidget* Dock(const char* Name) const {
    return Window->findChild<QDockWidget*>(QString::fromLatin1(Name));
  }
};

TEST_F(SettingsTest, TheNextRunOpensWithTheWindowDocksGridAndBrowsersTheLastOneLeft) {
  // The defaults first: a settings file nobody wrote changes nothing.
  EXPECT_TRUE(Surface().GridVisible());
  EXPECT_EQ(Surface().GridSize(), 8);
  EXPECT_EQ(Window->Advisor().VerifyPanel().Engines(), TBrowserEngines{beChromium});
  ASSERT_NE(Dock("PaletteDock"), nullptr);
  EXPECT_TRUE(Dock("PaletteDock")->isVisible());

  Window->resize(900, 640);
  Dock("PaletteDock")->hide();
  Window->removeDockWidget(Dock("FindingsDock"));
  Window->addDockWidget(Qt::LeftDockWidgetArea, Dock("FindingsDock"));
  Dock("FindingsDock")->show();
  Action("ViewGrid")->trigger();
  Action("GridSize16")->trigger();
  Action("BrowsersFirefox")->trigger();
  TPreviewWindow& Preview = Window->Advisor().PreviewWindow();
  Preview.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Preview));
  Preview.resize(300, 200);
  ASSERT_FALSE(Surface().GridVisible());
  ASSERT_EQ(Surface().GridSize(), 16);
  Restart();

  EXPECT_EQ(Window->size(), QSize(900, 640));
  EXPECT_FALSE(Dock("PaletteDock")->isVisible());
  EXPECT_EQ(Window->dockWidgetArea(Dock("FindingsDock")), Qt::LeftDockWidgetArea);
  EXPECT_FALSE(Surface().GridVisible());
  EXPECT_FALSE(Action("ViewGrid")->isChecked());
  EXPECT_EQ(Surface().GridSize(), 16);
  EXPECT_TRUE(Action("GridSize16")->isChecked());
  EXPECT_FALSE(Action("GridSize8")->isChecked());
  EXPECT_TRUE(Action("BrowsersFirefox")->isChecked());
  EXPECT_EQ(Window->Advisor().VerifyPanel().Engines(), TBrowserEngines{beFirefox});
  EXPECT_EQ(Window->Advisor().PreviewPanel().Engines(), TBrowserEngines{beFirefox});
  EXPECT_EQ(Window->Advisor().PreviewWindow().size(), QSize(300, 200));
  // A run that does not open Preview leaves its place as it was.
  Restart();
  EXPECT_EQ(Window->Advisor().PreviewWindow().size(), QSize(300, 200));
}

TEST_F(SettingsTest, ValuesTheDesignerNeverWroteAreKeptWithinWhatItCanUse) {
  Window.reset();
  {
    QSettings Edited(SettingsFile(), QSettings::IniFormat);
    Edited.setValue("window/geometry", QByteArray("not a geometry"));
    Edited.setValue("window/docks", QByteArray("not a layout"));
    Edited.setValue("grid/size", 1000);
    Edited.setValue("check/browsers", "BrowsersOpera");
  }
  Window = std::make_unique<TDesignerWindow>(SettingsFile());
  Window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
  EXPECT_EQ(Surface().GridSize(), TDesignSurface::MaxGridSize);
  EXPECT_EQ(Window->Advisor().VerifyPanel().Engines(), TBrowserEngines{beChromium});
  EXPECT_TRUE(Action("BrowsersChromium")->isChecked());
  EXPECT_TRUE(Dock("PaletteDock")->isVisible());
  EXPECT_EQ(Window->size(), QSize(1200, 800));
}

}  // namespace
}  // namespace designertest
