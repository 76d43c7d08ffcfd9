// The effects volume in decibels on the mixer's effects group, and the music source following the stored
// music volume.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerDataFixture.h"
#include "engine/Audio.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "shell/DataManager.h"
#include "shell/DialogUtil/AudioMixerHelper.h"
#include "shell/GameMusicHandler.h"

namespace {

using DialogUtil::AudioMixerHelper;

// Sets volumes through the game's own classes and reads them back from the audio engine. Effects
// go through AudioMixerHelper, which turns a volume from 0 to 1 into decibels on a mixer group,
// while music goes from DataManager's stored value through its change event to the source on the
// handler's object. The fixture it builds on supplies the run and can start a new one, which shows
// what is stored and what lives in the mixer.
class AudioVolumesTest : public shelltest::PlayerDataFixture {
 protected:
  static float ClicksDecibels() {
    // A parameter the mixer does not have gives NAN, which fails a nearness check instead of
    // passing as 0 decibels.
    return engine::AudioMixer::Main().GetFloat(AudioMixerHelper::GENERAL_VOLUME).value_or(NAN);
  }
};

TEST_F(AudioVolumesTest, EffectsVolumesMapToDecibelsWithZeroAsTheMixersSilence) {
  struct Case {
    float volume;
    float decibels;
    float gain;
  };
  // Decibels are 20 times the base-10 logarithm of the volume: 0.5 gives -6.0206 and 0.1 gives
  // -20. The logarithm of 0 is minus infinity, so -80 takes its place.
  const Case cases[] = {
      {1, 0, 1}, {0.5F, -6.0206F, 0.5F}, {0.1F, -20, 0.1F}, {0.001F, -60, 0.001F}, {0, -80, 0},
  };
  AudioMixerHelper& helper = AudioMixerHelper::Instance();
  for (const Case& c : cases) {
    helper.SetSFXVolume(c.volume);
    EXPECT_NEAR(ClicksDecibels(), c.decibels, 1e-3F) << c.volume;
    // At -80 decibels the formula would give a gain of 0.0001, outside this tolerance, so silence
    // has to be a true 0.
    EXPECT_NEAR(helper.generalMixer().Gain(), c.gain, 1e-5F) << c.volume;
    EXPECT_FLOAT_EQ(helper.GetSFXVolume(), c.volume);
  }
  EXPECT_EQ(helper.generalMixer().Name(), "General");
  EXPECT_FALSE(std::isinf(helper.SliderValue(0))) << "no minus infinity reaches the mixer";
}

TEST_F(AudioVolumesTest, SoundsOfTheEffectsGroupPlayAtTheStoredVolumeAcrossRuns) {
  AudioMixerHelper::Instance().SetSFXVolume(0.5F);
  NewRun();
  // The new run has a new mixer, and Init carries the stored volume over to it.
  AudioMixerHelper::Init();
  EXPECT_NEAR(ClicksDecibels(), -6.0206F, 1e-3F) << "a new mixer object starts from the stored volume";

  auto& source = engine::GameObject::Create("Click").AddComponent<engine::AudioSource>();
  source.SetOutput(&AudioMixerHelper::Instance().generalMixer());
  source.PlayOneShot(engine::AudioClip::FromBytes("click", {1, 2, 3}));
  ASSERT_EQ(engine::Audio::SilentPlays().size(), 1u);
  // The source's output is the effects group, so the volume of the play includes the group's gain
  // of 0.5.
  EXPECT_NEAR(engine::Audio::SilentPlays().back().volume, 0.5F, 1e-5F);

  // Storing changes the value in DataManager alone; the mixer stays at the 0.5 set before the new
  // run.
  AudioMixerHelper::Instance().StoreSFXVolume(0.25F);
  EXPECT_NEAR(ClicksDecibels(), -6.0206F, 1e-3F) << "storing alone leaves the mixer";
  EXPECT_FLOAT_EQ(DataManager::SFXVolume(), 0.25F);
}

TEST_F(AudioVolumesTest, TheMusicSourceFollowsEveryChangeOfTheStoredMusicVolume) {
  DataManager::SetMusicVolume(0.4F);
  auto& music = engine::GameObject::Create("Music").AddComponent<engine::AudioSource>();
  music.gameObject().AddComponent<GameMusicHandler>();
  EXPECT_FLOAT_EQ(music.Volume(), 0.4F) << "set when the player is made";
  Run().Step();

  DataManager::SetMusicVolume(0.7F);
  EXPECT_FLOAT_EQ(music.Volume(), 0.7F) << "the slider moves the playing music at once";
  GameMusicHandler::SetTemporaryMusicVolume(0.1F);
  EXPECT_FLOAT_EQ(music.Volume(), 0.1F);
  EXPECT_FLOAT_EQ(DataManager::MusicVolume(), 0.7F) << "a temporary volume is not stored";
  // One subscriber is the handler made above; the count is the baseline for the reload below.
  EXPECT_EQ(DataManager::MusicVolumeChangedEvent().SubscriberCount(), 1u);

  // A scene reload makes a new player; the old one's subscription ends with it.
  engine::Destroy(music.gameObject());
  Run().Step();
  auto& reloaded = engine::GameObject::Create("Music").AddComponent<engine::AudioSource>();
  reloaded.gameObject().AddComponent<GameMusicHandler>();
  Run().Step(2);
  // Still one: had the destroyed handler stayed subscribed, the count would be 2 and the event
  // would call into an object that is gone.
  EXPECT_EQ(DataManager::MusicVolumeChangedEvent().SubscriberCount(), 1u);
  DataManager::SetMusicVolume(0.2F);
  EXPECT_FLOAT_EQ(reloaded.Volume(), 0.2F);
}

}  // namespace
