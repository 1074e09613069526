// Names for the cases of a parameterised test that read well in gtest's and CTest's listings and
// are the same in every run: a text of the case (its label, or its input) made of letters,
// digits and underscores.
//
//   INSTANTIATE_TEST_SUITE_P(Cases, LinkMarkup, testing::Values(...), CaseNames(&LinkCase::Href));
//   INSTANTIATE_TEST_SUITE_P(Cases, Offset, testing::Values(...),
//                            CaseNames([](const OffsetCase& C) { return ...; }));
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <string_view>

// "forward slashes" -> "forward_slashes", "C:\Web\" -> "C_Web"; "empty" for a text without a
// letter or a digit.
inline std::string CaseName(std::string_view Text) {
  std::string Name;
  for (const char C : Text) {
    if (std::isalnum(static_cast<unsigned char>(C)))
      Name += C;
    else if (!Name.empty() && Name.back() != '_')
      Name += '_';
  }
  while (!Name.empty() && Name.back() == '_') Name.pop_back();
  return Name.empty() ? "empty" : Name;
}

// A name generator for INSTANTIATE_TEST_SUITE_P: CaseName of Text(case), where Text is a member
// pointer of the case (&TCase::Label) or a callable taking the case.
template <typename TText>
auto CaseNames(TText Text) {
  return [Text](const auto& Info) { return CaseName(std::invoke(Text, Info.param)); };
}

// The same, led by the case's place in the table, for tables whose texts may repeat (inputs
// rather than labels).
template <typename TText>
auto NumberedCaseNames(TText Text) {
  return [Text](const auto& Info) {
    return std::to_string(Info.index) + "_" + CaseName(std::invoke(Text, Info.param));
  };
}

// What gtest prints of a case (its PrintTo), as the text of CaseNames.
inline constexpr auto PrintedCase = [](const auto& Case) { return testing::PrintToString(Case); };
