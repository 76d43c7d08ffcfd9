// The end-of-level popup's neighbours' registry and their logging stand-ins.
#include "game/EndGameNeighbours.h"
#include "core/Console.h"

namespace {

// Stands in for the popup's neighbours by writing a log line per call and building nothing; the
// calls that return nothing go through this helper, which adds the shared prefix and suffix.
void Note(const std::string& text) {
  Debugging::Console::Log("end-of-level popup: " + text + " (not built yet)");
}

}  // namespace

void InertEndGameNeighbours::ShowInterstitialAdIfNeeded(std::string_view placement) {
  Note("interstitial at " + std::string(placement));
}
void InertEndGameNeighbours::SetCustomBannerActive(bool active) {
  // The std::string comes first because two C strings cannot be joined with +.
  Note(std::string("cross-promotion banner ") + (active ? "on" : "off"));
}
void InertEndGameNeighbours::InitBattlePassWidget(engine::GameObject&, std::string_view id) {
  Note("battle-pass widget of " + std::string(id));
}
void InertEndGameNeighbours::BuildBeeRace(engine::GameObject&, engine::GameObject&) {
  Note("bee-race button and road");
}
void InertEndGameNeighbours::BuildTournamentWidget(engine::GameObject&) {
  Note("tournament button");
}
void InertEndGameNeighbours::EndBeeRace() {
  Note("bee-race end on the road");
}
