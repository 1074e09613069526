/*
 * Turns PATH=VALUE texts into property writes on a form in two steps: a path is first resolved to
 * a component and a property path within it, then the value text is written there. Failures from
 * the property layer are rethrown as ERunTimeProperty, the one type the settings loop catches to
 * add the path.
 */
#include "publish/RunTimeProperties.h"

#include "platform/ClassInfo.h"
#include "platform/Forms.h"
#include "platform/PropertyAccess.h"

bool ParsePropertySetting(const std::string& Argument, TPropertySetting& Setting) {
  const size_t Equals = Argument.find('=');
  if (Equals == std::string::npos || Equals == 0) return false;
  // Later '=' signs stay in the value, and an empty value passes: "A.B=x=y" gives "A.B" and "x=y".
  Setting.Path = Argument.substr(0, Equals);
  Setting.Value = Argument.substr(Equals + 1);
  return true;
}

TComponentProperty FindRunTimeProperty(TForm& Form, std::string_view Path) {
  const size_t Dot = Path.find('.');
  if (Dot == std::string_view::npos || Dot == 0 || Dot + 1 == Path.size())
    throw ERunTimeProperty("a property path is COMPONENT.PROPERTY");
  const std::string Name(Path.substr(0, Dot));
  TComponent* Component = Form.FindComponent(Name);
  // A component with the form's own name wins over the form.
  if (Component == nullptr && !Form.Name().empty() && SameText(Form.Name(), Name))
    Component = &Form;
  if (Component == nullptr) throw ERunTimeProperty("no component named " + Name);
  TComponentProperty Found{Component, std::string(Path.substr(Dot + 1)), nullptr};
  // Returns before the class lookup, so Property stays null; the setter uses only Component and
  // Path.
  if (SameText(Found.Path, NamePath)) return Found;
  const TClassInfo* Info = FindClassInfo(*Component);
  if (Info == nullptr)
    throw ERunTimeProperty("the class " + Component->ClassName() + " is not registered");
  try {
    Found.Property = FindPropertyPath(*Component, *Info, Found.Path).Property;
  } catch (const Exception& E) {
    throw ERunTimeProperty(E.Message());
  }
  if (Found.Property == nullptr) throw ERunTimeProperty("no such property");
  return Found;
}

void SetRunTimeProperty(const TComponentProperty& Found, std::string_view Value) {
  try {
    SetPropertyValueText(*Found.Component, Found.Path, Value);
  } catch (const Exception& E) {
    throw ERunTimeProperty(E.Message());
  }
}

void SetRunTimeProperty(TForm& Form, std::string_view Path, std::string_view Value) {
  SetRunTimeProperty(FindRunTimeProperty(Form, Path), Value);
}

void ApplyPropertySettings(TForm& Form, const std::vector<TPropertySetting>& Settings) {
  for (const TPropertySetting& Setting : Settings) {
    try {
      // Paths are resolved one by one, so a changed Name counts for later settings; those already
      // applied stay after a failure.
      SetRunTimeProperty(Form, Setting.Path, Setting.Value);
    } catch (const ERunTimeProperty& E) {
      throw ERunTimeProperty("--set " + Setting.Path + ": " + E.Message());
    }
  }
}
