/*
 * Moves free-notification requests between components and picks the name messages show.
 */
#include "kit/ComponentRef.h"

void MoveFreeNotification(TComponent& Holder, TComponent* Old, TComponent* New) {
  // Withdrawn first, so the request survives when Old equals New.
  if (Old != nullptr) Old->RemoveFreeNotification(&Holder);
  if (New != nullptr) New->FreeNotification(&Holder);
}

std::string ComponentDisplayName(const TComponent& Component) {
  return Component.Name().empty() ? Component.ClassName() : Component.Name();
}
