// Playing and fading the interaction sound through the sound list's clips.
#include "plant/PlantsSoundManager.h"

#include "core/Console.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Process.h"
#include "engine/SceneManager.h"
#include "shell/AudioStreamCache.h"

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
  engine::GameObject& holder = engine::GameObject::Create("PlantInteractSound");
  engine::DontDestroyOnLoad(holder);
  engine::AudioSource& source = holder.AddComponent<engine::AudioSource>();
  _interactSoundController = &source;
  // Sunbathing plays an empty entry: its controller exists, and nothing is heard.
  if (plantInteractType != PlantInteractType::Music) {
    return;
  }
  AudioStreamCache::Clip* entry = AudioStreamCache::Get(_musicSoundData);
  if (entry == nullptr) {
    Debugging::Console::LogError("PlantsSoundManager: the sound list has no " + _musicSoundData);
    return;
  }
  engine::Handle<engine::AudioSource> playing = _interactSoundController;
  entry->GetFile([playing](std::shared_ptr<const engine::AudioClip> clip) {
    if (engine::AudioSource* target = playing.Get()) {
      target->SetClip(std::move(clip));
      target->SetLoop(true);
      target->Play();
    }
  });
}

void PlantsSoundManager::StopSound(bool smoothly) {
  engine::AudioSource* source = _interactSoundController.Get();
  if (source == nullptr) {
    return;
  }
  if (!smoothly) {
    StopNow();
    return;
  }
  _sequence.Kill();
  engine::Handle<engine::AudioSource> fading = _interactSoundController;
  _sequence = engine::Tweens::Float(engine::Handle<engine::Object>(source), source->Volume(), 0, kFadeSeconds,
                                    [fading](float volume) {
                                      if (engine::AudioSource* target = fading.Get()) {
                                        target->SetVolume(volume);
                                      }
                                    })
                  .SetEase(engine::Ease::Linear)
                  .OnComplete([this] { StopNow(); });
}

void PlantsSoundManager::StopNow() {
  _sequence.Kill();
  if (engine::AudioSource* source = _interactSoundController.Get()) {
    source->Stop();
    engine::Destroy(source->gameObject());
  }
  _interactSoundController = {};
}

}  // namespace plant
