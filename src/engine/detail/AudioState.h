// Internal: the run's audio: the backend, the mixer, and the voices playing through mixer groups.
#pragma once

#include <memory>
#include <vector>

#include "engine/AudioMixer.h"
#include "engine/detail/AudioBackend.h"

namespace engine::detail {

struct AudioState {
  std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
  bool audible = false;
  bool paused = false;
  AudioMixer mixer;

  // The current run's audio (process state).
  static AudioState& Current();
  // The current run's audio if anything has used it, else null.
  static AudioState* Find();

  // Plays through `next` from now on; voices of the old backend are forgotten (open the device before
  // anything plays).
  void Replace(std::unique_ptr<AudioBackend> next, bool isAudible);
  // Starts a voice of `clip` at `volume` through `group` (the master group when null); 0 when it cannot play.
  int Start(const AudioClip& clip, float volume, float pitch, bool loop, const AudioMixerGroup* group);
  void SetVolume(int voice, float volume);
  void Stop(int voice);
  bool IsPlaying(int voice) const;
  // Re-applies every group's gain to the voices still playing (after a mixer change).
  void RefreshGains();

 private:
  struct Voice {
    int id;
    const AudioMixerGroup* group;
    float volume;  // the source's, before the group's gain
  };
  Voice* Find(int voice);
  std::vector<Voice> voices_;
};

}  // namespace engine::detail
