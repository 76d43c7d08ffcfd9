// Linear probing in a power-of-two table kept at most half full.
#include "FileParser/WordSet.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

uint32_t Hash(std::string_view word) {
  return static_cast<uint32_t>(std::hash<std::string_view>{}(word));
}

}  // namespace

bool WordSet::Insert(std::string_view word) {
  return Insert(word, Hash(word));
}

void WordSet::InsertAll(std::span<const std::string_view> words) {
  Reserve(size_ + words.size(), 0);
  std::vector<uint32_t> hashes(words.size());
  std::transform(words.begin(), words.end(), hashes.begin(), Hash);
  // A dictionary's table is larger than the caches, so each word's home slot is fetched a few words ahead:
  // the fetches overlap instead of each stalling its insert. The table does not grow inside the loop.
  constexpr std::size_t kAhead = 8;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i + kAhead < words.size()) {
      __builtin_prefetch(&slots_[hashes[i + kAhead] & mask]);
    }
    Insert(words[i], hashes[i]);
  }
}

bool WordSet::Insert(std::string_view word, uint32_t hash) {
  if (word.empty()) {
    const bool added = !hasEmpty_;
    hasEmpty_ = true;
    size_ += added;
    return added;
  }
  if ((size_ + 1) * 2 > slots_.size()) {
    Grow(slots_.empty() ? 16 : slots_.size() * 2);
  }
  const std::size_t at = Find(word, hash);
  if (slots_[at].length != 0) {
    return false;
  }
  if (text_.size() + word.size() > UINT32_MAX || word.size() > UINT32_MAX) {
    throw std::length_error("The dictionary text outgrew 4 GiB");
  }
  slots_[at] = {static_cast<uint32_t>(text_.size()), static_cast<uint32_t>(word.size()), hash};
  text_.append(word);
  ++size_;
  return true;
}

bool WordSet::Contains(std::string_view word) const {
  if (word.empty()) {
    return hasEmpty_;
  }
  return !slots_.empty() && slots_[Find(word, Hash(word))].length != 0;
}

void WordSet::Reserve(std::size_t count, std::size_t moreBytes) {
  text_.reserve(text_.size() + moreBytes);
  std::size_t slots = slots_.empty() ? 16 : slots_.size();
  while (count * 2 > slots) {
    slots *= 2;
  }
  if (slots > slots_.size()) {
    Grow(slots);
  }
}

void WordSet::Clear() {
  text_ = {};
  slots_ = {};
  size_ = 0;
  hasEmpty_ = false;
}

std::size_t WordSet::Find(std::string_view word, uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.length == 0 || Holds(slot, word, hash)) {
      return at;
    }
  }
}

bool WordSet::Holds(const Slot& slot, std::string_view word, uint32_t hash) const {
  return slot.hash == hash && slot.length == word.size() &&
         std::string_view(text_).substr(slot.offset, slot.length) == word;
}

void WordSet::Grow(std::size_t slots) {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(slots, Slot{});
  for (const Slot& slot : old) {
    if (slot.length != 0) {
      std::size_t at = slot.hash & (slots_.size() - 1);
      while (slots_[at].length != 0) {
        at = (at + 1) & (slots_.size() - 1);
      }
      slots_[at] = slot;
    }
  }
}
