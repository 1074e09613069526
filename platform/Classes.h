// The component model: objects, persistent objects, sets, bound methods and components.
//
//  1. TObject, TPersistent  class names (from the C++ type) and the Assign protocol
//  2. TSet                  a small bit set over a one-byte enumeration (TSet<TAlign>)
//  3. TMethod               a bound method: a callable plus the name a form file stores
//  4. TComponent            ownership, names, free notification, loading state, form-file hooks
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/OrderedSet.h"
#include "platform/SysUtils.h"

// --- 1. TObject, TPersistent ----------------------------------------------------------------

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
  // The class name as the source declares it ("TKorvoLabel"), read from the C++ type.
  std::string ClassName() const;
};

class TPersistent : public TObject {
 public:
  // Copies Source into this object. The base version asks Source to copy itself (AssignTo);
  // when neither side knows the other, EConvertError "Cannot assign a X to a Y" is raised.
  virtual void Assign(const TPersistent* Source);

 protected:
  virtual void AssignTo(TPersistent* Dest) const;
};

// --- 2. TSet ----------------------------------------------------------------------------------

// The member names of an enumeration that form files store (ClassInfo.h). Each such enumeration
// declares `const TEnumInfo& EnumInfo(TheEnumeration);` in its own header, so that any class may
// publish a property of its type.
class TEnumInfo;

template <typename E>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> Members) {
    for (E M : Members) FBits |= Bit(M);
  }
  static constexpr TSet FromBits(uint32_t Bits) {
    TSet S;
    S.FBits = Bits;
    return S;
  }
  constexpr uint32_t Bits() const { return FBits; }
  constexpr bool Contains(E M) const { return (FBits & Bit(M)) != 0; }
  constexpr bool Empty() const { return FBits == 0; }
  constexpr TSet& Include(E M) {
    FBits |= Bit(M);
    return *this;
  }
  constexpr TSet& Exclude(E M) {
    FBits &= ~Bit(M);
    return *this;
  }
  constexpr TSet operator+(TSet O) const { return FromBits(FBits | O.FBits); }
  constexpr TSet operator-(TSet O) const { return FromBits(FBits & ~O.FBits); }
  constexpr TSet operator*(TSet O) const { return FromBits(FBits & O.FBits); }
  constexpr TSet operator+(E M) const { return FromBits(FBits | Bit(M)); }
  constexpr TSet operator-(E M) const { return FromBits(FBits & ~Bit(M)); }
  constexpr bool operator==(const TSet&) const = default;

 private:
  static constexpr uint32_t Bit(E M) { return 1u << static_cast<unsigned>(M); }
  uint32_t FBits = 0;
};

// --- 3. TMethod -------------------------------------------------------------------------------

// A bound method. It holds the callable and the handler's name, so that a form file can bind
// a handler by name and write that name back. Calling an unassigned method does nothing.
template <typename... Args>
class TMethod {
 public:
  using TCode = std::function<void(Args...)>;
  TMethod() = default;
  TMethod(TCode Code, std::string Name = {}) : FCode(std::move(Code)), FName(std::move(Name)) {}
  template <typename T>
  TMethod(T* Object, void (T::*Method)(Args...), std::string Name = {})
      : FCode([Object, Method](Args... A) { (Object->*Method)(std::forward<Args>(A)...); }),
        FName(std::move(Name)) {}

  bool Assigned() const { return static_cast<bool>(FCode); }
  explicit operator bool() const { return Assigned(); }
  const std::string& Name() const { return FName; }
  void operator()(Args... A) const {
    if (FCode) FCode(std::forward<Args>(A)...);
  }

 private:
  TCode FCode;
  std::string FName;
};

using TNotifyEvent = TMethod<TObject*>;

// --- 4. TComponent ----------------------------------------------------------------------------

enum TOperation : uint8_t { opInsert, opRemove };
enum TComponentStateItem : uint8_t { csLoading, csReading, csWriting, csDestroying, csDesigning };
using TComponentState = TSet<TComponentStateItem>;

class TComponent;
using TGetChildProc = std::function<void(TComponent* Child)>;

// A component owns the components created with it as owner and deletes them when it is
// destroyed. Other references between components are raw pointers that free notification
// keeps valid: a component told of another's destruction (Notification with opRemove) drops
// its reference.
class TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  TComponent* Owner() const { return FOwner; }
  int ComponentCount() const { return static_cast<int>(FComponents.Count()); }
  TComponent* Components(int Index) const;
  TComponent* FindComponent(std::string_view AName) const;  // ASCII case-insensitive
  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);

  const std::string& Name() const { return FName; }
  // Raises EComponentError for a name that is no identifier or that a sibling already has.
  virtual void SetName(const std::string& Value);
  int Tag() const { return FTag; }
  void SetTag(int Value) { FTag = Value; }

  TComponentState ComponentState() const { return FComponentState; }
  bool IsLoading() const { return FComponentState.Contains(csLoading); }
  bool IsDestroying() const { return FComponentState.Contains(csDestroying); }
  // Enters the loading state; the form-file reader calls this on every component it creates
  // and Loaded() on each at the end of the read.
  void BeginLoading() { FComponentState.Include(csLoading).Include(csReading); }
  virtual void Loaded();

  // Links the two components: whichever is destroyed first tells the other (Notification
  // with opRemove), so a reference between them never dangles.
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);
  virtual void Notification(TComponent* AComponent, TOperation Operation);

  // Form-file hooks: who owns and who parents the children read for this component, and
  // which children a form file lists under it.
  virtual TComponent* GetChildOwner();
  virtual TComponent* GetChildParent();
  virtual void GetChildren(const TGetChildProc& Proc, TComponent* Root);

 private:
  void Unlink(TComponent* Other);
  // Enters or leaves AComponent's name, if it has one, in our index.
  void IndexName(TComponent* AComponent);
  void UnindexName(TComponent* AComponent);

  // The owned components by name, case-insensitively: each key views the component's FName.
  // Made when the first named component joins.
  struct TNameHash {
    size_t operator()(std::string_view Name) const { return TextHash(Name); }
  };
  struct TSameName {
    bool operator()(std::string_view A, std::string_view B) const { return SameText(A, B); }
  };
  using TNameIndex = std::unordered_map<std::string_view, TComponent*, TNameHash, TSameName>;

  TComponent* FOwner = nullptr;
  TOrderedSet<TComponent> FComponents;          // owned, in creation order
  std::unique_ptr<TNameIndex> FComponentNames;  // the named ones among them
  TOrderedSet<TComponent> FFreeNotifies;        // told of our destruction, and telling us of theirs
  std::string FName;
  int FTag = 0;
  TComponentState FComponentState;
};

// Raises EAbstractError for an abstract operation called on an object of ClassName.
[[noreturn]] void AbstractError(const std::string& ClassName, const std::string& Operation);
