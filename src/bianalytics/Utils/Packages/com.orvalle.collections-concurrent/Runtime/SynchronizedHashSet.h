// A hash set whose every member runs under the set's own re-entrant lock.
#pragma once

#include <cstddef>
#include <mutex>
#include <span>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Orvalle::Collections::Concurrent {

template <class T>
class SynchronizedHashSet {
 public:
  SynchronizedHashSet() = default;
  // Takes the set itself, so nobody else touches it afterwards.
  explicit SynchronizedHashSet(std::unordered_set<T> set) : _set(std::move(set)) {}

  int Count() const {
    std::lock_guard lock(_root);
    return static_cast<int>(_set.size());
  }
  bool IsReadOnly() const { return false; }
  // Whether the item was new is not reported.
  void Add(const T& item) {
    std::lock_guard lock(_root);
    _set.insert(item);
  }
  void Clear() {
    std::lock_guard lock(_root);
    _set.clear();
  }
  bool Contains(const T& item) const {
    std::lock_guard lock(_root);
    return _set.contains(item);
  }
  // std::out_of_range when the items do not fit from `arrayIndex` on.
  void CopyTo(std::span<T> array, int arrayIndex) const {
    std::lock_guard lock(_root);
    if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + _set.size() > array.size()) {
      throw std::out_of_range("the set's items do not fit into the array from the index given");
    }
    std::size_t index = static_cast<std::size_t>(arrayIndex);
    for (const T& item : _set) {
      array[index++] = item;
    }
  }
  bool Remove(const T& item) {
    std::lock_guard lock(_root);
    return _set.erase(item) > 0;
  }
  // The items at the moment of the call: a walk over them never races another thread's change.
  std::vector<T> GetEnumerator() const {
    std::lock_guard lock(_root);
    return std::vector<T>(_set.begin(), _set.end());
  }
  // The items, the set emptied in the same lock: an item added meanwhile stays for the next call.
  std::vector<T> TakeAll() {
    std::lock_guard lock(_root);
    std::vector<T> items(_set.begin(), _set.end());
    _set.clear();
    return items;
  }
  // Every element in one lock of this set; another synchronized collection is read through its snapshot.
  template <class Elements>
  void AddRange(const Elements& elements) {
    std::lock_guard lock(_root);
    if constexpr (requires { elements.GetEnumerator(); }) {
      for (const T& item : elements.GetEnumerator()) {
        _set.insert(item);
      }
    } else {
      for (const T& item : elements) {
        _set.insert(item);
      }
    }
  }

 private:
  std::unordered_set<T> _set;
  mutable std::recursive_mutex _root;
};

}  // namespace Orvalle::Collections::Concurrent
