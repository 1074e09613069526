// The content controls: the label's two sizing states and its display child, the generic
// control's box, the cell's td, and the single line every one of them writes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "html/HtmlTag.h"
#include "kit/KorvoCtrls.h"
#include "platform/ClassInfo.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/TextMeasure.h"
#include "tests/support/CaseName.h"
#include "tests/support/RecordingCanvas.h"

namespace {

// The form of each test owns the controls that Make creates and stays hidden unless a test calls
// ShowForm. Make is public because free helpers such as VerdanaLabel and the factory lambdas of
// THtmlCase use it.
class ContentControls : public testing::Test {
 public:
  // A control owned by the form and placed on it (or on Parent).
  template <typename T>
  T* Make(TWinControl* Parent = nullptr) {
    auto* Control = new T(FForm.get());
    Control->SetParent(Parent != nullptr ? Parent : FForm.get());
    return Control;
  }

 protected:
  // The window shows the form: the platform then re-fits controls after every re-alignment.
  void ShowForm() { FForm->Show(); }

  // Gives null when the label has no content control or it is no TLabel. Tests that dereference
  // the result count on the child that a new label creates.
  static TLabel* Display(const TKorvoLabel* Label) {
    return dynamic_cast<TLabel*>(Label->ContentControl());
  }
  // The size a one-line caption takes in the label's display font.
  static TPoint OneLineSize(const TKorvoLabel* Label, const std::string& Text) {
    // Measures with the font as it is at the time of the call, so calling it again after a font
    // change gives the new target size. An empty text still has the height of one line.
    return {TextWidth(*Label->Font(), Text), TextLineHeight(*Label->Font())};
  }
  static TPoint SizeOf(const TControl* Control) { return {Control->Width(), Control->Height()}; }

  static std::vector<std::string> HtmlOf(TKorvoCustomControl* Control) {
    TStringList Lines;
    Control->GetHtml(Lines);
    return Lines.Lines();
  }

  std::unique_ptr<TForm> FForm = std::make_unique<TForm>(nullptr);
};

// --- The label's sizing states ----------------------------------------------------------------

TEST_F(ContentControls, NewLabelIsAutoSizedWithAnUnalignedOneLineChild) {
  TKorvoLabel* Label = Make<TKorvoLabel>();
  // AutoSize called plainly gives the kit's answer, while the call qualified with TControl reads
  // the platform's own flag. The two can differ, so tests check both.
  EXPECT_TRUE(Label->AutoSize());
  // Only the kit's flag: the platform's auto-size waits for the first write.
  EXPECT_FALSE(Label->TControl::AutoSize());
  EXPECT_TRUE(Label->ContentFollowsAutoSize());
  TLabel* Child = Display(Label);
  // Stops the test here rather than crash on the reads below.
  ASSERT_NE(Child, nullptr);
  EXPECT_EQ(Child->Parent(), Label);
  // The label owns its child as well as showing it, so the child is freed along with the label.
  EXPECT_EQ(Child->Owner(), Label);
  EXPECT_EQ(Child->Align(), alNone);
  EXPECT_TRUE(Child->TControl::AutoSize());
  EXPECT_FALSE(Child->WordWrap());
  EXPECT_TRUE(Child->Transparent());
  EXPECT_EQ(Child->Left(), 0);
  EXPECT_EQ(Child->Top(), 0);
}

TEST_F(ContentControls, LabelFitsEveryNewCaption) {
  TKorvoLabel* Label = Make<TKorvoLabel>();
  // A size that none of the captions has, so a match below proves a refit, and a position off the
  // origin, so a reset to (0,0) would show.
  Label->SetBounds(12, 34, 300, 200);
  // Short, long, short and empty: the label has to shrink as well as grow, down to an empty text
  // with the height of one line.
  for (const std::string Caption : {"Hello", "A rather longer caption than before", "W", ""}) {
    SCOPED_TRACE(Caption);
    Label->SetCaption(Caption);
    EXPECT_EQ(Display(Label)->Caption(), Caption);
    EXPECT_EQ(SizeOf(Label), OneLineSize(Label, Caption));
    EXPECT_EQ(SizeOf(Display(Label)), SizeOf(Label));
    EXPECT_EQ(Label->Left(), 12);  // the position stays
    EXPECT_EQ(Label->Top(), 34);
  }
  // A line break makes a second line: the label keeps the text on the lines it was given.
  Label->SetCaption("first\r\nsecond line");
  // The width is that of the widest line, here the second, and the carriage return with its line
  // feed counts as one break.
  EXPECT_EQ(Label->Width(), TextWidth(*Label->Font(), "second line"));
  EXPECT_EQ(Label->Height(), 2 * TextLineHeight(*Label->Font()));
}

TEST_F(ContentControls, ShownLabelRefitsOnEveryFontChange) {
  ShowForm();
  TKorvoLabel* Label = Make<TKorvoLabel>();
  Label->SetCaption("KorvoGroup:");
  const TPoint Before = SizeOf(Label);
  // The loop below is only worth running if the label was fitted to begin with.
  ASSERT_EQ(Before, OneLineSize(Label, "KorvoGroup:"));

  // The changes build on each other: after the last one the font is Verdana, bold and of size
  // "-2".
  const std::vector<std::function<void(TKorvoHtmlFont&)>> Changes = {
      [](TKorvoHtmlFont& F) { F.SetFontName("Verdana"); },
      [](TKorvoHtmlFont& F) { F.SetFontSize("7"); },
      [](TKorvoHtmlFont& F) { F.SetFontStyle({fsBold}); },
      [](TKorvoHtmlFont& F) { F.SetFontSize("-2"); },
  };
  for (size_t I = 0; I < Changes.size(); ++I) {
    SCOPED_TRACE("change " + std::to_string(I));
    Changes[I](*Label->HtmlFont());
    // The change is made on the HTML font and must arrive in the display label's font, which
    // decides the size on screen.
    EXPECT_EQ(Display(Label)->Font()->Name(), Label->HtmlFont()->FontName());
    EXPECT_EQ(SizeOf(Label), OneLineSize(Label, "KorvoGroup:"));
  }
  EXPECT_NE(SizeOf(Label), Before);  // the font really changed the size
}

TEST_F(ContentControls, AutoSizeOffMakesTheChildFillAndWrap) {
  ShowForm();
  TKorvoLabel* Label = Make<TKorvoLabel>();
  // Writing true first turns on the platform's flag too, which a new label leaves off. Switching
  // off then has to clear both flags, as checked below.
  Label->SetAutoSize(true);
  Label->SetCaption("words that do not fit on one narrow line");
  Label->SetAutoSize(false);
  Label->SetBounds(5, 6, 60, 90);

  TLabel* Child = Display(Label);
  EXPECT_FALSE(Label->AutoSize());
  EXPECT_FALSE(Label->TControl::AutoSize());
  // With client alignment the child follows each later change of the label's bounds, and word wrap
  // lets the text use the given width.
  EXPECT_EQ(Child->Align(), alClient);
  EXPECT_FALSE(Child->TControl::AutoSize());
  EXPECT_TRUE(Child->WordWrap());
  EXPECT_EQ(Child->BoundsRect(), TRect::FromBounds(0, 0, 60, 90));
  EXPECT_EQ(SizeOf(Label), (TPoint{60, 90}));  // the control keeps its assigned size
  Label->SetBounds(5, 6, 80, 40);
  EXPECT_EQ(Child->BoundsRect(), TRect::FromBounds(0, 0, 80, 40));
  // The caption keeps the size too.
  Label->SetCaption("other words");
  EXPECT_EQ(SizeOf(Label), (TPoint{80, 40}));

  // Back on: unaligned, one line, and the label fitted to it.
  Label->SetAutoSize(true);
  EXPECT_EQ(Child->Align(), alNone);
  EXPECT_FALSE(Child->WordWrap());
  EXPECT_EQ(Child->Left(), 0);
  EXPECT_EQ(Child->Top(), 0);
  // Fits the caption that was set while the label was filling, not the one from before.
  EXPECT_EQ(SizeOf(Label), OneLineSize(Label, "other words"));
}

// Turning AutoSize on unwraps the caption: the label is its one line, whatever size it had, as
// reading a form file with AutoSize on gives it.
TEST_F(ContentControls, AutoSizeOnFitsTheOneLineWhateverTheSizeBefore) {
  const std::string Caption = "words that wrap in eighty pixels";
  // A narrow, a wide and a very low label. If the text were measured while still wrapped to the
  // old width, the 80 pixel case would come out narrow and several lines high.
  for (const TPoint Before : {TPoint{80, 90}, TPoint{400, 90}, TPoint{400, 5}}) {
    // A new label for each size, so no state is carried over from the round before.
    TKorvoLabel* Label = Make<TKorvoLabel>();
    Label->SetCaption(Caption);
    Label->SetAutoSize(false);
    Label->SetBounds(5, 6, Before.X, Before.Y);
    Label->SetAutoSize(true);
    EXPECT_EQ(SizeOf(Label), OneLineSize(Label, Caption)) << Before.X << " x " << Before.Y;
  }
}

TEST_F(ContentControls, ClientAlignmentSwitchesTheLabelToFilling) {
  TKorvoLabel* Label = Make<TKorvoLabel>();
  Label->SetCaption("aligned");
  Label->SetAlign(alClient);
  // Nobody wrote AutoSize here; the alignment alone switched it off, since a label cannot both
  // fill its parent and keep to the size of its text.
  EXPECT_FALSE(Label->AutoSize());
  EXPECT_EQ(Label->BoundsRect(), FForm->ClientRect());
  EXPECT_EQ(Display(Label)->Align(), alClient);
  EXPECT_TRUE(Display(Label)->WordWrap());
  // Can be compared with the form's rectangle because the label starts at the form's (0,0), which
  // makes both coordinate systems agree.
  EXPECT_EQ(Display(Label)->BoundsRect(), FForm->ClientRect());
}

TEST_F(ContentControls, SizeRequestsEndAtTheContentSizeOnceAutoSizeWasWritten) {
  TKorvoLabel* Label = Make<TKorvoLabel>();
  Label->SetCaption("Sized");
  const TPoint Content = OneLineSize(Label, "Sized");

  // On from creation only: a size request is accepted until the next refit.
  Label->SetBounds(0, 0, 150, 70);
  EXPECT_EQ(SizeOf(Label), (TPoint{150, 70}));
  Label->SetCaption("Sized");  // no change of text, no refit
  EXPECT_EQ(SizeOf(Label), (TPoint{150, 70}));

  // The first write, though the value was already true. From here on the platform's flag is on as
  // well, and each size request ends at the content size.
  Label->SetAutoSize(true);
  EXPECT_EQ(SizeOf(Label), Content);
  Label->SetWidth(150);
  EXPECT_EQ(SizeOf(Label), Content);
  Label->SetHeight(70);
  EXPECT_EQ(SizeOf(Label), Content);
  // Position and size are handled apart: the left edge moves to 7 while the size of 1 by 1 is
  // refused.
  Label->SetBounds(7, 8, 1, 1);
  EXPECT_EQ(SizeOf(Label), Content);
  EXPECT_EQ(Label->Left(), 7);
}

TEST_F(ContentControls, CaptionReadWhileLoadingIsShownAndFittedAtTheEnd) {
  TKorvoLabel* Label = Make<TKorvoLabel>();
  Label->SetBounds(0, 0, 40, 40);
  Label->BeginLoading();
  Label->SetCaption("Read from the form file");
  // While loading, the child gets the text at once but the label keeps its 40 by 40; Loaded then
  // does the fitting that was held back.
  EXPECT_EQ(Display(Label)->Caption(), "Read from the form file");
  EXPECT_EQ(SizeOf(Label), (TPoint{40, 40}));
  Label->Loaded();
  EXPECT_EQ(SizeOf(Label), OneLineSize(Label, "Read from the form file"));
}

// The display label aligns its text where the page's cell puts the content.
struct TAlignmentCase {
  // The first two fields are what the test sets on the cell format, the last two what the display
  // label must show for them.
  THtmlAlignV AlignV;
  THtmlAlignH AlignH;
  TTextLayout Layout;
  TAlignment Alignment;
};
// "vaTop haLeft": the case's name in test listings.
std::string AlignmentText(const TAlignmentCase& Case) {
  return EnumInfo(Case.AlignV).Name(Case.AlignV) + " " + EnumInfo(Case.AlignH).Name(Case.AlignH);
}

class LabelAlignment : public ContentControls,
                       public testing::WithParamInterface<TAlignmentCase> {};

TEST_P(LabelAlignment, CellFormatMapsOntoTheDisplayLabel) {
  const TAlignmentCase& Case = GetParam();
  TKorvoLabel* Label = Make<TKorvoLabel>();
  Label->CellFormat()->SetAlignV(Case.AlignV);
  Label->CellFormat()->SetAlignH(Case.AlignH);
  // The vertical setting ends up in Layout and the horizontal one in Alignment, both set on the
  // child right when the format changes, without painting.
  EXPECT_EQ(Display(Label)->Layout(), Case.Layout);
  EXPECT_EQ(Display(Label)->Alignment(), Case.Alignment);
}

// The defaults have a fixed meaning on screen: vaDefault is shown centred like vaMiddle, and
// haDefault to the left like haLeft.
INSTANTIATE_TEST_SUITE_P(
    Table, LabelAlignment,
    testing::Values(TAlignmentCase{vaDefault, haDefault, tlCenter, taLeftJustify},
                    TAlignmentCase{vaTop, haLeft, tlTop, taLeftJustify},
                    TAlignmentCase{vaMiddle, haCenter, tlCenter, taCenter},
                    TAlignmentCase{vaBottom, haRight, tlBottom, taRightJustify}),
    CaseNames(AlignmentText));

TEST_F(ContentControls, FillingLabelDrawsItsTextWhereTheCellFormatSays) {
  TKorvoLabel* Label = Make<TKorvoLabel>();
  Label->SetCaption("right");
  // A fitted label leaves no room around its text, so alignment could not be seen; the label has
  // to be larger than the caption.
  Label->SetAutoSize(false);
  Label->SetBounds(0, 0, 200, 50);
  Label->CellFormat()->SetAlignH(haRight);
  Label->CellFormat()->SetAlignV(vaDefault);

  TRecordingCanvas Canvas;
  PaintControlTree(Label, Canvas);
  // Right aligned, the text ends at the label's edge, and vertically it is centred with integer
  // division. With a text 30 wide and 13 high this would be X = 200-30 = 170 and Y = (50-13)/2 =
  // 18.
  const int X = 200 - TextWidth(*Label->Font(), "right");
  const int Y = (50 - TextLineHeight(*Label->Font())) / 2;
  EXPECT_TRUE(
      Canvas.Contains("TextOut (" + std::to_string(X) + "," + std::to_string(Y) + ") 'right'"))
      << testing::PrintToString(Canvas.Operations);
}

TEST_F(ContentControls, LabelWithoutItsDisplayChildCarriesOn) {
  TKorvoLabel* Label = Make<TKorvoLabel>();
  Label->SetBounds(0, 0, 30, 20);
  // Deletes the child behind the label's back. The label has to notice and drop its pointer, or
  // the calls below would reach a freed object.
  delete Label->ContentControl();
  EXPECT_EQ(Label->ContentControl(), nullptr);
  // This call and the two after it normally pass something on to the child; without one they must
  // do their own part and leave the size alone.
  Label->SetCaption("still here");
  Label->SetAutoSize(false);
  Label->CellFormat()->SetAlignH(haCenter);
  EXPECT_EQ(SizeOf(Label), (TPoint{30, 20}));
  // The page gets the label's own caption, so it does not depend on the display child.
  EXPECT_EQ(HtmlOf(Label), std::vector<std::string>{"still here"});
}

// A wrapped control without a display child (the image is one) sizes itself as the platform
// does and leaves placement alone.
TEST_F(ContentControls, WrappedControlWithoutDisplayChildAnswersAsThePlatform) {
  auto* Wrapped = Make<TKorvoWrappedControl>();
  auto* Plain = new TLabel(FForm.get());
  Plain->SetParent(Wrapped);
  // Keeps the platform from fitting the label to its empty text, which would undo the bounds set
  // next.
  Plain->SetAutoSize(false);
  Plain->SetBounds(10, 20, 30, 40);

  // Passed by reference and overwritten with the size needed: 10+30=40 wide and 20+40=60 high, the
  // far corner of Plain.
  int W = 5, H = 5;
  EXPECT_TRUE(Wrapped->CanAutoSize(W, H));
  EXPECT_EQ((TPoint{W, H}), (TPoint{40, 60}));  // the platform encloses the unaligned child
  Wrapped->SetAutoSize(true);
  EXPECT_EQ(SizeOf(Wrapped), (TPoint{40, 60}));
  // On a label these two calls move, align and wrap the display child. Plain is an ordinary child,
  // not the display child, so they must not touch it.
  Wrapped->PlaceContent();
  Wrapped->SetContentAutoSize(false);
  EXPECT_EQ(Plain->BoundsRect(), TRect::FromBounds(10, 20, 30, 40));
  EXPECT_EQ(Plain->Align(), alNone);
}

// --- The generic control's box ----------------------------------------------------------------

TEST_F(ContentControls, GenericControlPaintsAHatchedBoxUnderItsOutline) {
  auto* Generic = Make<TKorvoGenericControl>();
  Generic->SetBounds(0, 0, 120, 45);
  TRecordingCanvas Canvas;
  PaintControlTree(Generic, Canvas);

  const std::vector<std::string>& Ops = Canvas.Operations;
  const auto Box = std::find(Ops.begin(), Ops.end(),
                             "Rectangle (0,0)-(120,45) brush bdiagonal #C0C0C0 pen dot #808080");
  // Guards the search below, which starts at Box and would have nothing to look through.
  ASSERT_NE(Box, Ops.end()) << testing::PrintToString(Ops);
  // The dotted outline (a child) is drawn over the box.
  const auto Outline = std::find_if(Box, Ops.end(), [](const std::string& Op) {
    // Searching from Box onwards proves the order: a match comes later and so is drawn on top. The
    // box itself does not match, since its brush is bdiagonal and not clear. The pen's colour is
    // left open.
    return Op.starts_with("Rectangle (0,0)-(120,45) brush clear") &&
           Op.find("pen dot") != std::string::npos;
  });
  EXPECT_NE(Outline, Ops.end()) << testing::PrintToString(Ops);
}

TEST_F(ContentControls, UseFontChangesNeitherTheWindowNorThePage) {
  auto* Generic = Make<TKorvoGenericControl>();
  Generic->SetBounds(0, 0, 80, 30);
  Generic->SetCaption("<b>free</b>");
  Generic->HtmlFont()->SetFontName("Verdana");
  // Takes the paint operations and the page lines together, so one comparison covers the window
  // and the page. The caption with markup and the Verdana font give UseFont something it could
  // change.
  auto Snapshot = [&] {
    TRecordingCanvas Canvas;
    PaintControlTree(Generic, Canvas);
    return std::make_pair(Canvas.Operations, HtmlOf(Generic));
  };
  EXPECT_FALSE(Generic->UseFont());
  const auto Before = Snapshot();
  Generic->SetUseFont(true);
  EXPECT_TRUE(Generic->UseFont());
  EXPECT_EQ(Snapshot(), Before);
}

// --- The cell ---------------------------------------------------------------------------------

TEST_F(ContentControls, CellWritesAnEmptyLineInATdWithItsHeight) {
  auto* Cell = Make<TKorvoCell>();
  Cell->SetBounds(8, 27, 100, 41);
  // On by default for a cell, and the reason the td below states its height.
  EXPECT_TRUE(Cell->CellFormat()->FixedMinimumSize());
  const std::unique_ptr<THtmlTag> Tag = NewCellTag(100, 41, 1, 1, haDefault, vaDefault, true);
  Cell->UpdateTag(*Tag);
  // The tag was made with vaDefault, so the valign comes from the cell's own format, applied by
  // UpdateTag.
  EXPECT_EQ(Tag->OpenTag(), R"(<td valign="top" width="100" height="41">)");
  // One empty line, not an empty list: in a table the closing td tag is appended to it.
  EXPECT_EQ(HtmlOf(Cell), std::vector<std::string>{""});

  Cell->CellFormat()->SetFixedMinimumSize(false);
  // A new tag with the same arguments, because UpdateTag alters the tag it is given. Only the
  // format differs, so the absent height is its doing.
  const std::unique_ptr<THtmlTag> Loose = NewCellTag(100, 41, 1, 1, haDefault, vaDefault, true);
  Cell->UpdateTag(*Loose);
  EXPECT_EQ(Loose->OpenTag(), R"(<td valign="top" width="100">)");
}

// --- The line every content control writes ----------------------------------------------------

struct THtmlCase {
  const char* Name;
  std::function<TKorvoCustomControl*(ContentControls&)> Make;
  // The complete output; a second line from the control would fail the comparison.
  std::string Line;
};

class ContentHtml : public ContentControls, public testing::WithParamInterface<THtmlCase> {};

// Style is all that differs between the two label cases, so they show that bold adds a b element
// inside the font element.
TKorvoLabel* VerdanaLabel(ContentControls& Fixture, TFontStyles Style) {
  auto* Label = Fixture.Make<TKorvoLabel>();
  Label->SetCaption("KorvoGroup:");
  TKorvoHtmlFont& Font = *Label->HtmlFont();
  Font.SetFontName("Verdana");
  Font.SetFontSize("-2");
  Font.SetFontColor(clBlack);
  Font.SetFontStyle(Style);
  // Emptied after the other setters, so that face, size and colour are all written out.
  Font.SetDefault({});
  Font.SetDynamics({});
  return Label;
}

// With DefaultFont true the font stays as created, and the handler's text is written without a
// font element. Otherwise face and colour are set and wrap it; no size is set, so none is written.
TKorvoGenericControl* GenericWithHandler(ContentControls& Fixture, bool DefaultFont) {
  auto* Generic = Fixture.Make<TKorvoGenericControl>();
  Generic->SetCaption("ignored");
  if (!DefaultFont) {
    Generic->HtmlFont()->SetFontName("Times New Roman");
    Generic->HtmlFont()->SetFontColor(clBlack);
    Generic->HtmlFont()->SetDefault({});
  }
  // The handler overwrites Content, so the caption set above never reaches the page. Its markup
  // and the bare ampersand are written as they are, without escaping.
  Generic->SetOnGenerateContent(TKorvoGenerateContentEvent(
      [](std::string& Content) { Content = "<p class=\"x\">T & more</p>"; }));
  return Generic;
}

TEST_P(ContentHtml, WritesOneLine) {
  TKorvoCustomControl* Control = GetParam().Make(*this);
  EXPECT_EQ(HtmlOf(Control), std::vector<std::string>{GetParam().Line});
}

// Each name becomes part of a test name, so a new case needs a unique one made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Examples, ContentHtml,
    testing::Values(
        THtmlCase{"Label", [](ContentControls& F) { return VerdanaLabel(F, {}); },
                  R"(<font face="Verdana" size="-2" color="#000000">KorvoGroup:</font>)"},
        THtmlCase{"BoldLabel", [](ContentControls& F) { return VerdanaLabel(F, {fsBold}); },
                  R"(<font face="Verdana" size="-2" color="#000000"><b>KorvoGroup:</b></font>)"},
        THtmlCase{
            "GenericMarkupKeptInsideFont",
            [](ContentControls& F) { return GenericWithHandler(F, false); },
            R"(<font face="Times New Roman" color="#000000"><p class="x">T & more</p></font>)"},
        THtmlCase{"GenericNewFontWritesTheTextAlone",
                  [](ContentControls& F) { return GenericWithHandler(F, true); },
                  R"(<p class="x">T & more</p>)"},
        THtmlCase{"CellIsEmpty", [](ContentControls& F) { return F.Make<TKorvoCell>(); }, ""},
        THtmlCase{"LabelWithLink",
                  [](ContentControls& F) {
                    auto* Label = F.Make<TKorvoLabel>();
                    Label->SetCaption("Next");
                    // An Href is enough to wrap the caption in a link. The font is left as created
                    // and therefore adds no element of its own.
                    Label->HtmlLink()->SetHref("page2.html");
                    return Label;
                  },
                  R"(<a href="page2.html">Next</a>)"}),
    [](const testing::TestParamInfo<THtmlCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
