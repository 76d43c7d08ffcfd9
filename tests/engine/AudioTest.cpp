// Sources, one-shots and the mixer on the silent backend (what plays, at which volume and pitch), the
// decibel mapping, missing sounds, and the device backend under SDL's dummy driver or without SDL_mixer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "PathsTestFolder.h"
#include "engine/Audio.h"
#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/detail/MixerLibrary.h"
#include "engine/detail/SdlAudioBackend.h"

namespace engine {
namespace {

// Plays sounds through sources and mixer groups and reads back what the silent backend recorded:
// clip, group, final volume, pitch and loop. A Scenario is created before sources are made or the
// main mixer is changed. Most clips carry no bytes, because the silent backend needs only their
// names. The device tests instead open the SDL backend with a generated WAV, or hand it a library
// that cannot be loaded.
std::shared_ptr<const AudioClip> Clip(std::string name) {
  return AudioClip::FromBytes(std::move(name), {});
}

// Puts each source on an object of its own, so disabling one does not affect another. The caller
// gets a reference and does not own it. A null clip is accepted.
AudioSource& MakeSource(std::shared_ptr<const AudioClip> clip = nullptr) {
  AudioSource& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
  source.SetClip(std::move(clip));
  return source;
}

TEST(AudioMixerTest, VolumesMapToDecibelsWithSilenceAtTheFloor) {
  struct Case {
    float volume;
    float decibels;
  };
  // Decibels are 20 × log10(volume): 0.5 gives −6.02 and 0.1 gives −20. Zero and negative volumes
  // have no finite logarithm and get the floor, as does 1e-6, which would be −120.
  for (const Case& c : {Case{1, 0}, Case{0.5f, -6.0206f}, Case{0.1f, -20}, Case{0, AudioMixer::kMinDecibels},
                        Case{-1, AudioMixer::kMinDecibels}, Case{1e-6f, AudioMixer::kMinDecibels}}) {
    EXPECT_NEAR(AudioMixer::VolumeToDecibels(c.volume), c.decibels, 1e-3f) << c.volume;
  }
  EXPECT_NEAR(AudioMixer::DecibelsToVolume(-6.0206f), 0.5f, 1e-4f);
  // The floor maps to exactly 0 and not to a tiny gain, so a muted group is really silent.
  EXPECT_EQ(AudioMixer::DecibelsToVolume(AudioMixer::kMinDecibels), 0);
  EXPECT_EQ(AudioMixer::DecibelsToVolume(-std::numeric_limits<float>::infinity()), 0);
}

TEST(AudioMixerTest, AnExposedVolumeScalesTheGroupsSoundsAtOnceAndClampsMinusInfinity) {
  Scenario run;
  AudioMixer& mixer = AudioMixer::Main();
  AudioMixerGroup& clicks = mixer.AddGroup("General");
  mixer.ExposeVolume("ClicksVolume", clicks);
  ASSERT_TRUE(mixer.SetFloat("ClicksVolume", 20 * std::log10(0.5f)));
  AudioSource& source = MakeSource(Clip("click"));
  source.SetOutput(&clicks);
  source.SetVolume(0.8f);
  source.Play();

  ASSERT_EQ(Audio::SilentPlays().size(), 1u);
  // 20 × log10(0.5) is about −6.02 dB, a gain of 0.5, and 0.8 × 0.5 = 0.4.
  EXPECT_NEAR(Audio::SilentPlays()[0].volume, 0.4f, 1e-4f);
  EXPECT_EQ(Audio::SilentPlays()[0].group, "General");

  // log10(0) is minus infinity. The call still succeeds, but the floor is stored, so GetFloat
  // returns a finite number.
  ASSERT_TRUE(mixer.SetFloat("ClicksVolume", 20 * std::log10(0.0f)));
  EXPECT_EQ(mixer.GetFloat("ClicksVolume"), AudioMixer::kMinDecibels);
  EXPECT_EQ(clicks.Gain(), 0);
  // NaN is accepted too and leaves the volume at the floor, so it never reaches the gain.
  ASSERT_TRUE(mixer.SetFloat("ClicksVolume", std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(mixer.GetFloat("ClicksVolume"), AudioMixer::kMinDecibels);

  LogCapture capture;
  // No volume was exposed under this name, so setting fails with an error line and reading gives
  // an empty optional.
  EXPECT_FALSE(mixer.SetFloat("MusicVolume", 0));
  EXPECT_FALSE(mixer.GetFloat("MusicVolume").has_value());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "MusicVolume"));
}

TEST(AudioMixerTest, AGroupsGainIncludesItsParents) {
  Scenario run;
  AudioMixer& mixer = AudioMixer::Main();
  AudioMixerGroup& effects = mixer.AddGroup("Effects");
  AudioMixerGroup& clicks = mixer.AddGroup("Clicks", &effects);
  mixer.ExposeVolume("Master", mixer.Master());
  mixer.ExposeVolume("Effects", effects);
  mixer.SetFloat("Master", AudioMixer::VolumeToDecibels(0.5f));
  mixer.SetFloat("Effects", AudioMixer::VolumeToDecibels(0.5f));

  // Clicks has no volume set itself. Its gain is that of Effects times that of Master, 0.5 × 0.5 =
  // 0.25.
  EXPECT_NEAR(clicks.Gain(), 0.25f, 1e-5f);
  EXPECT_EQ(&mixer.AddGroup("Clicks"), &clicks) << "a name is made once";
  EXPECT_EQ(mixer.FindGroup("Nothing"), nullptr);
}

TEST(AudioSourceTest, TheSilentBackendRecordsEachPlayWithItsPitchVolumeAndLoop) {
  Scenario run;
  AudioSource& music = MakeSource(Clip("theme"));
  music.SetLoop(true);
  music.SetPitch(1.1f);
  music.SetVolume(0.7f);
  music.Play();
  // A one-shot's volume is multiplied by the source's, 0.5 × 0.7 = 0.35. It takes the source's
  // pitch but not its loop.
  music.PlayOneShot(Clip("coin"), 0.5f);

  const std::vector<AudioPlay> expected{{"theme", "Master", 0.7f, 1.1f, true},
                                        {"coin", "Master", 0.35f, 1.1f, false}};
  // Both plays are recorded, so the one-shot does not replace the sound already playing on the
  // source.
  ASSERT_EQ(Audio::SilentPlays().size(), 2u);
  EXPECT_EQ(Audio::SilentPlays()[0], expected[0]);
  EXPECT_EQ(Audio::SilentPlays()[1].clip, "coin");
  EXPECT_FLOAT_EQ(Audio::SilentPlays()[1].volume, 0.35f);
  EXPECT_TRUE(music.IsPlaying()) << "a loop plays until stopped";
  EXPECT_FALSE(Audio::IsAudible());

  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
}

TEST(AudioSourceTest, DisablingOrDestroyingASourceStopsItsSound) {
  Scenario run;
  AudioSource& music = MakeSource(Clip("theme"));
  music.SetLoop(true);
  // The source is already active here, so setting the flag starts nothing. Playing begins only
  // when the object is enabled again.
  music.SetPlayOnAwake(true);
  music.gameObject().SetActive(false);
  EXPECT_TRUE(Audio::SilentPlays().empty());

  music.gameObject().SetActive(true);
  EXPECT_TRUE(music.IsPlaying()) << "play on awake starts it when enabled";
  // Disables the component alone while its object stays active, and that is enough to stop the
  // loop.
  music.SetEnabled(false);
  EXPECT_FALSE(music.IsPlaying());
}

TEST(AudioSourceTest, AMissingSoundIsALogLineAndSilence) {
  Scenario run;
  testing::TestFolder folder;
  LogCapture capture;
  // Nothing was written to the folder, so the load logs an error and returns null instead of
  // throwing.
  std::shared_ptr<const AudioClip> missing = AudioClip::Load(folder.Path() / "sounds" / "click.mp3");
  EXPECT_EQ(missing, nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "click.mp3"));

  AudioSource& source = MakeSource(missing);
  // Neither call records a play without a clip, so callers can pass on the result of a failed
  // load.
  source.Play();
  source.PlayOneShot(nullptr);
  EXPECT_TRUE(Audio::SilentPlays().empty());
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no clip"));
}

TEST(AudioClipTest, ALoadedClipIsNamedByItsFileStem) {
  testing::TestFolder folder;
  // Three bytes are enough because loading only reads the file. Content that is not a sound is
  // noticed when it is played on a device.
  auto clip = AudioClip::Load(folder.Write("sounds/click.mp3", "ID3"));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "click");
  EXPECT_EQ(clip->Data().size(), 3u);
}

// A mono 8-bit WAV of `seconds` of a square wave at 8 kHz.
Bytes SquareWave(double seconds) {
  // One byte per sample, so this is also the size of the data: 0.5 s gives 4000.
  const auto samples = static_cast<std::uint32_t>(8000 * seconds);
  Bytes wav;
  const auto text = [&wav](std::string_view s) {
    for (char c : s) {
      wav.push_back(static_cast<std::uint8_t>(c));
    }
  };
  // WAV numbers are little-endian, lowest byte first: 8000 is 0x1F40 and is written as 40 1F 00
  // 00.
  const auto u32 = [&wav](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      wav.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
  };
  const auto u16 = [&wav](std::uint16_t v) {
    wav.push_back(static_cast<std::uint8_t>(v));
    wav.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  text("RIFF");
  // The size counts what follows this field: 4 bytes for "WAVE", 24 for the fmt chunk and 8 for
  // the data header make 36, plus the samples.
  u32(36 + samples);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(8000);
  // Bytes per second: 8000 samples × 1 channel × 1 byte. It equals the sample rate only because
  // the sound is mono and 8-bit.
  u32(8000);
  u16(1);
  u16(8);
  text("data");
  u32(samples);
  for (std::uint32_t i = 0; i < samples; ++i) {
    // 20 samples low and 20 high make a period of 40, which is 200 Hz at 8 kHz. 8-bit samples are
    // unsigned around 128, so 96 and 160 are 32 below and above the middle.
    wav.push_back((i / 20) % 2 == 0 ? 96 : 160);
  }
  return wav;
}

TEST(AudioDeviceTest, TheDeviceBackendPlaysAndStopsUnderTheDummyDriver) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  Scenario run;
  // Checked before the device is opened, because a failed open only skips the test and would hide
  // a broken library.
  ASSERT_EQ(detail::MixerLibrary::Shared().Error(), "")
      << "a missing mixer function must not pass as no driver";
  if (!Audio::OpenDevice()) {
    GTEST_SKIP() << "SDL opens no audio driver on this machine";
  }
  EXPECT_TRUE(Audio::IsAudible());
  AudioSource& source = MakeSource(AudioClip::FromBytes("tone", SquareWave(0.5)));
  // Looped so that the half-second tone cannot run out before IsPlaying is checked.
  source.SetLoop(true);
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_TRUE(Audio::SilentPlays().empty()) << "nothing is recorded once sound is heard";
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());

  LogCapture capture;
  // Three arbitrary bytes are no sound format. The clip can be created, and the error comes only
  // from Play.
  MakeSource(AudioClip::FromBytes("noise", {1, 2, 3})).Play();
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"noise\" cannot be decoded"));
}

TEST(AudioDeviceTest, WithoutSdlMixerTheDeviceStaysClosedWithOneLineNamingTheLibrary) {
  // A library object of its own under a name that does not exist, so the shared one used by the
  // other device test is untouched.
  const detail::MixerLibrary missing("libSDL2_mixer-absent.so.0");
  LogCapture capture;
  EXPECT_EQ(detail::SdlAudioBackend::Open(missing), nullptr);
  // The exact count matters: a failed open gives one warning that names both the library and the
  // result, not a line for each missing function.
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "libSDL2_mixer-absent.so.0 cannot be loaded"));
  EXPECT_TRUE(capture.Contains("sounds stay silent"));
}

}  // namespace
}  // namespace engine
