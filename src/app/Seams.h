// The program's one place that fills every seam, and the start-up calls tests build on.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Analytics/PlantAnalyticsReader.h"
#include "core/StartupDependents.h"

namespace app {

// Installs this run's implementation of every seam; RegisterStartup calls it.
void FillSeams();
// What the plant events read of the plant state.
std::shared_ptr<PlantAnalyticsReader> MakePlantStateReader();

// The loading sequence's calls into the subsystems built so far; the others keep their logging stand-ins.
class StartupSteps : public StartupDependents {
 public:
  void InitAudioMixer() override;
  void InitPlayerData() override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  engine::Routine LoadCurrentLangData() override;
  void InitPacks() override;
  engine::Task<> InitPlantsConfig() override;
  void InitPlantManagers() override;
  void InitBattlePasses() override;
  void InstantiatePlantConfig() override;
  void ReadPopupDatabase() override;
  void InitPlayedLevels() override;
  void SetSelectedCalendarDateToday() override;
  void RequestGDPRConsent(ConsentAction answer) override;
  std::optional<std::int64_t> PerformanceIndex() override;
  void SetPerformanceIndex(std::int64_t index) override;
  void LogBatteryStatus(float initLevel, float endLevel) override;
  bool PacksLoaded() override;
};

}  // namespace app
