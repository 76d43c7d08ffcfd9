// A list whose every member runs under the list's own re-entrant lock.
#pragma once

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Orvalle::Collections::Concurrent {

template <class T>
class SynchronizedList {
 public:
  SynchronizedList() = default;
  // Takes the list itself, so nobody else touches it afterwards.
  explicit SynchronizedList(std::vector<T> list) : _list(std::move(list)) {}

  int Count() const {
    std::lock_guard lock(_root);
    return static_cast<int>(_list.size());
  }
  bool IsReadOnly() const { return false; }
  void Add(const T& item) {
    std::lock_guard lock(_root);
    _list.push_back(item);
  }
  void Clear() {
    std::lock_guard lock(_root);
    _list.clear();
  }
  bool Contains(const T& item) const {
    std::lock_guard lock(_root);
    return std::find(_list.begin(), _list.end(), item) != _list.end();
  }
  // std::out_of_range when the items do not fit from `arrayIndex` on.
  void CopyTo(std::span<T> array, int arrayIndex) const {
    std::lock_guard lock(_root);
    if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + _list.size() > array.size()) {
      throw std::out_of_range("the list's items do not fit into the array from the index given");
    }
    std::copy(_list.begin(), _list.end(), array.begin() + arrayIndex);
  }
  bool Remove(const T& item) {
    std::lock_guard lock(_root);
    auto it = std::find(_list.begin(), _list.end(), item);
    if (it == _list.end()) {
      return false;
    }
    _list.erase(it);
    return true;
  }
  // The items at the moment of the call: a walk over them never races another thread's change.
  std::vector<T> GetEnumerator() const { return CopyList(); }

  // The indexer; std::out_of_range outside 0 to Count() - 1.
  T Get(int index) const {
    std::lock_guard lock(_root);
    return _list.at(Checked(index, _list.size()));
  }
  void Set(int index, T item) {
    std::lock_guard lock(_root);
    _list.at(Checked(index, _list.size())) = std::move(item);
  }
  // -1 when the item is not there.
  int IndexOf(const T& item) const {
    std::lock_guard lock(_root);
    auto it = std::find(_list.begin(), _list.end(), item);
    return it == _list.end() ? -1 : static_cast<int>(it - _list.begin());
  }
  // std::out_of_range outside 0 to Count().
  void Insert(int index, T item) {
    std::lock_guard lock(_root);
    _list.insert(_list.begin() + static_cast<std::ptrdiff_t>(Checked(index, _list.size() + 1)),
                 std::move(item));
  }
  void RemoveAt(int index) {
    std::lock_guard lock(_root);
    _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(Checked(index, _list.size())));
  }
  std::vector<T> CopyList() const {
    std::lock_guard lock(_root);
    return _list;
  }
  // Empties `buffer` and fills it with the items, in one lock.
  void CopyList(std::vector<T>& buffer) const {
    std::lock_guard lock(_root);
    buffer.assign(_list.begin(), _list.end());
  }

 private:
  static std::size_t Checked(int index, std::size_t limit) {
    if (index < 0 || static_cast<std::size_t>(index) >= limit) {
      throw std::out_of_range("index " + std::to_string(index) + " is out of range");
    }
    return static_cast<std::size_t>(index);
  }

  std::vector<T> _list;
  mutable std::recursive_mutex _root;
};

}  // namespace Orvalle::Collections::Concurrent
