/*
 * Both functions raise Exception with the property's path in the message, and neither reads nor
 * changes the component.
 */
#include "designer/inspector/PropertyAccess.h"

#include "platform/SysUtils.h"

std::string PropertyValueText(TComponent&, std::string_view Path) {
  throw Exception("not yet: " + std::string(Path));
}

void SetPropertyValueText(TComponent&, std::string_view Path, std::string_view) {
  throw Exception("not yet: " + std::string(Path));
}
