// The class reference's "Created" column, checked against freshly created components read
// through the property access (the inspector's and --set's way of reading a value), not through
// the reference's own code.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kit/KorvoRegistration.h"
#include "platform/ClassInfo.h"
#include "platform/Classes.h"
#include "platform/PropertyAccess.h"
#include "platform/SysUtils.h"
#include "tools/ClassReference.h"

namespace {

using TRow = std::vector<std::string>;  // Property, Kind, Created, Stored default, Stored, ...

// The rows of each class's table, by class name then property name.
std::map<std::string, std::map<std::string, TRow>> ReferenceTables() {
  RegisterKorvoClasses();
  std::ostringstream Out;
  EXPECT_TRUE(WriteClassReference(Out, RegisteredClasses()).empty());
  std::map<std::string, std::map<std::string, TRow>> Tables;
  std::istringstream In(Out.str());
  std::string Line, Class;
  while (std::getline(In, Line)) {
    if (Line.rfind("## ", 0) == 0) Class = Line.substr(3);
    if (Line.rfind("| ", 0) != 0 || Line.rfind("| Property |", 0) == 0) continue;
    TRow Cells;
    for (size_t Start = 2, End; (End = Line.find(" | ", Start)) != std::string::npos;
         Start = End + 3)
      Cells.push_back(Line.substr(Start, End - Start));
    Tables[Class][Cells.at(0)] = Cells;
  }
  return Tables;
}

const auto Tables = ReferenceTables();

TEST(ClassReference, EveryPropertyHasItsCreatedValue) {
  ASSERT_FALSE(Tables.empty());
  for (const auto& [Class, Rows] : Tables)
    for (const auto& [Property, Cells] : Rows) {
      ASSERT_GE(Cells.size(), 3u) << Class << "." << Property;
      EXPECT_NE(Cells[2], "") << Class << "." << Property << " has no created value";
    }
}

// Whether Cell tells Value for Holder: as the common value, where Holder is not named, or as
// another value with Holder among the classes named for it.
void ExpectCreatedValue(const std::string& Cell, const std::string& Value,
                        const std::string& Holder) {
  if (Cell.find(" in ") == std::string::npos) {
    EXPECT_EQ(Cell, Value) << Holder;
    return;
  }
  const bool Common = Cell.rfind(Value + "; ", 0) == 0;
  const size_t Other = Cell.find("; " + Value + " in ");
  EXPECT_TRUE(Common || Other != std::string::npos) << Holder << " has " << Value << ": " << Cell;
  const size_t Named = Cell.find(" " + Holder);
  const bool NamedAlone =
      Named != std::string::npos &&
      (Named + 1 + Holder.size() == Cell.size() ||
       Cell.find_first_of(",;", Named + 1 + Holder.size()) == Named + 1 + Holder.size());
  EXPECT_EQ(NamedAlone, !Common) << Holder << " has " << Value << ": " << Cell;
  if (!Common && Other != std::string::npos) {
    EXPECT_GT(Named, Other) << Holder << " is named for another value: " << Cell;
  }
}

// The row of Property in the table of Info or of the base class that publishes it.
const TRow* RowOf(const TClassInfo& Info, const std::string& Property) {
  for (const TClassInfo* Class = &Info; Class != nullptr; Class = Class->Base()) {
    const auto Rows = Tables.find(Class->ClassName());
    if (Rows == Tables.end()) continue;
    if (const auto Row = Rows->second.find(Property); Row != Rows->second.end())
      return &Row->second;
  }
  return nullptr;
}

// Every property of every registered class, its sub-objects' included, shows what a component
// of that class has when created: its own in its own table; an inherited one, or one of a
// sub-object, in the table of the class that publishes it, where the classes that differ from
// the common value (a label's cell format is not a panel's) are named with theirs.
TEST(ClassReference, CreatedValuesAreThoseOfNewComponents) {
  for (const TClassInfo* Info : RegisteredClasses()) {
    if (!Info->CanCreate()) continue;
    const std::unique_ptr<TComponent> Created(Info->Create(nullptr));
    for (const auto& Property : Info->Properties()) {
      if (Property->Kind() == pkObject) {
        const auto& Sub = static_cast<const TObjectPropertyInfo&>(*Property);
        for (const auto& SubProperty : Sub.ObjectClass().Properties()) {
          const std::string Path = Property->Name() + "." + SubProperty->Name();
          const TRow* Row = RowOf(Sub.ObjectClass(), SubProperty->Name());
          ASSERT_NE(Row, nullptr) << Path;
          ExpectCreatedValue(Row->at(2), PropertyValueText(*Created, Path),
                             Info->ClassName() + "." + Property->Name());
        }
        continue;
      }
      const TRow* Row = RowOf(*Info, Property->Name());
      ASSERT_NE(Row, nullptr) << Info->ClassName() << "." << Property->Name();
      std::string Value = PropertyValueText(*Created, Property->Name());
      if (Value.empty() && (Property->Kind() == pkReference || Property->Kind() == pkEvent))
        Value = "none";
      ExpectCreatedValue(Row->at(2), Value, Info->ClassName());
    }
  }
}

}  // namespace
