// The dictionary's set of words: open addressing over one text buffer, so that a million words cost two
// allocations instead of two per word, and a lookup touches one slot and one word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FileParser/UntouchedArray.h"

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
  // Lays out `bytes` more bytes of text for InsertConcurrently to fill; returns where they start.
  std::size_t MakeText(std::size_t bytes);
  // Adds every word as InsertAll does, its text copied to the laid-out bytes from `textAt` on. Several
  // threads may call it at once, each with its own stretch of those bytes, while no other member runs and
  // the table already has room for every word (Reserve): which of two colliding words takes the earlier
  // slot then depends on timing, but never whether a word is found.
  void InsertConcurrently(std::span<const std::string_view> words, std::size_t textAt);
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
  std::string_view Text(uint32_t offset, uint32_t length) const { return {text_.Data() + offset, length}; }
  void Grow(std::size_t slots);

  // The table is a power of two slots long, or empty.
  UntouchedArray<char> text_;
  UntouchedArray<Slot> slots_;
  std::size_t size_ = 0;
  bool hasEmpty_ = false;
};
