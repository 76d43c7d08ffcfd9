// What start-up and the loading sequence call in the subsystems above the service core. The program's wiring
// installs the real calls; until a subsystem exists its call here logs that it was skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Routine.h"
#include "engine/Seam.h"
#include "engine/Task.h"

class StartupDependents : public engine::Seam<StartupDependents> {
 public:
  static constexpr std::string_view kSeamName = "StartupDependents";

  // Receives the consent answer: true, false, or none when the question was closed unanswered.
  using ConsentAction = std::function<void(std::optional<bool>)>;

  virtual ~StartupDependents() = default;

  // Prepares the audio mixer of the interface sounds.
  virtual void InitAudioMixer();
  // Initialises the player data store.
  virtual void InitPlayerData();
  // Sets one analytics user property.
  virtual void SetUserProperty(std::string_view name, std::string_view value);
  // A routine that loads the word lists of the current interface language.
  virtual engine::Routine LoadCurrentLangData();
  // Rebuilds the packs of the current language.
  virtual void InitPacks();
  // Loads the plant and battle-pass tables; the task completes (or fails) when they are loaded.
  virtual engine::Task<> InitPlantsConfig();
  // Initialises the plant data, video and sound managers, in this order.
  virtual void InitPlantManagers();
  virtual void InitBattlePasses();
  // Prepares the popup database of the view and popup manager.
  virtual void ReadPopupDatabase();
  // Initialises the played-level statistics.
  virtual void InitPlayedLevels();
  // Stores today's local date as the calendar screen's selected day.
  virtual void SetSelectedCalendarDateToday();
  // Creates the persistent plant configuration object unless one exists.
  virtual void InstantiatePlantConfig();
  // Shows the consent question; `answer` runs once the player answers or closes it.
  virtual void RequestGDPRConsent(ConsentAction answer);
  // The stored device benchmark, empty until it ran once; and its store.
  virtual std::optional<std::int64_t> PerformanceIndex();
  virtual void SetPerformanceIndex(std::int64_t index);
  // The battery report: levels 0 to 1 at the start and the end of the watch.
  virtual void LogBatteryStatus(float initLevel, float endLevel);
  // True when the packs of the current language are loaded.
  virtual bool PacksLoaded();
};
