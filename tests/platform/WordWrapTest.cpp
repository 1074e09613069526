// Word wrapping with a width of one pixel per byte, so that every case reads as text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/WordWrap.h"
#include "tests/support/CaseName.h"

namespace {

// Lines holds the expected output in order, including blanks kept at a line's end.
struct WrapCase {
  const char* Label;
  std::string_view Text;
  int Width;
  std::vector<std::string> Lines;
};

class WordWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(WordWrap, BreaksAtBlanksWithinTheWidth) {
  const WrapCase& Case = GetParam();
  const auto Bytes = [](std::string_view Line) { return static_cast<int>(Line.size()); };
  // SplitAtBlanks yields the words, and WrapWords puts one blank between neighbours for as long as
  // the measured line stays within Width.
  EXPECT_EQ(WrapWords(SplitAtBlanks(Case.Text), Case.Width, Bytes), Case.Lines);
}

// In the last case the words are "ab", "" and "cd". "ab" plus a blank plus the empty word is 3
// wide and fits in 4; adding " cd" would make 6, so the line breaks there and the first line keeps
// one blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordWrap,
    testing::Values(
        WrapCase{"empty text is one empty line", "", 5, {""}},
        WrapCase{"fits on one line", "ab cd", 5, {"ab cd"}},
        WrapCase{"breaks before the word that does not fit", "ab cd ef", 5, {"ab cd", "ef"}},
        WrapCase{
            "a word wider than the line stands alone", "a toolong b", 3, {"a", "toolong", "b"}},
        WrapCase{"two blanks keep an empty word between them", "ab  cd", 6, {"ab  cd"}},
        WrapCase{"a break at two blanks keeps the second one", "ab  cd", 4, {"ab ", "cd"}}),
    CaseNames(&WrapCase::Label));

}  // namespace
