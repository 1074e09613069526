/*
 * Implements the ownership and notification core of a component tree, along with run-time class
 * names, assignment between objects and the class tables for two base types. An owner holds its
 * components in a list and indexes the named ones by name; inserting, removing and renaming keep
 * both in step. Separately, two components can link to each other so that the one destroyed first
 * tells the other. Destruction goes through both structures: linked components hear first, then
 * owned ones are deleted, then the owner lets go.
 */
#include "platform/Classes.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/ClassInfo.h"

std::string TObject::ClassName() const {
  const char* Mangled = typeid(*this).name();
  int Status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If demangling
  // fails, the mangled name is used instead.
  std::unique_ptr<char, void (*)(void*)> Demangled(
      abi::__cxa_demangle(Mangled, nullptr, nullptr, &Status), std::free);
  std::string Name = Status == 0 && Demangled ? std::string(Demangled.get()) : std::string(Mangled);
  // The class name alone, as a form file or a message names it: no namespace qualification.
  size_t Scope = Name.rfind("::");
  // For "app::TMainForm" rfind gives 3, so the text from position 5 on, "TMainForm", is returned.
  return Scope == std::string::npos ? Name : Name.substr(Scope + 2);
}

// The source does the copying through its AssignTo. The base AssignTo only throws, so a pair of
// classes that neither side handles ends in EConvertError.
void TPersistent::Assign(const TPersistent* Source) {
  if (Source != nullptr) {
    Source->AssignTo(this);
    return;
  }
  throw EConvertError("Cannot assign a nil to a " + ClassName());
}

void TPersistent::AssignTo(TPersistent* Dest) const {
  throw EConvertError("Cannot assign a " + ClassName() + " to a " + Dest->ClassName());
}

[[noreturn]] void AbstractError(const std::string& ClassName, const std::string& Operation) {
  throw EAbstractError("Abstract error: " + ClassName + "." + Operation + " is not implemented");
}

// --- TComponent -------------------------------------------------------------------------------

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner != nullptr) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  FComponentState.Include(csDestroying);
  // Everyone who holds a reference to us hears of our end while we are still whole enough
  // to be compared by address.
  while (!FFreeNotifies.Empty()) {
    TComponent* Other = FFreeNotifies.Back();
    // Taking the entry off before the calls shrinks the list on each pass, so the loop ends
    // whatever Notification does.
    FFreeNotifies.Remove(Other);
    Other->Unlink(this);
    Other->Notification(this, opRemove);
  }
  // Owned components go last first, as each removes itself from our list.
  while (!FComponents.Empty()) delete FComponents.Back();
  // This must run while FName is still alive, because the owner uses it to find the index entry to
  // erase.
  if (FOwner != nullptr) FOwner->RemoveComponent(this);
}

TComponent* TComponent::Components(int Index) const {
  if (Index < 0 || Index >= ComponentCount())
    throw EListError("List index out of bounds (" + IntToStr(Index) + ")");
  return FComponents[static_cast<size_t>(Index)];
}

TComponent* TComponent::FindComponent(std::string_view AName) const {
  if (AName.empty() || !FComponentNames) return nullptr;
  auto It = FComponentNames->find(AName);
  return It == FComponentNames->end() ? nullptr : It->second;
}

void TComponent::IndexName(TComponent* AComponent) {
  if (AComponent->FName.empty()) return;
  if (!FComponentNames) FComponentNames = std::make_unique<TNameIndex>();
  // emplace leaves an existing entry untouched, so callers rule out a duplicate name first.
  FComponentNames->emplace(AComponent->FName, AComponent);
}

void TComponent::UnindexName(TComponent* AComponent) {
  if (!AComponent->FName.empty() && FComponentNames) FComponentNames->erase(AComponent->FName);
}

void TComponent::InsertComponent(TComponent* AComponent) {
  // Leaving the old owner first also clears the name from its index, so inserting again under the
  // same owner does not collide with itself.
  if (AComponent->FOwner != nullptr) AComponent->FOwner->RemoveComponent(AComponent);
  if (!AComponent->FName.empty() && FindComponent(AComponent->FName) != nullptr)
    throw EComponentError("A component named " + AComponent->FName + " already exists");
  FComponents.Add(AComponent);
  IndexName(AComponent);
  AComponent->FOwner = this;
  Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
  // A component that is not in the list changes nothing and sends no notification.
  if (!FComponents.Remove(AComponent)) return;
  UnindexName(AComponent);
  AComponent->FOwner = nullptr;
  Notification(AComponent, opRemove);
}

namespace {

// Accepts ASCII letters, digits and underscores, with no leading digit: "Button1" passes,
// "1Button" and "Main.Form" do not.
bool IsValidIdent(const std::string& Name) {
  auto IsAlpha = [](char C) {
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_';
  };
  if (Name.empty() || !IsAlpha(Name[0])) return false;
  return std::all_of(Name.begin(), Name.end(),
                     [&](char C) { return IsAlpha(C) || (C >= '0' && C <= '9'); });
}

}  // namespace

void TComponent::SetName(const std::string& Value) {
  if (Value == FName) return;
  if (!Value.empty() && !IsValidIdent(Value))
    throw EComponentError("'" + Value + "' is not a valid component name");
  // An empty name skips the duplicate check, so any number of siblings may be unnamed. Both checks
  // throw before anything is changed, leaving name and index as they were.
  if (FOwner != nullptr && !Value.empty()) {
    TComponent* Existing = FOwner->FindComponent(Value);
    if (Existing != nullptr && Existing != this)
      throw EComponentError("A component named " + Value + " already exists");
  }
  // The owner's index views our name: the old key goes before the text changes.
  if (FOwner != nullptr) FOwner->UnindexName(this);
  FName = Value;
  if (FOwner != nullptr) FOwner->IndexName(this);
}

void TComponent::Loaded() { FComponentState.Exclude(csLoading).Exclude(csReading); }

void TComponent::FreeNotification(TComponent* AComponent) {
  // A link to itself would make the destructor notify the very object being destroyed.
  if (AComponent == nullptr || AComponent == this) return;
  // Both sides keep the other: whichever goes first tells the other.
  if (!FFreeNotifies.Contains(AComponent)) FFreeNotifies.Add(AComponent);
  if (!AComponent->FFreeNotifies.Contains(this)) AComponent->FFreeNotifies.Add(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  if (AComponent == nullptr) return;
  Unlink(AComponent);
  AComponent->Unlink(this);
}

// Cuts this side only; RemoveFreeNotification calls it on both.
void TComponent::Unlink(TComponent* Other) { FFreeNotifies.Remove(Other); }

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  // opRemove arrives when a component is destroyed but also when it merely leaves its owner, so it
  // does not prove that the object is going away.
  if (Operation == opRemove) Unlink(AComponent);
}

TComponent* TComponent::GetChildOwner() { return nullptr; }
TComponent* TComponent::GetChildParent() { return this; }

void TComponent::GetChildren(const TGetChildProc& Proc, TComponent* Root) {}

// --- Published for form files -----------------------------------------------------------------

const TClassInfo& PlatformClassInfo(const TPersistent*) {
  // Built on the first call and shared by later ones, so the returned reference stays valid. The
  // unnamed pointer argument is never read; its type alone picks the overload.
  static const auto Info = TClassInfoOf<TPersistent>("TPersistent")
                               .Summary("The root of every table; publishes nothing.");
  return Info;
}

const TClassInfo& PlatformClassInfo(const TComponent*) {
  using T = TComponent;
  static const auto Info =
      TClassInfo::Derived<T, TPersistent>("TComponent")
          .Summary("A component of a form. Its name heads its block: object Name: TClass ... end.")
          .Property("Tag", &T::Tag, &T::SetTag, Default(0),
                    Describe("A number for the program's own use; nothing in the kit reads it."));
  return Info;
}
