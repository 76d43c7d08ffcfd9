// The controller a played sound entry returns: its volume and its stop. Copies control the same sound.
#pragma once

#include <memory>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Handle.h"

class SoundController {
 public:
  // Controls nothing heard (the empty entry's, or one whose sound is missing), yet keeps a volume and stops.
  SoundController();
  // Controls what `source` plays; the source's object is destroyed on Stop.
  explicit SoundController(engine::AudioSource& source);

  // Held between 0 and 1; what plays follows at once.
  float Volume() const;
  void SetVolume(float volume);
  // Stops the sound at once and lets its player go; later calls do nothing.
  void Stop();
  // True while its sound is heard: not for the empty entry, an ended one-shot or a stopped sound.
  bool IsPlaying() const;
  // The clip it plays, and whether it loops; null (false) when nothing is heard.
  std::shared_ptr<const engine::AudioClip> Clip() const;
  bool Loop() const;

 private:
  struct State {
    engine::Handle<engine::AudioSource> source;
    float volume = 1;
  };
  std::shared_ptr<State> state_;
};
