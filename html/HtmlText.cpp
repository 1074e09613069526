/*
 * Turns paths, colours, names and values into pieces of HTML, each returned as a new string. Both
 * URL functions rest on PercentEncoded: UrlPathText gives it a test for the bytes to keep, while
 * LinkTargetText decides for itself and hands over single bytes to encode. Tags are put together
 * from the bracket fragments, and the attribute functions fill a local string through the header's
 * Append templates, so both forms yield the same text.
 */
#include "html/HtmlText.h"

#include <cctype>

#include "platform/SysUtils.h"

std::string ToForwardSlashes(std::string_view Path) { return StringReplaceAll(Path, "\\", "/"); }

std::string IncludeTrailingSlash(std::string_view Path) {
  if (Path.empty() || IsPathDelimiter(Path.back())) return std::string(Path);
  return std::string(Path) + "/";
}

std::string PercentEncoded(std::string_view Text, bool (*Keep)(unsigned char)) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string Result;
  Result.reserve(Text.size());
  for (const char C : Text) {
    // Where char is signed, a byte beyond ASCII is negative; unconverted, it would index Hex
    // before its start.
    const auto Byte = static_cast<unsigned char>(C);
    if (Keep(Byte)) {
      Result += C;
    } else {
      Result += '%';
      // High half first: "#" is 0x23, so Hex[2] and Hex[3] give "%23".
      Result += Hex[Byte >> 4];
      Result += Hex[Byte & 15];
    }
  }
  return Result;
}

std::string UrlPathText(std::string_view Path) {
  return PercentEncoded(Path, [](unsigned char Byte) {
    if (Byte <= 0x20 || Byte == 0x7F) return false;  // controls and the space
    // The backslash is encoded too, as "%5C", so folders must be separated by forward slashes
    // before the call.
    return std::string_view("\"#%<>?[\\]^`{|}").find(static_cast<char>(Byte)) ==
           std::string_view::npos;
  });
}

namespace {

// "scheme:" at the start, as RFC 3986 spells a scheme: a letter, then letters, digits, "+-.".
bool StartsWithScheme(std::string_view Target) {
  if (Target.empty() || !std::isalpha(static_cast<unsigned char>(Target[0]))) return false;
  for (size_t I = 1; I < Target.size(); ++I) {
    const auto C = static_cast<unsigned char>(Target[I]);
    if (C == ':') return true;
    // A "/" before any colon ends the search, so "a/b:c" counts as relative.
    if (!std::isalnum(C) && C != '+' && C != '-' && C != '.') return false;
  }
  return false;
}

}  // namespace

std::string LinkTargetText(std::string_view Target) {
  if (StartsWithScheme(Target)) return std::string(Target);
  // A backslash separates folders in a file name written on Windows; browsers read it as "/".
  const std::string Path = ToForwardSlashes(Target);
  std::string Result;
  Result.reserve(Path.size());
  for (size_t I = 0; I < Path.size(); ++I) {
    const char C = Path[I];
    // Two characters must follow the "%": "%20" passes with 2 < 3, while the "%" ending "50%"
    // fails and becomes "%25".
    const bool StartsEscape = C == '%' && I + 2 < Path.size() &&
                              std::isxdigit(static_cast<unsigned char>(Path[I + 1])) &&
                              std::isxdigit(static_cast<unsigned char>(Path[I + 2]));
    const bool NeverInUrl = static_cast<unsigned char>(C) <= 0x20 || C == 0x7F ||
                            std::string_view("\"<>^`{|}").find(C) != std::string_view::npos;
    if (NeverInUrl || (C == '%' && !StartsEscape))
      Result += PercentEncoded(std::string_view(&C, 1), [](unsigned char) { return false; });
    else
      Result += C;
  }
  return Result;
}

std::string ColorToHtml(TColor Color) {
  // ColorToRGB resolves a system colour through the fixed table and strips the top byte of any
  // other value, so the page is the same on every machine.
  const TColor Rgb = ColorToRGB(Color);
  // A TColor holds red in its lowest byte, so 0x0000FF gives "#FF0000"; the width of 2 keeps
  // leading zeros.
  return "#" + IntToHex(GetRValue(Rgb), 2) + IntToHex(GetGValue(Rgb), 2) +
         IntToHex(GetBValue(Rgb), 2);
}

std::string TagStartText() { return "<"; }
std::string TagEndText() { return ">"; }
std::string EmptyTagEndText() { return " />"; }

std::string OpenTagText(std::string_view Name) {
  return TagStartText() + std::string(Name) + TagEndText();
}

std::string EmptyTagText(std::string_view Name) {
  return TagStartText() + std::string(Name) + EmptyTagEndText();
}

std::string SimpleTagText(std::string_view Name, bool SelfClosing) {
  return SelfClosing ? EmptyTagText(Name) : OpenTagText(Name);
}

std::string CloseTagText(std::string_view Name) {
  // OpenTagText keeps the case of Name, so the two match exactly only for a lower-case name.
  return TagStartText() + "/" + LowerCase(Name) + TagEndText();
}

std::string AttributeValueText(std::string_view Value) {
  std::string Text;
  AppendAttributeValueText(Text, Value);
  return Text;
}

std::string AttributeText(std::string_view Name, std::string_view Value) {
  std::string Text;
  AppendAttributeText(Text, Name, Value);
  return Text;
}

std::string AttributeText(std::string_view Name, int Value) {
  std::string Text;
  AppendAttributeText(Text, Name, Value);
  return Text;
}

std::string TagText(std::string_view Name, std::string_view Attributes, bool SelfClosing) {
  // Attributes travels as part of the name and must bring its own leading blank; only Name is
  // lower-cased, so values keep their case.
  return SimpleTagText(LowerCase(Name) + std::string(Attributes), SelfClosing);
}

std::string BraceText(std::string_view Text) { return "{" + std::string(Text) + "}"; }

std::string MakePlaceholder(std::string_view Prefix, std::string_view Name) {
  return BraceText(std::string(Prefix) + "_" + std::string(Name));
}
