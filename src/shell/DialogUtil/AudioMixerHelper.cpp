// The effects group of the mixer and its level from the stored volume.
#include "shell/DialogUtil/AudioMixerHelper.h"

#include <memory>

#include "engine/Process.h"
#include "shell/DataManager.h"

namespace DialogUtil {

namespace {

// Keeps the mixer's effects level in step with the stored volume, which runs from 0 to 1 while the
// mixer takes decibels. The constructor applies the stored volume, so the saved level takes effect
// only once Init or the first Instance call has run. The single helper lives in the process state,
// and Init destroys the previous one, so references to it must not be kept across that call.
struct AudioMixerHelperStatics {
  std::unique_ptr<AudioMixerHelper> instance;
};

AudioMixerHelperStatics& Statics() {
  return engine::Process::Current().State<AudioMixerHelperStatics>();
}

}  // namespace

AudioMixerHelper::AudioMixerHelper() {
  engine::AudioMixer& mixer = engine::AudioMixer::Main();
  generalMixer_ = &mixer.AddGroup(GENERAL_DATABASE_NAME);
  // The volume is exposed only if the mixer does not know it yet, because a second helper made by
  // Init meets the same mixer again.
  if (!mixer.GetFloat(GENERAL_VOLUME).has_value()) {
    mixer.ExposeVolume(std::string(GENERAL_VOLUME), *generalMixer_);
  }
  mixer.SetFloat(GENERAL_VOLUME, SliderValue(DataManager::SFXVolume()));
}

void AudioMixerHelper::Init() {
  Statics().instance.reset(new AudioMixerHelper());
}

AudioMixerHelper& AudioMixerHelper::Instance() {
  AudioMixerHelperStatics& statics = Statics();
  if (statics.instance == nullptr) {
    statics.instance.reset(new AudioMixerHelper());
  }
  return *statics.instance;
}

void AudioMixerHelper::SetSFXVolume(float value) {
  engine::AudioMixer::Main().SetFloat(GENERAL_VOLUME, SliderValue(value));
  DataManager::SetSFXVolume(value);
}

float AudioMixerHelper::GetSFXVolume() const {
  return DataManager::SFXVolume();
}

void AudioMixerHelper::StoreSFXVolume(float value) {
  DataManager::SetSFXVolume(value);
}

float AudioMixerHelper::SliderValue(float value) const {
  return engine::AudioMixer::VolumeToDecibels(value);
}

}  // namespace DialogUtil
