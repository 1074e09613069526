// TOrderedSet: the pointers a component keeps of others (its owned components, its child
// controls, the components it exchanges free notifications with), in the order they joined.
//
// A form of n components puts n members into one list (the form's components and controls), so
// finding and removing a member must not search the list from the front: that would make
// building and freeing a form quadratic. A list past a few members keeps each member's position
// in a hash index; a removal from the middle leaves a hole that the next access by position
// closes up in one pass, so the others keep their order at constant amortised cost. Removing the
// last member, as destruction does (last first), leaves no hole at all.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

template <typename T>
class TOrderedSet {
 public:
  size_t Count() const { return FItems.size() - FHoles; }
  bool Empty() const { return Count() == 0; }
  T* operator[](size_t Index) const {
    CloseHoles();
    return FItems[Index];
  }
  // The newest member; the set must not be empty.
  T* Back() const { return FItems.back(); }
  // The members in order.
  const std::vector<T*>& Items() const {
    CloseHoles();
    return FItems;
  }
  bool Contains(const T* Item) const { return Find(Item) != NotFound; }

  // Appends Item, which must not be a member yet.
  void Add(T* Item) {
    if (FPositions) FPositions->emplace(Item, FItems.size());
    FItems.push_back(Item);
    if (!FPositions && FItems.size() > ScanLimit) IndexAll();
  }
  // Removes Item; false when it was no member.
  bool Remove(const T* Item) {
    const size_t Position = Find(Item);
    if (Position == NotFound) return false;
    if (FPositions) FPositions->erase(Item);
    if (Position + 1 == FItems.size()) {
      FItems.pop_back();
      while (!FItems.empty() && FItems.back() == nullptr) {
        FItems.pop_back();
        --FHoles;
      }
      if (FItems.empty()) FPositions.reset();
    } else if (!FPositions) {
      FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(Position));
    } else {
      FItems[Position] = nullptr;
      ++FHoles;
    }
    return true;
  }

 private:
  static constexpr size_t NotFound = static_cast<size_t>(-1);
  // Up to this many members a scan is cheaper than a hash index.
  static constexpr size_t ScanLimit = 8;

  size_t Find(const T* Item) const {
    if (Item == nullptr) return NotFound;
    if (FPositions) {
      auto It = FPositions->find(Item);
      return It == FPositions->end() ? NotFound : It->second;
    }
    auto It = std::find(FItems.begin(), FItems.end(), Item);
    return It == FItems.end() ? NotFound : static_cast<size_t>(It - FItems.begin());
  }

  void IndexAll() {
    FPositions = std::make_unique<TPositions>();
    for (size_t I = 0; I < FItems.size(); ++I) (*FPositions)[FItems[I]] = I;
  }

  // Positions are read and changed only here and in Add: the holes are an internal state.
  void CloseHoles() const {
    if (FHoles == 0) return;
    FItems.erase(std::remove(FItems.begin(), FItems.end(), nullptr), FItems.end());
    FHoles = 0;
    for (size_t I = 0; I < FItems.size(); ++I) (*FPositions)[FItems[I]] = I;
  }

  using TPositions = std::unordered_map<const T*, size_t>;
  // Every component has sets and most hold a member or two: the index, like the holes that
  // only it allows, exists only past ScanLimit members.
  mutable std::vector<T*> FItems;  // nullptr marks a removed member until CloseHoles
  std::unique_ptr<TPositions> FPositions;
  mutable size_t FHoles = 0;
};
