#include "designer/DesignSelection.h"

#include <algorithm>

bool TDesignSelection::Contains(const TComponent* Component) const {
  return std::find(FComponents.begin(), FComponents.end(), Component) != FComponents.end();
}

void TDesignSelection::Set(std::vector<TComponent*> Components) {
  if (Components == FComponents) return;
  FComponents = std::move(Components);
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
