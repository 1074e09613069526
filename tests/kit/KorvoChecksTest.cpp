// Design checks: forms made to break one rule each are named with the right control and cause;
// a clean form, and designs that only look suspicious, give no finding.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "kit/KorvoChecks.h"
#include "kit/KorvoCtrls.h"
#include "kit/KorvoExtCtrls.h"
#include "kit/PublishedTable.h"
#include "platform/Forms.h"
#include "platform/Picture.h"
#include "platform/TextMeasure.h"
#include "tests/support/MakeControl.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A form and the kit controls on it, each owned by the form and named as given.
class DesignForm {
 public:
  // Adds one control of the given kit class. The form is passed as the first argument whatever the
  // Parent is, and a null Parent places the control directly on the form: in the overlap cases
  // below, controls made with nullptr are reported in the form's coordinates. Bounds are relative
  // to the Parent.
  template <typename T>
  T* Make(const std::string& Name, TWinControl* Parent, TRect Bounds) {
    return MakeControl<T>(*FForm, Name, Parent, Bounds);
  }
  // A label with AutoSize off, so that it keeps the size it is given.
  TKorvoLabel* FixedLabel(const std::string& Name, TWinControl* Parent, TRect Bounds,
                          const std::string& Caption) {
    // The label starts with empty bounds, and AutoSize goes off before the caption is set, so the
    // caption cannot fit the label to its text. The wanted rectangle comes last, and nothing after
    // it can change the size that a case relies on.
    auto* Label = Make<TKorvoLabel>(Name, Parent, {});
    Label->SetAutoSize(false);
    Label->SetCaption(Caption);
    Label->SetBoundsRect(Bounds);
    return Label;
  }
  // Goes directly on the form. What the repeater repeats belongs on its Panel(), not on the
  // repeater itself. The panel is one copy wide: in the cases below a repeater of 80 px has a
  // panel of 40 px.
  TKorvoRepeater* Repeater(const std::string& Name, TRect Bounds) {
    return Make<TKorvoRepeater>(Name, nullptr, Bounds);
  }
  TForm& Form() { return *FForm; }

 private:
  // The client area is fixed because some expected messages depend on it: with the form's frame
  // the page comes to 416 px, the number in the case for the page's right edge. Changing 400 here
  // means recomputing that case.
  std::unique_ptr<TForm> FForm = [] {
    auto Form = std::make_unique<TForm>(nullptr);
    Form->SetClientWidth(400);
    Form->SetClientHeight(300);
    return Form;
  }();
};

// Takes a width and a height, while a braced TRect takes its four edges: Bounds(20, 15, 20, 20) is
// the rectangle {20, 15, 40, 35}. Several helpers have a parameter that is also called Bounds,
// which hides this function inside them.
TRect Bounds(int Left, int Top, int Width, int Height) {
  return TRect::FromBounds(Left, Top, Width, Height);
}

// What a test expects of one finding; an empty Message part is not checked.
struct TExpected {
  // Compared for equality, as are the two names after it.
  TDesignCause Cause;
  // For an overlap this is the control that was added later; the earlier one goes in Other.
  std::string Control;
  // An empty string here is still compared: it demands that the finding names no second control,
  // unlike an empty message part, which matches whatever the message says.
  std::string Other;
  std::string MessagePart;
};

// One row of the DesignCheck tables. Name ends up in the name of the generated test, so it must be
// unique within its table and hold nothing but letters, digits and underscores.
struct TCheckCase {
  const char* Name;
  // Fills a form that is fresh for this case, so control names may repeat from case to case.
  std::function<void(DesignForm&)> Build;
  // The complete list in the order in which the check reports it. An empty list demands that the
  // form gives no finding in Chromium.
  std::vector<TExpected> Expected;
};
// GoogleTest finds this overload through the namespace of TCheckCase and uses it to show the
// parameter. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const TCheckCase& Case, std::ostream* Out) { *Out << Case.Name; }

// Text for failure messages: one indented line per finding, so that a wrong count shows at once
// which findings came up. It is empty when there are none.
std::string Describe(const std::vector<TDesignFinding>& Findings) {
  std::string Text;
  for (const TDesignFinding& F : Findings)
    Text += "\n  " + DesignCauseText(F.Cause) + ": " + F.Message;
  return Text;
}

// The findings that hold in Chromium; those of Firefox alone have their own table below.
std::vector<TDesignFinding> ChromiumFindings(const TWinControl& Container) {
  // A finding stays if Chromium is among its engines, alone or with Firefox. One whose engine set
  // is empty, because the text overflows in the window's display font alone, is dropped along with
  // those of Firefox. Findings that have nothing to do with fonts, such as overlaps, must
  // therefore list Chromium to get through.
  std::vector<TDesignFinding> Findings = CheckDesign(Container);
  std::erase_if(Findings, [](const TDesignFinding& F) { return !F.Engines.Contains(beChromium); });
  return Findings;
}

// Shared by two tables, Cases and LeftOut, which run through the same test body under different
// prefixes.
class DesignCheck : public testing::TestWithParam<TCheckCase> {};

// Builds the form, checks it and compares the findings with the expected ones pair by pair. Order
// counts as well as content: a case with two findings fails if the check reports them the other
// way round.
TEST_P(DesignCheck, NamesTheControlAndTheCause) {
  DesignForm Form;
  GetParam().Build(Form);
  const std::vector<TDesignFinding> Findings = ChromiumFindings(Form.Form());
  const std::vector<TExpected>& Expected = GetParam().Expected;
  // Has to be an ASSERT: the loop indexes Findings by the size of Expected, so going on after a
  // shortfall would read past the end.
  ASSERT_EQ(Findings.size(), Expected.size()) << Describe(Findings);
  for (size_t I = 0; I < Expected.size(); ++I) {
    // Adds the finding's full message to a failure in this round, since a failed comparison of
    // causes or names alone would not tell which finding it was.
    SCOPED_TRACE(Findings[I].Message);
    EXPECT_EQ(Findings[I].Cause, Expected[I].Cause);
    EXPECT_EQ(Findings[I].ControlName, Expected[I].Control);
    EXPECT_EQ(Findings[I].OtherName, Expected[I].Other);
    EXPECT_THAT(Findings[I].Message, HasSubstr(Expected[I].MessagePart));
  }
}

// A label whose face is Arial, which both browser engines draw in the same metric-compatible
// face as the window.
TKorvoLabel* ArialLabel(DesignForm& F, const std::string& Name, TWinControl* Parent, TRect Bounds,
                        const std::string& Caption) {
  // AutoSize is left as it is, so a caller may pass empty bounds and have the label take the size
  // of its caption, as CleanForm does for Heading. The default set lists colour and size but not
  // the face, which is the one thing chosen here.
  auto* Label = F.Make<TKorvoLabel>(Name, Parent, Bounds);
  Label->HtmlFont()->SetFontName("Arial");
  Label->HtmlFont()->SetDefault({feColor, feSize});
  Label->SetCaption(Caption);
  return Label;
}

// A form with one of everything the generator publishes, laid out without a fault in either
// browser engine.
void CleanForm(DesignForm& F) {
  // The coordinates below leave gaps between neighbours: Swatch ends at y 71 and Group starts at
  // 80, Group ends at 140 and Border starts at 150, while Panel and Repeater stand to the right
  // from x 120. A control added here needs a free spot, or the case reports an overlap.
  ArialLabel(F, "Heading", nullptr, {}, "Heading");
  F.Make<TKorvoCell>("Swatch", nullptr, Bounds(8, 30, 100, 41));
  auto* Group = F.Make<TKorvoGroup>("Group", nullptr, Bounds(8, 80, 100, 60));
  F.Make<TKorvoCell>("GroupCell", Group, Bounds(4, 4, 50, 20));
  TKorvoLabel* Paragraph = ArialLabel(F, "Paragraph", Group, {}, "two words");
  // AutoSize goes off before the bounds are set, so that the paragraph keeps its 90 x 30 px. In
  // the group it spans y 26 to 56, clear of GroupCell, which ends at 24, and inside the group's
  // 60.
  Paragraph->SetAutoSize(false);
  Paragraph->SetBoundsRect(Bounds(4, 26, 90, 30));
  auto* Panel = F.Make<TKorvoPanel>("Panel", nullptr, Bounds(120, 8, 100, 50));
  F.Make<TKorvoCell>("PanelCell", Panel, Bounds(10, 10, 30, 20));
  auto* Border = F.Make<TKorvoBorderGroup>("Border", nullptr, Bounds(8, 150, 100, 60));
  F.Make<TKorvoCell>("Framed", Border, Bounds(10, 10, 40, 20));
  auto* Repeater = F.Repeater("Repeater", Bounds(120, 100, 80, 40));
  // Placed on the repeater's panel, which is 40 x 40 px: the cell spans 5 to 25 across and 5 to 15
  // down, and so stays inside one copy.
  F.Make<TKorvoCell>("Repeated", Repeater->Panel(), Bounds(5, 5, 20, 10));
  // Not published, so not judged: an invisible control and a plain platform control.
  F.Make<TKorvoCell>("Hidden", nullptr, Bounds(8, 30, 100, 41))->SetVisible(false);
  // Like Hidden, it lies exactly on Swatch's rectangle, so judging either of them would show up
  // here as an overlap.
  F.Make<TWinControl>("Plain", nullptr, Bounds(8, 30, 100, 41));
}

// The last argument turns a case into its test name, so that a single one can be picked by filter,
// such as Cases/DesignCheck.NamesTheControlAndTheCause/Overlap.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesignCheck,
    testing::Values(
        TCheckCase{"CleanForm", CleanForm, {}},
        TCheckCase{"Overlap",
                   [](DesignForm& F) {
                     // The first cell spans 10 to 60 across and 10 to 40 down, the second 40 to 90
                     // and 30 to 60. They share 40 to 60 by 30 to 40, which is the 20 x 10 px at
                     // (40, 30) of the message.
                     F.Make<TKorvoCell>("KorvoCell1", nullptr, Bounds(10, 10, 50, 30));
                     F.Make<TKorvoCell>("KorvoCell2", nullptr, Bounds(40, 30, 50, 30));
                   },
                   {{dcOverlap, "KorvoCell2", "KorvoCell1",
                     "KorvoCell2 overlaps KorvoCell1 by 20 x 10 px at (40, 30)"}}},
        TCheckCase{
            "OverlapAcrossAGroup",
            [](DesignForm& F) {
              // The group's children are judged together with the controls around the group, in
              // the coordinates of the form. Inner comes to (100, 0) to (120, 20) and Outer starts
              // at (110, 10), which leaves 10 x 10 px in common. Outer also lies on the group's
              // own rectangle, and that is no finding.
              auto* Group = F.Make<TKorvoGroup>("Group", nullptr, Bounds(100, 0, 50, 50));
              F.Make<TKorvoCell>("Inner", Group, Bounds(0, 0, 20, 20));
              F.Make<TKorvoCell>("Outer", nullptr, Bounds(110, 10, 20, 20));
            },
            {{dcOverlap, "Outer", "Inner", "Outer overlaps Inner by 10 x 10 px at (110, 10)"}}},
        TCheckCase{"NegativePosition",
                   [](DesignForm& F) {
                     // The cell reaches from -5 to 15, so part of it is on the page; a start left
                     // of 0 is enough for the finding.
                     F.Make<TKorvoCell>("KorvoCell1", nullptr, Bounds(-5, 10, 20, 20));
                   },
                   {{dcNegativePosition, "KorvoCell1", "", "KorvoCell1 starts at (-5, 10)"}}},
        TCheckCase{"NegativePositionThroughAGroup",
                   [](DesignForm& F) {
                     // The position is judged after the group's offset is added: -10 + 4 gives -6
                     // and 0 + 4 gives 4. The message has these sums, not the Left and Top that
                     // the control itself holds.
                     auto* Group = F.Make<TKorvoGroup>("Group", nullptr, Bounds(4, 4, 50, 50));
                     F.Make<TKorvoCell>("Inner", Group, Bounds(-10, 0, 20, 20));
                   },
                   {{dcNegativePosition, "Inner", "", "Inner starts at (-6, 4)"}}},
        TCheckCase{"ChildPastItsPanel",
                   [](DesignForm& F) {
                     // A panel, unlike a group, has a table of its own, and its child is measured
                     // against that: 80 + 40 = 120 goes 20 px past the width of 100, while 10 + 10
                     // = 20 stays inside the height of 50, hence 20 x 0.
                     auto* Panel =
                         F.Make<TKorvoPanel>("KorvoPanel1", nullptr, Bounds(8, 8, 100, 50));
                     F.Make<TKorvoCell>("KorvoCell1", Panel, Bounds(80, 10, 40, 10));
                   },
                   {{dcPastContainer, "KorvoCell1", "",
                     "KorvoCell1 reaches 20 x 0 px past KorvoPanel1 (100 x 50 px)"}}},
        TCheckCase{"ChildPastItsRepeaterPanel",
                   [](DesignForm& F) {
                     // The limit is the size of one copy, not the repeater's 80 px: 30 + 20 = 50
                     // goes 10 px past the panel's 40, and 5 + 40 = 45 goes 5 px past its height.
                     auto* Repeater = F.Repeater("KorvoRepeater1", Bounds(8, 8, 80, 40));
                     F.Make<TKorvoCell>("KorvoCell1", Repeater->Panel(), Bounds(30, 5, 20, 40));
                   },
                   {{dcPastContainer, "KorvoCell1", "",
                     "reaches 10 x 5 px past the repeater panel of KorvoRepeater1 (40 x 40 px)"}}},
        TCheckCase{"CaptionWiderThanItsLabel",
                   [](DesignForm& F) {
                     // The label is one line of 19 px high, so the height is enough and the width
                     // alone is at fault: a single word of 82 px has no place to break in 20 px.
                     F.FixedLabel("KorvoLabel1", nullptr, Bounds(8, 8, 20, 19), "Unbreakable");
                   },
                   {{dcContentTooWide, "KorvoLabel1", "",
                     "\"Unbreakable\" is 82 px in Times New Roman 12 pt and cannot wrap"}}},
        TCheckCase{"CaptionWrappingPastItsLabel",
                   [](DesignForm& F) {
                     // Each word fits the 60 px, so there is no finding for the width. The text
                     // breaks into four lines, 4 x 19 = 76 px, in a label of 19 px.
                     F.FixedLabel("KorvoLabel1", nullptr, Bounds(8, 8, 60, 19),
                                  "one two three four five six");
                   },
                   {{dcContentTooTall, "KorvoLabel1", "", "wraps into 4 lines of 19 px"}}},
        TCheckCase{"CaptionWrappingInsideItsLabel",
                   [](DesignForm& F) {
                     // The same caption and width as in the case above, but 80 px of height hold
                     // the 76 px of the four lines. Wrapping alone is no fault.
                     F.FixedLabel("KorvoLabel1", nullptr, Bounds(8, 8, 60, 80),
                                  "one two three four five six");
                   },
                   {}},
        // The browser shows the text of markup: the tags take no room.
        TCheckCase{"CaptionWithMarkup",
                   [](DesignForm& F) {
                     // Same label and same 82 px as for the plain caption above. Had the tags been
                     // measured as text, the width and the quoted word would differ.
                     F.FixedLabel("KorvoLabel1", nullptr, Bounds(8, 8, 20, 19),
                                  "<b>Unbreakable</b>");
                   },
                   {{dcContentTooWide, "KorvoLabel1", "",
                     "\"Unbreakable\" is 82 px in Times New Roman 12 pt and cannot wrap"}}},
        // Sized for the display font, Liberation Sans at 7 pt; a browser draws size -2 at 10 px,
        // where the caption no longer fits on one line.
        TCheckCase{"CaptionLargerInTheBrowsersSize",
                   [](DesignForm& F) {
                     // The empty size is filled in by AutoSize, which fits the label to the
                     // window's font. At 96 pixels an inch, 7 pt is 9.33 px, so the browser's 10
                     // px text is a little wider than the label and goes on to a second line.
                     auto* Label = F.Make<TKorvoLabel>("KorvoLabel1", nullptr, Bounds(8, 8, 0, 0));
                     Label->HtmlFont()->SetFontName("Arial");
                     Label->HtmlFont()->SetFontSize("-2");
                     Label->SetCaption("Sized in points, drawn in pixels");
                   },
                   {{dcContentTooTall, "KorvoLabel1", "",
                     "wraps into 2 lines of 11 px in Arial 10 px (as a browser draws it)"}}},
        // Verdana is not installed: the browser draws the default serif, wider in capitals.
        TCheckCase{"CaptionInAFaceTheBrowserLacks",
                   [](DesignForm& F) {
                     // Again AutoSize sets the width, here 93 px. The caption has no space to
                     // break at, so the 95 px that the browser needs are reported as too wide
                     // rather than as a second line.
                     auto* Label = F.Make<TKorvoLabel>("KorvoLabel1", nullptr, Bounds(8, 8, 0, 0));
                     Label->HtmlFont()->SetFontName("Verdana");
                     Label->HtmlFont()->SetFontSize("-2");
                     Label->SetCaption("WWWWWWWWWW");
                   },
                   {{dcContentTooWide, "KorvoLabel1", "",
                     "\"WWWWWWWWWW\" is 95 px in Times New Roman 10 px (a browser's font for "
                     "\"Verdana\", which is not installed) and cannot wrap, the label is 93 px "
                     "wide"}}},
        TCheckCase{"FreeHtmlWiderThanItsControl",
                   [](DesignForm& F) {
                     // The widest piece that cannot break decides: 82 - 60 = 22 px. The rest of
                     // the text can go on the next line, and two lines of 18 px still fit the
                     // height of 40, so the width is the one finding.
                     F.Make<TKorvoGenericControl>("KorvoHtml1", nullptr, Bounds(8, 8, 60, 40))
                         ->SetCaption("<b>Unbreakable</b> &amp; more");
                   },
                   {{dcContentTooWide, "KorvoHtml1", "",
                     "KorvoHtml1's HTML is 22 px wider than the control: \"Unbreakable\" is 82 px "
                     "in Times New Roman 16 px (as a browser draws it) and cannot wrap"}}},
        TCheckCase{"FreeHtmlTallerThanItsControl",
                   [](DesignForm& F) {
                     // Three lines of 18 px make 54, more than the 40 px of the control. The
                     // second break is written in capitals and closed with a slash, and it has to
                     // count as a line break just like the first.
                     F.Make<TKorvoGenericControl>("KorvoHtml1", nullptr, Bounds(8, 8, 100, 40))
                         ->SetCaption("one<br>two<BR/>three");
                   },
                   {{dcContentTooTall, "KorvoHtml1", "", "wraps into 3 lines of 18 px"}}},
        TCheckCase{"FreeHtmlThatFits",
                   [](DesignForm& F) {
                     // Two lines of 18 px make 36, which fits in 40. The bold tag adds no line and
                     // does not make the content unmeasurable, unlike the tags in the cases that
                     // follow.
                     F.Make<TKorvoGenericControl>("KorvoHtml1", nullptr, Bounds(8, 8, 100, 40))
                         ->SetCaption("one<br><b>two</b>");
                   },
                   {}},
        // Paragraphs have margins between them (16 px here, which this one does not have room
        // for), a heading and a styled block sizes of their own: not measured, and said so.
        TCheckCase{"FreeHtmlWithParagraphs",
                   [](DesignForm& F) {
                     // Counting lines alone would give the wrong answer: two of 18 px make 36 and
                     // seem to fit in 40, but with the margin of 16 px between them they need 52.
                     F.Make<TKorvoGenericControl>("KorvoHtml1", nullptr, Bounds(8, 8, 100, 40))
                         ->SetCaption("<p>one</p><p>two</p>");
                   },
                   {{dcUnmeasured, "KorvoHtml1", "",
                     "KorvoHtml1's HTML holds <p>, which sizes its text beyond its lines: the "
                     "checks cannot tell whether it fits the control; verify the page in a "
                     "browser (korvo-publish --verify)"}}},
        TCheckCase{"FreeHtmlWithAStyledBlock",
                   [](DesignForm& F) {
                     // The attribute is recognised whatever its case: it is written Style here and
                     // named in lower case in the message. The message has the style as part of
                     // the reason, not the div alone.
                     F.Make<TKorvoGenericControl>("KorvoHtml1", nullptr, Bounds(8, 8, 300, 40))
                         ->SetCaption("<div Style='font-size: 30px'>Big</div>");
                   },
                   {{dcUnmeasured, "KorvoHtml1", "", "holds <div style>, which"}}},
        TCheckCase{"CaptionWithABigPart",
                   [](DesignForm& F) {
                     F.Make<TKorvoLabel>("KorvoLabel1", nullptr, Bounds(8, 8, 300, 40))
                         ->SetCaption("<big>Larger</big> text");
                   },
                   {{dcUnmeasured, "KorvoLabel1", "", "KorvoLabel1's caption holds <big>, which"}}},
        // Content that a handler makes is not known before the page is published.
        TCheckCase{"ContentMadeByAHandler",
                   [](DesignForm& F) {
                     // Unbreakable in 20 px would be a finding if the caption were judged, as the
                     // label cases above show. Assigning the handler is what takes the caption out
                     // of the check; the handler itself is empty.
                     auto* Html =
                         F.Make<TKorvoGenericControl>("KorvoHtml1", nullptr, Bounds(8, 8, 20, 19));
                     Html->SetCaption("Unbreakable");
                     Html->SetOnGenerateContent(TKorvoGenerateContentEvent([](std::string&) {}));
                   },
                   {}},
        TCheckCase{"PictureLargerThanItsControl",
                   [](DesignForm& F) {
                     // AutoSize is off before the picture is loaded, so that loading cannot resize
                     // the control, and the bounds come last. One pixel over 4 x 2 means a picture
                     // of 5 x 3 px. The excess in width is reported before the one in height.
                     auto* Image = F.Make<TKorvoImage>("KorvoImage1", nullptr, {});
                     Image->SetAutoSize(false);
                     Image->Picture()->LoadFromFile(
                         (fs::path(KORVO_TEST_DATA) / "pictures" / "rgb24.bmp").string());
                     Image->SetBoundsRect(Bounds(8, 8, 4, 2));
                   },
                   {{dcContentTooWide, "KorvoImage1", "", "picture is 1 px wider"},
                    {dcContentTooTall, "KorvoImage1", "", "picture is 1 px taller"}}},
        // The img element is the picture and its border on both sides.
        TCheckCase{"PictureWithABorder",
                   [](DesignForm& F) {
                     // No picture is loaded: with Stretch its size is that of the control. The
                     // border is added outside it, so the element is 60 + 2 x 1 = 62 px wide and
                     // 40 + 2 x 1 = 42 px high, 2 px too much in both directions.
                     auto* Image = F.Make<TKorvoImage>("KorvoImage1", nullptr, {});
                     Image->SetAutoSize(false);
                     Image->SetStretch(true);
                     Image->SetBorder(1);
                     Image->SetBoundsRect(Bounds(8, 8, 60, 40));
                   },
                   {{dcContentTooWide, "KorvoImage1", "",
                     "KorvoImage1's picture is 2 px wider than the image control (60 px and a "
                     "border of 1 px on each side, the control is 60 px wide; Stretch draws the "
                     "picture at the control's size)"},
                    {dcContentTooTall, "KorvoImage1", "", "is 2 px taller"}}},
        // The form is 416 px wide with its frame, and so is the page.
        TCheckCase{"ControlPastThePagesRightEdge",
                   [](DesignForm& F) {
                     // Ends at 316 + 100 = 416, exactly on the page's edge, and is no finding
                     // although it goes past the client width of 400.
                     F.Make<TKorvoCell>("Inside", nullptr, Bounds(316, 8, 100, 20));
                     // 380 + 100 = 480, which is 64 px past the page's 416. The table grows to
                     // take the cell in, so the finding tells of a wider page and not of a cut
                     // control.
                     F.Make<TKorvoCell>("Outside", nullptr, Bounds(380, 40, 100, 20));
                   },
                   {{dcPastContainer, "Outside", "",
                     "Outside reaches 64 px past the page's right edge: the page is 416 px wide, "
                     "its table grows to 480 px"}}},
        // Its panel's table is never written: a child that would not fit is not worth a word.
        TCheckCase{"RepeaterOfNoCopies",
                   [](DesignForm& F) {
                     // With copies to publish, both children would be at fault: the label is too
                     // narrow for its word, and the cell, from 30 to 110, goes far past a copy of
                     // 40 px. A count of 0 silences the whole panel.
                     auto* Repeater = F.Repeater("KorvoRepeater1", Bounds(8, 8, 80, 40));
                     Repeater->SetCount(0);
                     F.FixedLabel("KorvoLabel1", Repeater->Panel(), Bounds(5, 5, 20, 19),
                                  "Unbreakable");
                     F.Make<TKorvoCell>("KorvoCell1", Repeater->Panel(), Bounds(30, 5, 80, 40));
                   },
                   {}},
        TCheckCase{"RowFilledWithoutHeight",
                   [](DesignForm& F) {
                     auto* Panel =
                         F.Make<TKorvoPanel>("KorvoPanel1", nullptr, Bounds(8, 8, 100, 40));
                     // The label takes the full width of 100, so its row has no empty cell beside
                     // it that could keep the 20 px. The row below, y 20 to 40, holds no control
                     // and gives no finding.
                     F.FixedLabel("KorvoLabel1", Panel, Bounds(0, 0, 100, 20), "x");
                   },
                   {{dcRowWithoutHeight, "KorvoLabel1", "",
                     "the row at y 0..20 of KorvoPanel1 has no cell that holds its height: "
                     "KorvoLabel1 fills it without CellFormat.FixedMinimumSize"}}},
        TCheckCase{"RowFilledWithFixedMinimumSize",
                   [](DesignForm& F) {
                     // The same panel and label as above. The one difference is the cell format,
                     // which is what makes the label hold the height of its row.
                     auto* Panel =
                         F.Make<TKorvoPanel>("KorvoPanel1", nullptr, Bounds(8, 8, 100, 40));
                     F.FixedLabel("KorvoLabel1", Panel, Bounds(0, 0, 100, 20), "x")
                         ->CellFormat()
                         ->SetFixedMinimumSize(true);
                   },
                   {}},
        TCheckCase{"RepeaterPanelFilledWithoutHeight",
                   [](DesignForm& F) {
                     // One copy is 40 x 40 px and the label covers it completely, so the panel's
                     // table is a single row without a height. The message has to name the panel
                     // by its repeater.
                     auto* Repeater = F.Repeater("KorvoRepeater1", Bounds(8, 8, 80, 40));
                     F.FixedLabel("KorvoLabel1", Repeater->Panel(), Bounds(0, 0, 40, 40), "x");
                   },
                   {{dcRowWithoutHeight, "KorvoLabel1", "",
                     "the row at y 0..40 of the repeater panel of KorvoRepeater1"}}},
        // Cells spanning a row decide nothing: a browser shares their height by content, and
        // gives a row without a cell of its own no height at all.
        TCheckCase{"RowsOnlySpanned",
                   [](DesignForm& F) {
                     // Without Marker the two cells would share one row of 40 px. Its top at 20
                     // splits that row in two, so both cells now span 0 to 20 and 20 to 40. Marker
                     // gets no cell because it has no size, but its edge still counts, so it leads
                     // to three findings: its own and one for each row.
                     auto* Panel =
                         F.Make<TKorvoPanel>("KorvoPanel1", nullptr, Bounds(8, 8, 100, 40));
                     F.Make<TKorvoCell>("Left", Panel, Bounds(0, 0, 50, 40));
                     F.Make<TKorvoCell>("Right", Panel, Bounds(50, 0, 50, 40));
                     F.Make<TKorvoCell>("Marker", Panel, Bounds(10, 20, 0, 0));
                   },
                   {{dcNoSize, "Marker", "", "Marker is 0 x 0 px in KorvoPanel1"},
                    {dcRowWithoutHeight, "Left", "",
                     "the row at y 0..20 of KorvoPanel1 has no cell that holds its height: Left "
                     "and Right span other rows too"},
                    {dcRowWithoutHeight, "Left", "",
                     "the row at y 20..40 of KorvoPanel1 has no cell of its own: Left and Right "
                     "reach across it from above"}}},
        TCheckCase{
            "RowFilledAndSpanned",
            [](DesignForm& F) {
              // The edge at y 20 makes Tall span both rows. In the upper row that leaves a label
              // that does not hold its height. The lower row is held by Lower, a cell control
              // instead of a label, and so is not reported.
              auto* Panel = F.Make<TKorvoPanel>("KorvoPanel1", nullptr, Bounds(8, 8, 100, 40));
              F.Make<TKorvoCell>("Tall", Panel, Bounds(0, 0, 50, 40));
              F.FixedLabel("Upper", Panel, Bounds(50, 0, 50, 20), "x");
              F.Make<TKorvoCell>("Lower", Panel, Bounds(50, 20, 50, 20));
            },
            {{dcRowWithoutHeight, "Upper", "",
              "the row at y 0..20 of KorvoPanel1 has no cell that holds its height: Upper "
              "fills it without CellFormat.FixedMinimumSize and Tall spans other rows too"}}},
        // A nested table whose rows are all held holds its container's row.
        TCheckCase{"RowHeldByANestedTable",
                   [](DesignForm& F) {
                     // Inner fills the whole width of Outer's first row, so nothing beside it can
                     // hold the 30 px. Its own rows, cut at 10 and 20 by Cell, have empty cells
                     // next to Cell and hold their heights, which add up to the 30.
                     auto* Outer = F.Make<TKorvoPanel>("Outer", nullptr, Bounds(8, 8, 100, 60));
                     auto* Inner = F.Make<TKorvoPanel>("Inner", Outer, Bounds(0, 0, 100, 30));
                     F.Make<TKorvoCell>("Cell", Inner, Bounds(10, 10, 20, 10));
                   },
                   {}},
        TCheckCase{
            "InvisibleAndReplacedContentAreNotPublished",
            [](DesignForm& F) {
              // Hidden covers 20 to 60 by 20 to 40 of this cell, which would be an overlap if it
              // were published.
              F.Make<TKorvoCell>("Shown", nullptr, Bounds(10, 10, 50, 30));
              F.Make<TKorvoCell>("Hidden", nullptr, Bounds(20, 20, 50, 30))->SetVisible(false);
              // A handler's lines replace the panel's table, so its children are not
              // published either.
              auto* Panel = F.Make<TKorvoPanel>("Replaced", nullptr, Bounds(100, 10, 50, 50));
              // Once this handler is set, the panel's children drop out of the check. PastEdge
              // ends at 90 in a panel of 50 and would otherwise be reported as past its container.
              Panel->SetOnGetHtml(TKorvoGetHtmlEvent([](TStrings*) {}));
              F.Make<TKorvoCell>("PastEdge", Panel, Bounds(40, 40, 50, 50));
            },
            {}}),
    [](const testing::TestParamInfo<TCheckCase>& Info) { return std::string(Info.param.Name); });

// Controls the page leaves out or cuts, for a reason the designer can fix.
INSTANTIATE_TEST_SUITE_P(
    LeftOut, DesignCheck,
    testing::Values(
        TCheckCase{"ZeroAndNegativeSize",
                   [](DesignForm& F) {
                     // One dimension of 0 is enough for the finding, however large the other is. A
                     // negative width counts the same way, and the message gives it with its sign.
                     F.Make<TKorvoCell>("Flat", nullptr, Bounds(10, 10, 40, 0));
                     F.Make<TKorvoCell>("Inverted", nullptr, Bounds(10, 40, -5, 20));
                   },
                   {{dcNoSize, "Flat", "",
                     "Flat is 40 x 0 px: a control without width or height gets no cell and is "
                     "not published"},
                    {dcNoSize, "Inverted", "", "Inverted is -5 x 20 px"}}},
        // A border of width 0 leaves its border cells without size on purpose.
        TCheckCase{"BorderOfWidthZero",
                   [](DesignForm& F) {
                     auto* Border =
                         F.Make<TKorvoBorderGroup>("Border", nullptr, Bounds(8, 8, 100, 60));
                     Border->SetBorderWidth(0);
                     F.Make<TKorvoCell>("Framed", Border, Bounds(10, 10, 40, 20));
                   },
                   {}},
        TCheckCase{"RepeaterWithMoreCopiesThanPixels",
                   [](DesignForm& F) {
                     // The repeater starts out with a usable width, and the count then goes past
                     // it. The width is a whole number of pixels per copy: 100 / 500 is 0, so the
                     // repeater snaps to 500 x 0 = 0. The finding names the count as the reason,
                     // and no second one is added for the missing size.
                     auto* Repeater = F.Repeater("KorvoRepeater1", Bounds(8, 8, 80, 40));
                     Repeater->SetCount(500);
                     Repeater->SetWidth(100);  // 0 px a copy: it snaps to 0
                   },
                   {{dcEmptyCopies, "KorvoRepeater1", "",
                     "KorvoRepeater1's Count of 500 is more than its width in pixels: each copy "
                     "is 0 px, so the repeater is 0 x 40 px and is not published"}}},
        TCheckCase{"ControlInsideALabel",
                   [](DesignForm& F) {
                     auto* Outer = F.FixedLabel("Outer", nullptr, Bounds(8, 8, 100, 20), "x");
                     Outer->CellFormat()->SetFixedMinimumSize(true);
                     // The label is the cell's parent, so the cell does not count as a control
                     // beside it: it is reported as not held, and not as an overlap with Outer.
                     F.Make<TKorvoCell>("Inner", Outer, Bounds(0, 0, 10, 10));
                     // Hidden, it would not be published anyway.
                     F.Make<TKorvoCell>("Hidden", Outer, Bounds(0, 0, 10, 10))->SetVisible(false);
                   },
                   {{dcNotHeld, "Inner", "",
                     "Inner is placed inside Outer, a TKorvoLabel, which cannot hold controls: "
                     "it is never published"}}},
        TCheckCase{"ControlOutsideEveryControl",
                   [](DesignForm& F) { new TKorvoCell(&F.Form()); },
                   {{dcNotHeld, "TKorvoCell", "",
                     "TKorvoCell is inside no control: it was placed in a component that cannot "
                     "hold controls (a generator or a header), so it is never published"}}},
        TCheckCase{"RectangleBeyondTheCoordinates",
                   [](DesignForm& F) {
                     // Position and size go in through SetBounds because the right edge,
                     // 2147483600 + 100, is more than an int holds, and a rectangle made of edges
                     // could not state it. The finding for the range stands alone: the cell is not
                     // also reported as past the page's right edge.
                     F.Make<TKorvoCell>("Far", nullptr, {})->SetBounds(2147483600, 10, 100, 20);
                     // The group itself stays in range, as it ends at 2147483100. Its child's
                     // offset does not: 2147483000 + 1000 is more than the largest int, so the sum
                     // stops at 2147483647, and that is the position in the message.
                     auto* Group =
                         F.Make<TKorvoGroup>("Group", nullptr, Bounds(2147483000, 0, 100, 50));
                     F.Make<TKorvoCell>("Moved", Group, Bounds(1000, 0, 20, 10));
                   },
                   {{dcBeyondRange, "Far", "",
                     "Far at (2147483600, 10), 100 x 20 px, reaches the end of the coordinates "
                     "(-2147483648 to 2147483647): its cell is cut there"},
                    {dcBeyondRange, "Moved", "", "Moved at (2147483647, 0), 20 x 10 px"}}}),
    [](const testing::TestParamInfo<TCheckCase>& Info) { return std::string(Info.param.Name); });

// Text measured as each browser engine draws it: a finding that holds in one engine only says
// which, one that holds in both keeps the words of a browser in general.
struct TEngineCase {
  // Serves as the name of the generated test, under the same rules as the name in TCheckCase.
  const char* Name;
  std::function<void(DesignForm&)> Build;
  TDesignCause Cause;
  // The exact set of engines: a finding that holds in one engine more or one fewer than given here
  // fails the case.
  TBrowserEngines Engines;
  std::string MessagePart;
};
void PrintTo(const TEngineCase& Case, std::ostream* Out) { *Out << Case.Name; }

class DesignCheckPerEngine : public testing::TestWithParam<TEngineCase> {};

// Calls CheckDesign directly, without the filter for Chromium, so that findings of Firefox alone
// are seen too. A form for this table must give exactly one finding over both engines.
TEST_P(DesignCheckPerEngine, NamesTheEngineItHoldsIn) {
  DesignForm Form;
  GetParam().Build(Form);
  const std::vector<TDesignFinding> Findings = CheckDesign(Form.Form());
  ASSERT_EQ(Findings.size(), 1u) << Describe(Findings);
  EXPECT_EQ(Findings[0].Cause, GetParam().Cause);
  EXPECT_EQ(Findings[0].Engines, GetParam().Engines);
  EXPECT_THAT(Findings[0].Message, HasSubstr(GetParam().MessagePart));
}

// Sets both the face and the size of the font, and leaves colour alone in the default set. The
// name is fixed, so a form can take one such control. The size is the HTML font size, not points:
// in the cases below, 2 is drawn at 13 px and 3 at 16 px.
TKorvoGenericControl* HtmlIn(DesignForm& F, TRect Bounds, const char* Face, const char* Size,
                             const char* Html) {
  auto* Control = F.Make<TKorvoGenericControl>("KorvoHtml1", nullptr, Bounds);
  Control->HtmlFont()->SetFontName(Face);
  Control->HtmlFont()->SetFontSize(Size);
  Control->HtmlFont()->SetDefault({feColor});
  Control->SetCaption(Html);
  return Control;
}

// The controls are sized to part the engines or to fail in both. In LineWithTheGap the box is 15
// px high: a line of 15 px fits exactly and is no finding, while one of 16 px is too tall by a
// single pixel.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesignCheckPerEngine,
    testing::Values(
        // The example page's labels: sized for Verdana at 7 pt in the window; size -2 is 10 px,
        // which Chromium draws in Liberation Serif and Firefox in DejaVu Serif.
        TEngineCase{"LabelInAFaceNeitherHas",
                    [](DesignForm& F) {
                      auto* Label = F.Make<TKorvoLabel>("KorvoLabel1", nullptr, {});
                      Label->HtmlFont()->SetFontName("Verdana");
                      Label->HtmlFont()->SetFontSize("-2");
                      Label->HtmlFont()->SetDefault({feColor});
                      Label->SetCaption("KorvoCell:");
                    },
                    dcContentTooWide,
                    {beFirefox},
                    "\"KorvoCell:\" is 54 px in DejaVu Serif 10 px (Firefox's font for "
                    "\"Verdana\", which is not installed) and cannot wrap, the label is 48 px "
                    "wide"},
        // No face written: Chromium's standard font is the window's, Firefox's is not.
        TEngineCase{"LabelInTheDefaultFont",
                    [](DesignForm& F) {
                      F.Make<TKorvoLabel>("KorvoLabel1", nullptr, {})->SetCaption("Heading");
                    },
                    dcContentTooWide,
                    {beFirefox},
                    "is 69 px in DejaVu Serif 16 px (as Firefox draws it)"},
        // Liberation Serif at 13 px: Chromium adds the line gap (16 px), Firefox does not (15).
        TEngineCase{
            "LineWithTheGap",
            [](DesignForm& F) { HtmlIn(F, Bounds(8, 8, 100, 15), "Times New Roman", "2", "x"); },
            dcContentTooTall,
            {beChromium},
            "its one line is 16 px in Times New Roman 13 px (as Chromium draws it)"},
        TEngineCase{
            "WordTooLongEverywhere",
            [](DesignForm& F) { HtmlIn(F, Bounds(8, 8, 20, 40), "Arial", "3", "Unbreakable"); },
            dcContentTooWide, AllBrowserEngines,
            "\"Unbreakable\" is 91 px in Arial 16 px (as a browser draws it)"}),
    [](const testing::TestParamInfo<TEngineCase>& Info) { return std::string(Info.param.Name); });

// A label that the window fits to Times New Roman at 10 pt, 13.33 px, where both engines draw it
// at 13 px: a caption as wide as a browser's text overflows in the window only.
TKorvoLabel* LabelAsWideAsABrowsersText(DesignForm& F) {
  // The label gets its font first and its bounds last. The width is measured from the browser's 13
  // px text, not written as a number, and so follows the font: 67 px, where the window's text
  // takes 69. The height of 40 leaves room, so that the width is the one thing to fail.
  auto* Label = F.FixedLabel("KorvoLabel1", nullptr, {}, "Unbreakable");
  Label->HtmlFont()->SetFontName("Times New Roman");
  Label->HtmlFont()->SetFontSize("2");
  Label->HtmlFont()->SetDefault({feColor});
  Label->SetBoundsRect(
      Bounds(8, 8, TextWidth(TPixelFont{"Times New Roman", false, false, 13}, "Unbreakable"), 40));
  return Label;
}

TEST(DesignCheckDisplayFont, AFindingOfTheWindowsFontOnlySaysSoAndHoldsInNoBrowser) {
  DesignForm F;
  const TKorvoLabel* Label = LabelAsWideAsABrowsersText(F);
  // Makes sure that the form has the gap the test is about. If both fonts gave the same width,
  // there would be nothing to report, and the failure further down would not say why.
  ASSERT_GT(TextWidth(*Label->Font(), "Unbreakable"), Label->Width());
  const std::vector<TDesignFinding> Findings = CheckDesign(F.Form());
  ASSERT_EQ(Findings.size(), 1u) << Describe(Findings);
  EXPECT_EQ(Findings[0].Cause, dcContentTooWide);
  // The text overflows in the designer's window but fits in both engines, so the finding is kept
  // with an empty set. ChromiumFindings would drop it.
  EXPECT_TRUE(Findings[0].Engines.Empty());
  EXPECT_THAT(Findings[0].Message,
              HasSubstr("is 69 px in Times New Roman 10 pt and cannot wrap, the label is 67 px "
                        "wide (in the window's display font only: browsers draw it at their own "
                        "size or in their own face, where it fits)"));
}

// A page that carries its fonts is drawn in the window's font by every engine, at its size.
TEST(DesignCheckDisplayFont, APageThatCarriesItsFontsIsMeasuredInTheDisplayFontForEveryEngine) {
  DesignForm F;
  // Fitted to Verdana at 7 pt, which no browser has: Firefox's stand-in is wider.
  auto* Fitted = F.Make<TKorvoLabel>("Fitted", nullptr, {});
  Fitted->HtmlFont()->SetFontName("Verdana");
  Fitted->HtmlFont()->SetFontSize("-2");
  Fitted->HtmlFont()->SetDefault({feColor});
  Fitted->SetCaption("KorvoCell:");
  // Shows that there is something to find without carried fonts. Without this line the empty
  // result below would prove nothing.
  ASSERT_FALSE(CheckDesign(F.Form()).empty());
  EXPECT_TRUE(CheckDesign(F.Form(), {.CarriedFonts = true}).empty());

  // Moved from its top of 8 to 40, clear of Fitted, which sits at the form's upper left corner. At
  // its old place the two could overlap and add a finding.
  LabelAsWideAsABrowsersText(F)->SetTop(40);
  const std::vector<TDesignFinding> Findings = CheckDesign(F.Form(), {.CarriedFonts = true});
  ASSERT_EQ(Findings.size(), 1u) << Describe(Findings);
  // The same overflow, 69 px in 67, holds in no engine when the browsers bring their own fonts.
  // With the window's font carried along, it holds in both.
  EXPECT_EQ(Findings[0].Engines, AllBrowserEngines);
  EXPECT_THAT(Findings[0].Message,
              HasSubstr("is 69 px in Times New Roman 10 pt (carried with the page) and cannot "
                        "wrap, the label is 67 px wide"));
}

// A border too wide for the coordinates: the group is named once for it, and the findings its
// border cells cause name the group too.
TEST(DesignCheckFinding, NamesTheCompositeForItsWorkingParts) {
  DesignForm F;
  // The group draws its frame with cells of its own, and with a width of the largest int their
  // rectangles go past the coordinates. The test is about which control the findings point to, not
  // how many there are of the other causes.
  auto* Border = F.Make<TKorvoBorderGroup>("Border", nullptr, Bounds(8, 8, 100, 60));
  Border->SetBorders({tbLeft, tbTop, tbRight, tbBottom});
  Border->SetBorderWidth(2147483647);
  const std::vector<TDesignFinding> Findings = CheckDesign(F.Form());
  int Beyond = 0;
  for (const TDesignFinding& Finding : Findings) {
    // For the range the group stands in for its parts: the finding holds the group itself as its
    // control, and the count below makes sure that it does not come up once per border cell.
    if (Finding.Cause == dcBeyondRange) {
      ++Beyond;
      EXPECT_EQ(Finding.Control, Border);
      EXPECT_THAT(Finding.Message, HasSubstr("Border at (8, "));
    } else {
      // For the other causes the message gives the part by its class, as it has no name of its
      // own, followed by the group that owns it.
      EXPECT_THAT(Finding.Message, HasSubstr("TKorvoCell of Border"));
    }
  }
  EXPECT_EQ(Beyond, 1) << Describe(Findings);
}

// Findings of one cause past the limit are counted and summed up in one line; the ones kept are
// the first ones.
TEST(DesignCheckLimit, SumsUpTheFindingsOfACausePastTheLimit) {
  DesignForm F;
  // Cells on one and the same spot overlap in pairs: 2000 x 1999 / 2 = 1,999,000. With 20 findings
  // kept, 1,998,980 are left for the summary line, so this number and the limit are both behind
  // the expected text.
  const int Count = 2000;
  // Suspends aligning while the cells are added. It has to be paired with EnableAlign, which comes
  // before the check.
  F.Form().DisableAlign();
  for (int I = 0; I < Count; ++I)
    F.Make<TKorvoCell>("C" + std::to_string(I), nullptr, Bounds(10, 10, 20, 20));
  F.Form().EnableAlign();
  const std::vector<TDesignFinding> Findings = CheckDesign(F.Form());
  // The findings that are kept and the one line that sums up the rest.
  ASSERT_EQ(Findings.size(), DesignFindingsPerCause + 1) << Describe(Findings);
  // The all-pairs order: C1 against C0, C2 against C0 and C1, ...
  EXPECT_EQ(
      Findings[0].Message,
      "C1 overlaps C0 by 20 x 20 px at (10, 10): C0 is wholly covered and is not on the page");
  EXPECT_EQ(
      Findings[1].Message,
      "C2 overlaps C0 by 20 x 20 px at (10, 10): C0 is wholly covered and is not on the page");
  // Number 20 in that order: C1 to C5 account for 1 + 2 + 3 + 4 + 5 = 15 pairs, indexes 0 to 14.
  // C6 against C0 is index 15, and so C6 against C4 is index 19, the last one kept.
  EXPECT_EQ(
      Findings[19].Message,
      "C6 overlaps C4 by 20 x 20 px at (10, 10): C4 is wholly covered and is not on the page");
  // The summary comes after the kept findings and has their cause, but points to no control, so
  // code that reads Control must expect null there.
  const TDesignFinding& Summary = Findings.back();
  EXPECT_EQ(Summary.Cause, dcOverlap);
  EXPECT_EQ(Summary.Control, nullptr);
  EXPECT_EQ(Summary.Omitted, 1998980u);
  EXPECT_EQ(Summary.Message, "\u2026 and 1,998,980 more overlaps");
}

TEST(DesignCheckLimit, EachCauseHasItsOwnLimit) {
  DesignForm F;
  // 21 negative positions that overlap in 210 pairs, and 21 controls without size.
  for (int I = 0; I < 21; ++I) {
    // The N cells end at x 10 and the Z cells start at x 30, so the overlaps are among the N cells
    // alone: 21 x 20 / 2 = 210. Each N cell also starts at -10, which adds the second cause.
    F.Make<TKorvoCell>("N" + std::to_string(I), nullptr, Bounds(-10, 0, 20, 20));
    F.Make<TKorvoCell>("Z" + std::to_string(I), nullptr, Bounds(30 + I, 0, 0, 20));
  }
  const std::vector<TDesignFinding> Findings = CheckDesign(F.Form());
  std::vector<std::string> Summaries;
  // A count of omitted findings above 0 is what tells a summary line from an ordinary finding.
  for (const TDesignFinding& Finding : Findings)
    if (Finding.Omitted > 0) Summaries.push_back(Finding.Message);
  // Three causes, each with its 20 kept findings and one summary: 3 x 21 = 63.
  EXPECT_EQ(Findings.size(), 3 * (DesignFindingsPerCause + 1)) << Describe(Findings);
  // 210 - 20 leaves 190 overlaps, and 21 - 20 leaves 1 of each other cause, which needs the
  // singular. The summaries follow the order of the causes, although the two kinds of control were
  // added in turn.
  EXPECT_EQ(Summaries, (std::vector<std::string>{"\u2026 and 190 more overlaps",
                                                 "\u2026 and 1 more control at a negative position",
                                                 "\u2026 and 1 more control without size"}));
}

TEST(DesignCheckFinding, RecordsTheTableAndTheAreaOfAnOverlap) {
  DesignForm F;
  auto* Panel = F.Make<TKorvoPanel>("Panel", nullptr, Bounds(8, 8, 100, 50));
  // In the panel, First spans 10 to 30 both ways, and Second 20 to 40 across and 15 to 35 down.
  // They share 20 to 30 by 15 to 30, that is 10 x 15 px.
  auto* First = F.Make<TKorvoCell>("First", Panel, Bounds(10, 10, 20, 20));
  auto* Second = F.Make<TKorvoCell>("Second", Panel, Bounds(20, 15, 20, 20));
  const std::vector<TDesignFinding> Findings = CheckDesign(F.Form());
  ASSERT_EQ(Findings.size(), 1u) << Describe(Findings);
  EXPECT_EQ(Findings[0].Control, Second);
  EXPECT_EQ(Findings[0].Other, First);
  // The table is given by the control it belongs to, here the panel, and the area is in that
  // table's coordinates: (20, 15), not the (28, 23) it would be on the form. The message adds "in
  // Panel" for the same reason.
  EXPECT_EQ(Findings[0].Table, Panel);
  EXPECT_EQ(Findings[0].Area, (TRect{20, 15, 30, 30}));
  EXPECT_EQ(Findings[0].Message,
            "Second overlaps First by 10 x 15 px at (20, 15) in Panel: First keeps a cell of its "
            "whole size, so two cells claim the shared squares and the browser moves one of them");
}

// A control whose corner is covered is split into pieces, each of which writes its whole
// content.
TEST(DesignCheckFinding, StatesWhatAnOverlapDoesToThePage) {
  DesignForm F;
  auto* Image = F.Make<TKorvoImage>("Picture", nullptr, {});
  Image->SetAutoSize(false);
  Image->SetStretch(true);
  Image->SetBoundsRect(Bounds(8, 8, 100, 60));
  // Spans 4 to 14 both ways and so covers the picture's upper left corner from 8 to 14, the 6 x 6
  // px of the message. Being added later, it is the control that the finding names first.
  F.Make<TKorvoCell>("Spot", nullptr, Bounds(4, 4, 10, 10));
  const std::vector<TDesignFinding> Findings = CheckDesign(F.Form());
  // The growth is the sum of what both pieces lack: 100 - 6 = 94 px for the narrow one and 100 -
  // 94 = 6 px for the wide one, 100 px together.
  ASSERT_EQ(Findings.size(), 1u) << Describe(Findings);
  // The piece left of the covered corner is 6 px wide and the one right of it 94 px: each
  // needs the picture's 100 px.
  EXPECT_EQ(Findings[0].Message,
            "Spot overlaps Picture by 6 x 6 px at (8, 8): Picture is split into 2 cells, its "
            "picture is written 2 times, the page grows up to 100 px wider");
}

TEST(DesignCheckFinding, ChangesNothingAndRaisesNoRepeatHandler) {
  DesignForm F;
  auto* Repeater = F.Repeater("Repeater", Bounds(8, 8, 80, 40));
  auto* Label = F.Make<TKorvoLabel>("Label", Repeater->Panel(), Bounds(2, 2, 10, 10));
  Label->SetCaption("0");
  int Calls = 0;
  // Stands in for a handler with side effects: a call would show in the count and in the caption,
  // and a longer caption could also change the label's size. The three expectations at the end
  // look at one of these each.
  Repeater->SetOnRepeat(TKorvoRepeatEvent([&](int Index, bool&) {
    ++Calls;
    Label->SetCaption("a much longer caption " + std::to_string(Index));
  }));
  // Read after the caption is set, since that may already have resized the label. What counts is
  // that the check leaves this rectangle alone.
  const TRect Before = Label->BoundsRect();
  CheckDesign(F.Form());
  EXPECT_EQ(Calls, 0);
  EXPECT_EQ(Label->Caption(), "0");
  EXPECT_EQ(Label->BoundsRect(), Before);
}

// --- The published table ----------------------------------------------------------------------

// Cells as the browser places them: "Name(L,T,R,B)" in document order, "_" for an empty cell.
std::string Placement(const TPublishedTable& Table) {
  std::string Text;
  for (const TPublishedTable::TPlacedCell& P : Table.Cells()) {
    if (!Text.empty()) Text += " ";
    Text += (P.Cell.Control ? P.Cell.Control->Name() : "_") + "@" + std::to_string(P.Row) + "." +
            std::to_string(P.Index) + "(" + std::to_string(P.Rect.Left) + "," +
            std::to_string(P.Rect.Top) + "," + std::to_string(P.Rect.Right) + "," +
            std::to_string(P.Rect.Bottom) + ")";
  }
  return Text;
}

TEST(PublishedTable, PlacesEachCellWhereTheBrowserPutsIt) {
  // Width 100, no height; C spans two rows, so the third row's cells start left of it.
  TForm Form(nullptr);
  // The controls have no parent and no bounds. They lend the entries an identity and a name, and
  // the rectangles come from the list given to the table.
  TControl A(nullptr), B(nullptr), C(nullptr);
  A.SetName("A");
  B.SetName("B");
  C.SetName("C");
  // The rectangles are edges. Their tops and bottoms cut the table at y 30 and 60, their sides at
  // x 50 and 60. C runs from 30 to 80 and thus takes up the last column of the third row, which
  // leaves that row two empty cells, 0 to 50 and 50 to 60.
  const TPublishedTable Table(
      Form, {{&A, {0, 0, 100, 30}}, {&B, {0, 30, 50, 60}}, {&C, {60, 30, 100, 80}}}, 100, 0, true);
  EXPECT_EQ(Placement(Table),
            "A@0.0(0,0,100,30) B@1.0(0,30,50,60) _@1.1(50,30,60,60) C@1.2(60,30,100,80) "
            "_@2.0(0,60,50,80) _@2.1(50,60,60,80)");
  EXPECT_EQ(Table.ExtentWidth(), 100);
  // With a height of 0 given, the extent comes from the lowest edge of the entries, the bottom of
  // C at 80.
  EXPECT_EQ(Table.ExtentHeight(), 80);
  // An ASSERT, because the next lines read the third row.
  ASSERT_EQ(Table.Rows().size(), 3u);
  EXPECT_EQ(Table.Rows()[2].Top, 60);
  EXPECT_EQ(Table.Rows()[2].Height, 20);
  // Entries are looked up by the control's address. One without an entry gives null, and that goes
  // for the form too, although the table was made for it.
  EXPECT_EQ(Table.EntryOf(&C)->BoundsRect(), (TRect{60, 30, 100, 80}));
  EXPECT_EQ(Table.EntryOf(&Form), nullptr);
}

TEST(PublishedTable, NamesItsTable) {
  DesignForm F;
  auto* Panel = F.Make<TKorvoPanel>("KorvoPanel1", nullptr, Bounds(0, 0, 50, 50));
  auto* Repeater = F.Repeater("KorvoRepeater1", Bounds(0, 60, 80, 40));
  EXPECT_EQ(PublishedTableName(TPublishedTable::Page(F.Form())), "the page");
  EXPECT_EQ(PublishedTableName(TPublishedTable::Nested(*Panel)), "KorvoPanel1");
  // Nested takes the repeater itself, not its panel, and the name then tells whose panel it is.
  // For an ordinary panel the name of the control is enough.
  EXPECT_EQ(PublishedTableName(TPublishedTable::Nested(*Repeater)),
            "the repeater panel of KorvoRepeater1");
  // A repeater's table is its panel's, over one copy.
  EXPECT_EQ(TPublishedTable::Nested(*Repeater).Width(), 40);
}

}  // namespace
