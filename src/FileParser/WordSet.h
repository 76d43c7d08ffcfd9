// The dictionary's set of words: open addressing over one text buffer, so that a million words cost two
// allocations instead of two per word, and a lookup touches one slot and one word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class WordSet {
 public:
  // Adds the word; false when it was already there.
  bool Insert(std::string_view word);
  // Adds every word, as Insert does, with the table made large enough for all of them first.
  void InsertAll(std::span<const std::string_view> words);
  // Exact, byte for byte.
  bool Contains(std::string_view word) const;
  // Makes room for `count` words in all, and `moreBytes` more bytes of text, without regrowing.
  void Reserve(std::size_t count, std::size_t moreBytes);
  std::size_t Size() const { return size_; }
  void Clear();

 private:
  // A word's place in the text buffer (offsets stay valid when the buffer grows) and its hash, which spares
  // most text comparisons. Length 0 marks a free slot; the empty word is kept aside.
  struct Slot {
    uint32_t offset = 0;
    uint32_t length = 0;
    uint32_t hash = 0;
  };

  bool Insert(std::string_view word, uint32_t hash);
  std::size_t Find(std::string_view word, uint32_t hash) const;
  // True when the taken slot holds the word.
  bool Holds(const Slot& slot, std::string_view word, uint32_t hash) const;
  void Grow(std::size_t slots);

  std::string text_;
  std::vector<Slot> slots_;
  std::size_t size_ = 0;
  bool hasEmpty_ = false;
};
