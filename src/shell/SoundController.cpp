// Volume and stop of one played sound, with or without a source behind it.
#include "shell/SoundController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Object.h"

// Keeps the volume and a handle to the source in one shared State, so a change or stop through one
// copy holds for all. Each method that needs the source checks the handle first, so a controller
// without one still answers.
SoundController::SoundController() : state_(std::make_shared<State>()) {}

// The default constructor runs first to create the State; the source's own volume then replaces
// the starting 1.
SoundController::SoundController(engine::AudioSource& source) : SoundController() {
  state_->source = &source;
  state_->volume = source.Volume();
}

float SoundController::Volume() const {
  return state_->volume;
}

void SoundController::SetVolume(float volume) {
  state_->volume = std::clamp(volume, 0.0F, 1.0F);
  if (engine::AudioSource* source = state_->source.Get()) {
    source->SetVolume(state_->volume);
  }
}

void SoundController::Stop() {
  if (engine::AudioSource* source = state_->source.Get()) {
    source->Stop();
    engine::Destroy(&source->gameObject());
  }
  // Clearing the shared handle makes every copy silent, while the volume stays readable.
  state_->source = {};
}

bool SoundController::IsPlaying() const {
  const engine::AudioSource* source = state_->source.Get();
  return source != nullptr && source->IsPlaying();
}

std::shared_ptr<const engine::AudioClip> SoundController::Clip() const {
  const engine::AudioSource* source = state_->source.Get();
  return source != nullptr ? source->Clip() : nullptr;
}

bool SoundController::Loop() const {
  const engine::AudioSource* source = state_->source.Get();
  return source != nullptr && source->Loop();
}
