// The run's audio mixer: a tree of groups under "Master", each with a volume in decibels, some exposed as
// named parameters for game code to set.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

namespace detail {
struct AudioState;
}

class AudioMixerGroup {
 public:
  const std::string& Name() const { return name_; }
  // Null for the master group.
  AudioMixerGroup* Parent() const { return parent_; }
  float Decibels() const { return decibels_; }
  // The linear factor sounds routed here are played with: this group's and its ancestors' volumes multiplied.
  float Gain() const;

 private:
  friend class AudioMixer;
  AudioMixerGroup(std::string name, AudioMixerGroup* parent) : name_(std::move(name)), parent_(parent) {}

  std::string name_;
  AudioMixerGroup* parent_;
  float decibels_ = 0;
};

// Process state: the mixer and its groups live for the run, so group pointers stay valid until a reset.
class AudioMixer {
 public:
  // The lowest level, heard as silence; lower values (20 × log10 of a volume of 0 is −∞) are raised to it.
  static constexpr float kMinDecibels = -80;
  // The highest level a group takes; higher values are lowered to it.
  static constexpr float kMaxDecibels = 20;

  // 20 × log10(volume), not below kMinDecibels (so 0 and below give kMinDecibels): 1 gives 0 dB, 0.5 about
  // −6.02 dB.
  static float VolumeToDecibels(float volume);
  // 10^(decibels / 20); 0 at kMinDecibels and below.
  static float DecibelsToVolume(float decibels);

  // The run's mixer.
  static AudioMixer& Main();

  AudioMixerGroup& Master() { return *groups_.front(); }
  // The group of that name, made under `parent` (the master group when null) if there is none yet.
  AudioMixerGroup& AddGroup(std::string_view name, AudioMixerGroup* parent = nullptr);
  // The group of that name, or null.
  AudioMixerGroup* FindGroup(std::string_view name) const;

  // Lets `parameter` set the group's volume (a later exposure of the same name replaces it).
  void ExposeVolume(std::string parameter, AudioMixerGroup& group);
  // Sets an exposed volume in decibels, held between kMinDecibels and kMaxDecibels (a value that is not a
  // number counts as kMinDecibels); the sounds playing
  // through the group follow at once. False, with an error, for a parameter that is not exposed.
  bool SetFloat(std::string_view parameter, float decibels);
  // The exposed volume in decibels; none for a parameter that is not exposed.
  std::optional<float> GetFloat(std::string_view parameter) const;

 private:
  friend struct detail::AudioState;
  AudioMixer();

  struct Exposed {
    std::string parameter;
    AudioMixerGroup* group;
  };
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::vector<Exposed> exposed_;
};

}  // namespace engine
