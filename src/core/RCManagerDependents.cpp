// What remote configuration calls in the analytics and advertising code above it.
#include "core/RCManagerDependents.h"

#include "engine/Process.h"

RCManagerDependents::RCManagerDependents()
    : UpdateFilters([] {}),
      SendEvent([](std::string_view, std::string_view, int) {}),
      LogAbSegmentEvent([](std::string_view) {}),
      LogUndedAB([](std::string_view, std::string_view, std::string_view, float, int) {}),
      InitDependentManagers([] {}) {}

RCManagerDependents& RCManagerDependents::Current() {
  return engine::Process::Current().State<RCManagerDependents>();
}
