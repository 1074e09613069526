// TDesignSelection: the components the user has selected, in the order they were picked (the
// first is the one the others line up with). The surface, the structure view and the inspector
// all show it and change it through here.
#pragma once

#include <QObject>
#include <unordered_set>
#include <vector>

class TComponent;

class TDesignSelection : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  const std::vector<TComponent*>& Components() const { return FComponents; }
  bool Empty() const { return FComponents.empty(); }
  // In constant time: a move of every control of a large form asks it for each one's parents.
  bool Contains(const TComponent* Component) const { return FLookUp.count(Component) != 0; }

  void Set(std::vector<TComponent*> Components);
  void Select(TComponent* Component) { Set({Component}); }
  // Adds Component, or takes it out when it is selected.
  void Toggle(TComponent* Component);
  void Clear() { Set({}); }
  // Drops the components that Keep refuses (removed from the form), telling only on a change.
  template <typename F>
  void Filter(const F& Keep) {
    std::vector<TComponent*> Kept;
    for (TComponent* C : FComponents)
      if (Keep(C)) Kept.push_back(C);
    if (Kept.size() != FComponents.size()) Set(std::move(Kept));
  }

 signals:
  void changed();

 private:
  std::vector<TComponent*> FComponents;
  std::unordered_set<const TComponent*> FLookUp;  // FComponents, for Contains
};
