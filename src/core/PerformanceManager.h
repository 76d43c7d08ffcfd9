// The one-second device benchmark, run once per installation during loading: how many clock reads the device
// completes in a second, stored and sent as user properties.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Routine.h"

class PerformanceManager {
 public:
  static constexpr std::int64_t TicksPerSecond = 10000000;

  // UTC now in 100 ns ticks; the benchmark reads it in its loop.
  using UtcTicksSource = std::function<std::int64_t()>;

  // True when a result is stored.
  static bool IsPerformanceCalculated();
  // A result is stored and it is above "standardul_performance_time".
  static bool IsGoodDevice();
  // Measures for one second of the clock, stores the count and sets "performance_index" and "cell_type";
  // the routine ends a frame later.
  static engine::Routine CalculatePerformance();
  // The clock the benchmark reads: the system's wall clock unless set (a null source restores it).
  static void SetUtcTicksSource(UtcTicksSource source);

  // The last run's measured duration in ticks and its count.
  static std::int64_t Ticks();
  static std::int64_t Index();
};
