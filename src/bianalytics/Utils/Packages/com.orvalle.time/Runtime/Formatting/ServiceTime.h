// The local time zone's offset from UTC at the current moment, from the engine's clock.
#pragma once

#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/IServiceTime.h"
#include "engine/Time.h"

namespace Orvalle::TimeService {

class ServiceTime final : public IServiceTime {
 public:
  lang::TimeSpan GetUtcOffset() override {
    const engine::Clock& clock = engine::Time::GetClock();
    return clock.Zone().OffsetAtUtc(clock.UtcTicks());
  }
};

}  // namespace Orvalle::TimeService
