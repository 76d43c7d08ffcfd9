// The run's analytics reporter of the service core.
#include "core/CoreAnalytics.h"

#include <utility>

#include "engine/Process.h"

namespace {

// Keeps the installed reporter in per-process state. Until Use installs one, or after it is given
// null, Current returns a shared default object whose methods do nothing, so callers need no null
// check.
struct CoreAnalyticsState {
  std::shared_ptr<CoreAnalytics> analytics;
};

}  // namespace

CoreAnalytics& CoreAnalytics::Current() {
  static CoreAnalytics inert;
  CoreAnalyticsState& state = engine::Process::Current().State<CoreAnalyticsState>();
  return state.analytics ? *state.analytics : inert;
}

void CoreAnalytics::Use(std::shared_ptr<CoreAnalytics> analytics) {
  engine::Process::Current().State<CoreAnalyticsState>().analytics = std::move(analytics);
}
