// Run-time properties of a publish run: a property of a component named by its dotted path
// ("KorvoLabel1.Caption", "KorvoLabel1.HtmlFont.FontColor", "KorvoRepeater1.Count") set after
// the form is read and before it is published, through the property's write accessor as a
// program's property editor sets it (the accessor's effects run: AutoSize refits), with the value
// written as in a form file ('Hello', clRed, 5, [tbLeft, tbTop]).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/SysUtils.h"

class TComponent;
class TForm;
class TPropertyInfo;

// A path that leads to no property, or a value the property refuses. The message is the cause
// alone ("no such property", "property 'Count' expects an integer, not a string"); the caller
// says where the setting came from.
class ERunTimeProperty : public Exception {
 public:
  using Exception::Exception;
};

// One --set PATH=VALUE.
struct TPropertySetting {
  std::string Path;   // COMPONENT.PROPERTY[.SUB...]; the form itself by its name
  std::string Value;  // as a form file writes it
};

// Splits "PATH=VALUE" at its first '='; false when there is none or the path is empty.
bool ParsePropertySetting(const std::string& Argument, TPropertySetting& Setting);

// The property a path leads to on Form: its component and the property path within it.
struct TComponentProperty {
  TComponent* Component = nullptr;
  std::string Path;                         // within Component: "Caption", "HtmlFont.FontColor"
  const TPropertyInfo* Property = nullptr;  // null for the component's Name
};
// Raises ERunTimeProperty when the form has no such component or property.
TComponentProperty FindRunTimeProperty(TForm& Form, std::string_view Path);

// Sets the property Path leads to from its form-file value text. Raises ERunTimeProperty with
// the cause; a refused value leaves the property as it was.
void SetRunTimeProperty(TForm& Form, std::string_view Path, std::string_view Value);
void SetRunTimeProperty(const TComponentProperty& Found, std::string_view Value);

// Each setting in order; the first that fails raises ERunTimeProperty "--set PATH: CAUSE".
void ApplyPropertySettings(TForm& Form, const std::vector<TPropertySetting>& Settings);
