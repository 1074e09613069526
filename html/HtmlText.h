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

#include <string>
#include <string_view>

#include "platform/Graphics.h"

// --- 1. Paths ---------------------------------------------------------------------------------

std::string ToForwardSlashes(std::string_view Path);
// Path unchanged when empty or ending in "\" or "/"; otherwise Path + "/".
std::string IncludeTrailingSlash(std::string_view Path);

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
// The element with its attribute text, e.g. `<td width="1">` or `<img src="a" />`.
std::string TagText(std::string_view Name, std::string_view Attributes, bool SelfClosing);

// --- 4. Placeholders --------------------------------------------------------------------------

std::string BraceText(std::string_view Text);                                 // "{Text}"
std::string MakePlaceholder(std::string_view Prefix, std::string_view Name);  // "{Prefix_Name}"
