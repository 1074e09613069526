// TInlineList: a list of plain values that keeps its first N items inside the object.
//
// A tag lives for one cell and holds a handful of attributes; keeping them in the object itself
// spares the page one heap block per tag, and a tag that outgrows the inline room simply moves
// its items to the heap. Only for trivially copyable items (bytes, small records), which are
// copied and shifted as raw memory.
//
// The list points at its items wherever they are, so that reading and appending cost no test
// of where they live; that pointer may point into the object itself, which is why a list is
// neither copied nor moved.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <type_traits>

template <typename T, size_t N>
class TInlineList {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  TInlineList() = default;
  TInlineList(const TInlineList&) = delete;
  TInlineList& operator=(const TInlineList&) = delete;

  size_t size() const { return FSize; }
  const T* data() const { return FItems; }
  T* data() { return FItems; }
  const T* begin() const { return FItems; }
  const T* end() const { return FItems + FSize; }
  const T& operator[](size_t Index) const { return FItems[Index]; }
  T& operator[](size_t Index) { return FItems[Index]; }

  void append(const T* Items, size_t Count) {
    if (Count > FCapacity - FSize) Grow(FSize + Count);
    std::copy_n(Items, Count, FItems + FSize);
    FSize += Count;
  }
  void push_back(const T& Item) {
    if (FSize == FCapacity) Grow(FSize + 1);
    FItems[FSize++] = Item;
  }
  // Removes Count items from Index on; the later ones move up.
  void erase(size_t Index, size_t Count = 1) {
    std::copy(FItems + Index + Count, FItems + FSize, FItems + Index);
    FSize -= Count;
  }

 private:
  // Rare, and kept out of line so that the callers' common path stays a few instructions.
  [[gnu::noinline]] void Grow(size_t Count) {
    const size_t Capacity = std::max(Count, 2 * FCapacity);
    auto Grown = std::make_unique_for_overwrite<T[]>(Capacity);
    std::copy_n(FItems, FSize, Grown.get());
    FHeap = std::move(Grown);
    FItems = FHeap.get();
    FCapacity = Capacity;
  }

  // No initialiser: the inline room of a new list is left as it is until used.
  std::array<T, N> FInline;
  std::unique_ptr<T[]> FHeap;  // every item once the inline room is exceeded
  T* FItems = FInline.data();
  size_t FSize = 0;
  size_t FCapacity = N;
};
