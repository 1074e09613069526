// The short text types of the kit's published properties.
//
// Both hold at most ShortTextMaxChars characters; a longer text is cut when it is assigned.
// They are plain strings rather than a wrapper type so that form files and callers read and
// write them like any other text property; the write accessors cut through CutToShortText.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/SysUtils.h"

inline constexpr size_t ShortTextMaxChars = 255;

using THTMLFontSize = std::string;   // TKorvoHtmlFont.FontSize: "1".."7", "+1", "-2", ...
using TImageFileName = std::string;  // TKorvoImage.Image: path of the picture file

// Text cut to ShortTextMaxChars characters, never inside a multi-byte UTF-8 character.
inline std::string CutToShortText(std::string_view Text) {
  return CutToChars(Text, ShortTextMaxChars);
}
