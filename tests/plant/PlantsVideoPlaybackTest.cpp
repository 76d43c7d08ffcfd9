// Tests of the plant video's playback with the frame pump: two players taking turns, and the growth and
// interaction sequences waiting for the clip showing, sped up along the curve, and skipping a missing clip.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RawImage.h"
#include "engine/VideoPlayer.h"
#include "plant/CustomVideoPlayer.h"
#include "plant/PlantsConfigFixture.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"
#include "plant/PlantsSoundManager.h"
#include "plant/PlantsVideoManager.h"

namespace {

using namespace plant;

// Each kind has its own length, so the clip playing tells which it is.
const std::map<std::string, double> kLengths{{"Idle", 4.0},
                                             {"Grow", 1.0},
                                             {"Sunbathing", 1.5},
                                             {"Music", 1.25},
                                             {"IdleToSunbathing", 0.5},
                                             {"IdleToMusic", 0.75},
                                             {"SunbathingToIdle", 0.6},
                                             {"MusicToIdle", 0.7}};

class PlantsVideoPlaybackTest : public planttest::PlantsConfigFixture {
 protected:
  PlantsVideoPlaybackTest() {
    for (const char* plant : {"plant_7", "plant_1", "plant_2"}) {
      for (int level = 1; level <= 3; ++level) {
        for (const auto& [kind, length] : kLengths) {
          folder_.Write(
              "assets/Videos/" + std::string(plant) + "-" + std::to_string(level) + "-" + kind + ".clip",
              R"({"length":)" + std::to_string(length) +
                  R"(,"width":8,"height":8,"layers":[{"name":"dot","shape":"ellipse","size":[2,2],)"
                  R"("keys":[{"time":0,"position":[4,4],"scale":[1,1],"rotation":0,"colour":"#FFF",)"
                  R"("alpha":1,"ease":"linear"}]}]})");
        }
      }
    }
    // The speed curves the configuration template sets: up to twice the speed over half a second.
    Load().SetVideoCurves(engine::AnimationCurve::EaseInOut(0, 1, 0.5F, 2),
                          engine::AnimationCurve::EaseInOut(0, 2, 0.5F, 1));
    Data().Init();
    PlantsVideoManager::Instance().Init();
    // The start loads levels 1 and 2 of the default plant; the growth to 3 needs that level too.
    Data().LoadPlantVideoClipAssetAsync("plant_7", 3);
    scenario_->Step(120);
    engine::GameObject& screen = engine::GameObject::Create("PlantVideo");
    video_ = &screen.AddComponent<CustomVideoPlayer>();
    video_->SetUp(engine::GameObject::Create("PlayerA").AddComponent<engine::VideoPlayer>(),
                  engine::GameObject::Create("PlayerB").AddComponent<engine::VideoPlayer>(),
                  screen.AddComponent<engine::RawImage>());
  }
  PlantsDataManager& Data() { return PlantsDataManager::Instance(); }
  PlantsVideoManager& Videos() { return PlantsVideoManager::Instance(); }
  // The kind of the clip the showing player holds, by its length.
  std::string Showing() {
    const auto& clip = video_->Player().Clip();
    for (const auto& [kind, length] : kLengths) {
      if (clip != nullptr && clip->Length() == length) {
        return kind;
      }
    }
    return "none";
  }
  void StartIdle() {
    video_->Play(Data().GetPlantVideoClipAsset("plant_7", 1, PlantGraphicType::Idle));
    video_->SetOnLoopPointReachedSubscription(true);
  }
  // Steps frames, noting each kind that starts showing.
  std::vector<std::string> Watch(double seconds) {
    std::vector<std::string> kinds{Showing()};
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      scenario_->Step();
      if (Showing() != kinds.back()) {
        kinds.push_back(Showing());
      }
    }
    return kinds;
  }

  CustomVideoPlayer* video_ = nullptr;
};

TEST_F(PlantsVideoPlaybackTest, TwoPlayersTakeTurnsAndListenersAreNeverDoubled) {
  int prepared = 0;
  engine::Subscription listening = video_->OnPlayerPreparedOnAwake().Subscribe([&] { ++prepared; });
  StartIdle();
  video_->SetOnLoopPointReachedSubscription(true);
  scenario_->Step();
  EXPECT_EQ(prepared, 1);
  EXPECT_TRUE(video_->PlayerB().IsPrepared());
  EXPECT_EQ(&video_->Player(), &video_->PlayerA());
  scenario_->RunFor(4.05);
  EXPECT_EQ(&video_->Player(), &video_->PlayerB()) << "one turn per end, though subscribed twice";
  EXPECT_DOUBLE_EQ(video_->PlayerA().Time(), 0);
  EXPECT_TRUE(video_->PlayerA().IsPrepared());
  scenario_->RunFor(4.0);
  EXPECT_EQ(&video_->Player(), &video_->PlayerA());
  video_->Play(Data().GetPlantVideoClipAsset("plant_7", 1, PlantGraphicType::Music));
  scenario_->Step(2);
  EXPECT_EQ(prepared, 1) << "only the first preparation is announced";
}

TEST_F(PlantsVideoPlaybackTest, AGrowthWaitsForTheIdleClipAndSpeedsItUpOnlyWithTimeLeft) {
  // 0.3 s left of the idle clip: no speed-up, Grow right after it at speed 1.
  StartIdle();
  scenario_->RunFor(3.7);
  Data().GetPlant("plant_7").Level = 2;
  Videos().ChangePlantVideoByLevel(*video_);
  EXPECT_FALSE(Videos().IsAccelerating());
  EXPECT_EQ(Watch(1.5), (std::vector<std::string>{"Idle", "Grow", "Idle"}));
  EXPECT_FLOAT_EQ(video_->Player().PlaybackSpeed(), 1);
  EXPECT_FALSE(Videos().IsQueueProcessing());

  // 3 s left: the idle clip speeds up along the curve, to twice its speed; speed 1 again at the end.
  scenario_->RunFor(1.0);
  Data().GetPlant("plant_7").Level = 3;
  Videos().ChangePlantVideoByLevel(*video_);
  EXPECT_TRUE(Videos().IsAccelerating());
  scenario_->RunFor(0.6);
  EXPECT_FLOAT_EQ(video_->Player().PlaybackSpeed(), 2);
  EXPECT_EQ(Watch(2.0), (std::vector<std::string>{"Idle", "Grow", "Idle"})) << "3 s at up to twice the speed";
  EXPECT_FLOAT_EQ(video_->Player().PlaybackSpeed(), 1);
  EXPECT_FALSE(Videos().IsQueueProcessing());
}

TEST_F(PlantsVideoPlaybackTest, TwoQueuedInteractionSequencesEachReadTheStateAtTheirOwnClipEnds) {
  StartIdle();
  scenario_->RunFor(3.8);
  Data().StartPlantInteract("plant_7");
  Videos().ChangePlantVideoByInteractType(*video_);
  EXPECT_EQ(Watch(0.4), (std::vector<std::string>{"Idle", "IdleToMusic"}));
  // Completed during the transition: the second sequence waits for the first to reach its looping clip, and
  // the first's transition end already finds the interaction over.
  Data().CompletePlantInteract();
  Videos().ChangePlantVideoByInteractType(*video_);
  EXPECT_EQ(Videos().QueuedCount(), 1U);
  EXPECT_EQ(Watch(6), (std::vector<std::string>{"IdleToMusic", "Idle", "MusicToIdle", "Idle"}));
  EXPECT_FALSE(Videos().IsQueueProcessing());
}

TEST_F(PlantsVideoPlaybackTest, AMissingClipIsSkippedAndTheQueueGoesOn) {
  StartIdle();
  Data().UnloadPlantVideoClipAsset("plant_7", 2);
  Data().GetPlant("plant_7").Level = 2;
  engine::LogCapture capture;
  scenario_->RunFor(3.5);
  Videos().ChangePlantVideoByLevel(*video_);
  Watch(2);
  EXPECT_TRUE(capture.Contains("no Grow clip of plant_7 level 2; the step is skipped"));
  EXPECT_FALSE(Videos().IsQueueProcessing()) << "the queue never hangs";
}

TEST_F(PlantsVideoPlaybackTest, MusicLoopsItsEntryAndFadesThroughItsControllerWhileSunbathingIsSilent) {
  folder_.Write("files/sounds/tune.wav", "RIFF....WAVEfmt ");
  folder_.Write("files/sounds/drops.wav", "RIFF....WAVEfmt ");
  engine::GameObject::Find("PlantsConfigManager")
      ->GetComponent<PlantsConfigManager>()
      ->SetSoundData({"drops", true}, {"tune", true});
  PlantsSoundManager& sounds = PlantsSoundManager::Instance();
  sounds.Init();
  sounds.StopSound(true);
  EXPECT_EQ(sounds.InteractSoundController(), nullptr) << "nothing to stop before any sound";
  StartIdle();
  scenario_->RunFor(3.9);
  Data().GetPlant("plant_7").InteractType = PlantInteractType::Music;
  Data().StartPlantInteract("plant_7");
  Videos().ChangePlantVideoByInteractType(*video_);
  Watch(1.0);
  ASSERT_NE(sounds.InteractSoundController(), nullptr) << "started with the interaction's looping clip";
  const SoundController music = *sounds.InteractSoundController();
  ASSERT_NE(music.Clip(), nullptr);
  EXPECT_EQ(music.Clip()->Name(), "tune");
  EXPECT_TRUE(music.Loop());
  EXPECT_TRUE(music.IsPlaying());

  sounds.InteractSoundController()->SetVolume(0.8F);
  sounds.StopSound(true);
  scenario_->RunFor(0.75);
  EXPECT_NEAR(music.Volume(), 0.4F, 0.03F) << "halfway down from where it was";
  EXPECT_TRUE(music.IsPlaying());
  scenario_->RunFor(0.8);
  EXPECT_EQ(sounds.InteractSoundController(), nullptr);
  EXPECT_FALSE(music.IsPlaying()) << "stopped at the end of the fade";

  // Sunbathing plays the empty entry, not the watering entry: a controller, nothing heard.
  const std::size_t plays = engine::Audio::SilentPlays().size();
  sounds.PlayInteractSound(PlantInteractType::Sunbathing);
  ASSERT_NE(sounds.InteractSoundController(), nullptr);
  EXPECT_EQ(sounds.InteractSoundController()->Clip(), nullptr);
  EXPECT_EQ(engine::Audio::SilentPlays().size(), plays);
  sounds.StopSound(true);
  scenario_->RunFor(1.6);
  EXPECT_EQ(sounds.InteractSoundController(), nullptr) << "its fade ends as a heard one does";
}

}  // namespace
