#include "kit/KorvoBrowserFont.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "kit/KorvoFont.h"
#include "platform/SysUtils.h"

namespace {

// Pixels of the HTML sizes 1 ... 7; 3 is the base size.
constexpr std::array<int, 7> HtmlSizePixels{10, 13, 16, 18, 24, 32, 48};
constexpr int BaseHtmlSize = 3;

// The family Engine puts behind a generic name, as fontconfig knows it; nothing for any other
// name. Chromium's settings on Linux name Times New Roman and Arial; Firefox asks fontconfig for
// the generic name itself.
std::optional<std::string> GenericFamily(const std::string& Name, TBrowserEngine Engine) {
  if (Engine == beFirefox) {
    for (const char* Generic : {"serif", "sans-serif", "monospace"})
      if (SameText(Name, Generic)) return std::string(Generic);
    return std::nullopt;
  }
  if (SameText(Name, "serif")) return std::string("Times New Roman");
  if (SameText(Name, "sans-serif")) return std::string("Arial");
  return std::nullopt;
}

std::string DefaultFamily(TBrowserEngine Engine) {
  return Engine == beFirefox ? "serif" : BrowserDefaultFamily;
}

std::string Trimmed(std::string_view Text) {
  const auto Blank = [](char C) { return C == ' ' || C == '\t' || C == '"' || C == '\''; };
  while (!Text.empty() && Blank(Text.front())) Text.remove_prefix(1);
  while (!Text.empty() && Blank(Text.back())) Text.remove_suffix(1);
  return std::string(Text);
}

}  // namespace

std::optional<int> HtmlFontSizePixels(std::string_view Value) {
  size_t Pos = 0;
  while (Pos < Value.size() && std::isspace(static_cast<unsigned char>(Value[Pos]))) ++Pos;
  int Sign = 0;
  if (Pos < Value.size() && (Value[Pos] == '+' || Value[Pos] == '-'))
    Sign = Value[Pos++] == '+' ? 1 : -1;
  int64_t Digits = 0;
  const size_t Start = Pos;
  // Past 7 every size is 7 and below 1 every size is 1: large values need no more digits.
  for (; Pos < Value.size() && std::isdigit(static_cast<unsigned char>(Value[Pos])); ++Pos)
    Digits = std::min<int64_t>(Digits * 10 + (Value[Pos] - '0'), 1000);
  if (Pos == Start) return std::nullopt;
  const int64_t Size = Sign == 0 ? Digits : BaseHtmlSize + Sign * Digits;
  return HtmlSizePixels[static_cast<size_t>(std::clamp<int64_t>(Size, 1, 7) - 1)];
}

const char* BrowserEngineName(TBrowserEngine Engine) {
  return Engine == beFirefox ? "Firefox" : "Chromium";
}

int BrowserLineHeight(const TPixelFont& Font, TBrowserEngine Engine) {
  return Engine == beFirefox ? RoundedUpLineHeight(Font) : NormalLineHeight(Font);
}

namespace {

// What Engine draws for a face list: the family it takes, or, when it has none of them, the
// list it misses; neither for a blank list.
struct TFaceListChoice {
  std::optional<std::string> Family;
  std::string Missing;
};

TFaceListChoice ChooseFromFaceList(std::string_view List, TBrowserEngine Engine) {
  TFaceListChoice Choice;
  const std::string Whole = Trimmed(List);
  if (Whole.empty()) return Choice;
  while (true) {
    const size_t Comma = List.find(',');
    const std::string Family = Trimmed(List.substr(0, Comma));
    if (std::optional<std::string> Generic = GenericFamily(Family, Engine)) {
      Choice.Family = std::move(*Generic);
      return Choice;
    }
    if (!Family.empty() && HasMetricCompatibleFace(Family)) {
      Choice.Family = Family;
      return Choice;
    }
    if (Comma == std::string_view::npos) break;
    List.remove_prefix(Comma + 1);
  }
  Choice.Missing = Whole;
  return Choice;
}

// The choice for a face list, made once per list and engine: a form's controls mostly share a
// handful of lists. The designer checks on a thread of its own, so the table has a lock.
TFaceListChoice FaceListChoice(const std::string& List, TBrowserEngine Engine) {
  static std::mutex Lock;
  static std::unordered_map<std::string, TFaceListChoice> Choices[2];
  const std::lock_guard Guard(Lock);
  auto& Known = Choices[Engine == beFirefox ? 1 : 0];
  if (auto It = Known.find(List); It != Known.end()) return It->second;
  return Known.emplace(List, ChooseFromFaceList(List, Engine)).first->second;
}

}  // namespace

TBrowserTextFont BrowserFont(const TKorvoHtmlFont& HtmlFont, TBrowserEngine Engine) {
  const auto Written = [&HtmlFont](TKorvoFontElement Element) {
    return !HtmlFont.Default().Contains(Element) && !HtmlFont.Dynamics().Contains(Element);
  };
  TBrowserTextFont Result;
  Result.Font.Family = DefaultFamily(Engine);
  Result.Font.Bold = HtmlFont.FontStyle().Contains(fsBold);
  Result.Font.Italic = HtmlFont.FontStyle().Contains(fsItalic);
  if (Written(feSize)) Result.Font.Pixels = HtmlFontSizePixels(HtmlFont.FontSize()).value_or(16);
  if (!Written(feName)) return Result;
  const TFaceListChoice Choice = FaceListChoice(HtmlFont.FontName(), Engine);
  if (Choice.Family) Result.Font.Family = *Choice.Family;
  Result.Missing = Choice.Missing;
  return Result;
}
