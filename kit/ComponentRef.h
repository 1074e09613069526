// References from one component to another that it does not own.
//
// Such a reference is a raw pointer kept valid by free notification: the holder asks the
// referenced component to tell it of its destruction, and its Notification drops the pointer.
// SetComponentReference is the one place that moves that request along with the pointer, so a
// holder never stays registered with a component it no longer references, and never forgets to
// register with the new one.
#pragma once

#include <concepts>
#include <string>

#include "platform/Classes.h"

// Withdraws Holder's free-notification request from Old and places one with New (either may be
// null). Both requests are made on Holder's behalf.
void MoveFreeNotification(TComponent& Holder, TComponent* Old, TComponent* New);

// Field := Value, moving Holder's free-notification request from the old value to the new one.
// The field keeps its own pointer type, so a generator's TWinControl* container cannot be handed
// a component of another kind.
template <std::derived_from<TComponent> T>
void SetComponentReference(T*& Field, TComponent& Holder, T* Value) {
  T* const Old = Field;
  Field = Value;
  MoveFreeNotification(Holder, Old, Value);
}

// How messages name a component: its Name, or its class name while it has none.
std::string ComponentDisplayName(const TComponent& Component);
