// Internal: the silent recorder.
#include <algorithm>

#include "engine/detail/AudioBackend.h"

namespace engine::detail {

int SilentAudioBackend::Play(const AudioClip&, const AudioPlay& play) {
  plays_.push_back(play);
  const int voice = next_++;
  // Only looping voices are remembered, so a one-shot counts as not playing from the start, and
  // stopping it, or stopping any voice twice, changes nothing.
  if (play.loop) {
    looping_.push_back(voice);
  }
  return voice;
}

void SilentAudioBackend::Stop(int voice) {
  std::erase(looping_, voice);
}

bool SilentAudioBackend::IsPlaying(int voice) const {
  return std::find(looping_.begin(), looping_.end(), voice) != looping_.end();
}

}  // namespace engine::detail
