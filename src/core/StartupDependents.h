// What start-up and the loading sequence call in the subsystems above the service core. The program's wiring
// fills each entry with the real call; until a subsystem exists its entry logs that it was skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Routine.h"
#include "engine/Task.h"

struct StartupDependents {
  // Receives the consent answer: true, false, or none when the question was closed unanswered.
  using ConsentAction = std::function<void(std::optional<bool>)>;

  // Prepares the audio mixer of the interface sounds.
  std::function<void()> InitAudioMixer;
  // Initialises the player data store.
  std::function<void()> InitPlayerData;
  // Sets one analytics user property.
  std::function<void(std::string_view name, std::string_view value)> SetUserProperty;
  // A routine that loads the word lists of the current interface language.
  std::function<engine::Routine()> LoadCurrentLangData;
  // Rebuilds the packs of the current language.
  std::function<void()> InitPacks;
  // Loads the plant and battle-pass tables; the task completes (or fails) when they are loaded.
  std::function<engine::Task<>()> InitPlantsConfig;
  // Initialises the plant data, video and sound managers, in this order.
  std::function<void()> InitPlantManagers;
  std::function<void()> InitBattlePasses;
  // Prepares the popup database of the view and popup manager.
  std::function<void()> ReadPopupDatabase;
  // Starts the store sign-in.
  std::function<void()> InitSocial;
  // Initialises the played-level statistics.
  std::function<void()> InitPlayedLevels;
  // Stores today's local date as the calendar screen's selected day.
  std::function<void()> SetSelectedCalendarDateToday;
  // Creates the persistent plant configuration object unless one exists.
  std::function<void()> InstantiatePlantConfig;
  // Shows the consent question; `answer` runs once the player answers or closes it.
  std::function<void(ConsentAction answer)> RequestGDPRConsent;
  // The stored device benchmark, empty until it ran once; and its store.
  std::function<std::optional<std::int64_t>()> PerformanceIndex;
  std::function<void(std::int64_t index)> SetPerformanceIndex;
  // The battery report: levels 0 to 1 at the start and the end of the watch.
  std::function<void(float initLevel, float endLevel)> LogBatteryStatus;
  // True when the packs of the current language are loaded.
  std::function<bool()> PacksLoaded;
  // Initialises the ads manager (once per run, however often it is called) with the consent and user id.
  std::function<void(std::optional<bool> consent, const std::string& userId)> InitAds;

  StartupDependents();
  // The entries of this run; a new run starts with the inert ones. Valid until the process resets.
  static StartupDependents& Current();
};
