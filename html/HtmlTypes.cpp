/*
 * Gives the alignment enums their form-file names, listed in the order of their ordinals.
 */
#include "html/HtmlTypes.h"

#include "platform/ClassInfo.h"

const TEnumInfo& EnumInfo(THtmlAlignH) {
  return EnumNames<THtmlAlignH>({"haDefault", "haLeft", "haCenter", "haRight"});
}
const TEnumInfo& EnumInfo(THtmlAlignV) {
  return EnumNames<THtmlAlignV>({"vaDefault", "vaTop", "vaMiddle", "vaBottom"});
}
