#include "html/HtmlShownText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/SysUtils.h"

namespace {

// Elements that start and end a line of their own.
constexpr std::array<std::string_view, 26> BlockElements = {
    "address", "blockquote", "center", "dd",    "div", "dl", "dt", "fieldset", "form",
    "h1",      "h2",         "h3",     "h4",    "h5",  "h6", "hr", "li",       "ol",
    "p",       "pre",        "table",  "tbody", "td",  "th", "tr", "ul"};

// Elements that give what they hold a size, margins or indents of their own.
constexpr std::array<std::string_view, 29> SizingElements = {
    "big",  "small",    "sub",    "sup",    "h1",    "h2",     "h3",     "h4",
    "h5",   "h6",       "p",      "ul",     "ol",    "dl",     "li",     "blockquote",
    "pre",  "table",    "hr",     "img",    "input", "button", "select", "textarea",
    "form", "fieldset", "iframe", "object", "embed"};

// Elements whose content a browser does not show.
constexpr std::array<std::string_view, 4> HiddenElements = {"script", "style", "title", "head"};

// The named references that text in a page commonly uses; any other name stays as written.
constexpr std::array<std::pair<std::string_view, char32_t>, 24> NamedReferences = {{
    {"amp", U'&'},     {"lt", U'<'},      {"gt", U'>'},     {"quot", U'"'},    {"apos", U'\''},
    {"nbsp", 0xA0},    {"copy", 0xA9},    {"reg", 0xAE},    {"trade", 0x2122}, {"hellip", 0x2026},
    {"mdash", 0x2014}, {"ndash", 0x2013}, {"euro", 0x20AC}, {"laquo", 0xAB},   {"raquo", 0xBB},
    {"bull", 0x2022},  {"middot", 0xB7},  {"deg", 0xB0},    {"auml", 0xE4},    {"ouml", 0xF6},
    {"uuml", 0xFC},    {"szlig", 0xDF},   {"eacute", 0xE9}, {"times", 0xD7},
}};

bool IsBlank(char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\f'; }

// The character a reference at Markup[Pos] ("&...;") stands for; Pos moves past it. Nothing
// when it is not a reference the browser decodes.
std::optional<char32_t> Reference(std::string_view Markup, size_t& Pos) {
  const size_t End = Markup.find(';', Pos);
  if (End == std::string_view::npos || End - Pos > 32) return std::nullopt;
  const std::string_view Body = Markup.substr(Pos + 1, End - Pos - 1);
  std::optional<char32_t> Character;
  if (Body.size() > 1 && Body[0] == '#') {
    const bool Hex = Body[1] == 'x' || Body[1] == 'X';
    const std::string_view Digits = Body.substr(Hex ? 2 : 1);
    uint32_t Value = 0;
    const auto [Next, Error] =
        std::from_chars(Digits.data(), Digits.data() + Digits.size(), Value, Hex ? 16 : 10);
    if (!Digits.empty() && Next == Digits.data() + Digits.size()) {
      if (Error == std::errc()) Character = Value;
      if (Error == std::errc::result_out_of_range) Character = 0x110000;  // past Unicode
    }
  } else {
    for (const auto& [Name, Value] : NamedReferences)
      if (Body == Name) Character = Value;
  }
  if (!Character) return std::nullopt;
  Pos = End + 1;
  // As a browser reads them: no character 0, surrogate or value past Unicode.
  if (*Character == 0 || *Character > 0x10FFFF || (*Character >= 0xD800 && *Character <= 0xDFFF))
    return U'\uFFFD';
  return Character;
}

// Reads the tag, comment or declaration at Pos (a "<" that starts one) and returns the position
// after it, and after the content of a hidden element. Each tag's lower-case name ("/p" for a
// closing tag) and its attribute text go to OnTag; comments and declarations go nowhere.
template <typename TOnTag>
size_t SkipTag(std::string_view Markup, size_t Pos, TOnTag&& OnTag) {
  if (Markup.substr(Pos, 4) == "<!--") {
    const size_t End = Markup.find("-->", Pos + 4);
    return End == std::string_view::npos ? Markup.size() : End + 3;
  }
  const size_t End = Markup.find('>', Pos);
  if (End == std::string_view::npos) return Markup.size();
  const bool Closing = Markup[Pos + 1] == '/';
  size_t NameEnd = Pos + (Closing ? 2 : 1);
  while (NameEnd < End && std::isalnum(static_cast<unsigned char>(Markup[NameEnd]))) ++NameEnd;
  const std::string Name =
      LowerCase(Markup.substr(Pos + (Closing ? 2 : 1), NameEnd - Pos - (Closing ? 2 : 1)));
  if (Markup[Pos + 1] != '!')
    OnTag(Closing ? "/" + Name : Name, Markup.substr(NameEnd, End - NameEnd));
  if (!Closing &&
      std::find(HiddenElements.begin(), HiddenElements.end(), Name) != HiddenElements.end()) {
    const std::string Lower = LowerCase(Markup.substr(End));
    const size_t Close = Lower.find("</" + Name);
    if (Close == std::string::npos) return Markup.size();
    const size_t CloseEnd = Markup.find('>', End + Close);
    return CloseEnd == std::string_view::npos ? Markup.size() : CloseEnd + 1;
  }
  return End + 1;
}

// Whether Markup[Pos] starts a tag, comment or declaration, as a browser reads "<".
bool StartsTag(std::string_view Markup, size_t Pos) {
  return Markup[Pos] == '<' && Pos + 1 < Markup.size() &&
         (std::isalpha(static_cast<unsigned char>(Markup[Pos + 1])) || Markup[Pos + 1] == '/' ||
          Markup[Pos + 1] == '!');
}

class TShownText {
 public:
  std::vector<std::string> Run(std::string_view Markup) {
    size_t Pos = 0;
    while (Pos < Markup.size()) {
      const char C = Markup[Pos];
      if (StartsTag(Markup, Pos)) {
        Pos = Tag(Markup, Pos);
      } else if (C == '&') {
        const std::optional<char32_t> Character = Reference(Markup, Pos);
        if (Character) {
          AppendUtf8(FLine, *Character);
        } else {
          FLine += C;
          ++Pos;
        }
      } else {
        if (IsBlank(C))
          FLine += ' ';
        else
          FLine += C;
        ++Pos;
      }
    }
    EndLine();
    return std::move(FLines);
  }

 private:
  // Handles the tag, comment or declaration at Pos; returns the position after it (and after
  // the content of a hidden element).
  size_t Tag(std::string_view Markup, size_t Pos) {
    return SkipTag(Markup, Pos, [this](std::string_view Name, std::string_view) {
      if (Name.starts_with('/')) Name.remove_prefix(1);
      if (Name == "br" ||
          std::find(BlockElements.begin(), BlockElements.end(), Name) != BlockElements.end())
        EndLine(Name == "br");
    });
  }

  // Closes the line being built; a <br> closes it even when empty, a block only a line that
  // holds text.
  void EndLine(bool Always = false) {
    std::string Line;
    for (const char C : FLine) {
      if (C == ' ' && (Line.empty() || Line.back() == ' ')) continue;
      Line += C;
    }
    if (!Line.empty() && Line.back() == ' ') Line.pop_back();
    if (!Line.empty() || Always) FLines.push_back(std::move(Line));
    FLine.clear();
  }

  std::string FLine;
  std::vector<std::string> FLines;
};

}  // namespace

std::vector<std::string> HtmlShownLines(std::string_view Markup) {
  return TShownText().Run(Markup);
}

namespace {

// Whether a tag's attribute text holds the attribute Name (lower case), as a whole word.
bool HasAttribute(std::string_view Attributes, std::string_view Name) {
  const std::string Lower = LowerCase(Attributes);
  for (size_t Found = Lower.find(Name); Found != std::string::npos;
       Found = Lower.find(Name, Found + 1)) {
    const size_t After = Found + Name.size();
    const bool Starts = Found == 0 || IsBlank(Lower[Found - 1]) || Lower[Found - 1] == '/';
    const bool Ends = After >= Lower.size() || Lower[After] == '=' || IsBlank(Lower[After]);
    if (Starts && Ends) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> HtmlSizingTag(std::string_view Markup) {
  std::optional<std::string> Found;
  for (size_t Pos = 0; Pos < Markup.size() && !Found;) {
    if (!StartsTag(Markup, Pos)) {
      ++Pos;
      continue;
    }
    Pos = SkipTag(Markup, Pos, [&Found](std::string_view Name, std::string_view Attributes) {
      if (Name.starts_with('/')) return;
      const std::string Tag = "<" + std::string(Name);
      if (std::find(SizingElements.begin(), SizingElements.end(), Name) != SizingElements.end())
        Found = Tag;
      else if (HasAttribute(Attributes, "style"))
        Found = Tag + " style";
      else if (Name == "font" && HasAttribute(Attributes, "size"))
        Found = Tag + " size";
    });
  }
  return Found;
}
