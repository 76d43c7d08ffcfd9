// Seeded shuffles and the automatic-hint arithmetic of the small words list.
#include "game/SmallWordsOrder.h"

#include <algorithm>

#include "core/RCManager.h"
#include "lang/Math.h"
#include "lang/Random.h"
#include "lang/StringHash.h"
#include "lang/Utf.h"

namespace {

// Works out the parts of the list that have to come out the same for the same words: display
// order, automatic masks and hint targets. The seed comes from the sorted texts, so it does not
// depend on list order, but the draws are handed out in member order and do. The two target
// functions each run two sorts on one generator, which makes the number and order of those sorts
// part of the result. AutoHintMasks draws nothing and takes the display order as given.
constexpr std::size_t kShortWord = 3;

// Counts UTF-16 units and not bytes, so an accented letter held in two UTF-8 bytes still counts as
// one.
std::size_t Length(const std::string& text) {
  return lang::Utf::ToUtf16(text).size();
}

// Indices of `members` (into the entries) sorted by one draw each, in the given order; ties keep it.
std::vector<std::size_t> SortedByDraw(const std::vector<std::size_t>& members, lang::Random& random) {
  std::vector<std::pair<int32_t, std::size_t>> keyed;
  for (std::size_t index : members) {
    // Each member uses up one draw, so a second call with the same generator goes on where the
    // first stopped.
    keyed.emplace_back(random.Next(), index);
  }
  // Members 4, 7 and 9 with the draws 70, 20 and 50 come out as 7, 9, 4.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::size_t> sorted;
  for (const auto& [key, index] : keyed) {
    sorted.push_back(index);
  }
  return sorted;
}

// Makes a new generator on each call, so asking again with unchanged entries names the same
// target.
lang::Random EntriesRandom(const std::vector<SmallWordState>& entries) {
  std::vector<std::string> texts;
  for (const SmallWordState& entry : entries) {
    texts.push_back(entry.text);
  }
  return lang::Random(SmallWordsOrder::Seed(texts));
}

int RoundHalfEven(float value) {
  return static_cast<int>(lang::Math::Round(value));
}

}  // namespace

AutoHintSettings AutoHintSettings::FromRemoteConfig() {
  return {.enabled = RCManager::GetLastFetchedBool(RCManager::AUTO_HINTS_ENABLED),
          .levelStart = RCManager::GetLastFetchedFloat(RCManager::AUTO_HINTS_LEVEL_START),
          .levelEnd = RCManager::GetLastFetchedFloat(RCManager::AUTO_HINTS_LEVEL_END),
          .levelMinPercent = RCManager::GetLastFetchedFloat(RCManager::AUTO_HINTS_LEVEL_MIN_PERCENT),
          .levelMaxPercent = RCManager::GetLastFetchedFloat(RCManager::AUTO_HINTS_LEVEL_MAX_PERCENT),
          .minWords = RCManager::GetLastFetchedFloat(RCManager::AUTO_HINTS_PERCENT_MIN_WORDS),
          .maxWords = RCManager::GetLastFetchedFloat(RCManager::AUTO_HINTS_PERCENT_MAX_WORDS),
          .minFrom = RCManager::GetLastFetchedFloat(RCManager::AUTO_HINTS_PERCENT_MIN_FROM),
          .maxFrom = RCManager::GetLastFetchedFloat(RCManager::AUTO_HINTS_PERCENT_MAX_FROM),
          .minTo = RCManager::GetLastFetchedFloat(RCManager::AUTO_HINTS_PERCENT_MIN_TO),
          .maxTo = RCManager::GetLastFetchedFloat(RCManager::AUTO_HINTS_PERCENT_MAX_TO)};
}

AutoHintSettings AutoHintSettings::Shipped() {
  return {.enabled = true,
          .levelStart = 0,
          .levelEnd = 9999999,
          .levelMinPercent = 4,
          .levelMaxPercent = 60,
          .minWords = 51,
          .maxWords = 16,
          .minFrom = 58,
          .maxFrom = 29,
          .minTo = 29,
          .maxTo = 18};
}

int32_t SmallWordsOrder::Seed(std::vector<std::string> texts) {
  std::vector<std::u16string> units;
  for (const std::string& text : texts) {
    units.push_back(lang::Utf::ToUtf16(text));
  }
  // Sorting makes the seed independent of the order given: DOG, CAT and CAT, DOG both hash
  // "CAT,DOG". The texts came in by value, so the caller's list keeps its order.
  std::sort(units.begin(), units.end());
  std::u16string joined;
  for (std::size_t i = 0; i < units.size(); ++i) {
    joined += (i == 0 ? u"" : u",") + units[i];
  }
  return lang::StringHash::Of(std::u16string_view(joined));
}

std::vector<std::string> SmallWordsOrder::DisplayOrder(const std::vector<std::string>& levelTexts) {
  lang::Random random(Seed(levelTexts));
  std::vector<std::size_t> all(levelTexts.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    all[i] = i;
  }
  std::vector<std::string> order;
  for (std::size_t index : SortedByDraw(all, random)) {
    order.push_back(levelTexts[index]);
  }
  if (!order.empty() && Length(order.front()) <= kShortWord) {
    // CAT, DOG, HOUSE, TABLE becomes HOUSE, DOG, CAT, TABLE. When no word is longer than three
    // letters the order stays as drawn.
    auto longer = std::find_if(order.begin(), order.end(),
                               [](const std::string& text) { return Length(text) > kShortWord; });
    if (longer != order.end()) {
      std::iter_swap(order.begin(), longer);
    }
  }
  return order;
}

std::vector<MaskableWord> SmallWordsOrder::AutoHintMasks(const std::vector<std::string>& displayTexts,
                                                         const AutoHintSettings& s, float level) {
  // The start level is included and the end level is not. An empty list has to leave here, since
  // the clamp to 1..count below needs a count of at least 1.
  if (!s.enabled || !(s.levelStart <= level && level < s.levelEnd) || displayTexts.empty()) {
    return {};
  }
  float h = 0;
  // Equal levels would divide by zero; h then stays 0 and the MIN values hold at every level.
  if (s.levelMinPercent != s.levelMaxPercent) {
    // With the shipped 4 and 60, level 32 gives 28 / 56 = 0.5; levels below 4 stay at 0 and those
    // above 60 at 1.
    h = std::clamp((level - s.levelMinPercent) / (s.levelMaxPercent - s.levelMinPercent), 0.0F, 1.0F);
  }
  // The names min and max mean the two ends of the level range, not the smaller and larger value:
  // the shipped word share falls from 51 to 16 percent and is 0.335 at h 0.5.
  auto lerp = [h](float min, float max) {
    const float a = min / 100.0F;
    const float b = max / 100.0F;
    return a + (b - a) * h;
  };
  const float words = lerp(s.minWords, s.maxWords);
  const float from = lerp(s.minFrom, s.maxFrom);
  const float to = lerp(s.minTo, s.maxTo);
  const int count = static_cast<int>(displayTexts.size());
  // Remote values beyond 1 are held to the list and the word, so a mask never outgrows its word.
  const int n = std::clamp(RoundHalfEven(words * static_cast<float>(count)), 1, count);
  std::vector<MaskableWord> masks;
  for (int i = 0; i < n; ++i) {
    // The share runs evenly from the first hinted word to the last: 0.435, 0.335 and 0.235 for
    // three words at h 0.5. A single word takes from, as n - 1 would be zero.
    const float share =
        n == 1
            ? from
            : from + (to - from) * std::clamp(static_cast<float>(i) / static_cast<float>(n - 1), 0.0F, 1.0F);
    const std::u16string text = lang::Utf::ToUtf16(displayTexts[static_cast<std::size_t>(i)]);
    const int length = static_cast<int>(text.size());
    // Six letters at 0.435 give 2.61, so 3 are opened. The inner max keeps the clamp's bounds in
    // order for an empty text.
    const int opened = std::clamp(RoundHalfEven(share * static_cast<float>(length)), 1, std::max(1, length));
    std::u16string mask = text.substr(0, static_cast<std::size_t>(opened));
    // For an empty text opened is 1 and length 0; without the max, -1 would turn into a huge
    // count.
    mask.append(static_cast<std::size_t>(std::max(0, length - opened)), MaskableWord::MASK_CHAR);
    masks.emplace_back(displayTexts[static_cast<std::size_t>(i)], lang::Utf::ToUtf8(mask));
  }
  return masks;
}

std::optional<std::size_t> SmallWordsOrder::WholeWordHintTarget(const std::vector<SmallWordState>& entries) {
  lang::Random random = EntriesRandom(entries);
  std::vector<std::size_t> remaining;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].unraveled && !entries[i].mask.IsFullyUnmasked()) {
      remaining.push_back(i);
    }
  }
  // This sort matters even when a blank word wins: it moves the generator on and sets the order in
  // which the blank words draw below. Skipping it would change the targets.
  const std::vector<std::size_t> a = SortedByDraw(remaining, random);
  std::vector<std::size_t> blank;
  std::copy_if(a.begin(), a.end(), std::back_inserter(blank),
               [&](std::size_t i) { return entries[i].mask.IsFullyMasked(); });
  const std::vector<std::size_t> c = SortedByDraw(blank, random);
  if (!c.empty()) {
    return c.front();
  }
  if (!a.empty()) {
    return a.front();
  }
  return std::nullopt;
}

std::optional<std::size_t> SmallWordsOrder::LetterHintTarget(const std::vector<SmallWordState>& entries) {
  lang::Random random = EntriesRandom(entries);
  std::vector<std::size_t> remaining;
  std::vector<std::size_t> hidden;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].unraveled) {
      remaining.push_back(i);
      if (!entries[i].mask.IsFullyUnmasked()) {
        hidden.push_back(i);
      }
    }
  }
  // Drawn first although its result is only the fallback, because the draws for hidden follow on
  // from it. Unlike the blank words of the word hint, hidden keeps entry order.
  const std::vector<std::size_t> a = SortedByDraw(remaining, random);
  const std::vector<std::size_t> d = SortedByDraw(hidden, random);
  if (!d.empty()) {
    return d.front();
  }
  if (!a.empty()) {
    // Reached when the remaining words are all fully shown, so the caller can get a word with no
    // letter left to open.
    return a.front();
  }
  return std::nullopt;
}
