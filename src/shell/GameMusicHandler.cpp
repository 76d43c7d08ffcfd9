// The music volume from the player's settings, live.
#include "shell/GameMusicHandler.h"

#include "engine/Process.h"
#include "shell/DataManager.h"

namespace {

// Keeps the live music player in process-wide state and passes volumes on to its audio source.
// Awake applies the stored volume and registers the player, a later one replacing an earlier one;
// Start then follows the stored volume's changes. The static setter reaches the player registered
// last.
struct GameMusicHandlerStatics {
  engine::Handle<GameMusicHandler> instance;
};

}  // namespace

void GameMusicHandler::SetTemporaryMusicVolume(float volume) {
  if (GameMusicHandler* player = engine::Process::Current().State<GameMusicHandlerStatics>().instance.Get()) {
    player->SetVolume(volume);
  }
}

void GameMusicHandler::Awake() {
  // A source set before Awake is kept.
  if (!gameMusicAudioSource_) {
    gameMusicAudioSource_ = GetComponent<engine::AudioSource>();
  }
  SetVolume(DataManager::MusicVolume());
  engine::Process::Current().State<GameMusicHandlerStatics>().instance = this;
}

void GameMusicHandler::Start() {
  engine::Event<float>& changed = DataManager::MusicVolumeChangedEvent();
  changed.Unsubscribe(*this);
  changed.Subscribe(*this, [this](float volume) { SetVolume(volume); });
}

void GameMusicHandler::SetVolume(float volume) {
  if (engine::AudioSource* source = gameMusicAudioSource_.Get()) {
    source->SetVolume(volume);
  }
}
