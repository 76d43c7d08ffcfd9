// The music player: its audio source follows the stored music volume.
#pragma once

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class GameMusicHandler : public engine::Component {
 public:
  // Sets the music source's volume without storing it; nothing without a live player.
  static void SetTemporaryMusicVolume(float volume);

  // The music's source; the AudioSource of the player's own object unless the scene sets another.
  engine::AudioSource* GameMusicAudioSource() const { return gameMusicAudioSource_.Get(); }
  void SetGameMusicAudioSource(engine::AudioSource* source) { gameMusicAudioSource_ = source; }

 protected:
  // Sets the source to the stored music volume and becomes the live player.
  void Awake() override;
  // Follows every later change of the stored music volume, subscribed once however often it runs.
  void Start() override;

 private:
  void SetVolume(float volume);

  engine::Handle<engine::AudioSource> gameMusicAudioSource_;
};
