// The default sources of what analytics reads above it.
#include "Analytics/AnalyticsSources.h"

#include "engine/Time.h"

float AnalyticsSources::SecondsSinceSceneLoad() {
  return engine::Time::TimeSinceLevelLoad();
}
