// Whole seconds since the application started, as the session counters take them.
#pragma once

#include <cstdint>

#include "engine/Time.h"
#include "lang/Math.h"

namespace Orvalle::BiAnalytics {

// The platform's 32-bit real seconds, rounded halves to even.
inline std::int64_t SecondsSinceStart() {
  return static_cast<std::int64_t>(lang::Math::Round(engine::Time::RealtimeSinceStartup()));
}

}  // namespace Orvalle::BiAnalytics
