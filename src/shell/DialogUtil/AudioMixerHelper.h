// The sound-effects volume: the mixer group the interface's sounds play through, set in decibels from the
// stored effects volume.
#pragma once

#include <string_view>

#include "engine/AudioMixer.h"

namespace DialogUtil {

// One live instance per run; Init replaces it.
class AudioMixerHelper {
 public:
  // The sound database of the interface's sounds; its output group (of the same name) carries the effects.
  static constexpr std::string_view GENERAL_DATABASE_NAME = "General";
  // The mixer's exposed volume of that group.
  static constexpr std::string_view GENERAL_VOLUME = "ClicksVolume";

  // Makes a new helper, replacing any existing one (the loading sequence calls it).
  static void Init();
  // The helper, made on first use; valid until the next Init or the end of the run.
  static AudioMixerHelper& Instance();

  // Sets the effects level to SliderValue(value) and stores value as the effects volume.
  void SetSFXVolume(float value);
  // The stored effects volume, 0 to 1.
  float GetSFXVolume() const;
  // Stores the volume without touching the mixer.
  void StoreSFXVolume(float value);
  // 20 × log10(value) decibels; a volume of 0 (or less) gives the mixer's silent level, kMinDecibels.
  float SliderValue(float value) const;

  engine::AudioMixerGroup& generalMixer() const { return *generalMixer_; }

 private:
  AudioMixerHelper();

  engine::AudioMixerGroup* generalMixer_;
};

}  // namespace DialogUtil
