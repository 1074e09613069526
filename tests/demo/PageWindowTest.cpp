// The example page: its design reads into the page form (and is the form file the writer would
// write for it), it publishes the lines of its design, and its window shows what a designer
// would recognise: the lime cell, the white panel, the grey frame cells, the hatched generic
// control and repeater copies, the labels' text.
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "demo/Page.h"
#include "demo/PageFormResource.h"
#include "kit/KorvoCtrls.h"
#include "kit/KorvoExtCtrls.h"
#include "kit/KorvoGenerator.h"
#include "platform/FormFileWriter.h"
#include "tests/demo/DemoFixture.h"

using namespace demotest;

namespace {

// The page form without any window or editor, as the headless publisher has it.
class HeadlessPage : public ::testing::Test {
 protected:
  void SetUp() override { Page.LoadDesign(); }
  TPageForm Page{nullptr};
};

class PageOnScreen : public RunningDemo {
 protected:
  QImage Grab() const { return PageWindow->grab().toImage(); }
  // A point of a control in the page window's client coordinates.
  static QPoint At(const TControl* Control, int X, int Y) {
    for (const TControl* C = Control; C != nullptr && dynamic_cast<const TForm*>(C) == nullptr;
         C = C->Parent()) {
      X += C->Left();
      Y += C->Top();
    }
    return {X, Y};
  }
  static QRgb Rgb(TColor Color) {
    const TColor C = ColorToRGB(Color);
    return qRgb(GetRValue(C), GetGValue(C), GetBValue(C));
  }
  static int Count(const QImage& Image, QRect Area, const std::function<bool(QRgb)>& Matches) {
    int N = 0;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
      for (int X = Area.left(); X <= Area.right(); ++X)
        N += Matches(Image.pixel(X, Y) | 0xFF000000u);
    return N;
  }
  static int Count(const QImage& Image, QRect Area, QRgb Color) {
    return Count(Image, Area, [Color](QRgb Pixel) { return Pixel == Color; });
  }
  static QRect Area(const TControl* Control) {
    const QPoint TopLeft = At(Control, 0, 0);
    return QRect(TopLeft, QSize(Control->Width(), Control->Height()));
  }
};

}  // namespace

// --- The design -------------------------------------------------------------------------------

TEST_F(HeadlessPage, DesignReadsIntoTheFormWithEveryComponent) {
  EXPECT_EQ(Page.Caption(), "KorvoHtml Example 04 - Run-time Properties");
  EXPECT_EQ(Page.ClientWidth(), 511);
  EXPECT_EQ(Page.ClientHeight(), 452);
  EXPECT_EQ(Page.Left(), 412);
  EXPECT_EQ(Page.Top(), 114);
  EXPECT_TRUE(Page.BorderIcons().Empty());
  EXPECT_TRUE(Page.Visible()) << "the form shows itself when created";
  EXPECT_EQ(Page.KorvoCell1()->Parent(), Page.KorvoGroup1());
  EXPECT_EQ(Page.KorvoLabel3()->Parent(), Page.KorvoBorderGroup1()->InnerGroup());
  EXPECT_EQ(Page.KorvoLabel9()->Parent(), Page.KorvoRepeater1()->Panel());
  EXPECT_EQ(Page.KorvoRepeater1()->Width(), 182);
  EXPECT_EQ(Page.KorvoRepeater1()->Panel()->Width(), 26);
  EXPECT_TRUE(Page.KorvoHeader1()->PreventCache());
  EXPECT_THROW(Page.LoadDesign(), EInvalidOperation);
}

// The design file is the form file the writer writes for the form it gives: every stored
// property in its place, none missing, none superfluous, the components in their order. Two
// things differ by nature: the form shows itself when created, and the labels that fit their
// caption have the size this machine's fonts give them.
TEST_F(HeadlessPage, DesignIsTheFormFileTheWriterWrites) {
  std::string Expected(PageFormText());
  for (const TKorvoLabel* Label :
       {Page.KorvoLabel1(), Page.KorvoLabel3(), Page.KorvoLabel7(), Page.KorvoLabel9()}) {
    const size_t Object = Expected.find("object " + Label->Name() + ": TKorvoLabel\n");
    ASSERT_NE(Object, std::string::npos) << Label->Name();
    for (const auto& [Property, Value] :
         {std::pair{"Width = ", Label->Width()}, std::pair{"Height = ", Label->Height()}}) {
      const size_t Start = Expected.find(Property, Object) + std::string(Property).size();
      const size_t End = Expected.find('\n', Start);
      Expected.replace(Start, End - Start, std::to_string(Value));
    }
  }
  Page.Hide();
  EXPECT_EQ(WriteComponent(Page), Expected);
}

TEST_F(HeadlessPage, PublishesTheLinesOfItsDesign) {
  const TStrings& Html = *Page.KorvoHtmlGenerator1()->Generate();
  const std::string Text = Html.Text();
  for (const std::string& Line :
       {std::string("<font face=\"Verdana\" size=\"-2\" color=\"#000000\">KorvoGroup:</font>"),
        std::string("<font face=\"Times New Roman\" color=\"#000000\">KorvoLabel7</font>"),
        std::string("<font face=\"Times New Roman\" color=\"#000000\"></font>"),
        std::string("<img border=\"0\" width=\"273\" height=\"381\" />"),
        std::string(" <META HTTP-EQUIV=\"Pragma\" CONTENT=\"no-cache\">"),
        std::string("\tbody { background: #F0F0F0; color: black; margin: 0}")})
    EXPECT_NE(Text.find(Line), std::string::npos) << Line;
  EXPECT_NE(Text.find("bgcolor=\"#00FF00\""), std::string::npos) << "the lime cell";
  EXPECT_NE(Text.find("bgcolor=\"#F7F5EE\""), std::string::npos) << "KorvoLabel2's cell";
  for (int Copy = 0; Copy < 7; ++Copy)
    EXPECT_NE(Text.find("<font face=\"Times New Roman\" color=\"#000000\">" + std::to_string(Copy) +
                        "</font>"),
              std::string::npos)
        << "copy " << Copy;
  EXPECT_EQ(Html[0], "<html>");
  EXPECT_EQ(Html[Html.Count() - 1], "</html>");
}

TEST_F(HeadlessPage, WithoutContentSourceTheGenericControlIsEmpty) {
  std::string Content = "caption";
  Page.KorvoGenericControl2GenerateContent(Content);
  EXPECT_EQ(Content, "");
}

// --- The window -------------------------------------------------------------------------------

TEST_F(PageOnScreen, HasNoCloseButtonStaysOnACloseRequestAndHasTheDesignedClientArea) {
  EXPECT_FALSE(PageWindow->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(PageWindow->windowFlags().testFlag(Qt::WindowSystemMenuHint));
  EXPECT_EQ(PageWindow->size(), QSize(511, 452));

  // A window manager may draw a close button anyway; the page stays.
  QCloseEvent Request;
  QSpontaneKeyEvent::setSpontaneous(&Request);
  // Straight to the window, since sending an event marks it as the program's own.
  static_cast<QObject*>(PageWindow)->event(&Request);
  EXPECT_FALSE(Request.isAccepted());
  EXPECT_TRUE(PageWindow->isVisible());
  EXPECT_TRUE(Page->Visible());
}

TEST_F(PageOnScreen, ShowsTheDesignsColours) {
  const QImage Image = Grab();
  const auto PixelAt = [&Image](QPoint P) { return Image.pixel(P) | 0xFF000000u; };
  EXPECT_EQ(PixelAt(At(Page->KorvoCell1(), 50, 20)), qRgb(0, 255, 0)) << "the lime cell";
  EXPECT_EQ(PixelAt(At(Page->KorvoPanel1(), 170, 6)), qRgb(255, 255, 255)) << "the white panel";
  EXPECT_EQ(PixelAt(At(Page->KorvoBorderGroup1(), 2, 50)), Rgb(clBtnShadow))
      << "the left frame cell";
  EXPECT_EQ(PixelAt(At(Page->KorvoBorderGroup1(), 90, 99)), Rgb(clBtnShadow))
      << "the bottom frame cell";
  EXPECT_EQ(PixelAt(At(Page->KorvoLabel4(), 150, 6)), Rgb(clBtnHighlight)) << "a caption label";
  EXPECT_EQ(PixelAt(QPoint(505, 440)), Rgb(clBtnFace)) << "the form";
}

TEST_F(PageOnScreen, ShowsHatchedBoxesDottedOutlinesAndText) {
  const QImage Image = Grab();
  const QRgb Silver = qRgb(0xC0, 0xC0, 0xC0);
  const QRect Generic = Area(Page->KorvoGenericControl2()).adjusted(2, 2, -2, -2);
  EXPECT_GT(Count(Image, Generic, Silver), Generic.width() * Generic.height() / 16) << "hatch";
  EXPECT_GT(Count(Image, Generic, Rgb(clBtnFace)), Generic.width() * Generic.height() / 2);

  // The repeater marks its copies beside the panel with the same hatch.
  const TKorvoRepeater* Repeater = Page->KorvoRepeater1();
  const QRect Copies = Area(Repeater).adjusted(Repeater->Panel()->Width() + 2, 2, -2, -2);
  EXPECT_GT(Count(Image, Copies, Silver), Copies.width() * Copies.height() / 16);

  // The dotted outline of the image control: dots with gaps along its top edge.
  const QRect Top = Area(Page->KorvoImage1());
  const int Dots = Count(Image, QRect(Top.left(), Top.top(), Top.width(), 1),
                         [](QRgb P) { return qGray(P) < 96; });
  EXPECT_GT(Dots, Top.width() / 5);
  EXPECT_LT(Dots, Top.width() * 4 / 5);

  // Every label shows its caption in black.
  for (const TKorvoLabel* Label : {Page->KorvoLabel1(), Page->KorvoLabel7(), Page->KorvoLabel4()})
    EXPECT_GT(Count(Image, Area(Label), [](QRgb P) { return qGray(P) < 96; }), 5) << Label->Name();
}
