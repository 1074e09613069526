/*
 * Checks the exact text produced by the markup helpers: first free functions that return one
 * fragment, then tag objects that are built, changed and rendered. The fragment table holds
 * finished results, while the tag table holds makers, so a tag comes to life inside its own test.
 * An attribute belongs to either a static list, written out as text, or a dynamic list, which a
 * placeholder in braces stands for. Closing text depends on the prefix given to the latest
 * OpenTag, so the order of those two calls matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "html/HtmlTag.h"
#include "tests/support/CaseName.h"

// --- Text functions ---------------------------------------------------------------------------

struct TextCase {
  const char* Label;
  // Holds the result of the call under test, not the call itself. GoogleTest evaluates the
  // parameter list before it runs a test body, so a breakpoint in the body comes too late to step
  // into the function.
  std::string Actual;
  std::string Expected;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of TextCase. Without it a failure would dump the bytes of the struct.
void PrintTo(const TextCase& C, std::ostream* Out) { *Out << C.Label; }

class MarkupText : public testing::TestWithParam<TextCase> {};

TEST_P(MarkupText, GivesExactFragment) { EXPECT_EQ(GetParam().Actual, GetParam().Expected); }

// Colours keep red in the lowest byte: 0x00C08040 splits into blue C0, green 80 and red 40 and is
// written as #4080C0, and 0x02FF8000 loses its top byte 02. Attribute names are lower-cased and
// come with a leading blank, so fragments can be joined without a separator. An opening tag keeps
// the case it is given, while a closing tag does not. The underscore of a placeholder stays even
// when the prefix is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkupText,
    testing::Values(
        TextCase{"forward slashes", ToForwardSlashes("a\\b\\c"), "a/b/c"},
        TextCase{"forward slashes keep slashes", ToForwardSlashes("a/b\\"), "a/b/"},
        TextCase{"trailing slash of empty", IncludeTrailingSlash(""), ""},
        TextCase{"trailing backslash kept", IncludeTrailingSlash("a\\"), "a\\"},
        TextCase{"trailing slash kept", IncludeTrailingSlash("a/"), "a/"},
        TextCase{"trailing slash added", IncludeTrailingSlash("a"), "a/"},
        TextCase{"red", ColorToHtml(clRed), "#FF0000"},
        TextCase{"blue", ColorToHtml(clBlue), "#0000FF"},
        TextCase{"mixed", ColorToHtml(0x00C08040), "#4080C0"},
        TextCase{"top byte ignored", ColorToHtml(0x02FF8000), "#0080FF"},
        TextCase{"system colour btnface", ColorToHtml(clBtnFace), "#F0F0F0"},
        TextCase{"system colour btnshadow", ColorToHtml(clBtnShadow), "#A0A0A0"},
        TextCase{"system colour windowtext", ColorToHtml(clWindowText), "#000000"},
        TextCase{"tag start", TagStartText(), "<"}, TextCase{"tag end", TagEndText(), ">"},
        TextCase{"empty tag end", EmptyTagEndText(), " />"},
        TextCase{"open tag keeps case", OpenTagText("B"), "<B>"},
        TextCase{"close tag lower-cases", CloseTagText("B"), "</b>"},
        TextCase{"empty tag", EmptyTagText("br"), "<br />"},
        TextCase{"simple tag open", SimpleTagText("Hr", false), "<Hr>"},
        TextCase{"simple tag self-closing", SimpleTagText("Hr", true), "<Hr />"},
        TextCase{"negative integer attribute", AttributeText("WIDTH", -5), " width=\"-5\""},
        TextCase{"text attribute", AttributeText("Face", "Arial"), " face=\"Arial\""},
        TextCase{"only the quote of a value is escaped", AttributeText("alt", "a\"b&amp;c<d>\""),
                 " alt=\"a&quot;b&amp;c<d>&quot;\""},
        TextCase{"tag text", TagText("TD", " width=\"1\"", false), "<td width=\"1\">"},
        TextCase{"tag text self-closing", TagText("img", " src=\"a\"", true), "<img src=\"a\" />"},
        TextCase{"brace", BraceText("x"), "{x}"},
        TextCase{"placeholder", MakePlaceholder("", "font"), "{_font}"},
        TextCase{"placeholder with prefix", MakePlaceholder("x", "font"), "{x_font}"}),
    CaseNames(&TextCase::Label));

// --- Tags -------------------------------------------------------------------------------------

using TagMaker = std::function<std::unique_ptr<THtmlTag>()>;

struct TagCase {
  const char* Label;
  // A maker instead of a tag, because GoogleTest copies parameters and a unique_ptr cannot be
  // copied. It also gives the test a fresh tag that no other case has changed.
  TagMaker Make;
  // Goes to OpenTag and shows up in placeholders alone; a case that renders plain text would pass
  // with any prefix.
  const char* Prefix;
  // Says which form the tag takes: nothing at all, the element as text, the element with a
  // placeholder inside, or a placeholder in place of the whole element.
  THtmlTagKind Kind;
  const char* Opening;
  const char* Closing;
};
void PrintTo(const TagCase& C, std::ostream* Out) { *Out << C.Label; }

// Sets the static attributes before the dynamic ones. A name given in both lists would end up
// dynamic, since a later set replaces an earlier one whatever the list.
std::unique_ptr<THtmlTag> Tag(const char* Name, THtmlTagFlags Flags,
                              const std::vector<std::pair<const char*, const char*>>& Static,
                              const std::vector<const char*>& Dynamic = {}) {
  auto Result = std::make_unique<THtmlTag>(Name, Flags);
  for (const auto& [AttrName, Value] : Static) Result->SetAttribute(AttrName, Value);
  // The value is arbitrary: a placeholder stands for the dynamic attributes, so "v" must not turn
  // up in an expected text.
  for (const char* AttrName : Dynamic) Result->SetAttribute(AttrName, "v", true);
  return Result;
}

class TagRendering : public testing::TestWithParam<TagCase> {};

TEST_P(TagRendering, OpensAndCloses) {
  const TagCase& C = GetParam();
  auto T = C.Make();
  EXPECT_EQ(T->TagKind(), C.Kind);
  EXPECT_EQ(T->OpenTag(C.Prefix), C.Opening);
  // CloseTag takes no prefix and uses the one the OpenTag call above left in the tag. Swapping the
  // two checks would break the cases with a prefix, such as "{_x_font}".
  EXPECT_EQ(T->CloseTag(), C.Closing);
}

// The kind follows from the attributes present. With none, the font and image tags give tgNone and
// write nothing. With static ones alone the tag is tgPlain, and with a dynamic one it gets a
// placeholder. Only dynamic ones together with tfDynamicWhole replace the whole element, and the
// closing placeholder then carries an extra leading underscore. The cell factory leaves spans of
// 1, default alignments and an unwanted height out of the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, TagRendering,
    testing::Values(
        TagCase{"table factory", [] { return NewTableTag(); }, "", tgPlain,
                R"(<table cellpadding="0" cellspacing="0">)", "</table>"},
        TagCase{"cell factory with spans",
                [] { return NewCellTag(120, 30, 2, 1, haCenter, vaDefault, true); }, "", tgPlain,
                R"(<td width="120" height="30" colspan="2" align="center">)", "</td>"},
        TagCase{"cell factory: height emptied, align replaced",
                [] {
                  auto T = NewCellTag(120, 30, 1, 1, haDefault, vaDefault, true);
                  // An empty value is how a caller takes an attribute out of the written text; the
                  // factory's height of 30 is replaced by it and disappears.
                  T->SetAttribute("height", "");
                  T->SetAttribute("align", "left");
                  return T;
                },
                "", tgPlain, R"(<td width="120" align="left">)", "</td>"},
        TagCase{"cell factory without height, with rowspan",
                [] { return NewCellTag(10, 20, 1, 3, haRight, vaBottom, false); }, "", tgPlain,
                R"(<td width="10" rowspan="3" align="right" valign="bottom">)", "</td>"},
        TagCase{
            "cell factory, both spans, negative width",
            [] { return NewCellTag(-10, 5, 2, 2, haLeft, vaMiddle, true); }, "", tgPlain,
            R"(<td width="-10" height="5" colspan="2" rowspan="2" align="left" valign="middle">)",
            "</td>"},
        TagCase{"image factory with attributes",
                [] {
                  auto T = NewImageTag();
                  T->SetAttribute("src", "pic.jpg");
                  T->SetAttribute("border", 0);
                  return T;
                },
                "", tgPlain, R"(<img src="pic.jpg" border="0" />)", ""},
        TagCase{"image factory without attributes", [] { return NewImageTag(); }, "", tgNone, "",
                ""},
        TagCase{"font without attributes", [] { return Tag("font", {}, {}); }, "", tgNone, "", ""},
        TagCase{"font with static and dynamic",
                [] {
                  return Tag("font", {}, {{"face", "Arial"}}, {"color"});
                },
                "", tgWithPlaceholder, R"(<font face="Arial"{_font}>)", "</font>"},
        TagCase{"font only dynamic, whole",
                [] { return Tag("font", {tfDynamicWhole}, {}, {"color"}); }, "", tgPlaceholderOnly,
                "{_font}", "{__font}"},
        TagCase{"font only dynamic, not whole", [] { return Tag("font", {}, {}, {"color"}); }, "",
                tgWithPlaceholder, "<font{_font}>", "</font>"},
        TagCase{"whole with a static attribute keeps the element",
                [] {
                  // One static attribute is enough to switch tfDynamicWhole off, because its text
                  // needs an element to stand in.
                  return Tag("font", {tfDynamicWhole}, {{"face", "Arial"}}, {"size"});
                },
                "", tgWithPlaceholder, R"(<font face="Arial"{_font}>)", "</font>"},
        TagCase{"prefix goes into both placeholders",
                [] { return Tag("font", {tfDynamicWhole}, {}, {"color"}); }, "x", tgPlaceholderOnly,
                "{x_font}", "{_x_font}"},
        TagCase{"link with empty target",
                [] {
                  return Tag("a", {}, {{"href", "x.html"}, {"target", ""}});
                },
                "", tgPlain, R"(<a href="x.html">)", "</a>"},
        TagCase{"all values empty still renders",
                [] {
                  // The kind counts attributes, not written text, so two empty ones still give an
                  // element, unlike a font tag with no attributes.
                  return Tag("A", {}, {{"href", ""}, {"target", ""}});
                },
                "", tgPlain, "<a>", "</a>"},
        TagCase{"bang writes the bare name",
                [] {
                  auto T = NewCellTag(5, 5, 1, 1, haDefault, vaDefault, true);
                  // A value of exactly "!" marks an attribute without a value, so the name is
                  // written alone.
                  T->SetAttribute("NoWrap", "!");
                  return T;
                },
                "", tgPlain, R"(<td width="5" height="5" nowrap>)", "</td>"},
        TagCase{
            "quote in a value cannot end the attribute",
            [] {
              // Only the double quote is replaced, since it is what would end the value early. The
              // ampersand and angle brackets pass through, which lets a value that already holds
              // references such as &amp; stay as it is.
              return Tag("a", {}, {{"title", R"(say "hi" & <go>)"}, {"href", R"(x" onclick=")"}});
            },
            "", tgPlain, R"(<a title="say &quot;hi&quot; & <go>" href="x&quot; onclick=&quot;">)",
            "</a>"},
        TagCase{"same name in other case replaces and moves to the end",
                [] {
                  // Names are compared without regard to case. The first width is dropped and the
                  // new one appended, so id, set in between, now comes first.
                  return Tag("p", {}, {{"Width", "1"}, {"id", "x"}, {"width", "2"}});
                },
                "", tgPlain, R"(<p id="x" width="2">)", "</p>"},
        TagCase{"static made dynamic leaves the text",
                [] {
                  auto T = Tag("font", {}, {{"face", "Arial"}, {"size", "2"}});
                  // Changing the list removes the old entry from the text. Leaving it there would
                  // write the face once as text and once more through the placeholder.
                  T->SetAttribute("FACE", "Arial", true);
                  return T;
                },
                "", tgWithPlaceholder, R"(<font size="2"{_font}>)", "</font>"},
        TagCase{"last static made dynamic, whole",
                [] {
                  auto T = Tag("font", {tfDynamicWhole}, {{"face", "Arial"}});
                  // This removes the last static attribute, and with tfDynamicWhole the element
                  // itself gives way to the placeholder.
                  T->SetAttribute("face", "Arial", true);
                  return T;
                },
                "", tgPlaceholderOnly, "{_font}", "{__font}"},
        TagCase{"dynamic made static again",
                [] {
                  auto T = Tag("font", {tfDynamicWhole}, {}, {"face"});
                  T->SetAttribute("face", "Arial");
                  return T;
                },
                "", tgPlain, R"(<font face="Arial">)", "</font>"},
        TagCase{"render-empty with only dynamic",
                [] { return Tag("td", {tfRenderEmpty}, {}, {"bgcolor"}); }, "", tgWithPlaceholder,
                "<td{_td}>", "</td>"},
        TagCase{"self-closing with placeholder",
                [] {
                  return Tag("img", {tfSelfClosing}, {{"src", "a.png"}}, {"alt"});
                },
                "", tgWithPlaceholder, R"(<img src="a.png"{_img} />)", ""},
        TagCase{"cell width re-set as text moves to the end",
                [] {
                  auto T = NewCellTag(120, 30, 1, 1, haDefault, vaDefault, true);
                  // Text replaces a number under the same name, and the new entry goes behind the
                  // height: the order follows the latest set, not the first.
                  T->SetAttribute("WIDTH", "50%");
                  return T;
                },
                "", tgPlain, R"(<td height="30" width="50%">)", "</td>"},
        TagCase{"text re-set as an integer moves to the end",
                [] {
                  auto T = Tag("p", {}, {{"a", "x"}, {"b", "y"}});
                  T->SetAttribute("A", 3);
                  return T;
                },
                "", tgPlain, R"(<p b="y" a="3">)", "</p>"},
        TagCase{"cell attribute replaces the same name set as text",
                [] {
                  auto T = Tag("td", {}, {{"BgColor", "red"}, {"id", "x"}});
                  // The constants address the same entries as names do, so this replaces the
                  // "BgColor" set as text above instead of adding a second one.
                  T->SetAttribute(caBgColor, "#000000");
                  T->SetAttribute(caId, 7);
                  return T;
                },
                "", tgPlain, R"(<td bgcolor="#000000" id="7">)", "</td>"},
        TagCase{"entry text under a cell attribute's name, replaced by number",
                [] {
                  auto T = NewCellTag(1, 2, 1, 1, haDefault, vaDefault, true);
                  // Takes the finished entry text, leading blank and quotes included, and puts it
                  // in place of the factory's height of 2. The false makes it static.
                  T->PutAttributeText("height", R"( height="9")", false);
                  T->SetAttribute(caAlign, "!");
                  T->SetAttribute(caClass, R"(a"b)");
                  T->SetAttribute(caWidth, 3);
                  return T;
                },
                "", tgPlain, R"(<td height="9" align class="a&quot;b" width="3">)", "</td>"},
        TagCase{"integers at the ends of their range",
                [] {
                  // The smallest int is written as a subtraction because 2147483648 does not fit
                  // an int literal. Number formatting that first negates an int would overflow on
                  // this value.
                  auto T =
                      NewCellTag(-2147483647 - 1, 2147483647, 1, 1, haDefault, vaDefault, true);
                  T->SetAttribute("border", -2147483647 - 1);
                  return T;
                },
                "", tgPlain, R"(<td width="-2147483648" height="2147483647" border="-2147483648">)",
                "</td>"},
        TagCase{"integer attribute made dynamic",
                [] {
                  auto T = NewCellTag(10, 5, 1, 1, haDefault, vaDefault, true);
                  T->SetAttribute(caWidth, 10, true);
                  return T;
                },
                "", tgWithPlaceholder, R"(<td height="5"{_td}>)", "</td>"},
        TagCase{"integers only dynamic, whole",
                [] {
                  // The flags get a variable of their own because make_unique cannot forward a
                  // braced list to the constructor.
                  THtmlTagFlags Flags{tfDynamicWhole};
                  auto T = std::make_unique<THtmlTag>("font", Flags);
                  T->SetAttribute("size", 2, true);
                  T->SetAttribute(caWidth, 3, true);
                  return T;
                },
                "p", tgPlaceholderOnly, "{p_font}", "{_p_font}"},
        TagCase{"self-closing placeholder only closes empty",
                [] {
                  // A self-closing tag has nothing to close, and that holds for the placeholder
                  // form too: CloseTag gives an empty text instead of "{__img}".
                  return Tag("img", {tfSelfClosing, tfDynamicWhole}, {}, {"src"});
                },
                "", tgPlaceholderOnly, "{_img}", ""}),
    CaseNames(&TagCase::Label));

// A cell nobody fills is written without its tag; the line must be the tag's own.
struct UnchangedCellCase {
  // The fields follow the parameter order shared by NewCellTag and AppendUnchanged. Several
  // neighbours are plain ints, so a swap would compile unnoticed.
  int Width, Height, ColSpan, RowSpan;
  THtmlAlignH AlignH;
  THtmlAlignV AlignV;
  bool HasHeight;
};

TEST(HtmlTag, UnchangedCellIsWrittenAsItsTagWouldBe) {
  const UnchangedCellCase Cases[] = {
      {60, 20, 1, 1, haDefault, vaDefault, true},
      {0, 0, 1, 1, haDefault, vaDefault, false},
      {120, 30, 2, 3, haCenter, vaMiddle, true},
      {-2147483647 - 1, 2147483647, 2147483647, 2, haLeft, vaTop, true},
      {7, -1, 1, 5, haRight, vaBottom, false},
  };
  for (const UnchangedCellCase& C : Cases) {
    auto Tag = NewCellTag(C.Width, C.Height, C.ColSpan, C.RowSpan, C.AlignH, C.AlignV, C.HasHeight);
    // Starting with some text shows that AppendUnchanged adds to the line and does not overwrite
    // it.
    std::string Line = "before ";
    THtmlCellTag::AppendUnchanged(Line, C.Width, C.Height, C.ColSpan, C.RowSpan, C.AlignH, C.AlignV,
                                  C.HasHeight);
    EXPECT_EQ(Line, "before " + Tag->OpenTag() + Tag->CloseTag()) << C.Width << " " << C.AlignH;
  }
}

TEST(HtmlTag, NameIsLowerCasedAsciiOnly) {
  EXPECT_EQ(THtmlTag("TD").TagName(), "td");
  // The two bytes between the letters are one UTF-8 character, a capital A with diaeresis.
  // Lower-casing touches A to Z alone, so the result does not depend on the locale and no
  // multibyte character is torn.
  EXPECT_EQ(THtmlTag("X\xC3\x84Y").TagName(), "x\xC3\x84y");
}

TEST(HtmlTag, AttributeLivesInOneListAndMovesToTheEnd) {
  THtmlTag T("font");
  T.SetAttribute("face", "Arial");
  T.SetAttribute("size", 2);
  T.SetAttribute("color", "#000000", true);
  // Moves face out of the static list and takes the new value along; color was made dynamic
  // earlier and so stays in front of it.
  T.SetAttribute("FACE", "Verdana", true);
  EXPECT_EQ(T.StaticAttributes(), std::vector<std::string>{R"( size="2")"});
  EXPECT_EQ(T.DynamicAttributes(),
            (std::vector<std::string>{R"( color="#000000")", R"( face="Verdana")"}));
  T.SetAttribute("Color", "red");
  EXPECT_EQ(T.StaticAttributes(), (std::vector<std::string>{R"( size="2")", R"( color="red")"}));
  EXPECT_EQ(T.DynamicAttributes(), std::vector<std::string>{R"( face="Verdana")"});
}

TEST(HtmlTag, NumbersAndCellAttributesListAsTheirEntryText) {
  auto T = NewCellTag(120, 30, 2, 1, haDefault, vaTop, true);
  T->SetAttribute("colspan", "!", true);
  T->SetAttribute("Size", -4, true);
  T->SetAttribute("a=b", 5);
  // The lists show more than the written text does. The default alignment appears as an empty
  // align, and "!" is kept as a value instead of being shortened to the bare name. The row span of
  // 1 has no entry at all, and colspan has left this list by becoming dynamic.
  EXPECT_EQ(T->StaticAttributes(),
            (std::vector<std::string>{R"( width="120")", R"( height="30")", R"( align="")",
                                      R"( valign="top")", R"( a=b="5")"}));
  EXPECT_EQ(T->DynamicAttributes(), (std::vector<std::string>{R"( colspan="!")", R"( size="-4")"}));
  // The name part of "a=b" ends at its "=": setting "a" replaces it, "a=b" does not.
  T->SetAttribute("a=b", 6);
  // Two entries now have the name part "a". Only the first, the one with 5, is replaced, so the
  // one with 6 stays.
  T->SetAttribute("A", 1);
  EXPECT_EQ(T->AttributesText(), R"( width="120" height="30" valign="top" a=b="6" a="1")");
}

TEST(HtmlTag, ManyAndLongAttributesKeepTheirOrder) {
  // More attributes and text than a tag keeps inside itself, set again in between.
  THtmlTag T("p");
  std::string Expected;
  for (int I = 0; I < 20; ++I) {
    const std::string Name = "a" + std::to_string(I);
    // Twenty characters per value make the text long as well as the list, so both kinds of growth
    // are covered.
    T.SetAttribute(Name, std::string(20, 'x'));
    if (I % 5 == 4) T.SetAttribute("A0", I);  // moves to the end each time
  }
  for (int I = 1; I < 20; ++I)
    Expected += " a" + std::to_string(I) + "=\"" + std::string(20, 'x') + "\"";
  // The last round with I % 5 == 4 is I = 19. It sets a0 after a19 has been added, so a0 closes
  // the text with the value 19, and the loop above starts at 1.
  Expected += R"( a0="19")";
  EXPECT_EQ(T.AttributesText(), Expected);
  // Twenty different names leave twenty entries: setting a0 again four times must not leave old
  // copies behind.
  EXPECT_EQ(T.StaticAttributes().size(), 20u);
}

TEST(HtmlTag, EntryTextIsSplitAtItsFirstEquals) {
  THtmlTag T("p");
  // A name with "=" in it: the name part ends inside the name, so the value part is what
  // follows that "=", and setting the whole name again finds nothing to replace.
  T.SetAttribute("a=b", "!");
  T.SetAttribute("a=b", "x");
  // An entry without "=" has no value part: present, but not written.
  T.PutAttributeText("c", " c", false);
  T.PutAttributeText("d", R"( d="!")", false);
  EXPECT_EQ(T.StaticAttributes(),
            (std::vector<std::string>{R"( a=b="!")", R"( a=b="x")", " c", R"( d="!")"}));
  // The bare-name rule looks at the value part. For the first entry that part is b="!" and not
  // "!", so the entry is written in full, while d shrinks to its name.
  EXPECT_EQ(T.AttributesText(), R"( a=b="!" a=b="x" d)");
  // An entry without "=" still has a name, namely its whole text, so "C" finds and replaces it.
  T.SetAttribute("C", "1");
  EXPECT_EQ(T.AttributesText(), R"( a=b="!" a=b="x" d c="1")");
}

TEST(HtmlTag, EmptyValuedAttributesAreNotWrittenButCount) {
  THtmlTag T("font");
  T.SetAttribute("face", "");
  EXPECT_EQ(T.AttributesText(), "");
  EXPECT_EQ(T.TagKind(), tgPlain);
  EXPECT_EQ(T.OpenTag(), "<font>");
}

TEST(HtmlTag, CloseBeforeOpenUsesAnEmptyPrefix) {
  auto T = Tag("font", {tfDynamicWhole}, {}, {"color"});
  // Before the first OpenTag the stored prefix is empty, which leaves the two underscores side by
  // side.
  EXPECT_EQ(T->CloseTag(), "{__font}");
  EXPECT_EQ(T->ClosePlaceholderText(), "{__font}");
}

TEST(HtmlTag, EachCallRendersThePresentState) {
  auto T = NewTableTag();
  EXPECT_EQ(T->OpenTag(), R"(<table cellpadding="0" cellspacing="0">)");
  // A change after rendering has to show in the next OpenTag, so the text of the first call must
  // not be kept and reused.
  T->SetAttribute("align", "center");
  EXPECT_EQ(T->OpenTag(), R"(<table cellpadding="0" cellspacing="0" align="center">)");
  // The prefix of the latest OpenTag decides the closing placeholder.
  THtmlTag F("font", {tfDynamicWhole});
  // The value is empty, yet the attribute counts as dynamic and the tag still becomes a
  // placeholder.
  F.SetAttribute("size", "", true);
  F.OpenTag("a");
  F.OpenTag("b");
  EXPECT_EQ(F.PlaceholderPrefix(), "b");
  EXPECT_EQ(F.CloseTag(), "{_b_font}");
}
