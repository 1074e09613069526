// The markup text functions: fixed fragments of HTML assembled without any state.
//
//  1. Paths        slash fixes for paths written into a page
//  2. Colours      "#RRGGBB", system colours resolved through the platform's fixed table
//  3. Tags         angle-bracket fragments and attribute text
//  4. Placeholders "{prefix_name}" texts that stand for dynamic attributes
//
// Content is never escaped: captions and handler texts reach the page exactly as passed in, so
// that markup in them works as the page designer wrote it. Attribute values are the one
// exception: a double quote in a value would end the attribute early (a link, a file name, or
// text a handler sets from data could then write markup of its own), so it is written as
// &quot;. Nothing else in a value changes, so entities the designer wrote keep working.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include "platform/Graphics.h"

// --- 1. Paths ---------------------------------------------------------------------------------

std::string ToForwardSlashes(std::string_view Path);
// Path unchanged when empty or ending in "\" or "/"; otherwise Path + "/".
std::string IncludeTrailingSlash(std::string_view Path);
// Text with every byte for which Keep is false written as "%XX" (upper-case hexadecimal).
std::string PercentEncoded(std::string_view Text, bool (*Keep)(unsigned char));
// A file path (with forward slashes) as the path of a URL: the bytes a URL cannot hold, or
// that would end its path ("#", "?") or start an escape ("%"), percent-encoded; letters, digits,
// the other punctuation and bytes beyond ASCII stay as they are, so an ordinary name is
// written unchanged. "pic #1?.png" is "pic%20%231%3F.png".
std::string UrlPathText(std::string_view Path);
// A link target as written in a page. A target with a scheme ("https:", "mailto:") is a URL the
// designer wrote and stays as it is. Any other is a file name or a relative URL: backslashes
// become slashes, the bytes no URL can hold (controls, the space, '"', "<>^`{|}") and a "%" that
// starts no escape are percent-encoded, while "#", "?" and escapes keep their meaning in a link
// ("my page.html#top" is "my%20page.html#top"; "a%20b.html" stays).
std::string LinkTargetText(std::string_view Target);

// --- 2. Colours -------------------------------------------------------------------------------

// "#" and six upper-case hexadecimal digits, red first. A negative colour names a system
// colour and is written as its RGB value; the top byte of any other colour is ignored.
std::string ColorToHtml(TColor Color);

// --- 3. Tags ----------------------------------------------------------------------------------

std::string TagStartText();                       // "<"
std::string TagEndText();                         // ">"
std::string EmptyTagEndText();                    // " />"
std::string OpenTagText(std::string_view Name);   // "<Name>", Name's case kept
std::string EmptyTagText(std::string_view Name);  // "<Name />"
std::string SimpleTagText(std::string_view Name, bool SelfClosing);
std::string CloseTagText(std::string_view Name);  // "</name>", lower-cased
// The value as written between an attribute's quotes: every `"` becomes `&quot;`.
std::string AttributeValueText(std::string_view Value);
// ` name="value"`: a leading blank, the lower-cased name, the value with its quotes as &quot;.
std::string AttributeText(std::string_view Name, std::string_view Value);
std::string AttributeText(std::string_view Name, int Value);
// The same texts appended to Text, so that a tag formats its entries straight into its own
// storage or into the line being written. Text is any buffer of chars with data(), size() and
// append(const char*, size_t).
template <typename TText>
void AppendAttributeValueText(TText& Text, std::string_view Value);
template <typename TText>
void AppendAttributeText(TText& Text, std::string_view Name, std::string_view Value);
template <typename TText>
void AppendAttributeText(TText& Text, std::string_view Name, int Value);
// The parts of those texts: ` name` (the blank and the lower-cased name) and `="value"`.
template <typename TText>
void AppendAttributeName(TText& Text, std::string_view Name);
template <typename TText>
void AppendQuotedValue(TText& Text, std::string_view Value);
template <typename TText>
void AppendQuotedValue(TText& Text, int Value);
// The element with its attribute text, e.g. `<td width="1">` or `<img src="a" />`.
std::string TagText(std::string_view Name, std::string_view Attributes, bool SelfClosing);

// --- 4. Placeholders --------------------------------------------------------------------------

std::string BraceText(std::string_view Text);                                 // "{Text}"
std::string MakePlaceholder(std::string_view Prefix, std::string_view Name);  // "{Prefix_Name}"

// --- Templates --------------------------------------------------------------------------------

template <typename TText>
void AppendAttributeValueText(TText& Text, std::string_view Value) {
  // A plain loop: values are short, and a library search costs more than it saves on them.
  size_t From = 0;
  for (size_t I = 0; I < Value.size(); ++I) {
    if (Value[I] != '"') continue;
    Text.append(Value.data() + From, I - From);
    Text.append("&quot;", 6);
    From = I + 1;
  }
  Text.append(Value.data() + From, Value.size() - From);
}

template <typename TText>
void AppendAttributeName(TText& Text, std::string_view Name) {
  Text.append(" ", 1);
  const size_t NameStart = Text.size();
  Text.append(Name.data(), Name.size());
  // Lower-cased in place, ASCII letters only, like LowerCase.
  for (char* C = Text.data() + NameStart; C != Text.data() + Text.size(); ++C)
    if (*C >= 'A' && *C <= 'Z') *C = static_cast<char>(*C - 'A' + 'a');
}

template <typename TText>
void AppendQuotedValue(TText& Text, std::string_view Value) {
  Text.append("=\"", 2);
  AppendAttributeValueText(Text, Value);
  Text.append("\"", 1);
}

template <typename TText>
void AppendQuotedValue(TText& Text, int Value) {
  // Digits and a sign need no escaping.
  char Digits[16];
  const char* End = std::to_chars(Digits, Digits + sizeof Digits, Value).ptr;
  Text.append("=\"", 2);
  Text.append(Digits, static_cast<size_t>(End - Digits));
  Text.append("\"", 1);
}

template <typename TText>
void AppendAttributeText(TText& Text, std::string_view Name, std::string_view Value) {
  AppendAttributeName(Text, Name);
  AppendQuotedValue(Text, Value);
}

template <typename TText>
void AppendAttributeText(TText& Text, std::string_view Name, int Value) {
  AppendAttributeName(Text, Name);
  AppendQuotedValue(Text, Value);
}
