// The text a browser shows for a piece of HTML, line by line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "html/HtmlShownText.h"

namespace {

struct TShownCase {
  const char* Name;
  const char* Markup;
  std::vector<std::string> Lines;
};
void PrintTo(const TShownCase& Case, std::ostream* Out) { *Out << Case.Name; }

class ShownText : public testing::TestWithParam<TShownCase> {};

TEST_P(ShownText, IsTheTextWithoutMarkupLineByLine) {
  EXPECT_EQ(HtmlShownLines(GetParam().Markup), GetParam().Lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownText,
    testing::Values(
        TShownCase{"Empty", "", {}},
        TShownCase{"BlanksCollapse", "  one \r\n\t two  ", {"one two"}},
        TShownCase{
            "TagsTakeNoRoom", "<b>bold</b> and <FONT size=\"+1\">big</FONT>", {"bold and big"}},
        TShownCase{"BreaksEndLines", "one<br>two<BR/>three<br />", {"one", "two", "three"}},
        // Two breaks in a row leave an empty line, which takes room; a line may start empty.
        TShownCase{"EmptyLinesCount", "<br>one<br><br>two", {"", "one", "", "two"}},
        TShownCase{"BlocksEndLinesWithoutEmptyOnes",
                   "<p>one</p><p>two</p><div>three</div>",
                   {"one", "two", "three"}},
        TShownCase{"ReferencesDecode",
                   "&lt;b&gt; &amp; &#65;&#x42; &quot;&euro;&quot;",
                   {"<b> & AB \"\xE2\x82\xAC\""}},
        // What is no character shows as the replacement character.
        TShownCase{"ReferencesToNoCharacter",
                   "&#0;&#xD800;&#99999999999;",
                   {"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}},
        // A non-breaking space joins words; a name the browser does not know stays.
        TShownCase{"NonBreakingSpaceAndUnknownNames",
                   "a&nbsp;b &bogus; AT&T",
                   {"a\xC2\xA0"
                    "b &bogus; AT&T"}},
        TShownCase{"HiddenContentAndComments",
                   "<style>p { x: 1 }</style>shown<!-- <br> not a break --><script>var a = "
                   "'<br>';</script> text",
                   {"shown text"}},
        // A "<" that starts no tag is text.
        TShownCase{"LessThanAsText", "1 < 2 <3", {"1 < 2 <3"}},
        TShownCase{"UnclosedTagHidesTheRest", "text <b", {"text"}}),
    [](const testing::TestParamInfo<TShownCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
