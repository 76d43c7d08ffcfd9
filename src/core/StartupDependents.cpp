// The stand-ins of what start-up calls above the service core: each logs that it was skipped.
#include "core/StartupDependents.h"

#include <string>

#include "core/Console.h"

namespace {

// Lets start-up run to its end without the subsystems above it. Most of the calls below just log
// their name through this helper; those that owe the caller something also return or deliver a
// neutral result, chosen so that the caller does not wait. The two queries answer without a log
// line.
void Skipped(std::string_view what) {
  Debugging::Console::Log(std::string(what) + ": not built yet, skipped");
}

}  // namespace

void StartupDependents::InitAudioMixer() {
  Skipped("AudioMixerHelper.Init");
}

void StartupDependents::InitPlayerData() {
  Skipped("DataManager.Init");
}

void StartupDependents::SetUserProperty(std::string_view name, std::string_view /*value*/) {
  Skipped("SetUserProperty " + std::string(name));
}

engine::Routine StartupDependents::LoadCurrentLangData() {
  Skipped("LoadCurrentLangDataCoroutine");
  // Makes this a coroutine that ends without waiting, so the caller gets a valid routine.
  co_return;
}

void StartupDependents::InitPacks() {
  Skipped("PacksDataManager.InitPacks");
}

engine::Task<> StartupDependents::InitPlantsConfig() {
  Skipped("PlantsConfigManager.InitAsync");
  // Already completed, so a caller that awaits the tables continues.
  return engine::Task<>::CompletedTask();
}

void StartupDependents::InitPlantManagers() {
  Skipped("PlantsDataManager, PlantsVideoManager, PlantsSoundManager Init");
}

void StartupDependents::InitBattlePasses() {
  Skipped("BattlePassManager.Init");
}

void StartupDependents::ReadPopupDatabase() {
  Skipped("popup database");
}

void StartupDependents::InitPlayedLevels() {
  Skipped("PlayedLevelsDataManager.Init");
}

void StartupDependents::SetSelectedCalendarDateToday() {
  Skipped("DataManager.SelectedCalendarDate");
}

void StartupDependents::InstantiatePlantConfig() {
  Skipped("plant configuration object");
}

void StartupDependents::RequestGDPRConsent(ConsentAction answer) {
  Skipped("GDPRDialog.Show; the question counts as closed unanswered");
  // Runs before this method returns, so the caller must have its state ready before it asks.
  answer(std::nullopt);
}

std::optional<std::int64_t> StartupDependents::PerformanceIndex() {
  // Stays empty even after SetPerformanceIndex, which stores nothing here.
  return std::nullopt;
}

void StartupDependents::SetPerformanceIndex(std::int64_t /*index*/) {
  Skipped("DataManager.PerformanceIndex");
}

void StartupDependents::LogBatteryStatus(float /*initLevel*/, float /*endLevel*/) {
  Skipped("LogBatteryStatus");
}

bool StartupDependents::PacksLoaded() {
  // With false, a caller waiting for the packs would never go on, since InitPacks loads none here.
  return true;
}
