/*
 * Turns a dotted property path and a form-file text into reads and writes on a live component.
 * Reading and setting both resolve the path through FindComponentProperty, where a null Property
 * stands for the component's name, then branch on the property's kind to choose the cast. The
 * setters for references, handlers and values share one order: parse the text, check it, compare
 * it with the present value, and only then call the write accessor, so an error in the earlier
 * steps leaves the component untouched. No state is kept between calls.
 */
#include "platform/PropertyAccess.h"

#include "platform/ClassInfo.h"
#include "platform/FormFileParser.h"
#include "platform/FormFileWriter.h"

namespace {

bool IsNamePath(std::string_view Path) { return SameText(Path, NamePath); }

// A component name or handler name: an identifier, or empty (or nil) for none.
std::string NameValue(std::string_view Text, const TPropertyInfo& Property, const char* What) {
  // Blank text is settled before parsing, so clearing a field means no reference or no handler
  // rather than a parse error. "Button1" comes back as it stands, while "nil" in any letter case
  // comes back empty, like blank text.
  if (Text.find_first_not_of(" \t") == std::string_view::npos) return {};
  const TFormValue Value = ParseFormValue(Text);
  if (Value.Kind != fvIdent)
    throw EConvertError("property '" + Property.Name() + "' expects " + What + ", not " +
                        TFormValue::KindText(Value.Kind));
  return SameText(Value.Text, "nil") ? std::string() : Value.Text;
}

// Path.Property must be of kind pkReference: the static_cast checks nothing and relies on the
// switch in SetPropertyValueText.
void SetReference(TComponent& Component, const TPropertyPath& Path, std::string_view Text) {
  const auto& Property = static_cast<const TReferencePropertyInfo&>(*Path.Property);
  const std::string Name = NameValue(Text, Property, "a component name");
  TComponent* Target = nullptr;
  if (!Name.empty()) {
    // The search starts at the topmost owner, so the name is read relative to the whole form and
    // not to the component being edited.
    Target = FindFormReference(FormRootOf(Component), Name);
    if (!Target)
      throw EConvertError("unresolved component name '" + Name + "' in property '" +
                          Property.Name() + "'");
  }
  // This also covers none replaced by none, where both pointers are null.
  if (Target == Property.Reference(*Path.Instance)) return;
  if (!Property.SetReference(*Path.Instance, Target))
    throw EConvertError("component '" + Name + "' (" + Target->ClassName() +
                        ") does not fit property '" + Property.Name() + "'");
}

void SetHandlerName(const TPropertyPath& Path, std::string_view Text) {
  const auto& Event = static_cast<const TEventPropertyInfo&>(*Path.Property);
  const std::string Name = NameValue(Text, Event, "a handler name");
  // Values may be dotted (component references); a method name never is.
  if (Name.find('.') != std::string::npos)
    throw EConvertError("invalid handler name '" + Name + "' for event '" + Event.Name() + "'");
  // The comparison is case-sensitive, so a change of letter case alone is still stored.
  if (Name != Event.HandlerName(*Path.Instance)) Event.SetUnboundHandler(*Path.Instance, Name);
}

// The text is taken literally and not parsed as a form value, so quotes around it would count as
// part of the name.
void SetName(TComponent& Component, std::string_view Text) {
  // A component without a name cannot be referred to, nor told apart in the designer.
  if (Text.empty()) throw EComponentError("'' is not a valid component name");
  Component.SetName(std::string(Text));
}

void SetValue(const TPropertyPath& Path, std::string_view Text) {
  const auto& Property = static_cast<const TValuePropertyInfo&>(*Path.Property);
  // Parsing comes before the comparison so that both sides are compared as FormValueText writes
  // them. Text that only spells the present value differently then counts as no change.
  const TFormValue Value = ParseFormValue(Text);
  // Some accessors do more than store the value (setting a font's colour takes it out of the
  // defaults), so the value the property has already is not set again.
  if (FormValueText(Value) == FormValueText(Property.Value(*Path.Instance))) return;
  // The value converts in full before the write accessor sees it, so a refused value changes
  // nothing.
  Property.SetValue(*Path.Instance, Value);
}

// Searches depth first and stops at the first stored value. Info must describe Instance, since the
// accessors are applied to it unchecked.
bool AnyStored(const TObject& Instance, const TClassInfo& Info) {
  for (const auto& Property : Info.Properties()) {
    if (!Property->IsStored(Instance)) continue;
    // An object property does not count by itself; the answer comes from its own properties. One
    // that holds nothing stored lets the loop go on to the next property.
    if (Property->Kind() != pkObject) return true;
    const auto& ObjectProperty = static_cast<const TObjectPropertyInfo&>(*Property);
    if (AnyStored(*ObjectProperty.Object(Instance), ObjectProperty.ObjectClass())) return true;
  }
  return false;
}

// Because this never returns, the pkObject cases that call it need no break and cannot run on into
// the pkReference case.
[[noreturn]] void RaiseObjectValue(const TPropertyInfo& Property) {
  throw EConvertError("property '" + Property.Name() +
                      "' is an object: only its properties take values");
}

}  // namespace

TComponent& FormRootOf(TComponent& Component) {
  TComponent* Root = &Component;
  while (Root->Owner()) Root = Root->Owner();
  return *Root;
}

// The name is handled before the class lookup, so it can be read and set even when the class is
// not registered. Callers must test Property for null before using it, and the result points into
// Component, so it must not outlive it.
TPropertyPath FindComponentProperty(TComponent& Component, std::string_view Path) {
  if (IsNamePath(Path)) return {&Component, nullptr};
  const TClassInfo* Info = FindClassInfo(Component);
  if (!Info) throw Exception("the class " + Component.ClassName() + " is not registered");
  const TPropertyPath Found = FindPropertyPath(Component, *Info, Path);
  if (!Found.Property)
    throw Exception("unknown property '" + std::string(Path) + "' of " + Info->ClassName());
  return Found;
}

std::string PropertyValueText(TComponent& Component, std::string_view Path) {
  const TPropertyPath Found = FindComponentProperty(Component, Path);
  if (!Found.Property) return Component.Name();
  const TPropertyInfo& Property = *Found.Property;
  switch (Property.Kind()) {
    case pkObject:
      RaiseObjectValue(Property);
    case pkReference:
      return FormReferenceName(
          FormRootOf(Component),
          static_cast<const TReferencePropertyInfo&>(Property).Reference(*Found.Instance));
    case pkEvent:
      return static_cast<const TEventPropertyInfo&>(Property).HandlerName(*Found.Instance);
    // Every kind without a case of its own is cast to TValuePropertyInfo. A new kind that does not
    // derive from it needs a case here and in SetPropertyValueText.
    default:
      return FormValueText(static_cast<const TValuePropertyInfo&>(Property).Value(*Found.Instance));
  }
}

void SetPropertyValueText(TComponent& Component, std::string_view Path, std::string_view Text) {
  const TPropertyPath Found = FindComponentProperty(Component, Path);
  if (!Found.Property) return SetName(Component, Text);
  switch (Found.Property->Kind()) {
    case pkObject:
      RaiseObjectValue(*Found.Property);
    case pkReference:
      return SetReference(Component, Found, Text);
    case pkEvent:
      return SetHandlerName(Found, Text);
    default:
      return SetValue(Found, Text);
  }
}

// Everything up to the last dot selects the object and is put back in front of each result. For
// "HtmlFont.FontSize" the dot is at 8, so the prefix is "HtmlFont.", the object looked up is
// "HtmlFont", and the paths are its properties with that prefix. "Caption" has no dot and lists
// the component's own properties. The last part of the path is not checked.
std::vector<std::string> NeighbourPropertyPaths(TComponent& Component, std::string_view Path) {
  const size_t Dot = Path.rfind('.');
  const std::string Prefix(Dot == std::string_view::npos ? std::string_view()
                                                         : Path.substr(0, Dot + 1));
  const TClassInfo* Holder = nullptr;
  if (Prefix.empty()) {
    Holder = FindClassInfo(Component);
    if (!Holder) throw Exception("the class " + Component.ClassName() + " is not registered");
  } else {
    const TPropertyPath Object = FindComponentProperty(Component, Path.substr(0, Dot));
    if (Object.Property->Kind() != pkObject)
      throw Exception("'" + std::string(Path.substr(0, Dot)) + "' is not an object");
    Holder = &static_cast<const TObjectPropertyInfo&>(*Object.Property).ObjectClass();
  }
  std::vector<std::string> Paths;
  for (const auto& Property : Holder->Properties())
    if (Property->Kind() != pkObject) Paths.push_back(Prefix + Property->Name());
  return Paths;
}

bool IsPropertyStored(TComponent& Component, std::string_view Path) {
  const TPropertyPath Found = FindComponentProperty(Component, Path);
  if (!Found.Property) return true;
  // The property's own rule comes first: an object property that is not stored ends the question
  // without a look at its members.
  if (!Found.Property->IsStored(*Found.Instance)) return false;
  if (Found.Property->Kind() != pkObject) return true;
  const auto& ObjectProperty = static_cast<const TObjectPropertyInfo&>(*Found.Property);
  return AnyStored(*ObjectProperty.Object(*Found.Instance), ObjectProperty.ObjectClass());
}
