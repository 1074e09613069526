// The image control: src building, size attributes, the two sizing rules, lazy loading at paint
// time and pinning the control to its picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/KorvoCtrls.h"
#include "kit/KorvoPictures.h"
#include "platform/Forms.h"
#include "platform/Picture.h"
#include "tests/support/Bitmap.h"
#include "tests/support/CaseName.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/TempFolder.h"

namespace {

// The pictures of this test program, in a folder of its own: the test cases run as separate
// processes side by side, and must not overwrite each other's files while another reads them.
const std::string& TestFiles() {
  // Both statics are made on the first call and last until the program ends. Path is read out of
  // Folder, so Folder has to come first. The trailing slash lets callers append a bare file name.
  static const TTempFolder Folder;
  static const std::string Path = Folder.Path().string() + "/";
  return Path;
}

// Writes a grey Width x Height 24-bit bitmap into the test's temporary folder and returns its
// path.
std::string WriteBitmap(const std::string& Name, int Width, int Height) {
  const std::string Path = TestFiles() + Name;
  // The callback ignores the pixel position, and its three colour bytes are equal, so the order of
  // the channels cannot matter.
  WriteBmp(Path, Width, Height, [](int, int) { return 0x808080u; });
  return Path;
}

std::string WriteTestFile(const std::string& Name, const std::string& Content) {
  const std::string Path = TestFiles() + Name;
  WriteFile(Path, Content);
  return Path;
}

// Counts repaint requests and ignores the other notices. A test that wants the count of a single
// change must set Invalidations back to 0 before making it.
class CountingHost : public TFormHost {
 public:
  int Invalidations = 0;
  void FormInvalidated() override { ++Invalidations; }
  void FormBoundsChanged() override {}
  void FormVisibleChanged() override {}
  void FormCaptionChanged() override {}
  void FormDestroyed() override {}
};

class ImageControl : public testing::Test {
 public:
  // The image gets the form both as constructor argument and as parent. The parent link is what
  // lets a form-wide call such as UpdatePictures reach it. No test deletes the returned pointer.
  TKorvoImage* NewImage() {
    auto* Image = new TKorvoImage(FForm.get());
    Image->SetParent(FForm.get());
    return Image;
  }
  // Painting is more than a way to look at the output: it also reads a picture whose name was set
  // since the last paint and, under AutoSize, resizes the control. Several tests call this for
  // that effect alone and drop the result. The list returned keeps the picture operations in the
  // order they were drawn and leaves out other canvas calls.
  static std::vector<std::string> Paint(TKorvoImage* Image) {
    TRecordingCanvas Canvas;
    PaintControlTree(Image, Canvas);
    std::vector<std::string> Drawn;
    for (const std::string& Op : Canvas.Operations)
      if (Op.starts_with("Draw") || Op.starts_with("StretchDraw")) Drawn.push_back(Op);
    return Drawn;
  }
  // Returns the single line the control publishes. The count is checked with EXPECT because ASSERT
  // cannot be used in a function that returns a value; the test therefore runs on after a
  // mismatch, and the guard below keeps an empty list from being indexed.
  static std::string Line(TKorvoImage* Image) {
    TStringList Lines;
    Image->GetHtml(Lines);
    EXPECT_EQ(Lines.Count(), 1);
    return Lines.Count() > 0 ? Lines[0] : std::string();
  }
  static TPoint SizeOf(const TControl* Control) { return {Control->Width(), Control->Height()}; }

  // Both files are written again for each test, as the fixture is built anew each time, so every
  // test starts with a 40x40 and a 100x50 bitmap on disk. They are public, as is Paint, because
  // the table lambdas reach them from outside the class.
  const std::string Square = WriteBitmap("korvo_square_40x40.bmp", 40, 40);
  const std::string Wide = WriteBitmap("korvo_wide_100x50.bmp", 100, 50);

 protected:
  CountingHost FHost;  // outlives the form, which tells it of its end
  std::unique_ptr<TForm> FForm = std::make_unique<TForm>(nullptr);
};

TEST_F(ImageControl, NewImageIsAutoSizedPaintsNothingAndWritesABareTag) {
  TKorvoImage* Image = NewImage();
  EXPECT_TRUE(Image->AutoSize());
  EXPECT_FALSE(Image->Stretch());
  EXPECT_EQ(Image->ContentControl(), nullptr);
  EXPECT_EQ(Image->Picture()->Graphic(), nullptr);
  EXPECT_TRUE(Paint(Image).empty());
  // The border is written even when nobody set it, while src, alt and the size are left out when
  // there is nothing to put in them.
  EXPECT_EQ(Line(Image), R"(<img border="0" />)");
}

// --- src --------------------------------------------------------------------------------------

struct TSourceCase {
  // The first three are inputs and Src is the expected result. Image also serves to name the
  // cases, through the member pointer given to NumberedCaseNames.
  std::string ServerRoot, LocalRoot, Image, Src;
};

class ImageSource : public ImageControl, public testing::WithParamInterface<TSourceCase> {};

// The source is worked out from the three texts alone: nothing is painted, and the files named in
// the table need not exist.
TEST_P(ImageSource, IsBuiltFromTheRootsAndTheFileName) {
  const TSourceCase& Case = GetParam();
  TKorvoImage* Image = NewImage();
  Image->SetServerRoot(Case.ServerRoot);
  Image->SetLocalRoot(Case.LocalRoot);
  Image->SetImage(Case.Image);
  EXPECT_EQ(Image->ImageSource(), Case.Src);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ImageSource,
    testing::Values(
        TSourceCase{"", "", R"(C:\Pics\logo.jpg)", "logo.jpg"},
        TSourceCase{"images", "", R"(C:\Pics\logo.jpg)", "images/logo.jpg"},
        TSourceCase{"/site/", R"(C:\Web\)", R"(C:\Web\img\logo.jpg)", "/site/img/logo.jpg"},
        TSourceCase{"", R"(C:\Web\pages\)", R"(C:\Web\img\logo.jpg)", "../img/logo.jpg"},
        TSourceCase{"", R"(C:\Web)", R"(C:\Web\img\logo.jpg)", "Web/img/logo.jpg"},
        // Another drive: the full path, with forward slashes.
        TSourceCase{"", R"(\)", R"(C:\Pics\logo.jpg)", "C:/Pics/logo.jpg"},
        TSourceCase{"", R"(\)", "", ""},
        // What a URL cannot hold is percent-encoded in the file's path (letters beyond ASCII
        // are kept); the server root is a URL already.
        TSourceCase{R"(http://host\pics\)", R"(D:\Site\)", R"(d:\site\a b\é.png)",
                    "http://host/pics/a%20b/é.png"},
        TSourceCase{"", "", "/home/me/pic #1?.png", "pic%20%231%3F.png"},
        TSourceCase{"", "/srv/", "/srv/100%\"<x>\"/[a]{b}|c^`.png",
                    "100%25%22%3Cx%3E%22/%5Ba%5D%7Bb%7D%7Cc%5E%60.png"},
        TSourceCase{"", "/srv/www/", "/srv/www/pics/a.png", "pics/a.png"}),
    NumberedCaseNames(&TSourceCase::Image));

// --- The img line -----------------------------------------------------------------------------

struct TLineCase {
  // Becomes part of the test name, so it must be unique in its table and hold only letters, digits
  // and underscores.
  const char* Name;
  // Receives the fixture as an argument because the table is built before any fixture exists; a
  // case can then use its bitmaps and its Paint.
  std::function<void(ImageControl&, TKorvoImage&)> Setup;
  std::string Line;
};

class ImageLine : public ImageControl, public testing::WithParamInterface<TLineCase> {};

// The whole line is compared, so a changed attribute order, space or quote fails here as much as a
// wrong value.
TEST_P(ImageLine, WritesTheAttributesInOrder) {
  TKorvoImage* Image = NewImage();
  GetParam().Setup(*this, *Image);
  EXPECT_EQ(Line(Image), GetParam().Line);
}

// The cases cover the size rule: Stretch publishes the control's size, AutoSize that of the loaded
// picture, and with both off neither width nor height appears.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageLine,
    testing::Values(
        TLineCase{"StretchWritesTheControlsSize",
                  [](ImageControl&, TKorvoImage& I) {
                    I.SetImage(R"(C:\Pics\logo.jpg)");
                    // Has to come before a size can be relied on: switching Stretch on switches
                    // AutoSize off, so the bounds set next are the control's own.
                    I.SetStretch(true);
                    I.SetBounds(0, 0, 273, 381);
                  },
                  R"(<img src="logo.jpg" border="0" width="273" height="381" alt="logo.jpg" />)"},
        TLineCase{"BothOffWritesNoSize",
                  [](ImageControl&, TKorvoImage& I) { I.SetAutoSize(false); },
                  R"(<img border="0" />)"},
        TLineCase{
            "AutoSizeWritesThePicturesSize",
            [](ImageControl& F, TKorvoImage& I) {
              I.SetImage(F.Wide);
              // Without this paint the picture would not be loaded, and the line would carry no
              // width and height.
              F.Paint(&I);
            },
            R"(<img src="korvo_wide_100x50.bmp" border="0" width="100" height="50" alt="korvo_wide_100x50.bmp" />)"},
        TLineCase{"LoadedPictureWithBothOffWritesNoSize",
                  [](ImageControl& F, TKorvoImage& I) {
                    I.SetImage(F.Wide);
                    F.Paint(&I);
                    // The picture is loaded as 100x50 and the control becomes 10x10, yet neither
                    // pair may show up in the line.
                    I.SetAutoSize(false);
                    I.SetBounds(0, 0, 10, 10);
                  },
                  R"(<img src="korvo_wide_100x50.bmp" border="0" alt="korvo_wide_100x50.bmp" />)"},
        TLineCase{"NegativeBorderKeepsItsSign",
                  [](ImageControl&, TKorvoImage& I) { I.SetBorder(-3); }, R"(<img border="-3" />)"},
        TLineCase{"AltTextWinsOverTheFileName",
                  [](ImageControl&, TKorvoImage& I) {
                    I.SetImage(R"(C:\Pics\logo.jpg)");
                    // Only alt changes; src still comes from the file name. With no text set, alt
                    // repeats that name.
                    I.SetAltText("Our logo");
                  },
                  R"(<img src="logo.jpg" border="0" alt="Our logo" />)"},
        TLineCase{"LinkAroundTheTag",
                  [](ImageControl&, TKorvoImage& I) {
                    I.HtmlLink()->SetHref("x.html");
                    I.HtmlLink()->SetTarget("_blank");
                    I.SetBorder(2);
                  },
                  R"(<a href="x.html" target="_blank"><img border="2" /></a>)"},
        TLineCase{"CaptionAndFontPlayNoPart",
                  [](ImageControl&, TKorvoImage& I) {
                    I.SetCaption("caption");
                    I.HtmlFont()->SetFontName("Verdana");
                    // Caption, font and content event are all set, and the line must still equal
                    // that of a new image.
                    I.SetOnGenerateContent(
                        TKorvoGenerateContentEvent([](std::string& C) { C = "x"; }));
                  },
                  R"(<img border="0" />)"}),
    [](const testing::TestParamInfo<TLineCase>& Info) { return std::string(Info.param.Name); });

// --- Sizing rules -----------------------------------------------------------------------------

TEST_F(ImageControl, StretchAndAutoSizeExcludeEachOther) {
  // At most one of the two rules is on, but both may be off. Switching one on clears the other,
  // while switching one off never brings the other back.
  TKorvoImage* Image = NewImage();
  Image->SetStretch(true);
  EXPECT_TRUE(Image->Stretch());
  EXPECT_FALSE(Image->AutoSize());
  Image->SetAutoSize(true);
  EXPECT_TRUE(Image->AutoSize());
  EXPECT_FALSE(Image->Stretch());
  Image->SetAutoSize(false);
  EXPECT_FALSE(Image->AutoSize());
  EXPECT_FALSE(Image->Stretch());
  Image->SetStretch(false);
  EXPECT_FALSE(Image->AutoSize());
  EXPECT_FALSE(Image->Stretch());
}

struct TDrawCase {
  const char* Name;
  bool AutoSize, Stretch;
  THtmlAlignH AlignH;
  THtmlAlignV AlignV;
  // Used for both width and height; the picture drawn into it is 40x40.
  int ControlSize;
  std::string Drawn;
};

class ImageDrawing : public ImageControl, public testing::WithParamInterface<TDrawCase> {};

// AutoSize goes off first so that the bounds are taken as given. At the end Stretch is set before
// AutoSize, and as a true value clears the other flag, a case asking for both would end up with
// AutoSize alone.
TEST_P(ImageDrawing, DrawsTheSquareByTheSizingRule) {
  const TDrawCase& Case = GetParam();
  TKorvoImage* Image = NewImage();
  Image->SetAutoSize(false);
  Image->SetBounds(0, 0, Case.ControlSize, Case.ControlSize);
  Image->CellFormat()->SetAlignH(Case.AlignH);
  Image->CellFormat()->SetAlignV(Case.AlignV);
  Image->SetImage(Square);
  Image->SetStretch(Case.Stretch);
  Image->SetAutoSize(Case.AutoSize);
  EXPECT_EQ(Paint(Image), std::vector<std::string>{Case.Drawn});
}

// The offset is the free space shared out by the alignment. Centred in 100 gives (100 - 40) / 2 =
// 30, right or bottom gives 100 - 40 = 60, and the vertical default is the middle. In a control of
// 30 the free space is -10, and the offset stops at 0. The auto-sized control shrinks to 40x40
// during the paint, so right and bottom leave nothing to shift.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageDrawing,
    testing::Values(
        TDrawCase{"Centred", false, false, haCenter, vaDefault, 100, "Draw (30,30) 40x40"},
        TDrawCase{"RightBottom", false, false, haRight, vaBottom, 100, "Draw (60,60) 40x40"},
        TDrawCase{"DefaultsLeftAndMiddle", false, false, haDefault, vaDefault, 100,
                  "Draw (0,30) 40x40"},
        TDrawCase{"NeverNegative", false, false, haCenter, vaMiddle, 30, "Draw (0,0) 40x40"},
        TDrawCase{"Stretched", false, true, haCenter, vaMiddle, 100,
                  "StretchDraw (0,0)-(100,100) 40x40"},
        TDrawCase{"AutoSized", true, false, haRight, vaBottom, 100, "Draw (0,0) 40x40"}),
    [](const testing::TestParamInfo<TDrawCase>& Info) { return std::string(Info.param.Name); });

TEST_F(ImageControl, AutoSizePinsTheControlToItsPicture) {
  TKorvoImage* Image = NewImage();
  Image->SetBounds(5, 6, 300, 300);
  Image->SetImage(Wide);
  // Loads the picture and, with AutoSize on from the start, shrinks the control from 300x300 to
  // 100x50.
  Paint(Image);
  EXPECT_EQ(SizeOf(Image), (TPoint{100, 50}));
  // One request is larger than the picture, one smaller, and the last moves the control as well as
  // making it taller.
  for (const TRect& Request : {TRect::FromBounds(5, 6, 300, 300), TRect::FromBounds(5, 6, 1, 1),
                               TRect::FromBounds(9, 9, 100, 400)}) {
    Image->SetBoundsRect(Request);
    EXPECT_EQ(SizeOf(Image), (TPoint{100, 50}));
  }
  EXPECT_EQ(Image->Left(), 9);  // only the size is pinned
  // A reference, so the checks after SetStretch read the limits as they are then. Pinning sets
  // minimum and maximum to the same value; 0 stands for no limit.
  const TSizeConstraints& Limits = *Image->Constraints();
  EXPECT_EQ((std::vector<int>{Limits.MinWidth(), Limits.MaxWidth(), Limits.MinHeight(),
                              Limits.MaxHeight()}),
            (std::vector<int>{100, 100, 50, 50}));

  // Stretch lifts every limit and publishes the control's own size.
  Image->SetStretch(true);
  EXPECT_EQ((std::vector<int>{Limits.MinWidth(), Limits.MaxWidth(), Limits.MinHeight(),
                              Limits.MaxHeight()}),
            (std::vector<int>{0, 0, 0, 0}));
  Image->SetBounds(0, 0, 300, 200);
  EXPECT_EQ(SizeOf(Image), (TPoint{300, 200}));
  EXPECT_EQ(
      Line(Image),
      R"(<img src="korvo_wide_100x50.bmp" border="0" width="300" height="200" alt="korvo_wide_100x50.bmp" />)");

  // And AutoSize pins again at once, the picture being loaded already.
  Image->SetAutoSize(true);
  EXPECT_EQ(SizeOf(Image), (TPoint{100, 50}));
}

TEST_F(ImageControl, WindowCreationPinsToAPictureAlreadyHeld) {
  TKorvoImage* Image = NewImage();
  Image->SetBounds(0, 0, 10, 10);
  // Loads straight into the picture, past SetImage. That alone does not resize the control;
  // showing the form does.
  Image->Picture()->LoadFromFile(Square);
  EXPECT_EQ(SizeOf(Image), (TPoint{10, 10}));
  FForm->Show();
  EXPECT_EQ(SizeOf(Image), (TPoint{40, 40}));
  EXPECT_EQ(Image->Constraints()->MaxWidth(), 40);
}

// --- Loading at paint time --------------------------------------------------------------------

TEST_F(ImageControl, PictureLoadsAtTheNextPaint) {
  TKorvoImage* Image = NewImage();
  Image->SetImage(Square);
  // Setting the name only marks the picture as out of date; the file is read by the next paint.
  EXPECT_TRUE(Image->PictureStale());
  EXPECT_EQ(Image->Picture()->Graphic(), nullptr);
  // Publishing does not read the file: src and alt follow the name, the size does not.
  EXPECT_EQ(Line(Image),
            R"(<img src="korvo_square_40x40.bmp" border="0" alt="korvo_square_40x40.bmp" />)");

  // One paint does everything in turn: it reads the file, pins the control to 40x40 and draws at
  // the origin.
  EXPECT_EQ(Paint(Image), std::vector<std::string>{"Draw (0,0) 40x40"});
  EXPECT_FALSE(Image->PictureStale());
  EXPECT_EQ(SizeOf(Image), (TPoint{40, 40}));

  // A new name: until the next paint the previous picture gives the size.
  Image->SetImage(Wide);
  EXPECT_EQ(
      Line(Image),
      R"(<img src="korvo_wide_100x50.bmp" border="0" width="40" height="40" alt="korvo_wide_100x50.bmp" />)");
  EXPECT_EQ(SizeOf(Image), (TPoint{40, 40}));
  Paint(Image);
  EXPECT_EQ(SizeOf(Image), (TPoint{100, 50}));
}

class FailedLoad : public ImageControl, public testing::WithParamInterface<std::string> {};

// A good picture is loaded first, so that there is something to lose when the second name fails.
TEST_P(FailedLoad, KeepsThePicture) {
  TKorvoImage* Image = NewImage();
  Image->SetImage(Square);
  Paint(Image);
  ASSERT_EQ(Image->Picture()->Width(), 40);

  const std::string& Name = GetParam();
  // Two of the parameters stand for files made here with unusable content, the empty one stays an
  // empty name, and the remaining one points into a folder that was never created.
  const std::string File = Name == "corrupt.bmp"
                               ? WriteTestFile("korvo_corrupt.bmp", "BM not really a bitmap")
                           : Name == "text.xyz" ? WriteTestFile("korvo_text.xyz", "some text")
                           : Name.empty()       ? std::string()
                                                : TestFiles() + Name;
  Image->SetImage(File);
  // The paint runs inside the no-throw check, so a load error that escaped from it would fail the
  // test. The old square must still be drawn.
  EXPECT_NO_THROW(EXPECT_EQ(Paint(Image), std::vector<std::string>{"Draw (0,0) 40x40"}));
  // A failed name counts as dealt with, so later paints do not try the same file again.
  EXPECT_FALSE(Image->PictureStale());
  EXPECT_EQ(Image->Picture()->Width(), 40);
  EXPECT_EQ(Image->Picture()->Height(), 40);
  EXPECT_EQ(SizeOf(Image), (TPoint{40, 40}));
}

INSTANTIATE_TEST_SUITE_P(Causes, FailedLoad,
                         testing::Values("no_such_folder/missing.bmp", "corrupt.bmp", "text.xyz",
                                         ""),
                         CaseNames(PrintedCase));

TEST_F(ImageControl, ChangesThatShowRequestARepaint) {
  FForm->SetHost(&FHost);
  TKorvoImage* Image = NewImage();
  Image->SetAutoSize(false);
  // The changes run in this order on one image. Stretch is already off when it is set to false,
  // and a repaint is expected all the same.
  const std::vector<std::pair<const char*, std::function<void()>>> Changes = {
      {"Image", [&] { Image->SetImage(Square); }},
      {"Stretch", [&] { Image->SetStretch(false); }},
      {"CellFormat", [&] { Image->CellFormat()->SetAlignH(haCenter); }},
  };
  for (const auto& [Name, Change] : Changes) {
    SCOPED_TRACE(Name);
    // Cleared for each change, so that requests from the setup or from an earlier change cannot
    // make this one pass.
    FHost.Invalidations = 0;
    Change();
    EXPECT_GT(FHost.Invalidations, 0);
  }
  FForm->SetHost(nullptr);
}

// --- Bringing pictures up to date without painting --------------------------------------------

// UpdatePictures leaves a form as one paint of it leaves it: the same pictures read, the same
// sizes, the same lines.
TEST_F(ImageControl, UpdatePicturesDoesForEveryShownImageWhatItsPaintDoes) {
  TForm Painted(nullptr);
  // Fills a form with five images, and the checks below go by their index: 0 on the form, 1 in a
  // visible panel, 2 with AutoSize off, 3 hidden itself, 4 visible inside a hidden panel.
  auto Build = [this](TForm& Form) {
    std::vector<TKorvoImage*> Images;
    auto Add = [&](TWinControl* Parent, const std::string& File) {
      auto* Image = new TKorvoImage(&Form);
      Image->SetParent(Parent);
      // 20x20 differs from both pictures, so a control that was pinned can be told from one that
      // was not.
      Image->SetBounds(2, 3, 20, 20);
      Image->SetImage(File);
      Images.push_back(Image);
      return Image;
    };
    Add(&Form, Wide);
    auto* Panel = new TKorvoPanel(&Form);
    Panel->SetParent(&Form);
    Panel->SetBounds(200, 0, 100, 100);
    Add(Panel, Square);
    Add(&Form, Square)->SetAutoSize(false);  // read, but keeps its size
    Add(&Form, Wide)->SetVisible(false);     // not painted: stays as it is
    auto* Hidden = new TKorvoPanel(&Form);
    Hidden->SetParent(&Form);
    Hidden->SetVisible(false);
    Add(Hidden, Wide);
    return Images;
  };
  // This form is never painted; only UpdatePictures works on it. Its twin is painted once and
  // gives the values to compare with.
  const std::vector<TKorvoImage*> Headless = Build(*FForm);
  const std::vector<TKorvoImage*> Shown = Build(Painted);
  TRecordingCanvas Canvas;
  PaintControlTree(&Painted, Canvas);

  EXPECT_TRUE(UpdatePictures(*FForm).empty());
  for (size_t I = 0; I < Headless.size(); ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(Headless[I]->PictureStale(), Shown[I]->PictureStale());
    EXPECT_EQ(SizeOf(Headless[I]), SizeOf(Shown[I]));
    EXPECT_EQ(Line(Headless[I]), Line(Shown[I]));
  }
  // Fixed values are checked too, as the comparison above would also hold if neither way had
  // loaded anything.
  EXPECT_EQ(SizeOf(Headless[0]), (TPoint{100, 50}));
  EXPECT_EQ(
      Line(Headless[0]),
      R"(<img src="korvo_wide_100x50.bmp" border="0" width="100" height="50" alt="korvo_wide_100x50.bmp" />)");
  EXPECT_EQ(SizeOf(Headless[1]), (TPoint{40, 40}));
  EXPECT_EQ(SizeOf(Headless[2]), (TPoint{20, 20}));
  EXPECT_EQ(Headless[2]->Picture()->Width(), 40);
  // Both kinds of hiding count: an image switched off itself and one whose parent is switched off
  // stay unread.
  EXPECT_TRUE(Headless[3]->PictureStale());
  EXPECT_TRUE(Headless[4]->PictureStale());
  EXPECT_EQ(SizeOf(Headless[3]), (TPoint{20, 20}));

  // Up to date now: a second call reads nothing, even a file that changed since.
  WriteBitmap("korvo_wide_100x50.bmp", 60, 30);
  EXPECT_TRUE(UpdatePictures(*FForm).empty());
  // The file now holds 60x30, but the image keeps 100x50: what makes a picture stale is a newly
  // set name, not a newer file.
  EXPECT_EQ(SizeOf(Headless[0]), (TPoint{100, 50}));
  WriteBitmap("korvo_wide_100x50.bmp", 100, 50);
}

struct TPictureFailureCase {
  const char* Name;
  // A function, so that the file or folder is made while the test runs and not when the table is
  // built.
  std::function<std::string()> File;  // the Image to set
  std::string Cause;
};

class PictureFailure : public ImageControl,
                       public testing::WithParamInterface<TPictureFailureCase> {};

TEST_P(PictureFailure, NamesTheControlTheFileAndTheCauseAndKeepsThePicture) {
  TKorvoImage* Image = NewImage();
  Image->SetName("Logo");
  Image->SetImage(Square);
  // Proves that the square was read and reported no failure, so the single failure found later
  // belongs to the second name.
  ASSERT_TRUE(UpdatePictures(*FForm).empty());
  ASSERT_EQ(SizeOf(Image), (TPoint{40, 40}));

  const std::string File = GetParam().File();
  Image->SetImage(File);
  const std::vector<TPictureFailure> Failures = UpdatePictures(*FForm);
  ASSERT_EQ(Failures.size(), 1u);
  EXPECT_EQ(Failures[0].Image, Image);
  EXPECT_EQ(Failures[0].ControlName, "Logo");
  EXPECT_EQ(Failures[0].FileName, File);
  EXPECT_EQ(Failures[0].Cause, GetParam().Cause);
  // The message is put together from the other fields: control name, file as it was set, and
  // cause.
  EXPECT_EQ(Failures[0].Message, "Logo: cannot read picture '" + File + "': " + GetParam().Cause);
  // As after a paint: the previous picture and its size stay, and the name is not read again.
  EXPECT_FALSE(Image->PictureStale());
  EXPECT_EQ(SizeOf(Image), (TPoint{40, 40}));
  // A failure is reported once. The name is no longer stale, so the second call has nothing to
  // read and returns an empty list.
  EXPECT_TRUE(UpdatePictures(*FForm).empty());
}

// Each case leaves just one thing wrong. The folder and the empty file carry the known extension
// .bmp, and the .xyz file exists and has content.
INSTANTIATE_TEST_SUITE_P(
    Causes, PictureFailure,
    testing::Values(TPictureFailureCase{"Missing",
                                        [] { return TestFiles() + "no_such_folder/missing.bmp"; },
                                        "No such file or directory"},
                    TPictureFailureCase{"Folder",
                                        [] {
                                          const std::string Path = TestFiles() + "korvo_folder.bmp";
                                          // Does not fail when the folder is already there.
                                          std::filesystem::create_directories(Path);
                                          return Path;
                                        },
                                        "it is a folder"},
                    TPictureFailureCase{"UnknownExtension",
                                        [] { return WriteTestFile("korvo_text.xyz", "some text"); },
                                        "unknown picture file extension \".xyz\""},
                    TPictureFailureCase{"Empty",
                                        [] { return WriteTestFile("korvo_empty.bmp", ""); },
                                        "the file is empty"}),
    [](const testing::TestParamInfo<TPictureFailureCase>& Info) {
      return std::string(Info.param.Name);
    });

TEST_F(ImageControl, UpdatePicturesReadsNothingForAnEmptyName) {
  TKorvoImage* Image = NewImage();
  // An empty name is no failure, unlike a missing file: no entry is returned, and the image still
  // ends up as not stale.
  Image->SetImage("");
  EXPECT_TRUE(UpdatePictures(*FForm).empty());
  EXPECT_FALSE(Image->PictureStale());
  EXPECT_EQ(Line(Image), R"(<img border="0" />)");
}

// --- The Image text ---------------------------------------------------------------------------

TEST_F(ImageControl, ImageTextIsCutTo255CharactersNeverInsideOne) {
  std::string Accents;
  for (int I = 0; I < 300; ++I) Accents += "é";  // two bytes each
  struct {
    std::string Written, Read;
  } const Cases[] = {
      {std::string(300, 'a'), std::string(255, 'a')},
      {std::string(255, 'a'), std::string(255, 'a')},
      {"a" + Accents, "a" + Accents.substr(0, 254 * 2)},
  };
  TKorvoImage* Image = NewImage();
  for (const auto& Case : Cases) {
    Image->SetImage(Case.Written);
    EXPECT_EQ(Image->Image(), Case.Read);
  }
}

}  // namespace
