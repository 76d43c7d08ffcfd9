// Internal: voices played on the sound device through SDL_mixer. Implements volume per voice, loops and stop;
// pitch is recorded by callers but not applied (SDL_mixer has no resampling per channel).
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/detail/AudioBackend.h"

struct Mix_Chunk;

namespace engine::detail {

struct MixerLibrary;

class SdlAudioBackend final : public AudioBackend {
 public:
  // Opens the device through the process's SDL_mixer; null, with a log line naming the reason, when SDL_mixer
  // cannot be loaded or there is no device.
  static std::unique_ptr<SdlAudioBackend> Open();
  // The same through `mix`, which must outlive the backend.
  static std::unique_ptr<SdlAudioBackend> Open(const MixerLibrary& mix);
  ~SdlAudioBackend() override;

  int Play(const AudioClip& clip, const AudioPlay& play) override;
  void SetVolume(int voice, float volume) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void SetPaused(bool paused) override;
  const std::vector<AudioPlay>& Recorded() const override { return none_; }

 private:
  explicit SdlAudioBackend(const MixerLibrary& mix) : mix_(mix) {}
  Mix_Chunk* Decode(const AudioClip& clip);
  int ChannelOf(int voice) const;

  struct Decoded {
    std::weak_ptr<const AudioClip> clip;
    Mix_Chunk* chunk;
  };
  const MixerLibrary& mix_;
  std::unordered_map<std::uint64_t, Decoded> decoded_;  // by clip serial
  std::vector<int> channelVoice_;                       // the voice each mixer channel plays last
  int next_ = 1;
  std::vector<AudioPlay> none_;
};

}  // namespace engine::detail
