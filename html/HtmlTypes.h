// The alignments of a table cell and their HTML names.
//
// The default members have an empty name on purpose: a tag attribute with an empty value is
// not written, so a cell left at its default alignment carries no align/valign attribute.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

enum THtmlAlignH : uint8_t { haDefault, haLeft, haCenter, haRight };
enum THtmlAlignV : uint8_t { vaDefault, vaTop, vaMiddle, vaBottom };
// Their names in form files (HtmlTypes.cpp).
class TEnumInfo;
const TEnumInfo& EnumInfo(THtmlAlignH);
const TEnumInfo& EnumInfo(THtmlAlignV);

// Indexed by the ordinal of the alignment: AlignHNames[haCenter] == "center".
inline constexpr std::array<std::string_view, 4> AlignHNames{"", "left", "center", "right"};
inline constexpr std::array<std::string_view, 4> AlignVNames{"", "top", "middle", "bottom"};
