// The readers the feature events use, one of each per run.
#include "Analytics/BattlePassAnalyticsReader.h"
#include "Analytics/PlantAnalyticsReader.h"
#include "engine/Process.h"

namespace {

// Both pointers start with the inert base reader, so Current has something to return before a
// feature installs its own.
struct ReadersState {
  std::shared_ptr<const PlantAnalyticsReader> plants = std::make_shared<PlantAnalyticsReader>();
  std::shared_ptr<const BattlePassAnalyticsReader> passes = std::make_shared<BattlePassAnalyticsReader>();
};

ReadersState& State() {
  return engine::Process::Current().State<ReadersState>();
}

}  // namespace

const PlantAnalyticsReader& PlantAnalyticsReader::Current() {
  return *State().plants;
}

// A null reader brings back the inert one, which keeps the pointer non-null for Current. A
// reference obtained from Current should not be kept across this call, as the replaced reader may
// be destroyed.
void PlantAnalyticsReader::Use(std::shared_ptr<const PlantAnalyticsReader> reader) {
  State().plants = reader ? std::move(reader) : std::make_shared<PlantAnalyticsReader>();
}

const BattlePassAnalyticsReader& BattlePassAnalyticsReader::Current() {
  return *State().passes;
}

// Null restores the inert reader here as well.
void BattlePassAnalyticsReader::Use(std::shared_ptr<const BattlePassAnalyticsReader> reader) {
  State().passes = reader ? std::move(reader) : std::make_shared<BattlePassAnalyticsReader>();
}
