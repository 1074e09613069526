/*
 * Checks one kit control from construction to the HTML it writes, and replaces the global operator
 * new so that a chosen allocation can fail. Most tests start from a fixture that puts a
 * call-counting control on a white parent, change a setting, then compare whole strings: the
 * opening tag after UpdateTag has filled it, and the lines GetHtml adds. Other tests follow
 * colours, size and events between the control, its parts and its parent. The last test arms the
 * failing allocator around a constructor, with a later allocation failing in each round.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "html/HtmlTag.h"
#include "kit/KorvoCtrls.h"
#include "platform/Controls.h"
#include "platform/ExtCtrls.h"
#include "tests/support/CaseName.h"

// --- Allocation failures on demand ------------------------------------------------------------
//
// The control must survive failing to build its parts. Counting allocations and failing the n-th
// one reaches every step of the construction without a hook in the product code.

namespace {

// The number of allocations that still succeed before one fails. It is per thread, so allocations
// on other threads neither use up the count nor meet the failure.
thread_local long GAllocationsBeforeFailure = -1;  // -1: never fail
// Stays true after a failure until a test clears it. It reveals a bad_alloc that the constructor
// caught itself, which the caller could not see otherwise.
thread_local bool GAllocationFailed = false;

}  // namespace

// Serves the whole test program, so a test arms the counter just before the code it examines and
// disarms it straight after. With a count of 2, two requests succeed (2 to 1, 1 to 0) and the
// third throws.
void* operator new(std::size_t Size) {
  if (GAllocationsBeforeFailure == 0) {
    // Reset before the throw, so that code handling the failure can allocate again.
    GAllocationsBeforeFailure = -1;  // one failure only, as a transient shortage
    GAllocationFailed = true;
    throw std::bad_alloc();
  }
  if (GAllocationsBeforeFailure > 0) --GAllocationsBeforeFailure;
  // malloc may return null for a size of zero, which would look like a lack of memory here; asking
  // for one byte keeps the two apart.
  if (void* Block = std::malloc(Size == 0 ? 1 : Size)) return Block;
  throw std::bad_alloc();
}
// Blocks come from malloc, so both forms of delete have to release them with free. The sized form
// is replaced as well because the compiler may choose either.
void operator delete(void* Block) noexcept { std::free(Block); }
void operator delete(void* Block, std::size_t) noexcept { std::free(Block); }

namespace {

using TLines = std::vector<std::string>;

// A kit control that counts the calls of its hooks.
class TCountingControl : public TKorvoCustomControl {
 public:
  using TKorvoCustomControl::TKorvoCustomControl;
  // The counts run from the end of the base constructor: until then virtual calls do not reach
  // these overrides. Tests that need an exact number take the count first and compare the
  // difference.
  int CellFormatChanges = 0, ColorChanges = 0, TextChanges = 0, AdjustSizes = 0;
  std::vector<TControl*> Inserted;
  std::vector<int> IndexedChanges;
  // Passes the call on, so that counting does not switch off the sizing itself.
  void AdjustSize() override {
    ++AdjustSizes;
    TKorvoCustomControl::AdjustSize();
  }

 protected:
  // Passes the call on as well; the colour tests look at what the control does in response to a
  // format change.
  void CellFormatChanged(TObject* Sender) override {
    ++CellFormatChanges;
    TKorvoCustomControl::CellFormatChanged(Sender);
  }
  // This hook and the three after it only record and do not call the base class, so whatever the
  // tests still observe happens outside these hooks.
  void ColorChanged() override { ++ColorChanges; }
  void TextChanged() override { ++TextChanges; }
  void ControlInserted(TControl* AControl) override { Inserted.push_back(AControl); }
  // OnIndexedValueChanged still fires in the test further down although this override does not
  // call the base, so the event does not depend on the hook.
  void IndexedValueChanged(int Index) override { IndexedChanges.push_back(Index); }
};

// A control of the worked example: 100 x 30, captioned Hello, on a white parent.
class KitControlTest : public testing::Test {
 protected:
  KitControlTest() {
    Parent.SetBounds(0, 0, 300, 200);
    // The colour is set before the control joins, and white is what a control that follows its
    // parent has to show again after a spell with its own colour.
    Parent.SetColor(clWhite);
    Control->SetParent(&Parent);
    Control->SetBounds(0, 0, 100, 30);
    Control->SetCaption("Hello");
  }
  // Parent has to be declared before Control: members are initialised in the order of declaration,
  // and Control's initialiser passes the address of Parent as owner.
  TWinControl Parent{nullptr};
  TCountingControl* Control = new TCountingControl(&Parent);
};

// Hands the control a fresh cell tag of 100 by 30, the size the fixture gives its control, and
// returns the tag as text. The smart pointer frees the tag even when UpdateTag throws, as it may
// for a control with missing parts.
std::string CellTagAfterUpdate(TKorvoCustomControl& Control) {
  const std::unique_ptr<THtmlTag> Tag = NewCellTag(100, 30, 1, 1, haDefault, vaDefault, true);
  Control.UpdateTag(*Tag);
  return Tag->OpenTag();
}

// Returns the lines one by one, so a single empty line and no line at all stay different results.
TLines HtmlLines(TKorvoCustomControl& Control) {
  TStringList Lines;
  Control.GetHtml(Lines);
  return Lines.Lines();
}

}  // namespace

// --- The cell and the lines -------------------------------------------------------------------

namespace {

// Setup may be null, which means the control is tested as the fixture made it.
struct CellCase {
  const char* Label;
  std::function<void(TKorvoCustomControl&)> Setup;
  std::string Tag;
  TLines Lines;
};
// GoogleTest finds this function through the namespace of the type, so it has to stay beside it. A
// failing case then shows its label instead of raw bytes.
void PrintTo(const CellCase& C, std::ostream* Out) { *Out << C.Label; }

// The tag when no cell setting was touched. There is no height because the minimum size is not
// fixed, and no bgcolor because the cell follows its parent.
const std::string DefaultTag = R"(<td valign="top" width="100">)";

}  // namespace

// Each case gets its own fixture, so a setting or handler from one case cannot reach the next.
class KitControlCell : public KitControlTest, public testing::WithParamInterface<CellCase> {};

TEST_P(KitControlCell, FillsItsTagAndWritesItsLine) {
  const CellCase& C = GetParam();
  // Calling an empty std::function would throw, hence the test before the call.
  if (C.Setup) C.Setup(*Control);
  EXPECT_EQ(CellTagAfterUpdate(*Control), C.Tag);
  EXPECT_EQ(HtmlLines(*Control), C.Lines);
}

// Tags are compared as whole strings, so the order of attributes counts too: align, valign,
// bgcolor, width, height, and then whatever a handler adds.
INSTANTIATE_TEST_SUITE_P(
    Cases, KitControlCell,
    testing::Values(
        CellCase{"AsCreated", nullptr, DefaultTag, {"Hello"}},
        CellCase{"FixedMinimumSize",
                 [](TKorvoCustomControl& C) { C.CellFormat()->SetFixedMinimumSize(true); },
                 R"(<td valign="top" width="100" height="30">)",
                 {"Hello"}},
        CellCase{"OwnColour",
                 [](TKorvoCustomControl& C) {
                   // Both calls are needed for a bgcolor: while the cell follows its parent, its
                   // colour is not written.
                   C.CellFormat()->SetParentColor(false);
                   C.CellFormat()->SetColor(clLime);
                 },
                 R"(<td valign="top" bgcolor="#00FF00" width="100">)",
                 {"Hello"}},
        CellCase{"Alignment",
                 [](TKorvoCustomControl& C) {
                   // A horizontal alignment adds an attribute, while the vertical one replaces the
                   // top that the control starts with.
                   C.CellFormat()->SetAlignH(haCenter);
                   C.CellFormat()->SetAlignV(vaBottom);
                 },
                 R"(<td align="center" valign="bottom" width="100">)",
                 {"Hello"}},
        CellCase{"Link",
                 [](TKorvoCustomControl& C) { C.HtmlLink()->SetHref("x.html"); },
                 DefaultTag,
                 {R"(<a href="x.html">Hello</a>)"}},
        CellCase{"Font",
                 [](TKorvoCustomControl& C) {
                   // The colour is left alone and therefore does not appear in the font tag;
                   // setting a value is what makes it part of the markup.
                   C.HtmlFont()->SetFontName("Verdana");
                   C.HtmlFont()->SetFontSize("-2");
                   C.HtmlFont()->SetFontStyle({fsBold});
                 },
                 DefaultTag,
                 {R"(<font face="Verdana" size="-2"><b>Hello</b></font>)"}},
        CellCase{
            "EmptyCaption", [](TKorvoCustomControl& C) { C.SetCaption(""); }, DefaultTag, {""}},
        CellCase{"MarkupInCaptionUnescaped",
                 [](TKorvoCustomControl& C) { C.SetCaption("<i>A & B</i>"); },
                 DefaultTag,
                 {"<i>A & B</i>"}},
        CellCase{"ContentEmptiedKeepsMarkup",
                 [](TKorvoCustomControl& C) {
                   C.HtmlLink()->SetHref("x.html");
                   C.HtmlFont()->SetFontStyle({fsItalic});
                   // The handler works on the bare content before link and font are wrapped around
                   // it. Emptying it therefore leaves the a and i elements standing with nothing
                   // inside.
                   C.SetOnGenerateContent(
                       TKorvoGenerateContentEvent([](std::string& Content) { Content.clear(); }));
                 },
                 DefaultTag,
                 {R"(<a href="x.html"><i></i></a>)"}},
        CellCase{"ContentEditedFromTheCaption",
                 [](TKorvoCustomControl& C) {
                   // Content arrives holding the caption and is changed in place: Hello plus the
                   // mark gives Hello!, with nothing to return.
                   C.SetOnGenerateContent(
                       TKorvoGenerateContentEvent([](std::string& Content) { Content += "!"; }));
                 },
                 DefaultTag,
                 {"Hello!"}},
        CellCase{
            "GetHtmlHandlerAddingNothing",
            [](TKorvoCustomControl& C) { C.SetOnGetHtml(TKorvoGetHtmlEvent([](TStrings*) {})); },
            DefaultTag,
            {}},
        CellCase{"GetHtmlHandlerReplacesTheLine",
                 [](TKorvoCustomControl& C) {
                   // Once a handler is set, the control adds no line of its own; the result is
                   // exactly what the handler put in the list.
                   C.SetOnGetHtml(TKorvoGetHtmlEvent([](TStrings* S) { S->Add("own"); }));
                 },
                 DefaultTag,
                 {"own"}},
        CellCase{"UpdateTagHandlerAddsBareAttribute",
                 [](TKorvoCustomControl& C) {
                   // The value of a single exclamation mark stands for an attribute without a
                   // value, so only the name is written, after the cell's own attributes.
                   C.SetOnUpdateTag(TKorvoUpdateTagEvent(
                       [](THtmlTag* Tag) { Tag->SetAttribute("nowrap", "!"); }));
                 },
                 R"(<td valign="top" width="100" nowrap>)",
                 {"Hello"}}),
    CaseNames(&CellCase::Label));

// A double quote in an attribute value would end the attribute; it is written as &quot; in
// every value, whoever set it. Content between the tags stays as written.
namespace {

// Unlike CellCase, this one creates its control itself, because the cases use both the plain kit
// control and the image.
struct QuoteCase {
  const char* Label;
  // Makes the control on the parent and sets the quoted values.
  std::function<TKorvoCustomControl*(TWinControl&)> Make;
  std::string Tag;
  TLines Lines;
};
void PrintTo(const QuoteCase& C, std::ostream* Out) { *Out << C.Label; }

// Setup runs last, so a case can still replace the caption given here.
TKorvoCustomControl* KitControl(TWinControl& Parent,
                                const std::function<void(TKorvoCustomControl&)>& Setup) {
  auto* Control = new TKorvoCustomControl(&Parent);
  Control->SetParent(&Parent);
  Control->SetCaption("Hello");
  Setup(*Control);
  return Control;
}

TKorvoImage* Image(TWinControl& Parent, const std::function<void(TKorvoImage&)>& Setup) {
  auto* Control = new TKorvoImage(&Parent);
  Control->SetParent(&Parent);
  // Automatic sizing is off before a picture is named, so the size is left to the bounds the test
  // sets.
  Control->SetAutoSize(false);
  Setup(*Control);
  return Control;
}

}  // namespace

// The fixture supplies the parent; the control under test comes from Make.
class QuotedValues : public KitControlTest, public testing::WithParamInterface<QuoteCase> {};

TEST_P(QuotedValues, AreWrittenAsEntities) {
  TKorvoCustomControl* Quoted = GetParam().Make(Parent);
  // The same size as the tag built in CellTagAfterUpdate, so every case can expect a width of 100.
  Quoted->SetBounds(0, 0, 100, 30);
  EXPECT_EQ(CellTagAfterUpdate(*Quoted), GetParam().Tag);
  EXPECT_EQ(HtmlLines(*Quoted), GetParam().Lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuotedValues,
    testing::Values(
        QuoteCase{"Link",
                  [](TWinControl& P) {
                    return KitControl(P, [](TKorvoCustomControl& C) {
                      // The quote is written as an entity in the href too; no percent-encoding is
                      // applied to a link, unlike the file name of an image.
                      C.HtmlLink()->SetHref(R"(https://a"b.html)");
                      C.HtmlLink()->SetTarget(R"(_"top)");
                    });
                  },
                  DefaultTag,
                  {R"(<a href="https://a&quot;b.html" target="_&quot;top">Hello</a>)"}},
        QuoteCase{"FontFaceAndSize",
                  [](TWinControl& P) {
                    return KitControl(P, [](TKorvoCustomControl& C) {
                      C.HtmlFont()->SetFontName(R"(My "Sans")");
                      // Left as it is, this text would close the size and start a second attribute
                      // named x. The size is stored as free text, so escaping happens on writing.
                      C.HtmlFont()->SetFontSize(R"(2" x=")");
                    });
                  },
                  DefaultTag,
                  {R"(<font face="My &quot;Sans&quot;" size="2&quot; x=&quot;">Hello</font>)"}},
        QuoteCase{"ImageFileName",
                  [](TWinControl& P) {
                    // The folder is dropped from the path, and the bare file name also serves as
                    // the alt text as long as none is set.
                    return Image(P, [](TKorvoImage& I) { I.SetImage(R"(C:\Pics\a"b.jpg)"); });
                  },
                  DefaultTag,
                  // In the src the file name is a URL, where a quote is percent-encoded.
                  {R"(<img src="a%22b.jpg" border="0" alt="a&quot;b.jpg" />)"}},
        QuoteCase{"ImageAlternativeText",
                  [](TWinControl& P) {
                    return Image(P, [](TKorvoImage& I) {
                      I.SetImage(R"(C:\Pics\logo.jpg)");
                      // A text of its own takes the place of the file name. The ampersand stays as
                      // written, since quotes are the only characters replaced.
                      I.SetAltText(R"(Our "logo" & more)");
                    });
                  },
                  DefaultTag,
                  {R"(<img src="logo.jpg" border="0" alt="Our &quot;logo&quot; & more" />)"}},
        QuoteCase{
            "CellIdAndClass",
            [](TWinControl& P) {
              return KitControl(P, [](TKorvoCustomControl& C) {
                C.CellFormat()->SetCellId(R"(c"1)");
                // Unescaped, the value would add an onclick attribute to the cell. Escaped, it
                // remains one long class value, placed after the id and before valign.
                C.CellFormat()->SetCellClass(R"(x" onclick="go")");
              });
            },
            R"(<td id="c&quot;1" class="x&quot; onclick=&quot;go&quot;" valign="top" width="100">)",
            {"Hello"}},
        QuoteCase{"ValueFromTheTagEvent",
                  [](TWinControl& P) {
                    return KitControl(P, [](TKorvoCustomControl& C) {
                      C.SetOnUpdateTag(TKorvoUpdateTagEvent([](THtmlTag* Tag) {
                        // Handlers need not escape their values, as the tag does it when it is
                        // written. Angle brackets inside the value are left alone.
                        Tag->SetAttribute("title", R"("><script>x()</script>)");
                      }));
                    });
                  },
                  R"(<td valign="top" width="100" title="&quot;><script>x()</script>">)",
                  {"Hello"}},
        QuoteCase{"CaptionStaysAsWritten",
                  [](TWinControl& P) {
                    return KitControl(P, [](TKorvoCustomControl& C) {
                      // Captions may hold markup, so quotes and ready-made entities in them must
                      // come out unchanged.
                      C.SetCaption(R"(<span title="q">"Hi" &amp; bye</span>)");
                    });
                  },
                  DefaultTag,
                  {R"(<span title="q">"Hi" &amp; bye</span>)"}}),
    CaseNames(&QuoteCase::Label));

TEST_F(KitControlTest, OnlyTheEventTouchesATagThatIsNoCell) {
  int Calls = 0;
  Control->SetOnUpdateTag(TKorvoUpdateTagEvent([&](THtmlTag*) { ++Calls; }));
  THtmlTag Link("a");
  Link.SetAttribute("href", "x.html");
  // The control has a caption, a size and an alignment, yet none of its cell settings may reach a
  // tag other than a cell. The handler still runs, once.
  Control->UpdateTag(Link);
  EXPECT_EQ(Link.OpenTag(), R"(<a href="x.html">)");
  EXPECT_EQ(Calls, 1);
}

TEST_F(KitControlTest, AddsOneCellEntryWhateverItsVisibility) {
  // SetBounds takes left, top, width and height, while the entry holds edges: 5 + 70 gives 75 and
  // 6 + 80 gives 86.
  Control->SetBounds(5, 6, 70, 80);
  Control->SetVisible(false);
  TCellControlList List;
  Control->AddCells(List);
  // Stops the test here if the list is empty, because the next lines index into it.
  ASSERT_EQ(List.size(), 1u);
  EXPECT_EQ(List[0].Control(), Control);
  EXPECT_EQ(List[0].BoundsRect(), (TRect{5, 6, 75, 86}));
}

// --- Parts after construction -----------------------------------------------------------------

TEST_F(KitControlTest, BuildsItsPartsAsSpecified) {
  EXPECT_FALSE(Control->Creating());
  EXPECT_EQ(Control->CellFormat()->AlignV(), vaTop);
  EXPECT_TRUE(Control->CellFormat()->ParentColor());
  EXPECT_EQ(Control->HtmlLink()->Href(), "");
  TShape* Outline = Control->Outline();
  // Stops the test on a missing outline, which the following lines dereference.
  ASSERT_NE(Outline, nullptr);
  EXPECT_EQ(Outline->Owner(), Control);
  EXPECT_EQ(Outline->Parent(), Control);
  EXPECT_EQ(Outline->Align(), alClient);
  EXPECT_EQ(Outline->Brush()->Style(), bsClear);
  EXPECT_EQ(Outline->Pen()->Style(), psDot);
  // The outline was built before the fixture set the size; its client alignment makes it follow to
  // 100 by 30.
  EXPECT_EQ(Outline->BoundsRect(), (TRect{0, 0, 100, 30}));
  // The window font starts as the HTML font.
  EXPECT_EQ(Control->Font()->Name(), "Times New Roman");
  EXPECT_EQ(Control->Font()->Size(), 12);
  EXPECT_EQ(Control->Font()->Color(), clBlack);
}

TEST_F(KitControlTest, WindowFontFollowsTheHtmlFont) {
  Control->HtmlFont()->SetFontName("Verdana");
  // A signed size counts from the base size 3: +1 gives 4, which is shown as 14 points.
  Control->HtmlFont()->SetFontSize("+1");
  EXPECT_EQ(Control->Font()->Name(), "Verdana");
  EXPECT_EQ(Control->Font()->Size(), 14);
}

// --- Colour bookkeeping -----------------------------------------------------------------------

TEST_F(KitControlTest, OwnCellColourIsShownAtOnce) {
  Control->CellFormat()->SetParentColor(false);
  Control->CellFormat()->SetColor(clLime);
  EXPECT_EQ(Control->Color(), clLime);
  EXPECT_FALSE(Control->ParentColor());
  Control->CellFormat()->SetColor(clRed);
  EXPECT_EQ(Control->Color(), clRed);
  // Only a lower bound, so the test does not fix how many reports one colour change causes.
  EXPECT_GT(Control->ColorChanges, 0);
}

TEST_F(KitControlTest, InheritedColourIsRecordedWithoutAChangeReport) {
  // Taken after the fixture's setup, so that only reports caused by the parent's new colour would
  // show.
  const int Reports = Control->CellFormatChanges;
  Parent.SetColor(clYellow);
  EXPECT_EQ(Control->Color(), clYellow);
  EXPECT_TRUE(Control->ParentColor());
  EXPECT_EQ(Control->CellFormat()->Color(), clYellow);
  EXPECT_EQ(Control->CellFormatChanges, Reports);
  // The recorded colour never reaches the page while the cell follows its parent.
  EXPECT_EQ(CellTagAfterUpdate(*Control), DefaultTag);
}

TEST_F(KitControlTest, FollowingTheParentAgainTakesItsColour) {
  Control->CellFormat()->SetParentColor(false);
  Control->CellFormat()->SetColor(clLime);
  // Lime is given up in both places: the control shows white again, and the format records white
  // as well.
  Control->CellFormat()->SetParentColor(true);
  EXPECT_EQ(Control->Color(), clWhite);
  EXPECT_EQ(Control->CellFormat()->Color(), clWhite);
}

TEST_F(KitControlTest, AssigningSettingsCopiesThemOrRefusesForeignClasses) {
  // The settings objects in this test are locals that are gone before the fixture's control is, so
  // the control has to copy their values and must not keep the pointers.
  THtmlTableDataProperty Format;
  Format.SetParentColor(false);
  Format.SetColor(clBlue);
  Format.SetAlignH(haRight);
  Control->SetCellFormat(&Format);
  EXPECT_EQ(Control->CellFormat()->AlignH(), haRight);
  EXPECT_EQ(Control->Color(), clBlue);  // the assignment reports, so the colours follow

  TKorvoHtmlFont Font;
  Font.SetFontName("Arial");
  Control->SetHtmlFont(&Font);
  EXPECT_EQ(Control->HtmlFont()->FontName(), "Arial");
  EXPECT_EQ(Control->Font()->Name(), "Arial");

  // Each object is a valid settings object but of the wrong class for this setter. The refusal has
  // to come before anything is copied, which the two checks after it confirm.
  EXPECT_THROW(Control->SetCellFormat(&Font), EConvertError);
  EXPECT_THROW(Control->SetHtmlFont(&Format), EConvertError);
  EXPECT_EQ(Control->CellFormat()->AlignH(), haRight);
  EXPECT_EQ(Control->HtmlFont()->FontName(), "Arial");

  THtmlLinkProperty Link;
  Link.SetHref("a.html");
  Link.SetTarget("_blank");
  Control->SetHtmlLink(&Link);
  EXPECT_EQ(Control->HtmlLink()->Href(), "a.html");
  EXPECT_EQ(Control->HtmlLink()->Target(), "_blank");
  EXPECT_NE(Control->HtmlLink(), &Link);
  EXPECT_THROW(Control->SetHtmlLink(nullptr), EConvertError);
}

// --- Loading, sizing and notifications --------------------------------------------------------

TEST_F(KitControlTest, LoadingSynchronisesOnceAtTheEnd) {
  // From here until Loaded, setters store their values without passing them on to colour and size.
  Control->BeginLoading();
  Control->CellFormat()->SetParentColor(false);
  Control->CellFormat()->SetColor(clLime);
  Control->SetAutoSize(true);
  EXPECT_NE(Control->Color(), clLime);
  // Taken after SetAutoSize, so that the increase checked below can only come from Loaded.
  const int Fits = Control->AdjustSizes;
  Control->Loaded();
  EXPECT_EQ(Control->Color(), clLime);
  EXPECT_GT(Control->AdjustSizes, Fits);
}

TEST_F(KitControlTest, AutoSizeIsKeptAndHandedToThePlatform) {
  Control->SetAutoSize(true);
  EXPECT_TRUE(Control->AutoSize());
  // Asks through the platform's base class, so the kit's view of the setting and the platform's
  // have to agree.
  EXPECT_TRUE(static_cast<TControl*>(Control)->AutoSize());
}

TEST_F(KitControlTest, ClientAlignmentSwitchesAutoSizeOff) {
  Control->SetAutoSize(true);
  // The alignment now decides the size, so it switches off the automatic sizing set just before
  // and the control fills the parent's 300 by 200.
  Control->SetAlign(alClient);
  EXPECT_FALSE(Control->AutoSize());
  EXPECT_FALSE(static_cast<TControl*>(Control)->AutoSize());
  EXPECT_EQ(Control->BoundsRect(), (TRect{0, 0, 300, 200}));
}

TEST_F(KitControlTest, ReportsTextAndInsertedChildren) {
  const int Texts = Control->TextChanges;
  Control->SetCaption("Changed");
  EXPECT_EQ(Control->TextChanges, Texts + 1);

  // Drops earlier entries, so the comparison below covers the new child alone.
  Control->Inserted.clear();
  auto* Child = new TControl(Control);
  Child->SetParent(Control);
  // Taking the child out again must not be recorded as an insertion; exactly one entry is
  // expected.
  Child->SetParent(nullptr);
  EXPECT_EQ(Control->Inserted, std::vector<TControl*>{Child});
}

TEST_F(KitControlTest, IndexedValueAndNotifyFireTheirEvents) {
  std::vector<std::string> Fired;
  Control->SetOnIndexedValueChanged(TNotifyEvent([&](TObject* Sender) {
    Fired.push_back("indexed " +
                    std::to_string(static_cast<TKorvoCustomControl*>(Sender)->IndexedValue()));
  }));
  Control->SetOnNotify(TNotifyEvent([&](TObject* Sender) {
    Fired.push_back(Sender == Control ? "notify" : "notify from elsewhere");
  }));
  // The index reaches the hook and the value is read back from the control. It has to be stored
  // before the event fires, as the handler already reads 42.
  Control->SetIndexedValue(3, 42);
  Control->Notify();
  EXPECT_EQ(Control->IndexedValue(), 42);
  EXPECT_EQ(Control->IndexedChanges, std::vector<int>{3});
  EXPECT_EQ(Fired, (std::vector<std::string>{"indexed 42", "notify"}));
}

// --- Construction failures --------------------------------------------------------------------

// Each allocation of the construction fails in turn. The constructor either fails as a whole
// (inherited construction) or yields a control that may lack parts; such a control must work or
// raise Exception naming what is missing, and never crash (the sanitizer build checks memory).
TEST(KitControlConstruction, SurvivesEveryFailedAllocation) {
  int WithMissingParts = 0;
  // Round n lets n allocations succeed and fails the next. The limit only keeps the loop finite;
  // the normal way out is the break below.
  for (long Failing = 0; Failing < 100000; ++Failing) {
    // Created before the counter is armed, so the parent's own allocations are not counted.
    TWinControl Parent(nullptr);
    GAllocationFailed = false;
    GAllocationsBeforeFailure = Failing;
    TKorvoCustomControl* Control = nullptr;
    try {
      // The expression first allocates the object itself, so round 0 ends without a control. There
      // is no owner, which leaves the smart pointer below as the only one to delete it.
      Control = new TKorvoCustomControl(nullptr);
    } catch (const std::bad_alloc&) {
    }
    // Disarms the counter in case the construction needed fewer allocations than this round
    // allowed; otherwise the failure would strike later, in the test's own code.
    GAllocationsBeforeFailure = -1;
    const bool Failed = GAllocationFailed;
    if (Control == nullptr) {
      // A constructor that threw without a forced failure is an error of its own.
      ASSERT_TRUE(Failed);
      continue;
    }
    // Declared after Parent and therefore destroyed before it, even if an exception leaves the
    // round early.
    std::unique_ptr<TKorvoCustomControl> Owned(Control);
    EXPECT_FALSE(Control->Creating());
    if (!Failed) break;  // every allocation of the construction has had its turn

    const bool Missing = !Control->CellFormat() || !Control->HtmlLink() || !Control->HtmlFont() ||
                         !Control->Outline();
    WithMissingParts += Missing;
    // The name has to be set before the operations below, because the expected message begins with
    // it.
    Control->SetName("Broken");
    Control->SetParent(&Parent);
    // Passes a new inherited colour to a control that may have no cell format. This and the calls
    // around it stand outside Expect, so they may not throw at all.
    Parent.SetColor(clRed);
    Control->SetBounds(0, 0, 20, 10);
    Control->SyncFormat();
    // An operation may succeed or throw; only the text of an Exception is checked. Exceptions of
    // other kinds leave the lambda and fail the test.
    const auto Expect = [&](const std::function<void()>& Operation) {
      try {
        Operation();
      } catch (const Exception& E) {
        EXPECT_NE(E.Message().find("Broken has no"), std::string::npos) << E.Message();
      }
    };
    Expect([&] { HtmlLines(*Control); });
    Expect([&] { CellTagAfterUpdate(*Control); });
    Control->SetParent(nullptr);
  }
  // Without one incomplete control, the loop would have shown nothing about missing parts.
  EXPECT_GT(WithMissingParts, 0);
}
