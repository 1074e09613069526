/*
 * Converts published property values between their C++ form and TFormValue, and keeps the class
 * tables that say which properties and methods a class has. The property templates in the header
 * call the Read functions when a form value is applied and the matching Value functions when one
 * is produced; a value that does not fit raises an exception naming the property. TClassInfo
 * builds its lists by copying the base table and then adding or replacing entries by name. A
 * process-wide registry finds those tables by class name or by C++ type, and holds plain pointers
 * to them. The ident tables at the end give some integers readable names.
 */
#include "platform/ClassInfo.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <unordered_map>

#include "platform/Graphics.h"

// --- Enumeration names ------------------------------------------------------------------------

const std::string& TEnumInfo::Name(int Ordinal) const {
  // The function returns a reference, so the empty result needs an object that outlives the call.
  static const std::string None;
  return Ordinal >= 0 && Ordinal < Count() ? FNames[Ordinal] : None;
}

int TEnumInfo::Ordinal(std::string_view Name) const {
  // A linear scan in ordinal order: if two members shared a name, the lower ordinal would win.
  for (int I = 0; I < Count(); ++I)
    if (SameText(FNames[I], Name)) return I;
  return -1;
}

// --- Conversions ------------------------------------------------------------------------------

namespace ClassInfoImpl {
namespace {

// Being noreturn lets callers use it as the last step of a branch without returning a value after
// it.
[[noreturn]] void WrongKind(const TFormValue& Value, const std::string& Property,
                            const char* Expected) {
  throw EFormValueError("property '" + Property + "' expects " + Expected + ", not " +
                            TFormValue::KindText(Value.Kind),
                        Value.Pos);
}

void ExpectKind(const TFormValue& Value, TFormValueKind Kind, const std::string& Property) {
  if (Value.Kind != Kind) WrongKind(Value, Property, TFormValue::KindText(Kind));
}

[[noreturn]] void InvalidName(const TFormValue& Value, const std::string& Property) {
  throw EFormValueError("invalid value '" + Value.Text + "' for property '" + Property + "'",
                        Value.Pos);
}

}  // namespace

int ReadInteger(const TFormValue& Value, const std::string& Property, const TIdentMap* Idents) {
  // An identifier is looked up only when the property has an ident map. Without one it falls
  // through to the kind check below and is refused as a non-integer.
  if (Value.Kind == fvIdent && Idents) {
    int Result = 0;
    if (!Idents->FromIdent(Value.Text, Result)) InvalidName(Value, Property);
    return Result;
  }
  ExpectKind(Value, fvInteger, Property);
  // Hex literals of up to eight digits are 32-bit patterns: $FFFFFFFF is -1, as in the framework.
  if (Value.Hex && Value.Integer >= 0 && Value.Integer <= 0xFFFFFFFFll)
    return static_cast<int32_t>(static_cast<uint32_t>(Value.Integer));
  // Reached by decimal values and by hex ones above $FFFFFFFF. Decimal 4294967295 is refused here,
  // although $FFFFFFFF was accepted above as -1.
  if (Value.Integer < std::numeric_limits<int32_t>::min() ||
      Value.Integer > std::numeric_limits<int32_t>::max())
    throw EFormValueError("value " + std::to_string(Value.Integer) +
                              " is out of range for property '" + Property + "'",
                          Value.Pos);
  return static_cast<int>(Value.Integer);
}

TFormValue IntegerValue(int Value, const TIdentMap* Idents) {
  std::string Ident;
  // A value the map has no name for is not an error: it is written as a plain number, which
  // ReadInteger takes back.
  if (Idents && Idents->ToIdent(Value, Ident)) return TFormValue::OfIdent(Ident);
  return TFormValue::OfInteger(Value);
}

bool ReadBoolean(const TFormValue& Value, const std::string& Property) {
  if (Value.Kind != fvIdent) WrongKind(Value, Property, "True or False");
  if (SameText(Value.Text, "True")) return true;
  if (SameText(Value.Text, "False")) return false;
  InvalidName(Value, Property);
}

TFormValue BooleanValue(bool Value) { return TFormValue::OfIdent(Value ? "True" : "False"); }

double ReadFloat(const TFormValue& Value, const std::string& Property) {
  // A whole number may be written without a fraction, so 12 is read as 12.0.
  if (Value.Kind == fvInteger) return static_cast<double>(Value.Integer);
  ExpectKind(Value, fvFloat, Property);
  return Value.Float;
}

std::string ReadString(const TFormValue& Value, const std::string& Property) {
  ExpectKind(Value, fvString, Property);
  return Value.Text;
}

int ReadEnum(const TFormValue& Value, const TEnumInfo& Names, const std::string& Property) {
  ExpectKind(Value, fvIdent, Property);
  const int Ordinal = Names.Ordinal(Value.Text);
  if (Ordinal < 0) InvalidName(Value, Property);
  return Ordinal;
}

TFormValue EnumValue(int Ordinal, const TEnumInfo& Names, const std::string& Property) {
  const std::string& Name = Names.Name(Ordinal);
  // An empty name is how TEnumInfo::Name reports an ordinal outside the list. Raising here keeps a
  // value that ReadEnum could not read back from being written.
  if (Name.empty())
    throw EWriteError("property '" + Property + "' has the value " + std::to_string(Ordinal) +
                      ", which has no name");
  return TFormValue::OfIdent(Name);
}

uint32_t ReadSet(const TFormValue& Value, const TEnumInfo& Names, const std::string& Property) {
  ExpectKind(Value, fvSet, Property);
  uint32_t Bits = 0;
  for (const TFormValue& Member : Value.Items) {
    // A member that is not an identifier gets -1, so it fails the same check as an unknown name.
    // The error carries the member's own position, not the set's.
    const int Ordinal = Member.Kind == fvIdent ? Names.Ordinal(Member.Text) : -1;
    // Must come before the shift: shifting a 32-bit value by 32 or more is undefined.
    if (Ordinal < 0 || Ordinal >= 32) InvalidName(Member, Property);
    // Members with ordinals 0 and 2 give 1 | 4 = 5. Naming a member twice changes nothing.
    Bits |= 1u << Ordinal;
  }
  return Bits;
}

TFormValue SetValue(uint32_t Bits, const TEnumInfo& Names, const std::string& Property) {
  std::vector<std::string> Members;
  // Walks the bits upwards, so members come out in ordinal order however they were read: 5 yields
  // ordinals 0 and 2. A set bit without a name raises EWriteError through EnumValue.
  for (int Ordinal = 0; Ordinal < 32; ++Ordinal)
    if (Bits & (1u << Ordinal)) Members.push_back(EnumValue(Ordinal, Names, Property).Text);
  return TFormValue::OfSet(Members);
}

void ReadStrings(const TFormValue& Value, TStrings& Lines, const std::string& Property) {
  ExpectKind(Value, fvList, Property);
  for (const TFormValue& Item : Value.Items) {
    // Items before a wrong one have already been added to Lines. TStringListProperty::SetValue
    // therefore reads into a local list and calls the setter only after the whole list has been
    // read.
    if (Item.Kind != fvString) WrongKind(Item, Property, "strings");
    Lines.Add(Item.Text);
  }
}

}  // namespace ClassInfoImpl

// --- TClassInfo -------------------------------------------------------------------------------

TClassInfo::TClassInfo(std::string ClassName, std::type_index Type)
    : FClassName(std::move(ClassName)), FType(Type) {}

// Copies the base's lists as they are now, sharing the entries themselves; anything added to the
// base later does not appear here. The base table must outlive this one because FBase points to
// it. Factory and summary are not inherited, so a class never creates instances of its base by
// mistake.
TClassInfo::TClassInfo(std::string ClassName, std::type_index Type, const TClassInfo& Base)
    : FClassName(std::move(ClassName)),
      FType(Type),
      FBase(&Base),
      FProperties(Base.FProperties),
      FMethods(Base.FMethods) {}

namespace {

// List is deduced as const or not, so the const lookups and AddOrReplace share this search.
template <typename List>
auto FindByName(List& Items, std::string_view Name) {
  return std::find_if(Items.begin(), Items.end(),
                      [Name](const auto& Item) { return SameText(Item->Name(), Name); });
}

// A redeclared entry keeps the base class's place, so redeclaring changes no order.
template <typename List, typename Item>
void AddOrReplace(List& Items, Item NewItem) {
  // The search has to finish before NewItem is moved from, since the name it compares belongs to
  // that item.
  const auto Found = FindByName(Items, NewItem->Name());
  if (Found != Items.end())
    *Found = std::move(NewItem);
  else
    Items.push_back(std::move(NewItem));
}

}  // namespace

const TPropertyInfo* TClassInfo::FindProperty(std::string_view Name) const {
  const auto Found = FindByName(FProperties, Name);
  return Found != FProperties.end() ? Found->get() : nullptr;
}

const TMethodInfo* TClassInfo::FindMethod(std::string_view Name) const {
  const auto Found = FindByName(FMethods, Name);
  return Found != FMethods.end() ? Found->get() : nullptr;
}

TComponent* TClassInfo::Create(TComponent* Owner) const {
  // The factory is empty for abstract classes, for non-components and for classes that cannot be
  // constructed from an owner (TClassInfoOf::InitFactory).
  if (!FCreate) throw EInvalidOperation("Cannot create an instance of class " + FClassName);
  return FCreate(Owner);
}

void TClassInfo::AddProperty(std::shared_ptr<const TPropertyInfo> Property) {
  AddOrReplace(FProperties, std::move(Property));
}

void TClassInfo::AddMethod(std::shared_ptr<const TMethodInfo> Method) {
  AddOrReplace(FMethods, std::move(Method));
}

// --- Class registry ---------------------------------------------------------------------------

namespace {

struct TClassRegistry {
  std::map<std::string, const TClassInfo*> ByName;  // lower-case name
  // Looked up for every object the inspector and the checks see: hashed, not ordered.
  std::unordered_map<std::type_index, const TClassInfo*> ByType;
};

// A function-local static is constructed on first use, so a class can be registered during static
// initialization whatever the order of the source files.
TClassRegistry& Registry() {
  static TClassRegistry Instance;
  return Instance;
}

}  // namespace

void RegisterClass(const TClassInfo& Info) {
  TClassRegistry& R = Registry();
  const std::string Key = LowerCase(Info.ClassName());
  const auto Found = R.ByName.find(Key);
  // Checked before either map changes, so a refused registration leaves the registry as it was.
  if (Found != R.ByName.end()) {
    if (Found->second == &Info) return;
    throw EInvalidOperation("A class named " + Info.ClassName() + " is already registered");
  }
  R.ByName[Key] = &Info;
  // Overwrites: if a second table describes the same C++ type under another name, both names stay
  // registered, but lookup by type gives the later one.
  R.ByType[Info.Type()] = &Info;
}

void UnRegisterClass(const TClassInfo& Info) {
  TClassRegistry& R = Registry();
  const auto Found = R.ByName.find(LowerCase(Info.ClassName()));
  // Comparing the pointer as well as the name keeps a different table registered under that name
  // in place.
  if (Found == R.ByName.end() || Found->second != &Info) return;
  R.ByName.erase(Found);
  const auto ByType = R.ByType.find(Info.Type());
  // The type entry may by now belong to another table for the same type; it is removed only when
  // it is this one's.
  if (ByType != R.ByType.end() && ByType->second == &Info) R.ByType.erase(ByType);
}

const TClassInfo* FindClassInfo(std::string_view ClassName) {
  const TClassRegistry& R = Registry();
  const auto Found = R.ByName.find(LowerCase(ClassName));
  return Found != R.ByName.end() ? Found->second : nullptr;
}

std::vector<const TClassInfo*> RegisteredClasses() {
  std::vector<const TClassInfo*> Result;
  for (const auto& [Name, Info] : Registry().ByName) Result.push_back(Info);
  return Result;
}

const TClassInfo* FindClassInfo(const TObject& Object) {
  const TClassRegistry& R = Registry();
  // Matches the exact type only: an object of an unregistered derived class gives null, even when
  // its base class is registered.
  const auto Found = R.ByType.find(typeid(Object));
  return Found != R.ByType.end() ? Found->second : nullptr;
}

// --- Named integers -----------------------------------------------------------------------

namespace {

struct TIdentEntry {
  int Value;
  const char* Name;
};

template <size_t N>
bool EntryToIdent(const TIdentEntry (&Entries)[N], int Value, std::string& Ident) {
  // Ident is assigned only on a match, so a failed lookup leaves the caller's string as it was.
  for (const TIdentEntry& E : Entries)
    if (E.Value == Value) return Ident = E.Name, true;
  return false;
}

template <size_t N>
bool IdentToEntry(const TIdentEntry (&Entries)[N], const std::string& Ident, int& Value) {
  for (const TIdentEntry& E : Entries)
    if (SameText(E.Name, Ident)) return Value = E.Value, true;
  return false;
}

constexpr TIdentEntry Charsets[] = {
    {0, "ANSI_CHARSET"},      {1, "DEFAULT_CHARSET"},    {2, "SYMBOL_CHARSET"},
    {77, "MAC_CHARSET"},      {128, "SHIFTJIS_CHARSET"}, {129, "HANGEUL_CHARSET"},
    {130, "JOHAB_CHARSET"},   {134, "GB2312_CHARSET"},   {136, "CHINESEBIG5_CHARSET"},
    {161, "GREEK_CHARSET"},   {162, "TURKISH_CHARSET"},  {163, "VIETNAMESE_CHARSET"},
    {177, "HEBREW_CHARSET"},  {178, "ARABIC_CHARSET"},   {186, "BALTIC_CHARSET"},
    {204, "RUSSIAN_CHARSET"}, {222, "THAI_CHARSET"},     {238, "EASTEUROPE_CHARSET"},
    {255, "OEM_CHARSET"}};

// Values missing here still work as numbers: -5 has no entry, so IntegerValue writes it as -5.
constexpr TIdentEntry Cursors[] = {
    {0, "crDefault"},     {-1, "crNone"},     {-2, "crArrow"},      {-3, "crCross"},
    {-4, "crIBeam"},      {-6, "crSizeNESW"}, {-7, "crSizeNS"},     {-8, "crSizeNWSE"},
    {-9, "crSizeWE"},     {-10, "crUpArrow"}, {-11, "crHourGlass"}, {-12, "crDrag"},
    {-13, "crNoDrop"},    {-14, "crHSplit"},  {-15, "crVSplit"},    {-16, "crMultiDrag"},
    {-17, "crSQLWait"},   {-18, "crNo"},      {-19, "crAppStart"},  {-20, "crHelp"},
    {-21, "crHandPoint"}, {-22, "crSizeAll"}};

}  // namespace

// TIdentMap holds plain function pointers, so these lambdas must stay without captures. A property
// keeps the address of its map, which therefore has to live as long as the class tables.
const TIdentMap ColorIdents{
    [](int Value, std::string& Ident) { return ColorToIdent(Value, Ident); },
    [](const std::string& Ident, int& Value) { return IdentToColor(Ident, Value); }, pkColor};
// No kind is given, so it stays pkInteger: character sets and cursors remain integer properties
// that happen to have names.
const TIdentMap CharsetIdents{
    [](int Value, std::string& Ident) { return EntryToIdent(Charsets, Value, Ident); },
    [](const std::string& Ident, int& Value) { return IdentToEntry(Charsets, Ident, Value); }};
const TIdentMap CursorIdents{
    [](int Value, std::string& Ident) { return EntryToIdent(Cursors, Value, Ident); },
    [](const std::string& Ident, int& Value) { return IdentToEntry(Cursors, Ident, Value); }};
