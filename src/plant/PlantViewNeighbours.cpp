// The plant screen's stand-ins for the timed events.
#include "plant/PlantViewNeighbours.h"

#include "core/Console.h"

namespace plant {

// Reports the battle-pass assets as not loaded from inside the call itself, and gives each widget
// request a fresh object under the caller's parent, so code written against the seam runs without
// the timed events.
void InertPlantViewNeighbours::OnBattlePassAssetsLoadedOnce(std::function<void(bool)> onLoaded) {
  onLoaded(false);
}

engine::GameObject& InertPlantViewNeighbours::CreateBattlePassWidget(engine::GameObject& parent,
                                                                     const std::string& battlePassId) {
  Debugging::Console::Log("plant view: BattlePassWidgetView.Init " + battlePassId + " (not built yet)");
  return engine::GameObject::Create("BattlePassWidgetView " + battlePassId, &parent);
}

}  // namespace plant
