// TInlineList: a list of plain values that keeps its first N items inside the object.
//
// A tag lives for one cell and holds a handful of attributes; keeping them in the object itself
// spares the page one heap block per tag, and a tag that outgrows the inline room simply moves
// its items to the heap. Only for trivially copyable items (bytes, small records), which are
// copied and shifted as raw memory.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

template <typename T, size_t N>
class TInlineList {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  size_t size() const { return FSize; }
  bool empty() const { return FSize == 0; }
  const T* data() const { return FHeap.empty() ? FInline.data() : FHeap.data(); }
  T* data() { return FHeap.empty() ? FInline.data() : FHeap.data(); }
  const T* begin() const { return data(); }
  const T* end() const { return data() + FSize; }
  const T& operator[](size_t Index) const { return data()[Index]; }
  T& operator[](size_t Index) { return data()[Index]; }

  void append(const T* Items, size_t Count) {
    Reserve(FSize + Count);
    std::copy_n(Items, Count, data() + FSize);
    FSize += Count;
  }
  void push_back(const T& Item) {
    Reserve(FSize + 1);
    data()[FSize++] = Item;
  }
  // Removes Count items from Index on; the later ones move up.
  void erase(size_t Index, size_t Count = 1) {
    T* Items = data();
    std::copy(Items + Index + Count, Items + FSize, Items + Index);
    FSize -= Count;
  }
  void clear() { FSize = 0; }

 private:
  size_t Capacity() const { return FHeap.empty() ? N : FHeap.size(); }
  void Reserve(size_t Count) {
    if (Count <= Capacity()) return;
    std::vector<T> Grown(std::max(Count, 2 * Capacity()));
    std::copy_n(data(), FSize, Grown.data());
    FHeap = std::move(Grown);
  }

  std::array<T, N> FInline;
  std::vector<T> FHeap;  // every item once the inline room is exceeded; its size is the room
  size_t FSize = 0;
};
