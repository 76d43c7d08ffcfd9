// The mixer's groups, exposed volumes and the decibel mapping.
#include "engine/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/detail/AudioState.h"

namespace engine {

float AudioMixerGroup::Gain() const {
  float gain = 1;
  for (const AudioMixerGroup* group = this; group != nullptr; group = group->parent_) {
    gain *= AudioMixer::DecibelsToVolume(group->decibels_);
  }
  return gain;
}

float AudioMixer::VolumeToDecibels(float volume) {
  // Written as a negation so that NaN, which fails every comparison, also lands on the minimum.
  if (!(volume > 0)) {
    return kMinDecibels;
  }
  return std::max(20 * std::log10(volume), kMinDecibels);
}

float AudioMixer::DecibelsToVolume(float decibels) {
  if (!(decibels > kMinDecibels)) {
    return 0;
  }
  return std::pow(10.0f, decibels / 20);
}

AudioMixer& AudioMixer::Main() {
  return detail::AudioState::Current().mixer;
}

AudioMixer::AudioMixer() {
  groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup("Master", nullptr)));
}

AudioMixerGroup& AudioMixer::AddGroup(std::string_view name, AudioMixerGroup* parent) {
  // An existing group is returned as it is; the parent asked for is then ignored.
  if (AudioMixerGroup* found = FindGroup(name)) {
    return *found;
  }
  // make_unique cannot reach the private constructor. Holding groups by pointer keeps their
  // addresses stable as the vector grows.
  groups_.push_back(
      std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(std::string(name), parent ? parent : &Master())));
  return *groups_.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
  for (const auto& group : groups_) {
    if (group->Name() == name) {
      return group.get();
    }
  }
  return nullptr;
}

void AudioMixer::ExposeVolume(std::string parameter, AudioMixerGroup& group) {
  for (Exposed& exposed : exposed_) {
    if (exposed.parameter == parameter) {
      exposed.group = &group;
      return;
    }
  }
  exposed_.push_back({std::move(parameter), &group});
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  for (Exposed& exposed : exposed_) {
    if (exposed.parameter == parameter) {
      // NaN fails the comparison and becomes the minimum; 35 is lowered to 20.
      exposed.group->decibels_ = decibels > kMinDecibels ? std::min(decibels, kMaxDecibels) : kMinDecibels;
      // A mixer other than the current state's has no playing voices to update here.
      if (detail::AudioState* state = detail::AudioState::Find(); state != nullptr && &state->mixer == this) {
        state->RefreshGains();
      }
      return true;
    }
  }
  Log::Error("AudioMixer.SetFloat(\"" + std::string(parameter) +
             "\"): no group volume is exposed under that name");
  return false;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  for (const Exposed& exposed : exposed_) {
    if (exposed.parameter == parameter) {
      return exposed.group->decibels_;
    }
  }
  return std::nullopt;
}

}  // namespace engine
