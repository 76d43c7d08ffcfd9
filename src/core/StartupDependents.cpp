// What start-up and the loading sequence call in the subsystems above the service core.
#include "core/StartupDependents.h"

#include <string>

#include "core/Console.h"
#include "engine/Process.h"

namespace {

void Skipped(std::string_view what) {
  Debugging::Console::Log(std::string(what) + ": not built yet, skipped");
}

std::function<void()> Inert(std::string_view what) {
  return [what = std::string(what)] { Skipped(what); };
}

// The stand-in's own once-per-run flag, as the ads manager keeps one.
struct InertAdsState {
  bool initialized = false;
};

}  // namespace

StartupDependents::StartupDependents()
    : InitAudioMixer(Inert("AudioMixerHelper.Init")),
      InitPlayerData(Inert("DataManager.Init")),
      SetUserProperty(
          [](std::string_view name, std::string_view) { Skipped("SetUserProperty " + std::string(name)); }),
      LoadCurrentLangData([]() -> engine::Routine {
        Skipped("LoadCurrentLangDataCoroutine");
        co_return;
      }),
      InitPacks(Inert("PacksDataManager.InitPacks")),
      InitPlantsConfig([] {
        Skipped("PlantsConfigManager.InitAsync");
        return engine::Task<>::CompletedTask();
      }),
      InitPlantManagers(Inert("PlantsDataManager, PlantsVideoManager, PlantsSoundManager Init")),
      InitBattlePasses(Inert("BattlePassManager.Init")),
      ReadPopupDatabase(Inert("popup database")),
      InitSocial(Inert("SocialManager.InitSocial")),
      InitPlayedLevels(Inert("PlayedLevelsDataManager.Init")),
      SetSelectedCalendarDateToday(Inert("DataManager.SelectedCalendarDate")),
      InstantiatePlantConfig(Inert("plant configuration object")),
      RequestGDPRConsent([](const ConsentAction& answer) {
        Skipped("GDPRDialog.Show; the question counts as closed unanswered");
        answer(std::nullopt);
      }),
      PerformanceIndex([] { return std::optional<std::int64_t>(); }),
      SetPerformanceIndex([](std::int64_t) { Skipped("DataManager.PerformanceIndex"); }),
      LogBatteryStatus([](float, float) { Skipped("LogBatteryStatus"); }),
      PacksLoaded([] { return true; }),
      InitAds([](std::optional<bool> consent, const std::string& userId) {
        InertAdsState& ads = engine::Process::Current().State<InertAdsState>();
        if (ads.initialized) {
          return;
        }
        ads.initialized = true;
        Skipped(std::string("AdsManager.Init (consent ") +
                (consent ? (*consent ? "True" : "False") : "none") + ", user " + userId + ")");
      }) {}

StartupDependents& StartupDependents::Current() {
  return engine::Process::Current().State<StartupDependents>();
}
