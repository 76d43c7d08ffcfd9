// Linear probing in a power-of-two table kept at most half full.
#include "FileParser/WordSet.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

#include "FileParser/Chunks.h"

namespace {

// Hashing a part of a large insert is worth a thread of its own from this many words on.
constexpr std::size_t kPartWords = std::size_t{1} << 16;

uint32_t Hash(std::string_view word) {
  return static_cast<uint32_t>(std::hash<std::string_view>{}(word));
}

}  // namespace

bool WordSet::Insert(std::string_view word) {
  return Insert(word, Hash(word));
}

void WordSet::InsertAll(std::span<const std::string_view> words) {
  const std::size_t parts = Words::Chunks::Count(words.size(), kPartWords);
  const auto first = [&](std::size_t part) { return words.size() * part / parts; };
  Reserve(size_ + words.size(), 0);

  std::vector<uint32_t> hashes(words.size());
  // partBytes[k + 1] is first the text size of part k, then the offset where part k + 1 starts.
  std::vector<std::size_t> partBytes(parts + 1);
  std::vector<char> partHasEmpty(parts);
  Words::Chunks::Run(parts, [&](std::size_t part) {
    // Totals are kept locally until the end: neighbouring parts' totals share a cache line.
    std::size_t bytes = 0;
    bool hasEmpty = false;
    for (std::size_t i = first(part); i < first(part + 1); ++i) {
      hashes[i] = Hash(words[i]);
      bytes += words[i].size();
      hasEmpty |= words[i].empty();
    }
    partBytes[part + 1] = bytes;
    partHasEmpty[part] = hasEmpty;
  });
  std::partial_sum(partBytes.begin(), partBytes.end(), partBytes.begin());
  const std::size_t base = text_.size();
  if (base + partBytes[parts] > UINT32_MAX) {
    throw std::length_error("The dictionary text outgrew 4 GiB");
  }

  // Each thread then fills its own stretch of the table, whose slots stay in its caches, so each word's slot
  // is made and sorted by the stretch of its home first. Every word's text is laid out in order, each part
  // copied by its own thread; the bytes of a word already there stay unused.
  const std::size_t stretch = (slots_.size() + parts - 1) / parts;
  const std::size_t mask = slots_.size() - 1;
  text_.resize(base + partBytes[parts]);
  // byStretch[k][s]: the slots of part k's words whose home is in stretch s.
  std::vector<std::vector<std::vector<Slot>>> byStretch(parts);
  Words::Chunks::Run(parts, [&](std::size_t part) {
    std::vector<std::vector<Slot>> sorted(parts);
    std::size_t at = base + partBytes[part];
    for (std::size_t i = first(part); i < first(part + 1); ++i) {
      words[i].copy(text_.data() + at, words[i].size());
      if (!words[i].empty()) {
        sorted[(hashes[i] & mask) / stretch].push_back(
            {static_cast<uint32_t>(at), static_cast<uint32_t>(words[i].size()), hashes[i]});
      }
      at += words[i].size();
    }
    byStretch[part] = std::move(sorted);
  });

  // A word whose probe would run past its stretch waits for the single-threaded pass after, which probes as
  // Insert does; the probes of the stretch beyond are unaffected, as only free slots are filled.
  std::vector<std::vector<Slot>> deferred(parts);
  std::vector<std::size_t> added(parts);
  Words::Chunks::Run(parts, [&](std::size_t part) {
    const std::size_t high = std::min((part + 1) * stretch, slots_.size());
    std::vector<Slot> late;
    std::size_t count = 0;
    for (const std::vector<std::vector<Slot>>& sorted : byStretch) {
      for (const Slot& slot : sorted[part]) {
        const std::string_view word = std::string_view(text_).substr(slot.offset, slot.length);
        std::size_t at = slot.hash & mask;
        while (at < high && slots_[at].length != 0 && !Holds(slots_[at], word, slot.hash)) {
          ++at;
        }
        if (at == high) {
          late.push_back(slot);
        } else if (slots_[at].length == 0) {
          slots_[at] = slot;
          ++count;
        }
      }
    }
    deferred[part] = std::move(late);
    added[part] = count;
  });
  size_ += std::accumulate(added.begin(), added.end(), std::size_t{0});
  for (const std::vector<Slot>& late : deferred) {
    for (const Slot& slot : late) {
      const std::string_view word = std::string_view(text_).substr(slot.offset, slot.length);
      if (Slot& free = slots_[Find(word, slot.hash)]; free.length == 0) {
        free = slot;
        ++size_;
      }
    }
  }
  if (std::find(partHasEmpty.begin(), partHasEmpty.end(), 1) != partHasEmpty.end()) {
    Insert(std::string_view());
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
