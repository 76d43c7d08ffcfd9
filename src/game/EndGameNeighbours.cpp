// The end-of-level popup's neighbours' registry and their logging stand-ins.
#include "game/EndGameNeighbours.h"

#include "engine/Log.h"
#include "engine/Process.h"

namespace {

struct EndGameNeighboursState {
  std::shared_ptr<EndGameNeighbours> current = std::make_shared<InertEndGameNeighbours>();
};

void Note(const std::string& text) {
  engine::Log::Info("end-of-level popup: " + text + " (not built yet)");
}

}  // namespace

EndGameNeighbours& EndGameNeighbours::Current() {
  return *engine::Process::Current().State<EndGameNeighboursState>().current;
}

void EndGameNeighbours::Use(std::shared_ptr<EndGameNeighbours> neighbours) {
  engine::Process::Current().State<EndGameNeighboursState>().current =
      neighbours ? std::move(neighbours) : std::make_shared<InertEndGameNeighbours>();
}

void InertEndGameNeighbours::ShowInterstitialAdIfNeeded(std::string_view placement) {
  Note("interstitial at " + std::string(placement));
}
void InertEndGameNeighbours::SetCustomBannerActive(bool active) {
  Note(std::string("cross-promotion banner ") + (active ? "on" : "off"));
}
void InertEndGameNeighbours::InitBattlePassWidget(std::string_view id) {
  Note("battle-pass widget of " + std::string(id));
}
void InertEndGameNeighbours::EndBeeRace() {
  Note("bee-race end on the road");
}
