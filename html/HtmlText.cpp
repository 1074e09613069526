#include "html/HtmlText.h"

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
    const auto Byte = static_cast<unsigned char>(C);
    if (Keep(Byte)) {
      Result += C;
    } else {
      Result += '%';
      Result += Hex[Byte >> 4];
      Result += Hex[Byte & 15];
    }
  }
  return Result;
}

std::string UrlPathText(std::string_view Path) {
  return PercentEncoded(Path, [](unsigned char Byte) {
    if (Byte <= 0x20 || Byte == 0x7F) return false;  // controls and the space
    return std::string_view("\"#%<>?[\\]^`{|}").find(static_cast<char>(Byte)) ==
           std::string_view::npos;
  });
}

std::string ColorToHtml(TColor Color) {
  // ColorToRGB resolves a system colour through the fixed table and strips the top byte of any
  // other value, so the page is the same on every machine.
  const TColor Rgb = ColorToRGB(Color);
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
  return SimpleTagText(LowerCase(Name) + std::string(Attributes), SelfClosing);
}

std::string BraceText(std::string_view Text) { return "{" + std::string(Text) + "}"; }

std::string MakePlaceholder(std::string_view Prefix, std::string_view Name) {
  return BraceText(std::string(Prefix) + "_" + std::string(Name));
}
