// Sound-list clips played on the owner's source.
#include "game/GameSound.h"

#include "engine/AudioSource.h"
#include "shell/PopupSounds.h"

// Looks the clip up first, so a missing clip leaves the object without a new audio source; the
// pitch is set on every play, replacing the last one.
void GameSound::Play(engine::GameObject& owner, std::string_view clip, float pitch) {
  std::shared_ptr<const engine::AudioClip> loaded = PopupSounds::GetClip(clip);
  if (loaded == nullptr) {
    return;
  }
  auto* source = owner.GetComponent<engine::AudioSource>();
  if (source == nullptr) {
    source = &owner.AddComponent<engine::AudioSource>();
  }
  source->SetPitch(pitch);
  source->PlayOneShot(std::move(loaded));
}
