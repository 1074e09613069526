/*
 * Cuts text into words at single spaces, then greedily refills lines, measuring each whole
 * candidate line through the caller's Width.
 */
#include "platform/WordWrap.h"

std::vector<std::string_view> SplitAtBlanks(std::string_view Text) {
  std::vector<std::string_view> Words;
  size_t Start = 0;
  for (size_t Blank = Text.find(' '); Blank != std::string_view::npos;
       Blank = Text.find(' ', Start)) {
    // Adjacent blanks give an empty word: "a  b" becomes "a", "", "b". The views point into Text,
    // which must outlive them.
    Words.push_back(Text.substr(Start, Blank - Start));
    Start = Blank + 1;
  }
  Words.push_back(Text.substr(Start));
  return Words;
}

std::vector<std::string> WrapWords(std::span<const std::string_view> Words, int MaxWidth,
                                   const TTextWidth& Width) {
  std::vector<std::string> Lines;
  std::string Line;
  for (const std::string_view Word : Words) {
    std::string Candidate = Line.empty() ? std::string(Word) : Line + " " + std::string(Word);
    // An empty line takes its word unmeasured, so a word wider than MaxWidth overflows rather than
    // being split.
    if (!Line.empty() && Width(Candidate) > MaxWidth) {
      Lines.push_back(std::move(Line));
      Line = std::string(Word);
    } else {
      Line = std::move(Candidate);
    }
  }
  // No words still give one empty line.
  Lines.push_back(std::move(Line));
  return Lines;
}
