/*
 * Sends every change of the selection through Set, which keeps the picked order and the look-up
 * set in step and stays silent when nothing differs.
 */
#include "designer/DesignSelection.h"

#include <algorithm>

void TDesignSelection::Set(std::vector<TComponent*> Components) {
  if (Components == FComponents) return;
  FComponents = std::move(Components);
  FLookUp = {FComponents.begin(), FComponents.end()};
  emit changed();
}

void TDesignSelection::Toggle(TComponent* Component) {
  std::vector<TComponent*> Next = FComponents;
  const auto It = std::find(Next.begin(), Next.end(), Component);
  if (It != Next.end())
    Next.erase(It);
  else
    Next.push_back(Component);
  Set(std::move(Next));
}
