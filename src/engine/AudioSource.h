// A component that plays clips: one main clip (looping or not) and one-shots beside it, at its volume and
// pitch, through a mixer group.
#pragma once

#include <memory>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/Component.h"

namespace engine {

// Everything it plays stops when it is disabled or destroyed, or its object deactivated.
class AudioSource : public Component {
 public:
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  float Volume() const { return volume_; }
  // = 1, held between 0 and 1; what plays follows at once.
  void SetVolume(float volume);
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }  // = 1; applies to later plays
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }  // = false; applies to later plays of the main clip
  // Null (the default) plays through the mixer's master group. The group lives for the run.
  AudioMixerGroup* Output() const { return output_; }
  void SetOutput(AudioMixerGroup* group) { output_ = group; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }  // = false; plays the main clip when enabled

  // Plays the main clip from its start, replacing its earlier play. Without a clip, or on a disabled source,
  // it logs a warning and stays silent.
  void Play();
  // Plays `clip` once at Volume × volumeScale beside whatever plays; a null clip is logged and silent.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
  // Stops the main clip and the one-shots.
  void Stop();
  // True while the main clip plays.
  bool IsPlaying() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct OneShot {
    int voice;
    float scale;
  };
  bool CanPlay(const char* call, const AudioClip* clip) const;

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = false;
  AudioMixerGroup* output_ = nullptr;
  int voice_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
