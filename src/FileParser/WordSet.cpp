// Linear probing in a power-of-two table kept at most half full.
#include "FileParser/WordSet.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "FileParser/Chunks.h"

namespace {

// A dictionary's table is larger than the caches, so each word's home slot is fetched this many words ahead:
// the fetches overlap instead of each stalling its insert.
constexpr std::size_t kAhead = 8;

// Zeroing a part of the table is worth a thread of its own from this size on.
constexpr std::size_t kTouchBytes = std::size_t{2} << 20;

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
  // The table does not grow inside the loop.
  const std::size_t mask = slots_.Size() - 1;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i + kAhead < words.size()) {
      __builtin_prefetch(&slots_[hashes[i + kAhead] & mask]);
    }
    Insert(words[i], hashes[i]);
  }
}

std::size_t WordSet::MakeText(std::size_t bytes) {
  if (text_.Size() + bytes > UINT32_MAX) {
    throw std::length_error("The dictionary text outgrew 4 GiB");
  }
  return text_.Extend(bytes);
}

void WordSet::InsertConcurrently(std::span<const std::string_view> words, std::size_t textAt) {
  // A slot is taken by setting its length from 0 to kTaken, and shown to the others by storing the real
  // length once its offset and hash are written; no word is that long, as the text stays under 4 GiB.
  constexpr uint32_t kTaken = UINT32_MAX;
  std::vector<uint32_t> hashes(words.size());
  std::transform(words.begin(), words.end(), hashes.begin(), Hash);
  const std::size_t mask = slots_.Size() - 1;
  std::size_t added = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i + kAhead < words.size()) {
      __builtin_prefetch(&slots_[hashes[i + kAhead] & mask]);
    }
    const std::string_view word = words[i];
    const uint32_t hash = hashes[i];
    if (word.empty()) {
      added += !std::atomic_ref<bool>(hasEmpty_).exchange(true);
      continue;
    }
    const auto offset = static_cast<uint32_t>(textAt);
    word.copy(text_.Data() + textAt, word.size());
    textAt += word.size();
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      Slot& slot = slots_[at];
      std::atomic_ref<uint32_t> length(slot.length);
      uint32_t seen = length.load(std::memory_order_acquire);
      if (seen == 0 && length.compare_exchange_strong(seen, kTaken, std::memory_order_acquire)) {
        slot.offset = offset;
        slot.hash = hash;
        length.store(static_cast<uint32_t>(word.size()), std::memory_order_release);
        ++added;
        break;
      }
      while (seen == kTaken) {
        std::this_thread::yield();
        seen = length.load(std::memory_order_acquire);
      }
      if (slot.hash == hash && seen == word.size() && Text(slot.offset, seen) == word) {
        break;
      }
    }
  }
  std::atomic_ref<std::size_t>(size_).fetch_add(added);
}

bool WordSet::Insert(std::string_view word, uint32_t hash) {
  if (word.empty()) {
    const bool added = !hasEmpty_;
    hasEmpty_ = true;
    size_ += added;
    return added;
  }
  if ((size_ + 1) * 2 > slots_.Size()) {
    Grow(slots_.Size() == 0 ? 16 : slots_.Size() * 2);
  }
  const std::size_t at = Find(word, hash);
  if (slots_[at].length != 0) {
    return false;
  }
  if (text_.Size() + word.size() > UINT32_MAX || word.size() > UINT32_MAX) {
    throw std::length_error("The dictionary text outgrew 4 GiB");
  }
  slots_[at] = {static_cast<uint32_t>(text_.Size()), static_cast<uint32_t>(word.size()), hash};
  const std::size_t textAt = text_.Extend(word.size());
  word.copy(text_.Data() + textAt, word.size());
  ++size_;
  return true;
}

bool WordSet::Contains(std::string_view word) const {
  if (word.empty()) {
    return hasEmpty_;
  }
  return slots_.Size() > 0 && slots_[Find(word, Hash(word))].length != 0;
}

void WordSet::Reserve(std::size_t count, std::size_t moreBytes) {
  text_.Reserve(text_.Size() + moreBytes);
  std::size_t slots = slots_.Size() == 0 ? 16 : slots_.Size();
  while (count * 2 > slots) {
    slots *= 2;
  }
  if (slots > slots_.Size()) {
    Grow(slots);
  }
}

void WordSet::Clear() {
  text_.Clear();
  slots_.Clear();
  size_ = 0;
  hasEmpty_ = false;
}

std::size_t WordSet::Find(std::string_view word, uint32_t hash) const {
  const std::size_t mask = slots_.Size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.length == 0 || Holds(slot, word, hash)) {
      return at;
    }
  }
}

bool WordSet::Holds(const Slot& slot, std::string_view word, uint32_t hash) const {
  return slot.hash == hash && slot.length == word.size() && Text(slot.offset, slot.length) == word;
}

void WordSet::Grow(std::size_t slots) {
  UntouchedArray<Slot> old = std::move(slots_);
  slots_.Clear();
  slots_.Reserve(slots);
  slots_.Extend(slots);
  // Every page is written once now, a part on each thread: a page first read by a probe and then written
  // costs two faults, and with several threads filling the table a flush of every core's address cache.
  const std::size_t parts = Words::Chunks::Count(slots * sizeof(Slot), kTouchBytes);
  Words::Chunks::Run(parts, [&](std::size_t part) {
    const std::size_t from = slots * part / parts;
    std::memset(static_cast<void*>(&slots_[from]), 0, (slots * (part + 1) / parts - from) * sizeof(Slot));
  });
  for (std::size_t i = 0; i < old.Size(); ++i) {
    if (const Slot& slot = old[i]; slot.length != 0) {
      std::size_t at = slot.hash & (slots_.Size() - 1);
      while (slots_[at].length != 0) {
        at = (at + 1) & (slots_.Size() - 1);
      }
      slots_[at] = slot;
    }
  }
}
