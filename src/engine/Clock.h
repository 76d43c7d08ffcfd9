// The one source of time: real seconds, the device's uptime and its wall clock; the system clock in the
// program, a virtual one that tests move by hand.
#pragma once

#include <cstdint>
#include <memory>

#include "lang/TimeSpan.h"
#include "lang/TimeZone.h"

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;

  // Monotonic real seconds since this clock was made.
  virtual double RealSeconds() const = 0;
  // Seconds since the device started, its sleep included; it goes on across runs of the program.
  virtual double BootSeconds() const = 0;
  // The device's wall clock: 100 ns ticks since 0001-01-01 00:00 UTC.
  virtual std::int64_t UtcTicks() const = 0;
  // The device's local time zone; valid as long as the clock.
  virtual const lang::TimeZone& Zone() const = 0;
  // Waits until RealSeconds() reaches `realSeconds` (the frame loop's pacing); a virtual clock jumps there.
  virtual void SleepUntil(double realSeconds) = 0;
};

class SystemClock final : public Clock {
 public:
  SystemClock();
  double RealSeconds() const override;
  double BootSeconds() const override;
  std::int64_t UtcTicks() const override;
  const lang::TimeZone& Zone() const override;
  void SleepUntil(double realSeconds) override;

 private:
  std::int64_t startNanoseconds_;
};

// Starts at real second 0 on 2024-01-01 12:00 UTC in a zone at UTC, on a device that has just started; only
// the calls below move it.
class VirtualClock final : public Clock {
 public:
  VirtualClock();

  double RealSeconds() const override { return realSeconds_; }
  double BootSeconds() const override { return realSeconds_ - bootReal_; }
  std::int64_t UtcTicks() const override;
  const lang::TimeZone& Zone() const override { return *zone_; }
  void SleepUntil(double realSeconds) override;

  // Real time and the wall clock move on together; a negative amount is ignored.
  void Advance(double seconds);
  // Sets the wall clock (a user changing the device's date) without moving real time.
  void SetUtcTicks(std::int64_t utcTicks);
  // A zone with this fixed offset, or any zone (one with clock changes, say).
  void SetUtcOffset(lang::TimeSpan offset);
  void SetZone(std::shared_ptr<const lang::TimeZone> zone) { zone_ = std::move(zone); }
  // The device restarts: its uptime begins again from 0.
  void RestartDevice() { bootReal_ = realSeconds_; }

 private:
  double realSeconds_ = 0;
  double bootReal_ = 0;        // real seconds when the device last started
  std::int64_t utcBaseTicks_;  // the wall clock at realSeconds_ == utcBaseReal_
  double utcBaseReal_ = 0;
  std::shared_ptr<const lang::TimeZone> zone_;
};

}  // namespace engine
