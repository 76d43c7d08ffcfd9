// A level's words grouped by length: lengths in the order each first occurs, words in list order.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class WordsByLength {
 public:
  using Entry = std::pair<int, std::vector<std::u16string>>;

  explicit WordsByLength(const std::vector<std::u16string>& words = {}) {
    for (const std::u16string& word : words) {
      const int length = static_cast<int>(word.size());
      std::vector<std::u16string>* list = Find(length);
      if (list == nullptr) {
        entries_.emplace_back(length, std::vector<std::u16string>{});
        list = &entries_.back().second;
      }
      list->push_back(word);
    }
  }

  // The list of a length, or null when the length has none.
  std::vector<std::u16string>* Find(int length) {
    for (Entry& entry : entries_) {
      if (entry.first == length) {
        return &entry.second;
      }
    }
    return nullptr;
  }
  // Takes the first word of that text out of its list.
  void Remove(const std::u16string& word) {
    if (std::vector<std::u16string>* list = Find(static_cast<int>(word.size()))) {
      for (auto it = list->begin(); it != list->end(); ++it) {
        if (*it == word) {
          list->erase(it);
          return;
        }
      }
    }
  }
  std::size_t WordCount() const {
    std::size_t count = 0;
    for (const Entry& entry : entries_) {
      count += entry.second.size();
    }
    return count;
  }
  std::vector<Entry>& Entries() { return entries_; }
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};
