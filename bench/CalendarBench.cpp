// Cost of building a calendar month: the 42 day cells of a 31-day month whose every day holds a saved 10 × 10
// level half solved, read from the settings store and counted, summed into candies and progress, with the
// selection and the day banner. Target: under 5 ms median on one core.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "engine/Widgets.h"
#include "game/CalendarDialog.h"
#include "game/CalendarScreen.h"
#include "lang/DateTime.h"
#include "levelstate/LevelState.h"
#include "shell/DataManager.h"

namespace {

constexpr int kSide = 10;

// Ten words of ten letters, one per row, the first half found.
LevelState HalfSolvedLevel() {
  std::vector<LevelWord> words;
  std::vector<std::string> found;
  for (int x = 0; x < kSide; ++x) {
    std::vector<LetterPosition> cells;
    std::string text;
    for (int y = 0; y < kSide; ++y) {
      cells.push_back({x, y});
      text += static_cast<char>('a' + (x + y) % 26);
    }
    words.emplace_back(text, cells);
    if (x < kSide / 2) {
      found.push_back(text);
    }
  }
  return LevelState(LevelData(kSide, words, std::nullopt), found, {}, {}, {});
}

void BM_CalendarBuildMonthOf31SavedLevels(benchmark::State& state) {
  engine::Settings::Use(engine::Settings::InMemory());
  engine::Log::SetEchoToStderr(false);
  {
    engine::Scenario scenario;
    scenario.Clock().SetUtcOffset(lang::TimeSpan(0));
    scenario.Clock().SetUtcTicks(lang::DateTime(2026, 12, 31, 12, 0, 0).Ticks());
    engine::Localization::SetCurrentLanguageCode("en");
    const LevelState level = HalfSolvedLevel();
    for (int day = 1; day <= 31; ++day) {
      const lang::DateTime date(2026, 12, day);
      DataManager::SaveLevelState(CalendarDialog::GetCalendarPackIdByDate(date), level, false);
      DataManager::SetDailyCandiesCount(date, day % 4);
    }
    DataManager::SetSelectedCalendarDate(lang::DateTime(2026, 12, 31));
    CalendarDialog& calendar = CalendarScreen::Build(engine::Widgets::CreateCanvas("Canvas").gameObject());
    scenario.Step();
    calendar.SwitchCalendarMonth(0);
    if (calendar.CollectedCandiesThisMonth() == 0 || calendar.SelectedDate() == nullptr ||
        calendar.SelectedDate()->Progress != 0.5F) {
      state.SkipWithError("the month did not read its saved levels");
      return;
    }
    for (auto _ : state) {
      calendar.SwitchCalendarMonth(0);
      benchmark::DoNotOptimize(calendar.CollectedCandiesThisMonth());
    }
  }
  engine::Settings::Use(nullptr);
}
BENCHMARK(BM_CalendarBuildMonthOf31SavedLevels)->Unit(benchmark::kMillisecond);

}  // namespace
