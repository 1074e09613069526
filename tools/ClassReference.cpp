#include "tools/ClassReference.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/ClassInfo.h"
#include "platform/Classes.h"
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

// When a form file holds the property: the stored-default rules of ClassInfo.h.
std::string StoredText(const TPropertyInfo& Property) {
  std::string Text;
  if (const auto Default = Property.DefaultValue())
    Text = "when not " + FormValueText(*Default);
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

bool DerivesFrom(const TClassInfo& Info, const TClassInfo& Base) {
  for (const TClassInfo* Class = &Info; Class != nullptr; Class = Class->Base())
    if (Class == &Base) return true;
  return false;
}

// One freshly created component of each registered class that can be created, in class-name
// order: the created values come from them.
class TCreatedComponents {
 public:
  explicit TCreatedComponents(const TClassMap& All,
                              const std::vector<const TClassInfo*>& Registered) {
    for (const auto& [Name, Info] : All)
      if (Info->CanCreate() &&
          std::find(Registered.begin(), Registered.end(), Info) != Registered.end())
        FComponents.emplace_back(Info, Info->Create(nullptr));
  }

  // An object whose properties are those of a class in the reference.
  struct TSample {
    std::string Label;  // the component's class, with the sub-object's path
    const TObject* Object;
  };
  // Where the created values of Info's properties are read: the created component of exactly
  // Info's class when it is registered; else every created component of a class derived from it
  // (a base class's values are those its registered classes are created with), and, for a
  // sub-object's class, every sub-object of it that a created component holds.
  std::vector<TSample> SamplesOf(const TClassInfo& Info) const {
    std::vector<TSample> Samples;
    for (const auto& [Class, Component] : FComponents)
      if (Class == &Info) return {{Class->ClassName(), Component.get()}};
    for (const auto& [Class, Component] : FComponents) {
      if (DerivesFrom(*Class, Info))
        Samples.push_back({Class->ClassName(), Component.get()});
      else
        AddSubObjects(*Class, *Component, Class->ClassName(), Info, Samples);
    }
    return Samples;
  }

 private:
  static void AddSubObjects(const TClassInfo& Holder, const TObject& Object,
                            const std::string& Label, const TClassInfo& Info,
                            std::vector<TSample>& Samples) {
    for (const auto& Property : Holder.Properties()) {
      if (Property->Kind() != pkObject) continue;
      const auto& Sub = static_cast<const TObjectPropertyInfo&>(*Property);
      const TObject* SubObject = Sub.Object(Object);
      if (SubObject == nullptr) continue;
      const std::string SubLabel = Label + "." + Property->Name();
      if (&Sub.ObjectClass() == &Info)
        Samples.push_back({SubLabel, SubObject});
      else
        AddSubObjects(Sub.ObjectClass(), *SubObject, SubLabel, Info, Samples);
    }
  }

  std::vector<std::pair<const TClassInfo*, std::unique_ptr<TComponent>>> FComponents;
};

// The property's value on Object as a form file writes it; "none" for no component or handler.
std::string ValueText(const TPropertyInfo& Property, const TObject& Object) {
  std::string Text;
  switch (Property.Kind()) {
    case pkObject:
      return "see " + Link(static_cast<const TObjectPropertyInfo&>(Property).ObjectClass());
    case pkReference:
      if (const TComponent* Component =
              static_cast<const TReferencePropertyInfo&>(Property).Reference(Object))
        Text = Component->Name();
      break;
    case pkEvent:
      Text = static_cast<const TEventPropertyInfo&>(Property).HandlerName(Object);
      break;
    default:
      return FormValueText(static_cast<const TValuePropertyInfo&>(Property).Value(Object));
  }
  return Text.empty() ? "none" : Text;
}

// The value a freshly created object has: the value most samples have, then each other value
// with the samples that have it ("False; True in TKorvoCell.CellFormat").
std::string CreatedText(const TPropertyInfo& Property,
                        const std::vector<TCreatedComponents::TSample>& Samples) {
  std::vector<std::pair<std::string, std::vector<std::string>>> Groups;  // value, its samples
  for (const auto& Sample : Samples) {
    std::string Value = ValueText(Property, *Sample.Object);
    auto Group = std::find_if(Groups.begin(), Groups.end(),
                              [&](const auto& Each) { return Each.first == Value; });
    if (Group == Groups.end()) {
      Groups.emplace_back(std::move(Value), std::vector<std::string>{});
      Group = std::prev(Groups.end());
    }
    Group->second.push_back(Sample.Label);
  }
  if (Groups.empty()) return {};
  const auto Most = std::max_element(
      Groups.begin(), Groups.end(),
      [](const auto& A, const auto& B) { return A.second.size() < B.second.size(); });
  std::string Text = Most->first;
  for (auto Group = Groups.begin(); Group != Groups.end(); ++Group) {
    if (Group == Most) continue;
    Text += "; " + Group->first + " in ";
    for (size_t I = 0; I < Group->second.size(); ++I) Text += (I ? ", " : "") + Group->second[I];
  }
  return Text;
}

void WriteClass(std::ostream& Out, const TClassInfo& Info, bool Registered,
                const TCreatedComponents& Created, std::vector<std::string>& Missing) {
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
  const auto Samples = Created.SamplesOf(Info);
  Out << "\n| Property | Kind | Created | Stored default | Stored | What it does |\n";
  Out << "|---|---|---|---|---|---|\n";
  for (const TPropertyInfo* Property : Own) {
    if (Property->Description().empty())
      Missing.push_back(Info.ClassName() + "." + Property->Name() + " has no description");
    const auto Default = Property->DefaultValue();
    Out << "| " << Property->Name() << " | " << Cell(KindText(*Property)) << " | "
        << Cell(CreatedText(*Property, Samples)) << " | "
        << (Default ? Cell(FormValueText(*Default)) : std::string()) << " | "
        << Cell(StoredText(*Property)) << " | " << Cell(Property->Description()) << " |\n";
  }
}

}  // namespace

std::vector<std::string> WriteClassReference(std::ostream& Out,
                                             const std::vector<const TClassInfo*>& Registered) {
  TClassMap All;
  for (const TClassInfo* Info : Registered) Reach(*Info, All);
  const TCreatedComponents Created(All, Registered);

  Out << "# Class reference\n\n"
      << "Every class a form file may hold, and every class they build on or hold as a "
         "sub-object, with the properties each publishes in addition to its base's, in the "
         "order a form file writes them. \"Created\" is the value of a freshly created object (of "
         "each class that has it, where they differ); \"Stored\" says when a form file holds the "
         "property, and a property that a form file leaves out keeps its created value. "
         "Generated by `korvo-reference` from the class registry; do not edit by hand.\n";
  std::vector<std::string> Missing;
  for (const auto& [Name, Info] : All) {
    const bool IsRegistered =
        std::find(Registered.begin(), Registered.end(), Info) != Registered.end();
    WriteClass(Out, *Info, IsRegistered, Created, Missing);
  }
  return Missing;
}
