#include "tools/ClassReference.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "platform/ClassInfo.h"
#include "platform/FormFileWriter.h"
#include "platform/SysUtils.h"

namespace {

using TClassMap = std::map<std::string, const TClassInfo*>;  // by lower-case name

// Registered, their bases and the classes of their sub-objects, and so on.
void Reach(const TClassInfo& Info, TClassMap& Found) {
  if (!Found.emplace(LowerCase(Info.ClassName()), &Info).second) return;
  if (Info.Base() != nullptr) Reach(*Info.Base(), Found);
  for (const auto& Property : Info.Properties())
    if (Property->Kind() == pkObject)
      Reach(static_cast<const TObjectPropertyInfo&>(*Property).ObjectClass(), Found);
}

// Markdown's anchor of a class's heading.
std::string Link(const TClassInfo& Info) {
  return "[" + Info.ClassName() + "](#" + LowerCase(Info.ClassName()) + ")";
}

std::string MemberList(const TEnumInfo& Names) {
  std::string Text;
  for (int I = 0; I < Names.Count(); ++I) Text += (I ? ", " : "") + Names.Name(I);
  return Text;
}

std::string KindText(const TPropertyInfo& Property) {
  switch (Property.Kind()) {
    case pkInteger:
      return "integer";
    case pkBoolean:
      return "boolean";
    case pkFloat:
      return "number";
    case pkString:
      return "string";
    case pkColor:
      return "colour";
    case pkEnumeration:
      return "one of " + MemberList(*Property.Members());
    case pkSet:
      return "set of " + MemberList(*Property.Members());
    case pkStringList:
      return "string list";
    case pkObject:
      return "object " + Link(static_cast<const TObjectPropertyInfo&>(Property).ObjectClass());
    case pkReference:
      return "component name";
    case pkEvent:
      return "handler name";
  }
  return {};
}

// A value as a form file writes it.
std::string ValueText(const TFormValue& Value) {
  switch (Value.Kind) {
    case fvInteger:
      return std::to_string(Value.Integer);
    case fvFloat: {
      std::ostringstream Text;
      Text << Value.Float;
      return Text.str();
    }
    case fvString:
      return QuoteFormString(Value.Text);
    case fvSet: {
      std::string Text = "[";
      for (size_t I = 0; I < Value.Items.size(); ++I) Text += (I ? ", " : "") + Value.Items[I].Text;
      return Text + "]";
    }
    default:
      return Value.Text;
  }
}

// When a form file holds the property: the stored-default rules of ClassInfo.h.
std::string StoredText(const TPropertyInfo& Property) {
  std::string Text;
  if (const auto Default = Property.DefaultValue())
    Text = "when not " + ValueText(*Default);
  else if (Property.Kind() == pkString || Property.Kind() == pkStringList)
    Text = "when not empty";
  else if (Property.Kind() == pkReference || Property.Kind() == pkEvent)
    Text = "when set";
  else
    Text = "always";
  if (!Property.HasStoredCondition()) return Text;
  return Text == "always" ? "when its condition holds" : Text + " and its condition holds";
}

// Markdown table cells hold no "|".
std::string Cell(const std::string& Text) { return StringReplaceAll(Text, "|", "\\|"); }

void WriteClass(std::ostream& Out, const TClassInfo& Info, bool Registered,
                std::vector<std::string>& Missing) {
  Out << "\n## " << Info.ClassName() << "\n\n";
  if (Info.Summary().empty()) Missing.push_back(Info.ClassName() + " has no summary");
  Out << Info.Summary() << "\n\n";
  Out << "Base: " << (Info.Base() ? Link(*Info.Base()) : std::string("none")) << ". "
      << (Registered ? "A form file may hold it." : "Not in form files by itself.") << "\n";

  const TPropertyList& Inherited = Info.Base() ? Info.Base()->Properties() : TPropertyList{};
  std::vector<const TPropertyInfo*> Own;
  std::string InheritedNames;
  for (const auto& Property : Info.Properties()) {
    if (std::find(Inherited.begin(), Inherited.end(), Property) == Inherited.end())
      Own.push_back(Property.get());
    else
      InheritedNames += (InheritedNames.empty() ? "" : ", ") + Property->Name();
  }
  if (!InheritedNames.empty()) Out << "\nInherited: " << InheritedNames << ".\n";
  if (Own.empty()) return;
  Out << "\n| Property | Kind | Stored default | Stored | What it does |\n";
  Out << "|---|---|---|---|---|\n";
  for (const TPropertyInfo* Property : Own) {
    if (Property->Description().empty())
      Missing.push_back(Info.ClassName() + "." + Property->Name() + " has no description");
    const auto Default = Property->DefaultValue();
    Out << "| " << Property->Name() << " | " << Cell(KindText(*Property)) << " | "
        << (Default ? Cell(ValueText(*Default)) : std::string()) << " | "
        << Cell(StoredText(*Property)) << " | " << Cell(Property->Description()) << " |\n";
  }
}

}  // namespace

std::vector<std::string> WriteClassReference(std::ostream& Out,
                                             const std::vector<const TClassInfo*>& Registered) {
  TClassMap All;
  for (const TClassInfo* Info : Registered) Reach(*Info, All);

  Out << "# Class reference\n\n"
      << "Every class a form file may hold, and every class they build on or hold as a "
         "sub-object, with the properties each publishes in addition to its base's, in the "
         "order a form file writes them. \"Stored\" says when a form file holds the property; a "
         "property that a form file leaves out keeps the value the object was created with. "
         "Generated by `korvo-reference` from the class registry; do not edit by hand.\n";
  std::vector<std::string> Missing;
  for (const auto& [Name, Info] : All) {
    const bool IsRegistered =
        std::find(Registered.begin(), Registered.end(), Info) != Registered.end();
    WriteClass(Out, *Info, IsRegistered, Missing);
  }
  return Missing;
}
