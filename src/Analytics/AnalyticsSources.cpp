// What analytics reads of the scenes, packs, cross-promotion and mediation code above it.
#include "Analytics/AnalyticsSources.h"

#include "engine/Process.h"
#include "engine/Time.h"

AnalyticsSources::AnalyticsSources()
    : SecondsSinceSceneLoad([] { return engine::Time::TimeSinceLevelLoad(); }),
      LastAvailableGlobalLevelNumberOfPack([](std::string_view) { return 0; }),
      BannerShowedTimes([](std::string_view, std::string_view) { return 0; }),
      GameSessionID([] { return std::string(); }),
      MediationConfiguration([]() -> const services::MaxSdkConfiguration* { return nullptr; }) {}

AnalyticsSources& AnalyticsSources::Current() {
  return engine::Process::Current().State<AnalyticsSources>();
}
