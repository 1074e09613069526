/*
 * Checks how the settings of a table cell and of a link become HTML, and how the two setting
 * objects report changes. A cell format is filled through its setters and applied to a tag, whose
 * opening text is compared as a whole, so the order of the attributes counts too. Each write sends
 * one report to the handler, if there is one. The same format also computes where content lies
 * inside an area. A link keeps state between calls: OpenLink holds a tag that CloseLink ends once.
 * Most checks are tables of cases run through parameterised tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "html/HtmlProps.h"
#include "tests/support/CaseName.h"

namespace {

// Records every change report: who sent it, in order.
struct ChangeLog {
  std::vector<TObject*> Senders;
  // The handler captures a pointer to this log, so the log must neither move nor go away while a
  // property can still report to it.
  TNotifyEvent Handler() {
    return TNotifyEvent([this](TObject* Sender) { Senders.push_back(Sender); });
  }
};

// Builds a fresh cell tag, lets the format add to it and returns the opening text. Spans of 1
// write no attribute, and the default alignments add none, so whatever follows width and height
// comes from the format. The last argument being true goes with the height attribute; the tag made
// with false further down has none.
std::string CellOpening(const THtmlTableDataProperty& Format) {
  auto Tag = NewCellTag(120, 30, 1, 1, haDefault, vaDefault, true);
  Format.ApplyToTag(*Tag);
  return Tag->OpenTag();
}

}  // namespace

// --- Cell format into a td --------------------------------------------------------------------

struct CellFormatCase {
  const char* Label;
  // Receives a newly created format, so a case states only what differs from the creation values.
  std::function<void(THtmlTableDataProperty&)> Setup;
  const char* Opening;
};
// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const CellFormatCase& C, std::ostream* Out) { *Out << C.Label; }

class CellFormatTag : public testing::TestWithParam<CellFormatCase> {};

TEST_P(CellFormatTag, WritesTheCellAttributes) {
  THtmlTableDataProperty Format;
  GetParam().Setup(Format);
  EXPECT_EQ(CellOpening(Format), GetParam().Opening);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellFormatTag,
    testing::Values(
        CellFormatCase{"new object adds nothing visible", [](auto&) {},
                       R"(<td width="120" height="30">)"},
        CellFormatCase{
            "alignment and own colour",
            [](auto& F) {
              F.SetAlignH(haCenter);
              F.SetAlignV(vaTop);
              // A new format follows its parent's colour, and its own colour is written only once
              // that is switched off. The case that sets clRed without this call gets no bgcolor.
              F.SetParentColor(false);
              F.SetColor(clLime);
            },
            R"(<td width="120" height="30" align="center" valign="top" bgcolor="#00FF00">)"},
        CellFormatCase{"system colour written as its RGB",
                       [](auto& F) {
                         F.SetParentColor(false);
                         F.SetColor(clBtnFace);
                       },
                       R"(<td width="120" height="30" bgcolor="#F0F0F0">)"},
        CellFormatCase{"colour ignored while following the parent",
                       [](auto& F) { F.SetColor(clRed); }, R"(<td width="120" height="30">)"},
        CellFormatCase{"id and class before the alignment",
                       [](auto& F) {
                         // The alignment is set first on purpose: the order in the tag is fixed by
                         // ApplyToTag and not by the order of the setter calls.
                         F.SetAlignV(vaBottom);
                         F.SetCellClass("box");
                         F.SetCellId("c1");
                       },
                       R"(<td width="120" height="30" id="c1" class="box" valign="bottom">)"}),
    CaseNames(&CellFormatCase::Label));

TEST(CellFormat, ApplyMovesAlignmentBehindAnEarlierColour) {
  THtmlTableDataProperty Format;
  Format.SetAlignH(haRight);
  auto Tag = NewCellTag(10, 10, 2, 1, haLeft, vaDefault, false);
  Tag->SetAttribute("bgcolor", "#123456");  // e.g. from a control's tag event
  Format.ApplyToTag(*Tag);
  // The tag was made with haLeft. Applying the format takes that align away and appends the new
  // one, which puts it behind bgcolor. The foreign colour survives because the format still
  // follows its parent's colour.
  EXPECT_EQ(Tag->OpenTag(), R"(<td width="10" colspan="2" bgcolor="#123456" align="right">)");
  Format.SetParentColor(false);
  Format.SetColor(clYellow);
  Format.ApplyToTag(*Tag);
  // Now both attributes are replaced, alignment first and colour second, so they end up in the
  // usual order and #123456 is gone.
  EXPECT_EQ(Tag->OpenTag(), R"(<td width="10" colspan="2" align="right" bgcolor="#FFFF00">)");
}

TEST(CellFormat, OnlyATdTagIsTouched) {
  THtmlTableDataProperty Format;
  Format.SetAlignH(haCenter);
  Format.SetParentColor(false);
  // The list keeps the three tags alive for the length of the loop, and the elements are taken by
  // reference because a unique_ptr cannot be copied. A th is left alone as well, although it is a
  // table cell in HTML.
  for (const auto& Tag : {NewTableTag(), NewImageTag(), std::make_unique<THtmlTag>("TH")}) {
    const std::vector<std::string> Before = Tag->StaticAttributes();
    Format.ApplyToTag(*Tag);
    EXPECT_EQ(Tag->StaticAttributes(), Before) << Tag->TagName();
  }
  // The name is lower-cased when the tag is made, so "TD" is a td.
  THtmlTag Upper("TD");
  Format.ApplyToTag(Upper);
  // No colour was set, only the following of the parent switched off, so the colour from creation
  // is written, which is black.
  EXPECT_EQ(Upper.OpenTag(), R"(<td align="center" bgcolor="#000000">)");
}

// --- Change reports ---------------------------------------------------------------------------

struct WriteCase {
  const char* Label;
  std::function<void(THtmlTableDataProperty&, THtmlLinkProperty&)> Write;
  // Tells which of the two objects must report; the other one has to stay silent.
  bool ToLink;
};
void PrintTo(const WriteCase& C, std::ostream* Out) { *Out << C.Label; }

class SettingsWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(SettingsWrite, ReportsOnceEvenWithoutAChange) {
  THtmlTableDataProperty Format;
  THtmlLinkProperty Link;
  ChangeLog Log;
  Format.SetOnChange(Log.Handler());
  Link.SetOnChange(Log.Handler());
  GetParam().Write(Format, Link);
  // One branch is cast so that both pointers meet in their common base type. Comparing with a list
  // of one element checks the sender, the number of reports and the silence of the other object
  // together.
  TObject* Expected = GetParam().ToLink ? static_cast<TObject*>(&Link) : &Format;
  EXPECT_EQ(Log.Senders, std::vector<TObject*>{Expected});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsWrite,
    testing::Values(WriteCase{"AlignH same", [](auto& F, auto&) { F.SetAlignH(haDefault); }, false},
                    WriteCase{"AlignV", [](auto& F, auto&) { F.SetAlignV(vaMiddle); }, false},
                    WriteCase{"FixedMinimumSize same",
                              [](auto& F, auto&) { F.SetFixedMinimumSize(false); }, false},
                    WriteCase{"ParentColor same", [](auto& F, auto&) { F.SetParentColor(true); },
                              false},
                    WriteCase{"Color", [](auto& F, auto&) { F.SetColor(clRed); }, false},
                    WriteCase{"CellClass", [](auto& F, auto&) { F.SetCellClass("a"); }, false},
                    WriteCase{"CellId", [](auto& F, auto&) { F.SetCellId("b"); }, false},
                    WriteCase{"Assign",
                              [](auto& F, auto&) {
                                // Assign copies several settings but must still report just once.
                                // The temporary source lives until the end of this statement,
                                // which is long enough for the call.
                                F.Assign(std::make_unique<THtmlTableDataProperty>().get());
                              },
                              false},
                    WriteCase{"Href same", [](auto&, auto& L) { L.SetHref(""); }, true},
                    WriteCase{"Target", [](auto&, auto& L) { L.SetTarget("_blank"); }, true}),
    CaseNames(&WriteCase::Label));

TEST(CellFormat, WithoutHandlerWritesStillStore) {
  THtmlTableDataProperty Format;
  // No handler has been set, so the setter must store the value and get by without anyone to
  // report to.
  Format.SetAlignV(vaBottom);
  EXPECT_EQ(Format.AlignV(), vaBottom);
  EXPECT_TRUE(Format.ParentColor());  // creation value
}

// --- Assign -----------------------------------------------------------------------------------

TEST(CellFormat, AssignCopiesThePublishedSettings) {
  THtmlTableDataProperty Source;
  Source.SetAlignV(vaTop);
  Source.SetAlignH(haRight);
  Source.SetFixedMinimumSize(true);
  Source.SetColor(clNavy);
  Source.SetParentColor(false);
  Source.SetCellId("src");
  THtmlTableDataProperty Target;
  // Both sides have an id, and they differ, so a copied id would be noticed: Assign leaves the
  // target's own in place. The handler is attached after this call, which keeps its report out of
  // the log.
  Target.SetCellId("mine");
  ChangeLog Log;
  Target.SetOnChange(Log.Handler());
  Target.Assign(&Source);
  EXPECT_EQ(Target.AlignV(), vaTop);
  EXPECT_EQ(Target.AlignH(), haRight);
  EXPECT_TRUE(Target.FixedMinimumSize());
  EXPECT_EQ(Target.Color(), clNavy);
  EXPECT_FALSE(Target.ParentColor());
  EXPECT_EQ(Target.CellId(), "mine");
  EXPECT_EQ(Log.Senders, std::vector<TObject*>{&Target});
}

TEST(CellFormat, AssignFromAnotherClassFailsAndKeepsSettings) {
  THtmlTableDataProperty Target;
  Target.SetAlignH(haCenter);
  ChangeLog Log;
  Target.SetOnChange(Log.Handler());
  THtmlLinkProperty Link;
  try {
    // The source is checked before anything is copied: a wrong class or nil raises the error, the
    // alignment stays centred and no report is sent. The message names the class of the source, or
    // nil when there is none.
    Target.Assign(&Link);
    FAIL() << "no error";
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), "Cannot assign a THtmlLinkProperty to a THtmlTableDataProperty");
  }
  try {
    Target.Assign(nullptr);
    FAIL() << "no error";
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), "Cannot assign a nil to a THtmlTableDataProperty");
  }
  EXPECT_EQ(Target.AlignH(), haCenter);
  EXPECT_TRUE(Log.Senders.empty());
}

// --- Offsets ----------------------------------------------------------------------------------

struct OffsetCase {
  THtmlAlignH AlignH;
  THtmlAlignV AlignV;
  // Area and Content are lengths along one axis, and the same pair is used for the horizontal and
  // the vertical check.
  int Area;
  int Content;
  TRect Margins;
  int ExpectedH;
  int ExpectedV;
};
// The margins are not printed, so the centred cases with area 100 and content 20 give the same
// text. GoogleTest needs unique case names, which this text alone cannot supply.
void PrintTo(const OffsetCase& C, std::ostream* Out) {
  *Out << "H" << int(C.AlignH) << " V" << int(C.AlignV) << " area " << C.Area << " content "
       << C.Content;
}

class ContentOffset : public testing::TestWithParam<OffsetCase> {};

TEST_P(ContentOffset, PlacesContentInsideTheMargins) {
  const OffsetCase& C = GetParam();
  THtmlTableDataProperty Format;
  Format.SetAlignH(C.AlignH);
  Format.SetAlignV(C.AlignV);
  // Centring takes off both margins and halves the rest: (100 - 20 - 10 - 10) / 2 = 30. The far
  // side takes off only its own margin: with 30 on the left and 5 on the right, 100 - 20 - 5 = 75.
  // The near side returns its margin whatever the size of the content.
  EXPECT_EQ(Format.HorizontalOffset(C.Area, C.Content, C.Margins), C.ExpectedH);
  // The same case turned on its side: Left/Right become Top/Bottom.
  const TRect Turned{C.Margins.Top, C.Margins.Left, C.Margins.Bottom, C.Margins.Right};
  // For margins {30, 0, 5, 5} the turned rectangle is {0, 30, 5, 5}: the 30 moves from Left to
  // Top, and the bottom margin of 5 again gives 75.
  EXPECT_EQ(Format.VerticalOffset(C.Area, C.Content, Turned), C.ExpectedV);
}

// With equal margins the rectangle is the same after turning, so the expected values differ by
// axis only where the default alignments do.
constexpr TRect Ten{10, 10, 10, 10};

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentOffset,
    testing::Values(
        // Centre and the far side count from the area minus the margins, the left margin is
        // not added back: 30, not 40.
        OffsetCase{haCenter, vaMiddle, 100, 20, Ten, 30, 30},
        OffsetCase{haRight, vaBottom, 100, 20, Ten, 70, 70},
        OffsetCase{haLeft, vaTop, 100, 20, Ten, 10, 10},
        // The defaults differ by axis: left, but middle.
        OffsetCase{haDefault, vaDefault, 100, 20, Ten, 10, 30},
        // Content wider than the area: 0, except at the near side.
        OffsetCase{haCenter, vaMiddle, 100, 200, Ten, 0, 0},
        OffsetCase{haRight, vaBottom, 100, 200, Ten, 0, 0},
        OffsetCase{haLeft, vaTop, 100, 200, Ten, 10, 10},
        OffsetCase{haDefault, vaDefault, 100, 200, Ten, 10, 0},
        // Odd differences truncate: 61 / 2 = 30; -1 / 2 = 0 before the clamp.
        OffsetCase{haCenter, vaMiddle, 101, 20, Ten, 30, 30},
        OffsetCase{haCenter, vaMiddle, 39, 20, Ten, 0, 0},
        // Unequal margins: centring uses both, the result is not shifted by the near one.
        OffsetCase{haCenter, vaMiddle, 100, 20, TRect{30, 30, 0, 0}, 25, 25},
        OffsetCase{haRight, vaBottom, 100, 20, TRect{30, 0, 5, 5}, 75, 75}),
    NumberedCaseNames(PrintedCase));

// --- Link -------------------------------------------------------------------------------------

struct LinkCase {
  const char* Href;
  const char* Target;
  const char* Opening;
  const char* Closing;
};
void PrintTo(const LinkCase& C, std::ostream* Out) { *Out << C.Href << " / " << C.Target; }

class LinkMarkup : public testing::TestWithParam<LinkCase> {};

TEST_P(LinkMarkup, OpensAndClosesOnce) {
  THtmlLinkProperty Link;
  Link.SetHref(GetParam().Href);
  Link.SetTarget(GetParam().Target);
  // The order of these calls matters: the link has to be opened before it can be closed, and the
  // first CloseLink lets go of the tag, so the second returns nothing and LinkTag is null. Without
  // an href no link is opened, even with a target, and the same checks hold with empty strings.
  EXPECT_EQ(Link.OpenLink(), GetParam().Opening);
  EXPECT_EQ(Link.CloseLink(), GetParam().Closing);
  EXPECT_EQ(Link.CloseLink(), "");
  EXPECT_EQ(Link.LinkTag(), nullptr);
}

// In docs\100% {new}.html the backslash becomes a slash, the lone percent sign %25, the space %20
// and the braces %7B and %7D. The %20 in a%20b.html is already an escape and is not encoded a
// second time.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkMarkup,
    testing::Values(
        LinkCase{"page2.html", "", R"(<a href="page2.html">)", "</a>"},
        LinkCase{"page2.html", "_blank", R"(<a href="page2.html" target="_blank">)", "</a>"},
        LinkCase{"", "", "", ""}, LinkCase{"", "_blank", "", ""},
        // A file name or relative URL: what no URL can hold is percent-encoded, while "#", "?"
        // and escapes keep their meaning.
        LinkCase{R"(a.html?x="1"&y=<2>)", "", R"(<a href="a.html?x=%221%22&y=%3C2%3E">)", "</a>"},
        LinkCase{"my page.html#top", "", R"(<a href="my%20page.html#top">)", "</a>"},
        LinkCase{R"(docs\100% {new}.html)", "", R"(<a href="docs/100%25%20%7Bnew%7D.html">)",
                 "</a>"},
        LinkCase{"a%20b.html", "", R"(<a href="a%20b.html">)", "</a>"},
        // A URL with a scheme is written as the designer wrote it; only a quote is escaped.
        LinkCase{R"(https://example.com/a b?q="x")", "",
                 R"(<a href="https://example.com/a b?q=&quot;x&quot;">)", "</a>"},
        LinkCase{"mailto:me@example.com?subject=Hi there", "",
                 R"(<a href="mailto:me@example.com?subject=Hi there">)", "</a>"}),
    NumberedCaseNames(&LinkCase::Href));

TEST(Link, SecondOpenReplacesTheOpenLink) {
  THtmlLinkProperty Link;
  Link.SetHref("x.html");
  EXPECT_EQ(Link.OpenLink(), R"(<a href="x.html">)");
  // Only one link is held at a time. The second call returns just its own opening text, without an
  // ending for the first, and a single CloseLink then leaves nothing open.
  EXPECT_EQ(Link.OpenLink(), R"(<a href="x.html">)");
  EXPECT_NE(Link.LinkTag(), nullptr);
  EXPECT_EQ(Link.CloseLink(), "</a>");
  EXPECT_EQ(Link.CloseLink(), "");
}

TEST(Link, OpenWithoutHrefClosesAnEarlierLink) {
  THtmlLinkProperty Link;
  Link.SetHref("x.html");
  Link.OpenLink();
  Link.SetHref("");
  // With the href emptied, OpenLink returns nothing and also drops the link it still held, so the
  // CloseLink that follows has nothing to end.
  EXPECT_EQ(Link.OpenLink(), "");
  EXPECT_EQ(Link.CloseLink(), "");
}
