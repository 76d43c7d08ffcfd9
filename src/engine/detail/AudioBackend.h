// Internal: what plays voices of clips: the SDL_mixer device or the silent recorder.
#pragma once

#include <vector>

#include "engine/Audio.h"
#include "engine/AudioClip.h"

namespace engine::detail {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts a voice of `clip`; its id (> 0), or 0 when it cannot play (logged).
  virtual int Play(const AudioClip& clip, const AudioPlay& play) = 0;
  // Volume 0 to 1 of a playing voice; ignored for a voice that has ended.
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void Stop(int voice) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  // Holds or resumes every voice, those started while held included.
  virtual void SetPaused(bool /*paused*/) {}
  // What this backend recorded; empty for backends that play for real.
  virtual const std::vector<AudioPlay>& Recorded() const = 0;
};

// Plays nothing and records every play. A looping voice plays until stopped; a one-shot has ended by the time
// Play returns, since no clip is decoded to know its length.
class SilentAudioBackend final : public AudioBackend {
 public:
  int Play(const AudioClip& clip, const AudioPlay& play) override;
  void SetVolume(int, float) override {}
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  const std::vector<AudioPlay>& Recorded() const override { return plays_; }

 private:
  std::vector<AudioPlay> plays_;
  std::vector<int> looping_;
  int next_ = 1;
};

}  // namespace engine::detail
