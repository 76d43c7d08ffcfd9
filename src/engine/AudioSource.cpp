// Starting, adjusting and stopping a source's voices.
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/detail/AudioState.h"

namespace engine {

// Plays one main clip and overlapping one-shots as voices of the shared audio state, remembering
// only their numbers. Play and PlayOneShot pass through CanPlay first, then start a voice with the
// current settings. SetVolume and Stop reach every remembered voice, and disabling the component
// stops them all.
bool AudioSource::CanPlay(const char* call, const AudioClip* clip) const {
  if (!IsActiveAndEnabled()) {
    Log::Warning(std::string("AudioSource.") + call + " on \"" + gameObject().Name() +
                 "\": the source is disabled or its object inactive; nothing plays");
    return false;
  }
  if (clip == nullptr) {
    Log::Warning(std::string("AudioSource.") + call + " on \"" + gameObject().Name() +
                 "\": no clip (a missing sound); nothing plays");
    return false;
  }
  return true;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  detail::AudioState* audio = detail::AudioState::Find();
  if (audio == nullptr) {
    return;
  }
  audio->SetVolume(voice_, volume_);
  // Each one-shot keeps its own scale, so one started at 0.5 under a new source volume of 0.4 goes
  // to 0.2.
  for (const OneShot& shot : oneShots_) {
    audio->SetVolume(shot.voice, volume_ * shot.scale);
  }
}

void AudioSource::Play() {
  if (!CanPlay("Play", clip_.get())) {
    return;
  }
  detail::AudioState& audio = detail::AudioState::Current();
  // The old voice has to stop before its number is overwritten, or Stop could no longer reach it.
  audio.Stop(voice_);
  voice_ = audio.Start(*clip_, volume_, pitch_, loop_, output_);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!CanPlay("PlayOneShot", clip.get())) {
    return;
  }
  detail::AudioState& audio = detail::AudioState::Current();
  // Finished one-shots are pruned here, which keeps the list from growing with every play.
  std::erase_if(oneShots_, [&audio](const OneShot& shot) { return !audio.IsPlaying(shot.voice); });
  // Voice 0 means nothing started, so there is nothing to remember.
  if (const int voice = audio.Start(*clip, volume_ * volumeScale, pitch_, false, output_); voice != 0) {
    oneShots_.push_back({voice, volumeScale});
  }
}

void AudioSource::Stop() {
  detail::AudioState* audio = detail::AudioState::Find();
  if (audio != nullptr) {
    audio->Stop(voice_);
    for (const OneShot& shot : oneShots_) {
      audio->Stop(shot.voice);
    }
  }
  voice_ = 0;
  oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
  const detail::AudioState* audio = detail::AudioState::Find();
  return audio != nullptr && audio->IsPlaying(voice_);
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) {
    Play();
  }
}

void AudioSource::OnDisable() {
  Stop();
}

}  // namespace engine
