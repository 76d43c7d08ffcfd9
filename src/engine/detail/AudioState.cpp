// Internal: voices through mixer groups, on whichever backend the run has.
#include "engine/detail/AudioState.h"

#include <algorithm>

#include "engine/Audio.h"
#include "engine/Process.h"
#include "engine/detail/SdlAudioBackend.h"

namespace engine::detail {

// Keeps a list of voices so that a mixer group's gain can be applied on top of each voice's own
// volume. Start adds a voice with its group, SetVolume and RefreshGains send the product of both
// to the backend, and Stop removes it. The Audio functions work on the same state; IsAudible and
// IsPaused go through Find and answer false when there is none yet.
AudioState& AudioState::Current() {
  return Process::Current().State<AudioState>();
}

AudioState* AudioState::Find() {
  return Process::Current().FindState<AudioState>();
}

void AudioState::Replace(std::unique_ptr<AudioBackend> next, bool isAudible) {
  // Ids are given out by the backend, so an old one could name a different voice on the next.
  voices_.clear();
  backend = std::move(next);
  audible = isAudible;
}

int AudioState::Start(const AudioClip& clip, float volume, float pitch, bool loop,
                      const AudioMixerGroup* group) {
  if (group == nullptr) {
    group = &mixer.Master();
  }
  // Voices that ended by themselves stay listed until this sweep; the backend ignores volume
  // changes for them.
  std::erase_if(voices_, [this](const Voice& voice) { return !backend->IsPlaying(voice.id); });
  // A volume of 0.5 through a group with gain 0.5 plays at 0.25, while the list keeps 0.5 so that
  // later gains do not pile up.
  const AudioPlay play{clip.Name(), group->Name(), volume * group->Gain(), pitch, loop};
  const int id = backend->Play(clip, play);
  if (id != 0) {
    voices_.push_back({id, group, volume});
    if (paused) {
      // Replace does not pass the flag on, so a backend opened during a pause is told here.
      backend->SetPaused(true);
    }
  }
  return id;
}

AudioState::Voice* AudioState::Find(int voice) {
  auto found =
      std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
  return found != voices_.end() ? &*found : nullptr;
}

void AudioState::SetVolume(int voice, float volume) {
  if (Voice* found = Find(voice)) {
    found->volume = volume;
    backend->SetVolume(voice, volume * found->group->Gain());
  }
}

void AudioState::Stop(int voice) {
  backend->Stop(voice);
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool AudioState::IsPlaying(int voice) const {
  // 0 is what Start returns for a clip that could not play, so it never counts as a voice.
  return voice != 0 && backend->IsPlaying(voice);
}

void AudioState::RefreshGains() {
  for (const Voice& voice : voices_) {
    backend->SetVolume(voice.id, voice.volume * voice.group->Gain());
  }
}

}  // namespace engine::detail

namespace engine {

bool Audio::OpenDevice() {
  detail::AudioState& state = detail::AudioState::Current();
  if (state.audible) {
    return true;
  }
  auto device = detail::SdlAudioBackend::Open();
  // The backend in use stays in place when no device opens, so playing goes on through it.
  if (!device) {
    return false;
  }
  state.Replace(std::move(device), true);
  return true;
}

bool Audio::IsAudible() {
  const detail::AudioState* state = detail::AudioState::Find();
  return state != nullptr && state->audible;
}

void Audio::SetPaused(bool paused) {
  detail::AudioState& state = detail::AudioState::Current();
  if (state.paused != paused) {
    state.paused = paused;
    state.backend->SetPaused(paused);
  }
}

bool Audio::IsPaused() {
  const detail::AudioState* state = detail::AudioState::Find();
  return state != nullptr && state->paused;
}

const std::vector<AudioPlay>& Audio::SilentPlays() {
  return detail::AudioState::Current().backend->Recorded();
}

}  // namespace engine
