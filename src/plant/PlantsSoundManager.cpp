// Playing and fading the interaction sound through the popup manager's sound entries.
#include "plant/PlantsSoundManager.h"

#include "engine/Process.h"
#include "shell/PopupSounds.h"

namespace plant {

PlantsSoundManager& PlantsSoundManager::Instance() {
  return engine::Process::Current().State<PlantsSoundManager>();
}

void PlantsSoundManager::Init() {
  if (const PlantsConfigManager* config = configManager_.Get()) {
    _musicSoundData = config->GetMusicSoundData();
  }
}

void PlantsSoundManager::PlayInteractSound(PlantInteractType plantInteractType) {
  StopNow();
  _interactSoundController =
      PopupSounds::Play(plantInteractType == PlantInteractType::Music ? _musicSoundData : SoundData{});
}

void PlantsSoundManager::StopSound(bool smoothly) {
  if (!_interactSoundController.has_value()) {
    return;
  }
  if (!smoothly) {
    StopNow();
    return;
  }
  _sequence.Kill();
  SoundController fading = *_interactSoundController;
  // Owned by no object: the controller outlives any one screen, and the fade must reach its stop.
  _sequence = engine::Tweens::Float({}, fading.Volume(), 0, kFadeSeconds,
                                    [fading](float volume) mutable { fading.SetVolume(volume); })
                  .SetEase(engine::Ease::Linear)
                  .OnComplete([this] { StopNow(); });
}

void PlantsSoundManager::StopNow() {
  _sequence.Kill();
  if (_interactSoundController.has_value()) {
    _interactSoundController->Stop();
  }
  _interactSoundController.reset();
}

}  // namespace plant
