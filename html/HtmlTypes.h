// The alignments of a table cell and their HTML names, and the attributes the kit sets on a cell.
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

// The attributes of a table cell that the kit sets itself: the cell's fixed ones and those of
// its cell format. A tag keeps them by number, so their names are stored once, here, and every
// cell of a page refers to them.
enum THtmlCellAttribute : uint8_t {
  caWidth,
  caHeight,
  caColSpan,
  caRowSpan,
  caAlign,
  caVAlign,
  caId,
  caClass,
  caBgColor,
};
// Lower case, indexed by the ordinal: CellAttributeNames[caColSpan] == "colspan".
inline constexpr std::array<std::string_view, 9> CellAttributeNames{
    "width", "height", "colspan", "rowspan", "align", "valign", "id", "class", "bgcolor"};
