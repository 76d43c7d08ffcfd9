// The popup manager's sound entries: what a played entry sounds like, and what its controller's volume and
// stop do, for a looping entry, a one-shot, the empty entry and a missing sound.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "shell/AudioStreamCache.h"
#include "shell/PopupSounds.h"

namespace {

// Plays popup sounds against a temporary data folder and observes them from three sides: the
// recorded silent plays, the player object in the scene and the controller that Play returns.
// Sounds are found by name, either as files in the folder or through the live sound list. The
// folder and the settings are set up before the scenario starts, and the scenario is torn down
// before they are withdrawn. Tests step a frame after a sound ends, since its player leaves the
// scene only then.
class PopupSoundsTest : public ::testing::Test {
 protected:
  PopupSoundsTest() {
    // Only the opening of a WAV header with no samples, which is enough for the sound to be found
    // by name.
    folder_.Write("files/sounds/chime.wav", "RIFF....WAVEfmt ");
    folder_.Write("files/sounds/tune.wav", "RIFF....WAVEfmt ");
    engine::Paths::SetDataDir(folder_.Path());
    engine::Settings::Use(engine::Settings::InMemory());
    scenario_ = std::make_unique<engine::Scenario>();
  }
  ~PopupSoundsTest() override {
    scenario_.reset();
    engine::Settings::Use(nullptr);
    engine::Paths::SetDataDir({});
  }
  // Relies on the player object being called "Sound " plus the entry's name. Null means that the
  // player has gone or never existed.
  static const engine::AudioSource* PlayerOf(const std::string& name) {
    const engine::GameObject* player = engine::GameObject::Find("Sound " + name);
    return player != nullptr ? player->GetComponent<engine::AudioSource>() : nullptr;
  }

  engine::testing::TestFolder folder_;
  std::unique_ptr<engine::Scenario> scenario_;
};

TEST_F(PopupSoundsTest, ALoopingEntryPlaysThroughTheEffectsGroupUntilItsControllerStopsIt) {
  SoundController tune = PopupSounds::Play({"tune", true});
  // Stops the test on failure, because back() on an empty list would be invalid.
  ASSERT_EQ(engine::Audio::SilentPlays().size(), 1U);
  const engine::AudioPlay& play = engine::Audio::SilentPlays().back();
  EXPECT_EQ(play.clip, "tune");
  EXPECT_TRUE(play.loop);
  EXPECT_EQ(play.group, "General") << "the interface's effects volume applies";
  ASSERT_NE(tune.Clip(), nullptr);
  EXPECT_EQ(tune.Clip()->Name(), "tune");
  EXPECT_TRUE(tune.Loop());

  scenario_->Step();
  EXPECT_TRUE(tune.IsPlaying()) << "a loop keeps its player";
  // The copy shares its state with the original, so the volume set on one is read from the other
  // and reaches the player too.
  SoundController copy = tune;
  copy.SetVolume(0.3F);
  EXPECT_FLOAT_EQ(tune.Volume(), 0.3F) << "copies control one sound";
  ASSERT_NE(PlayerOf("tune"), nullptr);
  EXPECT_FLOAT_EQ(PlayerOf("tune")->Volume(), 0.3F);
  // The volume is limited to 1, so 7 reads back as 1.
  tune.SetVolume(7);
  EXPECT_FLOAT_EQ(copy.Volume(), 1);

  copy.Stop();
  EXPECT_FALSE(tune.IsPlaying());
  EXPECT_EQ(tune.Clip(), nullptr);
  scenario_->Step();
  EXPECT_EQ(PlayerOf("tune"), nullptr) << "its player is gone";
  // Stopping an already stopped sound is allowed and changes nothing.
  tune.Stop();
  tune.SetVolume(0.5F);
  EXPECT_FLOAT_EQ(tune.Volume(), 0.5F) << "a stopped controller stays usable";
}

TEST_F(PopupSoundsTest, AOneShotPlaysOnceAndLeavesNoPlayerBehind) {
  for (int click = 0; click < 3; ++click) {
    PopupSounds::Play({"chime"});
  }
  // Three quick plays make three separate sounds; none replaces the one before.
  ASSERT_EQ(engine::Audio::SilentPlays().size(), 3U);
  EXPECT_FALSE(engine::Audio::SilentPlays().back().loop);
  scenario_->Step();
  EXPECT_EQ(PlayerOf("chime"), nullptr) << "each player goes once its sound has ended";
}

TEST_F(PopupSoundsTest, TheEmptyEntryAndAMissingSoundPlayNothingYetGiveAUsableController) {
  engine::LogCapture capture;
  // Covers no name at all, then the same missing name as a loop and as a one-shot.
  for (const SoundData& entry : {SoundData{}, SoundData{"absent", true}, SoundData{"absent"}}) {
    SCOPED_TRACE(entry.name);
    SoundController controller = PopupSounds::Play(entry);
    EXPECT_FALSE(controller.IsPlaying());
    EXPECT_EQ(controller.Clip(), nullptr);
    // Without a player the volume still starts at 1, and the controller remembers what is set.
    EXPECT_FLOAT_EQ(controller.Volume(), 1);
    controller.SetVolume(0.25F);
    EXPECT_FLOAT_EQ(controller.Volume(), 0.25F);
    controller.Stop();
  }
  EXPECT_TRUE(engine::Audio::SilentPlays().empty());
  EXPECT_EQ(engine::GameObject::Find("Sound absent"), nullptr);
  int errors = 0;
  for (const engine::LogLine& line : capture.Lines()) {
    // Counts only errors that name the sound. It was asked for twice above, yet one line is
    // expected.
    errors += line.level == engine::LogLevel::Error && line.text.find("absent") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(errors, 1) << "a missing sound is reported once per run";
}

TEST_F(PopupSoundsTest, AnEntryIsLookedUpInTheLiveSoundListFirst) {
  // Only the list knows this sound is an ogg file; the folder holds no chord.wav.
  folder_.Write("files/sounds/chord.ogg", "OggS");
  folder_.Write("files/sounds.json", R"([{"name":"chord","Ext":"ogg","Type":14,"Caching":true}])");
  {
    engine::LogCapture quiet;
    engine::GameObject::Create("Sounds").AddComponent<AudioStreamCache>();
    // The frame lets the newly added cache load its list before the sound is looked up.
    scenario_->Step();
  }
  SoundController chord = PopupSounds::Play({"chord"});
  ASSERT_NE(chord.Clip(), nullptr);
  // Compares the clips by identity, so an equal clip loaded a second time would fail.
  EXPECT_EQ(chord.Clip(), AudioStreamCache::Get("chord")->Cache) << "the cache's own clip, not read again";
}

}  // namespace
