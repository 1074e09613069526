// Published properties: the one table per class that the form-file reader, the writer and the
// tests use.
//
//  1. Enumeration names  EnumInfo(E), found by argument lookup, names one-byte enumerations
//  2. Property infos     the kinds of published property and what reader and writer ask of them
//  3. Methods            published handlers of a root form, bound to it by name
//  4. TClassInfo         a class's published properties (base class first), methods and factory
//  5. Registration       TClassInfo::Derived<T, Base>("T").Property(...).Color(...).Object(...)
//  6. Class registry     RegisterClass, FindClassInfo, RegisteredClasses
//  7. Platform classes   the published properties of TComponent, TFont and TSizeConstraints
//
// A class declares its table once, next to the class, in declared order:
//
//   const TClassInfo& TKorvoLabel::Published() {
//     using T = TKorvoLabel;
//     static const auto Info = TClassInfo::Derived<T, TKorvoWrappedControl>("TKorvoLabel")
//         .Property("Align", &T::Align, &T::SetAlign, Default(alNone))
//         .Property("AutoSize", &T::AutoSize, &T::SetAutoSize, Default(true))
//         .Property("Caption", &T::Caption, &T::SetCaption)
//         .Object("CellFormat", &T::CellFormat);
//     return Info;
//   }
//
// and a program registers the classes its form files name (RegisterClass). The kind of a
// property follows from its getter's type: int, bool, double, std::string, a one-byte enumeration
// with EnumInfo, TSet of one, a TStrings pointer (string list), a TComponent pointer (component
// reference, written by name) or a TMethod (event, written by handler name). TColor is an int to
// the compiler, so colours say so with Color(); other integers with names take an ident map
// (CursorIdents). Object() registers a sub-object, whose own table lists its properties (written
// as dotted names, CellFormat.AlignV). Method() publishes a handler of a root class.
//
// Stored-default rules: with Default(v) a property is written only when its value differs from
// v; without one it is always written, except an empty string or string list, a nil reference
// and an event without a handler name. Stored(predicate) adds a condition (Font only while
// ParentFont is off). Registering a property that the base class registered replaces it in
// place, so a class can give an inherited property another default without changing the order.
#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/Classes.h"
#include "platform/FormFileValue.h"
#include "platform/Graphics.h"
#include "platform/Strings.h"

class TClassInfo;
class TSizeConstraints;

// --- 1. Enumeration names ---------------------------------------------------------------------

// The member names of a one-byte enumeration in ordinal order, as form files write them.
class TEnumInfo {
 public:
  TEnumInfo(std::initializer_list<const char*> Names) : FNames(Names.begin(), Names.end()) {}
  int Count() const { return static_cast<int>(FNames.size()); }
  // Empty for an ordinal without a name.
  const std::string& Name(int Ordinal) const;
  // -1 when no member has the name; ASCII case-insensitive, as the framework's reader is.
  int Ordinal(std::string_view Name) const;

 private:
  std::vector<std::string> FNames;
};

// Each enumeration type names its members once, in an overload of EnumInfo declared beside the
// type (so that a class anywhere may publish a property of it) and defined in the type's .cpp;
// property registration finds it by argument-dependent lookup:
//
//   const TEnumInfo& EnumInfo(TKorvoBorder);                       // KorvoCtrls.h
//   const TEnumInfo& EnumInfo(TKorvoBorder) {                      // KorvoCtrlsBorder.cpp
//     return EnumNames<TKorvoBorder>({"tbLeft", "tbTop", "tbRight", "tbBottom"});
//   }
template <typename E>
const TEnumInfo& EnumNames(std::initializer_list<const char*> Names) {
  static_assert(std::is_enum_v<E> && sizeof(E) == 1, "form files store one-byte enumerations");
  static const TEnumInfo Info(Names);
  return Info;
}

template <typename E>
concept CPublishedEnum = std::is_enum_v<E> && sizeof(E) == 1 && requires(E Value) {
  { EnumInfo(Value) } -> std::same_as<const TEnumInfo&>;
};

// --- 2. Property infos ------------------------------------------------------------------------

enum TPropertyKind : uint8_t {
  pkInteger,
  pkBoolean,
  pkFloat,
  pkString,
  pkColor,  // an integer written by colour name where it has one
  pkEnumeration,
  pkSet,
  pkStringList,  // written "Name.Strings = ( ... )"
  pkObject,      // a sub-object, written as dotted names
  pkReference,   // a component, written by name, resolved after the whole file is read
  pkEvent        // a handler, written by name, resolved against the root's methods
};

class TMethodInfo;

class TPropertyInfo {
 public:
  TPropertyInfo(std::string Name, TPropertyKind Kind, std::string Description = {})
      : FName(std::move(Name)), FKind(Kind), FDescription(std::move(Description)) {}
  virtual ~TPropertyInfo() = default;
  TPropertyInfo(const TPropertyInfo&) = delete;
  TPropertyInfo& operator=(const TPropertyInfo&) = delete;

  const std::string& Name() const { return FName; }
  TPropertyKind Kind() const { return FKind; }
  // Whether a form file holds this property of Instance (the stored-default rules above).
  virtual bool IsStored(const TObject& Instance) const = 0;

  // What the class reference tells of the property: one line on what it does (Describe), the
  // stored default as a form file writes it (none without Default), whether Stored adds a
  // condition, and the member names of an enumeration or a set (null for other kinds).
  const std::string& Description() const { return FDescription; }
  virtual std::optional<TFormValue> DefaultValue() const { return std::nullopt; }
  virtual bool HasStoredCondition() const { return false; }
  virtual const TEnumInfo* Members() const { return nullptr; }

 private:
  std::string FName;
  TPropertyKind FKind;
  std::string FDescription;
};

// Integers, booleans, numbers, strings, colours, enumerations, sets and string lists: values that
// convert to and from a TFormValue.
class TValuePropertyInfo : public TPropertyInfo {
 public:
  using TPropertyInfo::TPropertyInfo;
  virtual TFormValue Value(const TObject& Instance) const = 0;
  // Converts and applies through the write accessor. Raises EFormValueError for a value the
  // property cannot take (and whatever the accessor raises).
  virtual void SetValue(TObject& Instance, const TFormValue& Value) const = 0;
};

class TObjectPropertyInfo : public TPropertyInfo {
 public:
  using TPropertyInfo::TPropertyInfo;
  virtual TPersistent* Object(const TObject& Instance) const = 0;
  virtual const TClassInfo& ObjectClass() const = 0;
};

class TReferencePropertyInfo : public TPropertyInfo {
 public:
  using TPropertyInfo::TPropertyInfo;
  virtual TComponent* Reference(const TObject& Instance) const = 0;
  // False, and the accessor is not called, when Component is not of the property's class.
  virtual bool SetReference(TObject& Instance, TComponent* Component) const = 0;
  // Whether the property can refer to Component (nil always fits).
  virtual bool Fits(const TComponent* Component) const = 0;
};

class TEventPropertyInfo : public TPropertyInfo {
 public:
  using TPropertyInfo::TPropertyInfo;
  // The handler's name, empty when none.
  virtual std::string HandlerName(const TObject& Instance) const = 0;
  // Binds Handler, a published method of Root. False, and the accessor is not called, when the
  // method's parameters are not the event's.
  virtual bool SetHandler(TObject& Instance, const TMethodInfo& Handler, TObject& Root) const = 0;
  // Leaves the event unassigned but keeping Name, so that writing the form again keeps the
  // handler that could not be bound (the headless publisher reads forms without their code).
  virtual void SetUnboundHandler(TObject& Instance, const std::string& Name) const = 0;
};

// --- 3. Methods -------------------------------------------------------------------------------

// A published method of a root class: form files bind events to it by name.
class TMethodInfo {
 public:
  TMethodInfo(std::string Name, std::type_index EventType, std::function<std::any(TObject&)> Bind)
      : FName(std::move(Name)), FEventType(EventType), FBind(std::move(Bind)) {}
  const std::string& Name() const { return FName; }
  // typeid of the TMethod<...> that Bind makes.
  std::type_index EventType() const { return FEventType; }
  // A TMethod calling the method on Root, named Name().
  std::any Bind(TObject& Root) const { return FBind(Root); }

 private:
  std::string FName;
  std::type_index FEventType;
  std::function<std::any(TObject&)> FBind;
};

// --- 4. TClassInfo ----------------------------------------------------------------------------

template <typename T>
class TClassInfoOf;

using TPropertyList = std::vector<std::shared_ptr<const TPropertyInfo>>;

class TClassInfo {
 public:
  // Starts the table of T, holding Base's properties and methods first.
  template <typename T, typename Base>
  static TClassInfoOf<T> Derived(std::string ClassName);

  TClassInfo(TClassInfo&&) = default;
  TClassInfo& operator=(TClassInfo&&) = delete;
  virtual ~TClassInfo() = default;

  const std::string& ClassName() const { return FClassName; }
  std::type_index Type() const { return FType; }
  // The base class's table; null for TPersistent's.
  const TClassInfo* Base() const { return FBase; }
  // One line on what the class is, for the class reference (Summary when registering).
  const std::string& Summary() const { return FSummary; }
  // In declared order, the base class's first.
  const TPropertyList& Properties() const { return FProperties; }
  // ASCII case-insensitive; null when the class publishes no such property.
  const TPropertyInfo* FindProperty(std::string_view Name) const;
  const std::vector<std::shared_ptr<const TMethodInfo>>& Methods() const { return FMethods; }
  const TMethodInfo* FindMethod(std::string_view Name) const;

  // Components of a concrete class with a constructor taking the owner can be created.
  bool CanCreate() const { return static_cast<bool>(FCreate); }
  // A new instance owned by Owner (the caller's when Owner is null). Raises EInvalidOperation
  // for a class that cannot be created.
  TComponent* Create(TComponent* Owner) const;

 protected:
  TClassInfo(std::string ClassName, std::type_index Type, const TClassInfo& Base);
  // A table without a base class: TPersistent's.
  TClassInfo(std::string ClassName, std::type_index Type);
  void AddProperty(std::shared_ptr<const TPropertyInfo> Property);
  void AddMethod(std::shared_ptr<const TMethodInfo> Method);
  void SetFactory(std::function<TComponent*(TComponent*)> Create) { FCreate = std::move(Create); }
  void SetSummary(std::string Text) { FSummary = std::move(Text); }

 private:
  std::string FClassName;
  std::type_index FType;
  const TClassInfo* FBase = nullptr;
  std::string FSummary;
  TPropertyList FProperties;
  std::vector<std::shared_ptr<const TMethodInfo>> FMethods;
  std::function<TComponent*(TComponent*)> FCreate;
};

// The table of T: T::Published() where T (or a base) declares it, else the platform table of the
// nearest platform base class (section 7).
template <typename T>
const TClassInfo& ClassInfoOf();

// --- 5. Registration --------------------------------------------------------------------------

// Options of a registration line.
template <typename V>
struct TDefault {
  V Value;
};
// The stored default: the property is written only when its value differs.
template <typename V>
TDefault<V> Default(V Value) {
  return {Value};
}
template <typename F>
struct TStored {
  F Predicate;
};
// A further condition for writing: a member function or a callable taking the object.
template <typename F>
TStored<F> Stored(F Predicate) {
  return {Predicate};
}

// One line on what the property does, for the class reference: Describe("the link's address").
struct TDescription {
  const char* Text;
};
inline TDescription Describe(const char* Text) { return {Text}; }

// Names for some integer values, read and written by name where one exists: colours
// (clBtnFace), character sets (DEFAULT_CHARSET), cursors (crHandPoint). An option of an int
// property: .Property("Charset", &T::Charset, &T::SetCharset, CharsetIdents).
struct TIdentMap {
  bool (*ToIdent)(int Value, std::string& Ident);
  bool (*FromIdent)(const std::string& Ident, int& Value);
  TPropertyKind Kind = pkInteger;
};
extern const TIdentMap ColorIdents;    // IdentToColor, ColorToIdent
extern const TIdentMap CharsetIdents;  // the framework's character sets
extern const TIdentMap CursorIdents;   // crDefault = 0, crArrow = -2, ..., crHandPoint = -21

namespace ClassInfoImpl {

// Conversions between C++ values and form-file values (ClassInfo.cpp). Readers raise
// EFormValueError naming the property; writers raise EWriteError for a value without a name.
int ReadInteger(const TFormValue& Value, const std::string& Property, const TIdentMap* Idents);
TFormValue IntegerValue(int Value, const TIdentMap* Idents);
bool ReadBoolean(const TFormValue& Value, const std::string& Property);
TFormValue BooleanValue(bool Value);
double ReadFloat(const TFormValue& Value, const std::string& Property);
std::string ReadString(const TFormValue& Value, const std::string& Property);
int ReadEnum(const TFormValue& Value, const TEnumInfo& Names, const std::string& Property);
TFormValue EnumValue(int Ordinal, const TEnumInfo& Names, const std::string& Property);
uint32_t ReadSet(const TFormValue& Value, const TEnumInfo& Names, const std::string& Property);
TFormValue SetValue(uint32_t Bits, const TEnumInfo& Names, const std::string& Property);
void ReadStrings(const TFormValue& Value, TStrings& Lines, const std::string& Property);

// One codec per value type: its kind, its conversions, and whether a value is stored when the
// registration gives no default. Only integers take names (Idents).
template <typename V>
struct TCodec;

template <>
struct TCodec<int> {
  static constexpr TPropertyKind Kind = pkInteger;
  static int Read(const TFormValue& V, const std::string& P, const TIdentMap* Idents) {
    return ReadInteger(V, P, Idents);
  }
  static TFormValue Write(int Value, const std::string&, const TIdentMap* Idents) {
    return IntegerValue(Value, Idents);
  }
  static bool StoredWithoutDefault(int) { return true; }
};
template <>
struct TCodec<bool> {
  static constexpr TPropertyKind Kind = pkBoolean;
  static bool Read(const TFormValue& V, const std::string& P, const TIdentMap*) {
    return ReadBoolean(V, P);
  }
  static TFormValue Write(bool Value, const std::string&, const TIdentMap*) {
    return BooleanValue(Value);
  }
  static bool StoredWithoutDefault(bool) { return true; }
};
template <>
struct TCodec<double> {
  static constexpr TPropertyKind Kind = pkFloat;
  static double Read(const TFormValue& V, const std::string& P, const TIdentMap*) {
    return ReadFloat(V, P);
  }
  static TFormValue Write(double Value, const std::string&, const TIdentMap*) {
    return TFormValue::OfFloat(Value);
  }
  static bool StoredWithoutDefault(double) { return true; }
};
template <>
struct TCodec<std::string> {
  static constexpr TPropertyKind Kind = pkString;
  static std::string Read(const TFormValue& V, const std::string& P, const TIdentMap*) {
    return ReadString(V, P);
  }
  static TFormValue Write(const std::string& Value, const std::string&, const TIdentMap*) {
    return TFormValue::OfString(Value);
  }
  // The framework's writer leaves empty strings out.
  static bool StoredWithoutDefault(const std::string& Value) { return !Value.empty(); }
};
template <CPublishedEnum E>
struct TCodec<E> {
  static constexpr TPropertyKind Kind = pkEnumeration;
  static const TEnumInfo& Names() { return EnumInfo(E{}); }
  static E Read(const TFormValue& V, const std::string& P, const TIdentMap*) {
    return static_cast<E>(ReadEnum(V, Names(), P));
  }
  static TFormValue Write(E Value, const std::string& P, const TIdentMap*) {
    return EnumValue(static_cast<int>(Value), Names(), P);
  }
  static bool StoredWithoutDefault(E) { return true; }
};
template <CPublishedEnum E>
struct TCodec<TSet<E>> {
  static constexpr TPropertyKind Kind = pkSet;
  static const TEnumInfo& Names() { return EnumInfo(E{}); }
  static TSet<E> Read(const TFormValue& V, const std::string& P, const TIdentMap*) {
    return TSet<E>::FromBits(ReadSet(V, Names(), P));
  }
  static TFormValue Write(TSet<E> Value, const std::string& P, const TIdentMap*) {
    return SetValue(Value.Bits(), Names(), P);
  }
  static bool StoredWithoutDefault(TSet<E>) { return true; }
};

template <typename V>
concept CHasCodec = requires {
  TCodec<V>::Kind;
};

template <typename V>
struct TIsMethod : std::false_type {};
template <typename... Args>
struct TIsMethod<TMethod<Args...>> : std::true_type {};

template <typename V>
concept CStringListPointer =
    std::is_pointer_v<V> && std::derived_from<std::remove_cv_t<std::remove_pointer_t<V>>, TStrings>;
template <typename V>
concept CComponentPointer = std::is_pointer_v<V> &&
    std::derived_from<std::remove_cv_t<std::remove_pointer_t<V>>, TComponent>;

// The value type a getter of T returns.
template <typename T, typename G>
using TGetterValue = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;

// Getters are read-only; those of sub-objects and lists hand out a mutable pointer anyway, so
// the reader calls them on the object it is filling, and the writer on a const one.
template <typename T, typename G>
decltype(auto) Get(const G& Getter, const TObject& Instance) {
  return std::invoke(Getter, static_cast<const T&>(Instance));
}

// The text of the Describe option among Options; empty without one.
inline std::string DescriptionOf() { return {}; }
template <typename First, typename... O>
std::string DescriptionOf(const First& Option, const O&... Rest) {
  if constexpr (std::is_same_v<First, TDescription>)
    return Option.Text;
  else
    return DescriptionOf(Rest...);
}

// The options common to all kinds: the Stored predicate, and Describe, whose text the
// constructors hand to TPropertyInfo (DescriptionOf).
template <typename T>
class TCommonOptions {
 public:
  bool StoredByPredicate(const TObject& Instance) const {
    return !FStored || FStored(static_cast<const T&>(Instance));
  }
  bool HasPredicate() const { return static_cast<bool>(FStored); }
  template <typename F>
  void Apply(const TStored<F>& Option) {
    FStored = [P = Option.Predicate](const T& Object) {
      return static_cast<bool>(std::invoke(P, Object));
    };
  }
  void Apply(const TDescription&) {}

 private:
  std::function<bool(const T&)> FStored;
};

template <typename T, typename G, typename S>
class TValueProperty final : public TValuePropertyInfo, private TCommonOptions<T> {
 public:
  using V = TGetterValue<T, G>;
  using Codec = TCodec<V>;
  template <typename... O>
  TValueProperty(std::string Name, G Getter, S Setter, const O&... Options)
      : TValuePropertyInfo(std::move(Name), KindOf(Options...), DescriptionOf(Options...)),
        FGet(Getter),
        FSet(Setter) {
    (Apply(Options), ...);
  }
  bool HasStoredCondition() const override { return this->HasPredicate(); }
  bool IsStored(const TObject& Instance) const override {
    if (!this->StoredByPredicate(Instance)) return false;
    const V Value = Get<T>(FGet, Instance);
    return FHasDefault ? !(Value == FDefault) : Codec::StoredWithoutDefault(Value);
  }
  std::optional<TFormValue> DefaultValue() const override {
    if (!FHasDefault) return std::nullopt;
    return Codec::Write(FDefault, Name(), FIdents);
  }
  const TEnumInfo* Members() const override {
    if constexpr (requires { Codec::Names(); })
      return &Codec::Names();
    else
      return nullptr;
  }
  TFormValue Value(const TObject& Instance) const override {
    return Codec::Write(Get<T>(FGet, Instance), Name(), FIdents);
  }
  void SetValue(TObject& Instance, const TFormValue& Value) const override {
    std::invoke(FSet, static_cast<T&>(Instance), Codec::Read(Value, Name(), FIdents));
  }

 private:
  // The kind that an ident map gives (pkColor), else the codec's.
  static TPropertyKind KindOf() { return Codec::Kind; }
  template <typename First, typename... O>
  static TPropertyKind KindOf(const First& Option, const O&... Rest) {
    if constexpr (std::is_same_v<First, TIdentMap>)
      return Option.Kind;
    else
      return KindOf(Rest...);
  }
  using TCommonOptions<T>::Apply;
  template <typename D>
  void Apply(const TDefault<D>& Option) {
    FDefault = V(Option.Value);
    FHasDefault = true;
  }
  void Apply(const TIdentMap& Idents) {
    static_assert(std::is_same_v<V, int>, "only integer properties take names");
    FIdents = &Idents;
  }

  G FGet;
  S FSet;
  V FDefault{};
  bool FHasDefault = false;
  const TIdentMap* FIdents = nullptr;
};

template <typename T, typename G, typename S>
class TStringListProperty final : public TValuePropertyInfo, private TCommonOptions<T> {
 public:
  using TList = std::remove_cv_t<std::remove_pointer_t<TGetterValue<T, G>>>;
  template <typename... O>
  TStringListProperty(std::string Name, G Getter, S Setter, const O&... Options)
      : TValuePropertyInfo(std::move(Name), pkStringList, DescriptionOf(Options...)),
        FGet(Getter),
        FSet(Setter) {
    (this->Apply(Options), ...);
  }
  bool HasStoredCondition() const override { return this->HasPredicate(); }
  bool IsStored(const TObject& Instance) const override {
    const TStrings* Lines = Get<T>(FGet, Instance);
    return this->StoredByPredicate(Instance) && Lines && Lines->Count() > 0;
  }
  TFormValue Value(const TObject& Instance) const override {
    const TStrings* Lines = Get<T>(FGet, Instance);
    return TFormValue::OfList(Lines ? Lines->Lines() : std::vector<std::string>{});
  }
  void SetValue(TObject& Instance, const TFormValue& Value) const override {
    TList Lines;
    ReadStrings(Value, Lines, Name());
    std::invoke(FSet, static_cast<T&>(Instance), &Lines);
  }

 private:
  G FGet;
  S FSet;
};

template <typename T, typename G>
class TObjectProperty final : public TObjectPropertyInfo, private TCommonOptions<T> {
 public:
  using U = std::remove_cv_t<std::remove_pointer_t<TGetterValue<T, G>>>;
  template <typename... O>
  TObjectProperty(std::string Name, G Getter, const O&... Options)
      : TObjectPropertyInfo(std::move(Name), pkObject, DescriptionOf(Options...)), FGet(Getter) {
    (this->Apply(Options), ...);
  }
  bool HasStoredCondition() const override { return this->HasPredicate(); }
  bool IsStored(const TObject& Instance) const override {
    return this->StoredByPredicate(Instance) && Object(Instance) != nullptr;
  }
  TPersistent* Object(const TObject& Instance) const override {
    return const_cast<U*>(Get<T>(FGet, Instance));
  }
  const TClassInfo& ObjectClass() const override { return ClassInfoOf<U>(); }

 private:
  G FGet;
};

template <typename T, typename G, typename S>
class TReferenceProperty final : public TReferencePropertyInfo, private TCommonOptions<T> {
 public:
  using U = std::remove_cv_t<std::remove_pointer_t<TGetterValue<T, G>>>;
  template <typename... O>
  TReferenceProperty(std::string Name, G Getter, S Setter, const O&... Options)
      : TReferencePropertyInfo(std::move(Name), pkReference, DescriptionOf(Options...)),
        FGet(Getter),
        FSet(Setter) {
    (this->Apply(Options), ...);
  }
  bool HasStoredCondition() const override { return this->HasPredicate(); }
  bool IsStored(const TObject& Instance) const override {
    return this->StoredByPredicate(Instance) && Reference(Instance) != nullptr;
  }
  TComponent* Reference(const TObject& Instance) const override {
    return const_cast<U*>(Get<T>(FGet, Instance));
  }
  bool SetReference(TObject& Instance, TComponent* Component) const override {
    U* Typed = dynamic_cast<U*>(Component);
    if (Component && !Typed) return false;
    std::invoke(FSet, static_cast<T&>(Instance), Typed);
    return true;
  }
  bool Fits(const TComponent* Component) const override {
    return !Component || dynamic_cast<const U*>(Component) != nullptr;
  }

 private:
  G FGet;
  S FSet;
};

template <typename T, typename G, typename S>
class TEventProperty final : public TEventPropertyInfo, private TCommonOptions<T> {
 public:
  using TEvent = TGetterValue<T, G>;
  template <typename... O>
  TEventProperty(std::string Name, G Getter, S Setter, const O&... Options)
      : TEventPropertyInfo(std::move(Name), pkEvent, DescriptionOf(Options...)),
        FGet(Getter),
        FSet(Setter) {
    (this->Apply(Options), ...);
  }
  bool HasStoredCondition() const override { return this->HasPredicate(); }
  bool IsStored(const TObject& Instance) const override {
    return this->StoredByPredicate(Instance) && !HandlerName(Instance).empty();
  }
  std::string HandlerName(const TObject& Instance) const override {
    return Get<T>(FGet, Instance).Name();
  }
  bool SetHandler(TObject& Instance, const TMethodInfo& Handler, TObject& Root) const override {
    if (Handler.EventType() != std::type_index(typeid(TEvent))) return false;
    std::invoke(FSet, static_cast<T&>(Instance), std::any_cast<TEvent>(Handler.Bind(Root)));
    return true;
  }
  void SetUnboundHandler(TObject& Instance, const std::string& Name) const override {
    std::invoke(FSet, static_cast<T&>(Instance), TEvent(typename TEvent::TCode{}, Name));
  }

 private:
  G FGet;
  S FSet;
};

}  // namespace ClassInfoImpl

// The table of T under construction; Derived returns it and each line adds to it.
template <typename T>
class TClassInfoOf : public TClassInfo {
 public:
  TClassInfoOf(std::string ClassName, const TClassInfo& Base)
      : TClassInfo(std::move(ClassName), typeid(T), Base) {
    InitFactory();
  }
  // The root of all tables (TPersistent's), which has no base.
  explicit TClassInfoOf(std::string ClassName) : TClassInfo(std::move(ClassName), typeid(T)) {
    InitFactory();
  }

  // One line on what the class is, for the class reference.
  TClassInfoOf&& Summary(std::string Text) && {
    SetSummary(std::move(Text));
    return std::move(*this);
  }

  // A property with a getter and a setter (member functions of T or a base, or callables taking
  // the object); its kind follows from the getter's type. Options: Default(v), Stored(p),
  // Describe(text).
  template <typename G, typename S, typename... O>
  TClassInfoOf&& Property(std::string Name, G Getter, S Setter, const O&... Options) && {
    using namespace ClassInfoImpl;
    using V = TGetterValue<T, G>;
    if constexpr (CStringListPointer<V>) {
      Add<TStringListProperty<T, G, S>>(std::move(Name), Getter, Setter, Options...);
    } else if constexpr (CComponentPointer<V>) {
      Add<TReferenceProperty<T, G, S>>(std::move(Name), Getter, Setter, Options...);
    } else if constexpr (TIsMethod<V>::value) {
      Add<TEventProperty<T, G, S>>(std::move(Name), Getter, Setter, Options...);
    } else {
      static_assert(CHasCodec<V>,
                    "no form-file kind for this type: an enumeration needs EnumInfo, a colour "
                    "Color(), a sub-object Object()");
      Add<TValueProperty<T, G, S>>(std::move(Name), Getter, Setter, Options...);
    }
    return std::move(*this);
  }

  // A TColor property: written by colour name where it has one, else as an integer; the same as
  // Property with the option ColorIdents.
  template <typename G, typename S, typename... O>
  TClassInfoOf&& Color(std::string Name, G Getter, S Setter, const O&... Options) && {
    using namespace ClassInfoImpl;
    static_assert(std::is_same_v<TGetterValue<T, G>, TColor>, "Color() takes a TColor property");
    Add<TValueProperty<T, G, S>>(std::move(Name), Getter, Setter, ColorIdents, Options...);
    return std::move(*this);
  }

  // A sub-object that T owns, reached through a getter returning a TPersistent pointer; its
  // properties are those of its own table. Options: Stored(p), Describe(text).
  template <typename G, typename... O>
  TClassInfoOf&& Object(std::string Name, G Getter, const O&... Options) && {
    using namespace ClassInfoImpl;
    using V = TGetterValue<T, G>;
    static_assert(std::is_pointer_v<V> &&
                      std::derived_from<std::remove_cv_t<std::remove_pointer_t<V>>, TPersistent>,
                  "Object() takes a getter returning a TPersistent pointer");
    Add<TObjectProperty<T, G>>(std::move(Name), Getter, Options...);
    return std::move(*this);
  }

  // A published method that events in form files bind to by name.
  template <typename B, typename... Args>
  TClassInfoOf&& Method(std::string Name, void (B::*Function)(Args...)) && {
    static_assert(std::derived_from<T, B>, "the method must be a member of the class or a base");
    using TEvent = TMethod<Args...>;
    auto Bind = [Function, Name](TObject& Root) -> std::any {
      B* Object = static_cast<T*>(&Root);
      return TEvent(
          [Object, Function](Args... A) { (Object->*Function)(std::forward<Args>(A)...); }, Name);
    };
    AddMethod(std::make_shared<TMethodInfo>(Name, typeid(TEvent), std::move(Bind)));
    return std::move(*this);
  }

 private:
  void InitFactory() {
    if constexpr (std::derived_from<T, TComponent> && !std::is_abstract_v<T> &&
                  std::is_constructible_v<T, TComponent*>) {
      SetFactory([](TComponent* Owner) -> TComponent* { return new T(Owner); });
    }
  }
  template <typename P, typename... A>
  void Add(A&&... Arguments) {
    AddProperty(std::make_shared<P>(std::forward<A>(Arguments)...));
  }
};

template <typename T, typename Base>
TClassInfoOf<T> TClassInfo::Derived(std::string ClassName) {
  static_assert(std::derived_from<T, Base> && std::derived_from<Base, TPersistent>,
                "Derived<T, Base> needs T derived from Base, a persistent class");
  return TClassInfoOf<T>(std::move(ClassName), ClassInfoOf<Base>());
}

// --- 6. Class registry ------------------------------------------------------------------------

// Makes a class known to form files by its name and its C++ type. Registering the same table
// again does nothing; another table under a registered name raises EInvalidOperation. The table
// must outlive the registration (tables are function-local statics).
void RegisterClass(const TClassInfo& Info);
template <typename... T>
void RegisterClasses() {
  (RegisterClass(ClassInfoOf<T>()), ...);
}
void UnRegisterClass(const TClassInfo& Info);
// ASCII case-insensitive; null when no class of that name is registered.
const TClassInfo* FindClassInfo(std::string_view ClassName);
// The table registered for the exact dynamic type of Object; null when none.
const TClassInfo* FindClassInfo(const TObject& Object);
// Every registered table, by class name (ASCII case-insensitive order): what the class reference
// lists and a designer offers.
std::vector<const TClassInfo*> RegisteredClasses();

// --- 7. Platform classes ----------------------------------------------------------------------

// The tables of platform classes that do not declare Published() themselves, each defined beside
// its class: TPersistent (publishes nothing) and TComponent (Tag; the name is the object's header
// in a form file) in Classes.cpp, TFont in Graphics.cpp, TSizeConstraints in Controls.cpp.
const TClassInfo& PlatformClassInfo(const TPersistent*);
const TClassInfo& PlatformClassInfo(const TComponent*);
const TClassInfo& PlatformClassInfo(const TFont*);
const TClassInfo& PlatformClassInfo(const TSizeConstraints*);

template <typename T>
const TClassInfo& ClassInfoOf() {
  if constexpr (requires {
                  { T::Published() } -> std::convertible_to<const TClassInfo&>;
                }) {
    return T::Published();
  } else {
    return PlatformClassInfo(static_cast<const T*>(nullptr));
  }
}
