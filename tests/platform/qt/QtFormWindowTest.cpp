// The Qt window that hosts a platform form: it follows the form's caption, bounds (outer size =
// client size + frame), border icons and visibility; a resize of the window reaches the form and
// a size the form refuses is put back; it repaints on the form's request; and either side may
// be destroyed first.
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QTest>
#include <memory>

#include "platform/Forms.h"
#include "platform/qt/QtFormWindow.h"
#include "tests/support/ColorBox.h"

namespace {

// Counts the paint events a widget receives.
class TPaintCounter : public QObject {
 public:
  int Paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() == QEvent::Paint) ++Paints;
    return false;
  }
};

class QtFormWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(100, 50, 300, 200);
    Form->SetCaption("First");
    Window = std::make_unique<TQtFormWindow>(Form.get());
  }

  std::unique_ptr<TForm> Form;
  std::unique_ptr<TQtFormWindow> Window;
};

}  // namespace

TEST_F(QtFormWindowTest, WindowTakesTheFormsCaptionPositionAndClientSize) {
  EXPECT_EQ(Window->windowTitle(), QStringLiteral("First"));
  EXPECT_EQ(Window->pos(), QPoint(100, 50));
  EXPECT_EQ(Window->size(),
            QSize(300 - FormFrameLeft - FormFrameRight, 200 - FormFrameTop - FormFrameBottom));
  EXPECT_FALSE(Window->isVisible());

  Form->SetCaption("Second");
  Form->SetBounds(20, 30, 760, 840);
  EXPECT_EQ(Window->windowTitle(), QStringLiteral("Second"));
  EXPECT_EQ(Window->pos(), QPoint(20, 30));
  EXPECT_EQ(Window->size(), QSize(760 - 16, 840 - 39));
}

TEST_F(QtFormWindowTest, WindowFollowsTheFormsVisibility) {
  Form->Show();
  EXPECT_TRUE(Window->isVisible());
  EXPECT_TRUE(Form->HandleAllocated());
  Form->Hide();
  EXPECT_FALSE(Window->isVisible());
}

TEST_F(QtFormWindowTest, ResizingTheWindowResizesTheForm) {
  Form->Show();
  Window->resize(400, 250);
  QApplication::processEvents();
  EXPECT_EQ(Form->Width(), 400 + FormFrameLeft + FormFrameRight);
  EXPECT_EQ(Form->Height(), 250 + FormFrameTop + FormFrameBottom);
  EXPECT_EQ(Form->ClientWidth(), 400);
  EXPECT_EQ(Form->ClientHeight(), 250);
}

TEST_F(QtFormWindowTest, SizeTheFormRefusesIsPutBackOnTheWindow) {
  Form->Constraints()->SetMaxWidth(216);
  EXPECT_EQ(Window->width(), 200);
  Form->Show();
  Window->resize(500, 161);
  QApplication::processEvents();
  EXPECT_EQ(Form->Width(), 216);
  EXPECT_EQ(Window->width(), 200);
}

TEST_F(QtFormWindowTest, ChildrenReachTheFormsClientArea) {
  // The window's client area is the form's: a child at (0, 0) is at the window's top-left
  // corner, and the form's own colour is the ground around it.
  Form->SetColor(clYellow);
  new TColorBox(Form.get(), clBlue, {0, 0, 10, 10});
  Form->Show();
  const QImage Image = Window->grab().toImage();
  EXPECT_EQ(Image.pixel(0, 0) | 0xFF000000u, qRgb(0, 0, 255));
  EXPECT_EQ(Image.pixel(9, 9) | 0xFF000000u, qRgb(0, 0, 255));
  EXPECT_EQ(Image.pixel(10, 10) | 0xFF000000u, qRgb(255, 255, 0));
}

TEST_F(QtFormWindowTest, InvalidatingAControlRepaintsTheWindow) {
  auto* Box = new TColorBox(Form.get(), clBlue, {0, 0, 10, 10});
  Form->Show();
  QApplication::processEvents();
  TPaintCounter Counter;
  Window->installEventFilter(&Counter);
  Box->SetColor(clRed);
  QApplication::processEvents();
  EXPECT_GE(Counter.Paints, 1);
  EXPECT_EQ(Window->grab().toImage().pixel(5, 5) | 0xFF000000u, qRgb(255, 0, 0));
}

TEST_F(QtFormWindowTest, EmptyBorderIconsGiveATitleBarWithoutButtons) {
  const Qt::WindowFlags Bare = TQtFormWindow::FlagsFor({});
  EXPECT_TRUE(Bare.testFlag(Qt::Window));
  EXPECT_TRUE(Bare.testFlag(Qt::CustomizeWindowHint));
  EXPECT_TRUE(Bare.testFlag(Qt::WindowTitleHint));
  for (Qt::WindowType Button : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
    EXPECT_FALSE(Bare.testFlag(Button));

  const Qt::WindowFlags Full = TQtFormWindow::FlagsFor({biSystemMenu, biMinimize, biMaximize});
  EXPECT_TRUE(Full.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(Full.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(Full.testFlag(Qt::WindowMaximizeButtonHint));
  // Buttons come with the system menu only.
  EXPECT_FALSE(TQtFormWindow::FlagsFor({biMinimize}).testFlag(Qt::WindowMinimizeButtonHint));

  Form->Show();
  Form->SetBorderIcons({});
  EXPECT_FALSE(Window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(Window->isVisible()) << "changing the icons must not hide a shown form";
  EXPECT_EQ(Window->pos(), QPoint(100, 50));
}

// A close request from the window system closes the form, unless the form has no close button
// (a window manager may draw one anyway); the program itself may always close the window.
TEST_F(QtFormWindowTest, WindowSystemClosesOnlyAFormThatHasACloseButton) {
  for (const auto& [Icons, Closes] :
       {std::pair{TBorderIcons{biSystemMenu}, true}, std::pair{TBorderIcons{}, false},
        std::pair{TBorderIcons{biMinimize, biMaximize}, false}}) {
    Form->SetBorderIcons(Icons);
    Form->Show();
    QCloseEvent Request;
    QSpontaneKeyEvent::setSpontaneous(&Request);
    // Straight to the window, since sending an event marks it as the program's own.
    static_cast<QObject*>(Window.get())->event(&Request);
    EXPECT_EQ(Request.isAccepted(), Closes);
    EXPECT_EQ(Form->Visible(), !Closes);

    EXPECT_TRUE(Window->close());
    EXPECT_FALSE(Form->Visible());
    EXPECT_FALSE(Window->isVisible());
  }
}

TEST_F(QtFormWindowTest, FormDestroyedFirstLeavesAnEmptyHiddenWindow) {
  Form->Show();
  Form.reset();
  EXPECT_EQ(Window->Form(), nullptr);
  EXPECT_FALSE(Window->isVisible());
  Window->grab();  // paints without a form
  Window->resize(50, 50);
}

TEST_F(QtFormWindowTest, WindowDestroyedFirstLeavesTheFormWithoutHost) {
  EXPECT_NE(Form->Host(), nullptr);
  Window.reset();
  EXPECT_EQ(Form->Host(), nullptr);
  Form->SetCaption("still works");
  Form->SetBounds(0, 0, 100, 100);
  Form->Show();
}
