// The frame's clocks as game code reads them: scaled and unscaled frame time, game time, real time since
// start, the frame count, the device's date-times and the tick count.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Clock.h"
#include "lang/DateTime.h"
#include "lang/TimeSpan.h"
#include "lang/TimeZone.h"

namespace engine {

class Time {
 public:
  // Scaled seconds of this frame (UnscaledDeltaTime × TimeScale).
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float TimeScale();
  // Negative scales are refused with an error; 0 freezes scaled time and every scaled wait.
  static void SetTimeScale(float scale);
  // Scaled seconds since the run began, as of this frame's start.
  static float GameTime();
  static double GameTimeAsDouble();
  // Scaled seconds since the last single scene load (since the run began before one), as of this frame's
  // start.
  static float TimeSinceLevelLoad();
  // Unscaled seconds since the run began, as of this frame's start.
  static float UnscaledTime();
  // Real seconds since the run began, read from the clock at the call (it moves within a frame).
  static float RealtimeSinceStartup();
  static double RealtimeSinceStartupAsDouble();
  // Frames begun in this run; 0 before the first frame.
  static int FrameCount();
  // Milliseconds since the device started, wrapping in 32 bits; it goes on across runs.
  static std::int32_t TickCount();

  // The device's wall clock now, as a local date-time (kind Local) and as UTC (kind Utc).
  static lang::DateTime Now();
  static lang::DateTime UtcNow();
  // The device's time zone (for conversions of other date-times); valid until the clock is replaced.
  static const lang::TimeZone& LocalZone();
  // Local time minus UTC now.
  static lang::TimeSpan UtcOffset();

  // The process clock; the system clock unless a test or the program set another. Kept across resets.
  static Clock& GetClock();
  // Installs `clock` and restarts the real time since start from it.
  static void SetClock(std::shared_ptr<Clock> clock);
};

}  // namespace engine
