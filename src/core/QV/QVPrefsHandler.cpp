// The first start date of the install, stored once before the splash screen.
#include "core/QV/QVPrefsHandler.h"

#include "core/Console.h"
#include "engine/Settings.h"
#include "engine/Time.h"

// Keeps one date of the install as ticks in the settings store: the start-up hook writes it once,
// and later reads turn the ticks back into a date-time.
void QVPrefsHandler::StartRegister() {
  SaveFirstStartDate();
}

void QVPrefsHandler::SaveFirstStartDate() {
  engine::Settings& settings = engine::Settings::Current();
  // The key test keeps the first date through later starts.
  if (!settings.HasKey(FIRST_START_DATE_KEY)) {
    settings.SetLong(FIRST_START_DATE_KEY, engine::Time::UtcNow().Ticks());
  }
}

lang::DateTime QVPrefsHandler::FirstStartDate() {
  const std::int64_t ticks = engine::Settings::Current().GetLong(FIRST_START_DATE_KEY);
  // Ticks outside the date range are caught before a date-time is built from them.
  if (ticks < 0 || ticks > lang::DateTime::MaxTicks) {
    Debugging::Console::LogError("FIRST_START_DATE_KEY holds no date; reading it as 0001-01-01");
    return lang::DateTime();
  }
  return lang::DateTime(ticks);
}

void QVPrefsHandler::SetFirstStartDate(lang::DateTime date) {
  engine::Settings::Current().SetLong(FIRST_START_DATE_KEY, date.Ticks());
}
