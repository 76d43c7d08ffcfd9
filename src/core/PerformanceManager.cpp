// The one-second device benchmark, run once per installation during loading.
#include "core/PerformanceManager.h"

#include <chrono>
#include <optional>
#include <string>

#include "core/RCManager.h"
#include "core/StartupDependents.h"
#include "engine/Process.h"
#include "lang/DateTime.h"

namespace {

// The device's real clock: a virtual engine clock would never let the second pass.
std::int64_t SystemUtcTicks() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // Converts the time since the Unix epoch to 100 ns units and moves it to the origin of
  // lang::DateTime: one second after the epoch gives UnixEpochTicks + 10000000.
  return lang::DateTime::UnixEpochTicks +
         std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(sinceEpoch)
             .count();
}

struct PerformanceStatics {
  std::int64_t ticks = 0;
  std::int64_t index = 0;
  PerformanceManager::UtcTicksSource source;
};

PerformanceStatics& Statics() {
  return engine::Process::Current().State<PerformanceStatics>();
}

}  // namespace

bool PerformanceManager::IsPerformanceCalculated() {
  return StartupDependents::Current().PerformanceIndex().has_value();
}

bool PerformanceManager::IsGoodDevice() {
  const std::optional<std::int64_t> index = StartupDependents::Current().PerformanceIndex();
  // No stored result counts as not good, and so does a result equal to the threshold.
  return index && *index > RCManager::GetLong(RCManager::STANDARDUL_PERFORMANCE_TIME);
}

engine::Routine PerformanceManager::CalculatePerformance() {
  PerformanceStatics& statics = Statics();
  // The clock is chosen once, before the loop, so that the choice is not part of the measure.
  const UtcTicksSource now = statics.source ? statics.source : UtcTicksSource(SystemUtcTicks);
  statics.ticks = 0;
  statics.index = 0;
  // The loop turns ticks into seconds: a difference of 9000000 is 0.9 and goes on, 10000000 is 1.0
  // and ends it. It does not suspend, so the calling thread is held for that second, and a custom
  // source must advance or the loop does not end.
  const std::int64_t start = now();
  // The loop body is part of the measure: one clock read, one comparison, one increment.
  while (static_cast<double>(now() - start) * 1e-7 < 1.0) {
    ++statics.index;
  }
  // One more clock read, so the duration also covers the time after the loop's last check.
  statics.ticks = now() - start;
  StartupDependents& dependents = StartupDependents::Current();
  // Must come before "cell_type" is set, because IsGoodDevice reads the stored index back.
  dependents.SetPerformanceIndex(statics.index);
  dependents.SetUserProperty("performance_index", std::to_string(statics.index));
  dependents.SetUserProperty("cell_type", IsGoodDevice() ? "regular" : "simplified");
  co_await engine::NextFrame();
}

void PerformanceManager::SetUtcTicksSource(UtcTicksSource source) {
  Statics().source = std::move(source);
}

std::int64_t PerformanceManager::Ticks() {
  return Statics().ticks;
}

std::int64_t PerformanceManager::Index() {
  return Statics().index;
}
