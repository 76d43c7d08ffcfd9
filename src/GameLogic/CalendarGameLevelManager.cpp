// The fixed manager of the calendar game.
#include "GameLogic/CalendarGameLevelManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "FileParser/WordsDataManager.h"
#include "core/Console.h"
#include "core/RCManager.h"
#include "lang/Format.h"
#include "lang/NumberText.h"
#include "lang/Random.h"
#include "lang/StringHash.h"

// Builds a day's descriptor from its pack id and the live configuration. WidthRange delivers an
// ordered, checked pair of sides, and the first draw of a freshly seeded local generator picks
// one, so repeated calls agree while the range is unchanged; editing the remote range can alter
// the side of a date already played. The word store is asked for its longest word on each call.
std::shared_ptr<const LevelDescriptor> CalendarGameLevelManager::GetLevelDescriptor(std::string_view packId) {
  const auto [smaller, larger] = WidthRange();
  lang::Random random(lang::StringHash::Of(packId));
  const int side = random.Next(smaller, larger + 1);
  const int longest = std::min(CALENDAR_GAME_WORD_MAX, WordsDataManager::Instance().GetMaxWordSize());
  return std::make_shared<const LevelDescriptor>(side, WordSizeLimits(CALENDAR_GAME_WORD_MIN, longest),
                                                 GetDifficultyGradation(CALENDAR_GAME_WORD_DIFFICULTY), 0);
}

std::pair<int, int> CalendarGameLevelManager::WidthRange() {
  const std::string text = RCManager::GetString(RCManager::CALENDAR_GAME_WIDTH_RANGE);
  const std::size_t comma = text.find(',');
  std::optional<int32_t> first;
  std::optional<int32_t> second;
  if (comma != std::string::npos) {
    const std::size_t end = text.find(',', comma + 1);
    first = lang::NumberText::TryParseInt32(std::string_view(text).substr(0, comma));
    // Without a second comma `end` is npos and the count stays huge, which substr cuts at the end
    // of the text; with "4,6,8" the third number is ignored.
    second = lang::NumberText::TryParseInt32(std::string_view(text).substr(comma + 1, end - comma - 1));
  }
  // The two emptiness tests come first so that neither optional is dereferenced without a value.
  if (!first || !second || std::min(*first, *second) < MinWidth || std::max(*first, *second) > MaxWidth) {
    Debugging::Console::LogError(lang::Format(
        "Wrong calendar width! {0}", "\"" + text + "\" is no range of sides " + std::to_string(MinWidth) +
                                         " to " + std::to_string(MaxWidth) +
                                         "; write two integers such as \"4,6\". Using 4 to 6"));
    return DefaultWidthRange;
  }
  return {std::min(*first, *second), std::max(*first, *second)};
}
