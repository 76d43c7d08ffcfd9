// The ordered bucket list of a collection, each bucket with the number of its bucket document.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Orvalle::DataStorage {

template <class TBucket>
class NumberedBuckets {
 public:
  struct Entry {
    int index;
    std::shared_ptr<TBucket> bucket;
  };

  void Add(int index, std::shared_ptr<TBucket> bucket) { _entries.push_back({index, std::move(bucket)}); }
  void Clear() { _entries.clear(); }
  // One above the highest number in use, so a new bucket never shares a live bucket's document after one
  // from the middle was removed; 1 for no bucket.
  int NextIndex() const {
    int highest = 0;
    for (const Entry& entry : _entries) {
      highest = std::max(highest, entry.index);
    }
    return highest + 1;
  }
  std::vector<Entry>& Entries() { return _entries; }
  const std::vector<Entry>& Entries() const { return _entries; }

 private:
  std::vector<Entry> _entries;
};

}  // namespace Orvalle::DataStorage
