// The plant fixture started up to the end of its clip loading, with every card placement row, a terms table
// of the popups' own terms, helpers that read the popups' texts and the analytics sent, and a scripted video.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Text.h"
#include "plant/PlantsConfigFixture.h"
#include "plant/PlantsDataManager.h"
#include "shell/RewardedVideo.h"
#include "support/SentEvents.h"

namespace planttest {

// A video that the test ends, one per button, kept by placement order.
class ScriptedVideo : public RewardedVideo {
 public:
  void Attach(engine::Button& /*button*/, std::string_view /*placement*/, Handlers handlers) override {
    completions.push_back(handlers.onCompleted);
  }
  std::vector<std::function<void()>> completions;
};

class PlantPopupsFixture : public PlantsConfigFixture {
 protected:
  PlantPopupsFixture() {
    WriteTable("Plants/PlantVideoScalesConfig", VideoScaleRows({"plant_7", "plant_1", "plant_2"}, 3));
    folder_.Write("resources/Localization/terms.csv",
                  "Term,ru,en\n"
                  "Plants/plant_time,{0} мин,{0} min\n"
                  "Plants/plant_upgrade,Улучшить,Upgrade\n"
                  "Plants/plant_upgrade_max,Макс.,Max level\n"
                  "Rewarded video button watch,Смотреть,Watch\n"
                  "Rewarded video button load,Загрузка,Loading\n");
    WriteClips({"plant_7", "plant_1", "plant_2"}, 3);
  }

  // A start of the game up to the end of its clip loading.
  void Start() {
    engine::Resources::ClearCache();
    engine::Localization::SetCurrentLanguageCode("en");
    SetRemote({{"plant_level_max", std::int32_t{3}}});
    Load();
    Data().Init();
    ASSERT_TRUE(scenario_->RunUntil([] { return Data().IsPlantVideoAssetsInitialized(); }, 400));
    for (plant::Plant* plant : Data().GetPlantsAll()) {
      Data().LoadPlantVideoClipAssetsAsync(*plant);
    }
    Settle();
  }
  // Every load asked for ends, every transition too.
  void Settle() { scenario_->RunFor(2.0); }

  static plant::PlantsDataManager& Data() { return plant::PlantsDataManager::Instance(); }
  static std::string TextOf(const engine::GameObject& object) {
    return object.GetComponentInChildren<engine::Text>(true)->GetText();
  }
  static std::vector<std::string> Sent(const std::string& name) {
    return testing_support::SentEventPayloads(name);
  }
  // The names of the analytics events among `names`, in the order they were sent.
  static std::vector<std::string> SentInOrder(const std::vector<std::string>& names) {
    std::vector<std::string> order;
    for (const services::ServiceCall& call :
         services::ServiceCallLog::Instance().CallsOf("appmetrica", "ReportEvent")) {
      const auto& event = std::get<std::string>(*call.Argument("event"));
      if (std::find(names.begin(), names.end(), event) != names.end()) {
        order.push_back(event);
      }
    }
    return order;
  }
};

}  // namespace planttest
