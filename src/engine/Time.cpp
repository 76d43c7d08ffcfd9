// The Time facade over the run's frame clocks and the process clock.
#include "engine/Time.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/detail/ProcessCore.h"

namespace engine {
namespace {

detail::TimeState& State() {
  return detail::Core().time;
}

}  // namespace

float Time::DeltaTime() {
  return static_cast<float>(State().scaledDelta);
}
float Time::UnscaledDeltaTime() {
  return static_cast<float>(State().unscaledDelta);
}
float Time::TimeScale() {
  return State().timeScale;
}

void Time::SetTimeScale(float scale) {
  // Written as a negated test so that NaN is refused too; `scale < 0` would let it through.
  if (!(scale >= 0)) {
    Log::Error("Time::SetTimeScale takes 0 or more; the time scale is unchanged");
    return;
  }
  State().timeScale = scale;
}

float Time::GameTime() {
  return static_cast<float>(State().gameTime);
}
double Time::GameTimeAsDouble() {
  return State().gameTime;
}
float Time::TimeSinceLevelLoad() {
  // Subtracts in double and narrows afterwards, so a short time since the load stays precise late
  // in a long run.
  return static_cast<float>(State().gameTime - State().sceneLoadGameTime);
}
float Time::UnscaledTime() {
  return static_cast<float>(State().unscaledTime);
}
float Time::RealtimeSinceStartup() {
  return static_cast<float>(RealtimeSinceStartupAsDouble());
}

double Time::RealtimeSinceStartupAsDouble() {
  detail::TimeState& state = State();
  return state.clock->RealSeconds() - state.startReal;
}

int Time::FrameCount() {
  return State().frame;
}

std::int32_t Time::TickCount() {
  const auto milliseconds = static_cast<std::int64_t>(std::floor(GetClock().BootSeconds() * 1000));
  // Keeps the low 32 bits: after 2147483647 ms, about 24.8 days, the count goes on from
  // -2147483648. Callers should compare ticks by their wrapped difference.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(milliseconds));
}

lang::DateTime Time::Now() {
  return UtcNow().ToLocalTime(LocalZone());
}

lang::DateTime Time::UtcNow() {
  return lang::DateTime(GetClock().UtcTicks(), lang::DateTimeKind::Utc);
}

const lang::TimeZone& Time::LocalZone() {
  return GetClock().Zone();
}

lang::TimeSpan Time::UtcOffset() {
  // The offset is asked for the present moment, because a zone's offset can change with daylight
  // saving.
  return LocalZone().OffsetAtUtc(GetClock().UtcTicks());
}

Clock& Time::GetClock() {
  return *State().clock;
}

void Time::SetClock(std::shared_ptr<Clock> clock) {
  detail::TimeState& state = State();
  state.clock = std::move(clock);
  // Clocks may count from different origins, so the start is read again from the new one. With an
  // old start of 1000 and a new clock at 5, the real time would be -995. The clock is dereferenced
  // here and must not be null.
  state.startReal = state.clock->RealSeconds();
}

namespace detail {

// Holds still within a frame, whereas RealSeconds below reads the clock at each call.
double ScaledSeconds() {
  return Time::GameTimeAsDouble();
}
double RealSeconds() {
  return Time::RealtimeSinceStartupAsDouble();
}

}  // namespace detail
}  // namespace engine
