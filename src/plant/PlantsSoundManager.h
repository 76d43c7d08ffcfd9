// The sound of a running plant interaction: the music entry for Music, nothing audible for Sunbathing, and a
// fade out when the plant returns to idle. One per run, made on first use.
#pragma once

#include <optional>

#include "engine/Handle.h"
#include "engine/Tween.h"
#include "plant/PlantTypes.h"
#include "plant/PlantsConfigManager.h"
#include "shell/SoundController.h"
#include "shell/SoundData.h"

namespace plant {

class PlantsSoundManager {
 public:
  static constexpr double kFadeSeconds = 1.5;

  static PlantsSoundManager& Instance();

  PlantsConfigManager* ConfigManager() const { return configManager_.Get(); }
  void SetConfigManager(PlantsConfigManager& manager) {
    configManager_ = engine::Handle<PlantsConfigManager>(&manager);
  }

  // Takes the sound entries from the configuration component.
  void Init();
  // Plays the interaction's sound and keeps its controller; a sound playing before is stopped at once.
  void PlayInteractSound(PlantInteractType plantInteractType);
  // Nothing without a sound. At once, or fading the volume to 0 over 1.5 s and stopping at the end.
  void StopSound(bool smoothly);
  // The controller of the sound playing (an empty entry's for Sunbathing); nullptr when none. Valid until the
  // next play or stop.
  SoundController* InteractSoundController() {
    return _interactSoundController.has_value() ? &*_interactSoundController : nullptr;
  }

 private:
  void StopNow();

  engine::Handle<PlantsConfigManager> configManager_;
  std::optional<SoundController> _interactSoundController;
  SoundData _musicSoundData;
  engine::Tween _sequence;
};

}  // namespace plant
