// The published-property tables and the class registry that form files are read and written
// through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FormFileReader.h"
#include "platform/FormFileWriter.h"
#include "tests/platform/FormFileFixtures.h"

namespace {

// Keeps the order of the table, which the tests compare along with the names.
std::vector<std::string> PropertyNames(const TClassInfo& Info) {
  std::vector<std::string> Names;
  for (const auto& P : Info.Properties()) Names.push_back(P->Name());
  return Names;
}

// Redeclares an inherited property with another default, and adds one.
class TFixtureCounter : public TFixtureControl {
 public:
  using TFixtureControl::TFixtureControl;
  int Step() const { return FStep; }
  void SetStep(int Value) { FStep = Value; }
  // The table is a function-local static, built on the first call, so each call returns the same
  // object and its address can identify the class.
  static const TClassInfo& Published() {
    using T = TFixtureCounter;
    // clang-format off
    static const auto Info = TClassInfo::Derived<T, TFixtureControl>("TFixtureCounter")
        .Property("Count", &T::Count, &T::SetCount, Default(9))
        .Property("Step", &T::Step, &T::SetStep, Default(1));
    // clang-format on
    return Info;
  }

 private:
  // Equals the default declared for Step, so an untouched counter has nothing to store for it.
  int FStep = 1;
};

TEST(FormFileClassInfo, ListsTheBaseClassPropertiesFirstInDeclaredOrder) {
  const std::vector<std::string> Names = PropertyNames(TFixtureControl::Published());
  // Checks the first six and the last name, which leaves the middle of the table free to grow.
  EXPECT_EQ(std::vector<std::string>(Names.begin(), Names.begin() + 6),
            (std::vector<std::string>{"Tag", "Left", "Top", "Width", "Height", "Align"}));
  EXPECT_EQ(Names.back(), "Visible");
  EXPECT_EQ(PropertyNames(TFixturePanel::Published()),
            (std::vector<std::string>{"Tag", "Left", "Top", "Width", "Height", "Caption"}));
  // The null pointer carries only the type that selects the table; there is no font object.
  EXPECT_EQ(PropertyNames(PlatformClassInfo(static_cast<TFont*>(nullptr))),
            (std::vector<std::string>{"Charset", "Color", "Height", "Name", "Style"}));
}

TEST(FormFileClassInfo, ARedeclaredPropertyKeepsItsPlaceAndTakesTheNewDefault) {
  // Count is expected once, at its inherited place, so Step is the one name added.
  std::vector<std::string> Expected = PropertyNames(TFixtureControl::Published());
  Expected.push_back("Step");
  EXPECT_EQ(PropertyNames(TFixtureCounter::Published()), Expected);

  TFixtureCounter Counter(nullptr);
  const TPropertyInfo* Count = TFixtureCounter::Published().FindProperty("Count");
  EXPECT_TRUE(Count->IsStored(Counter));  // 5 is no longer the default
  Counter.SetCount(9);
  EXPECT_FALSE(Count->IsStored(Counter));
  // The base class's table is unchanged.
  Counter.SetCount(5);
  // The same object with the value 5 is stored by the derived table, whose default is 9, but not
  // by the base table, whose default is still 5.
  EXPECT_FALSE(TFixtureControl::Published().FindProperty("Count")->IsStored(Counter));
}

TEST(FormFileClassInfo, KnowsEachPropertyKindFromItsAccessors) {
  const TClassInfo& Info = TFixtureControl::Published();
  // Each kind is paired with one property of the fixture. Cursor counts as a plain integer,
  // whereas Color has a kind of its own.
  const std::pair<const char*, TPropertyKind> Cases[] = {
      {"Left", pkInteger},      {"Flag", pkBoolean},    {"Ratio", pkFloat},
      {"Caption", pkString},    {"Color", pkColor},     {"Cursor", pkInteger},
      {"Shape", pkEnumeration}, {"Anchors", pkSet},     {"Lines", pkStringList},
      {"Format", pkObject},     {"Buddy", pkReference}, {"OnMeasure", pkEvent}};
  for (const auto& [Name, Kind] : Cases) {
    const TPropertyInfo* Property = Info.FindProperty(Name);
    // Stops the test here, since the next line follows the pointer.
    ASSERT_NE(Property, nullptr) << Name;
    EXPECT_EQ(Property->Kind(), Kind) << Name;
  }
  // Lookup ignores case and returns the same entry, not a copy.
  EXPECT_EQ(Info.FindProperty("caption"), Info.FindProperty("Caption"));
  EXPECT_EQ(Info.FindProperty("NoSuch"), nullptr);
}

TEST(FormFileClassInfo, BindsPublishedMethodsToTheRootByName) {
  TFixtureForm Form(nullptr);
  const TMethodInfo* Method = TFixtureForm::Published().FindMethod("measuretext");
  ASSERT_NE(Method, nullptr);
  EXPECT_EQ(Method->EventType(), std::type_index(typeid(TMeasureEvent)));
  // The any_cast needs exactly the type checked above; another event type would throw
  // std::bad_any_cast.
  const auto Bound = std::any_cast<TMeasureEvent>(Method->Bind(Form));
  std::string Text;
  // The handler returns its result through the second argument.
  Bound(2, Text);
  EXPECT_EQ(Text, "measured 2");
  // The bound event carries the declared spelling, not the lower-case one used for the lookup.
  EXPECT_EQ(Bound.Name(), "MeasureText");
}

TEST(FormFileClassInfo, RegistryFindsClassesByNameAndByTypeAndCreatesThem) {
  RegisterFixtureClasses();
  RegisterFixtureClasses();  // registering the same tables again changes nothing
  const TClassInfo* Info = FindClassInfo("tfixturecontrol");
  ASSERT_EQ(Info, &TFixtureControl::Published());
  TFixtureForm Owner(nullptr);
  // The new component belongs to Owner, which frees it at the end of the test.
  TComponent* Created = Info->Create(&Owner);
  EXPECT_NE(dynamic_cast<TFixtureControl*>(Created), nullptr);
  EXPECT_EQ(Created->Owner(), &Owner);
  EXPECT_EQ(FindClassInfo(*Created), Info);

  // Holds in whatever order the tests run, because the test that registers this class also removes
  // it again.
  EXPECT_EQ(FindClassInfo("TFixtureCounter"), nullptr);
  TFixtureCounter Counter(nullptr);
  EXPECT_EQ(FindClassInfo(Counter), nullptr);  // by exact type: a subclass is not its base

  EXPECT_FALSE(TFixtureFormat::Published().CanCreate());
  // A class that reports it cannot be created throws instead of returning null.
  EXPECT_THROW(TFixtureFormat::Published().Create(nullptr), EInvalidOperation);
}

TEST(FormFileClassInfo, RefusesASecondClassUnderARegisteredName) {
  RegisterFixtureClasses();
  // Differs from the registered TFixturePanel only in case, which is enough to clash.
  static const auto Impostor =
      TClassInfo::Derived<TFixtureCounter, TFixtureControl>("TFIXTUREPANEL");
  EXPECT_THROW(RegisterClass(Impostor), EInvalidOperation);
  // The refused attempt leaves the first registration in force.
  EXPECT_EQ(FindClassInfo("TFixturePanel"), &TFixturePanel::Published());
}

TEST(FormFileClassInfo, AnUnregisteredClassIsUnknownToTheReader) {
  RegisterFixtureClasses();
  RegisterClass(TFixtureCounter::Published());
  const char* Text = "object Form1: TFixtureForm\n  object C: TFixtureCounter\n  end\nend\n";
  // The same text is read twice, so the registration of the nested class is all that differs
  // between success and failure.
  EXPECT_NO_THROW(ReadComponent(Text));
  // The registry outlives a single test, so this also restores the state that the others expect.
  UnRegisterClass(TFixtureCounter::Published());
  EXPECT_EQ(FindClassInfo("TFixtureCounter"), nullptr);
  EXPECT_THROW(ReadComponent(Text), EReadError);
}

}  // namespace
