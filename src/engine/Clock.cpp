// The system clock (steady real time, the boot-based uptime, the device's wall clock and zone) and the
// hand-moved virtual clock.
#include "engine/Clock.h"

#include <chrono>
#include <cmath>
#include <thread>

#include <time.h>

#include "lang/DateTime.h"

namespace engine {
namespace {

std::int64_t SteadyNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

SystemClock::SystemClock() : startNanoseconds_(SteadyNanoseconds()) {}

double SystemClock::RealSeconds() const {
  return static_cast<double>(SteadyNanoseconds() - startNanoseconds_) * 1e-9;
}

double SystemClock::BootSeconds() const {
  // The boot-based clock keeps counting while the device sleeps, as a phone's uptime does.
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::int64_t SystemClock::UtcTicks() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return lang::DateTime::UnixEpochTicks +
         std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

const lang::TimeZone& SystemClock::Zone() const {
  return lang::SystemTimeZone::Instance();
}

void SystemClock::SleepUntil(double realSeconds) {
  const double wait = realSeconds - RealSeconds();
  if (wait > 0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
}

// 2024-01-01 12:00 UTC: 738'885 days after 0001-01-01, plus half a day.
VirtualClock::VirtualClock()
    : utcBaseTicks_(738'885LL * lang::TimeSpan::TicksPerDay + 12 * lang::TimeSpan::TicksPerHour),
      zone_(std::make_shared<lang::FixedOffsetTimeZone>(lang::TimeSpan::Zero())) {}

std::int64_t VirtualClock::UtcTicks() const {
  return utcBaseTicks_ +
         std::llround((realSeconds_ - utcBaseReal_) * static_cast<double>(lang::TimeSpan::TicksPerSecond));
}

void VirtualClock::SleepUntil(double realSeconds) {
  if (realSeconds > realSeconds_) {
    realSeconds_ = realSeconds;
  }
}

void VirtualClock::Advance(double seconds) {
  if (seconds > 0) {
    realSeconds_ += seconds;
  }
}

void VirtualClock::SetUtcOffset(lang::TimeSpan offset) {
  zone_ = std::make_shared<lang::FixedOffsetTimeZone>(offset);
}

void VirtualClock::SetUtcTicks(std::int64_t utcTicks) {
  utcBaseTicks_ = utcTicks;
  utcBaseReal_ = realSeconds_;
}

}  // namespace engine
