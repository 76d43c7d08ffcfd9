// Records by key, enumerated in the order they were added (table order, or stored order); a key added twice
// stops a table's load.
#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "plant/PlantTableCell.h"
#include "plant/PlantTypes.h"

namespace plant {

template <class Key, class Record>
class PlantConfigTable {
 public:
  using Entry = std::pair<Key, Record>;

  // Throws PlantTableLoadError, naming the table, when the key is already there; the first record stays.
  void Add(Key key, Record record, std::string_view table) {
    if (index_.contains(key)) {
      throw PlantTableLoadError("An item with the same key has already been added to " + std::string(table));
    }
    index_.emplace(key, entries_.size());
    entries_.emplace_back(std::move(key), std::move(record));
  }
  const Record* Find(const Key& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  Record* Find(const Key& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  bool Contains(const Key& key) const { return index_.contains(key); }
  // A key the table does not hold fails hard: std::out_of_range.
  const Record& At(const Key& key) const {
    if (const Record* record = Find(key)) {
      return *record;
    }
    throw std::out_of_range("The key " + KeyText(key) + " was not present in the table");
  }
  Record& At(const Key& key) {
    return const_cast<Record&>(static_cast<const PlantConfigTable&>(*this).At(key));
  }
  void Clear() {
    entries_.clear();
    index_.clear();
  }
  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }
  typename std::vector<Entry>::iterator begin() { return entries_.begin(); }
  typename std::vector<Entry>::iterator end() { return entries_.end(); }

 private:
  static std::string KeyText(const std::string& key) { return key; }
  template <class E>
  static std::string KeyText(E key) {
    return std::string(EnumMemberName(key));
  }

  std::vector<Entry> entries_;
  std::map<Key, std::size_t, std::less<>> index_;
};

}  // namespace plant
