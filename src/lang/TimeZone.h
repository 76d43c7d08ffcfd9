// Time zones for converting between UTC and local wall times; injected so tests choose the local zone.
#pragma once

#include <cstdint>

#include "lang/TimeSpan.h"

namespace lang {

class TimeZone {
 public:
  virtual ~TimeZone() = default;
  // Local time minus UTC at this instant, given as ticks of its UTC wall time.
  virtual TimeSpan OffsetAtUtc(int64_t utcTicks) const = 0;
  // The offset in force at this local wall time; for a time a clock change skips or repeats, the zone's pick.
  virtual TimeSpan OffsetAtLocal(int64_t localTicks) const = 0;
};

// The same offset at every moment.
class FixedOffsetTimeZone final : public TimeZone {
 public:
  explicit FixedOffsetTimeZone(TimeSpan offset) : offset_(offset) {}
  TimeSpan OffsetAtUtc(int64_t) const override { return offset_; }
  TimeSpan OffsetAtLocal(int64_t) const override { return offset_; }

 private:
  TimeSpan offset_;
};

// The device's zone through the C library (TZ and the system's zone data); no offset where it has none.
class SystemTimeZone final : public TimeZone {
 public:
  // Lives for the whole program.
  static const SystemTimeZone& Instance();
  TimeSpan OffsetAtUtc(int64_t utcTicks) const override;
  TimeSpan OffsetAtLocal(int64_t localTicks) const override;
};

}  // namespace lang
