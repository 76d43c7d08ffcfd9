// Tests of the video players on the frame clock and of clip frames: preparation, speed, the loop point with
// and without looping, players holding their clips, and the shapes a frame fills.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RenderTexture.h"
#include "engine/Scenario.h"
#include "engine/VideoFrame.h"
#include "engine/VideoPlayer.h"

namespace engine {
namespace {

// One second of a 10×10 square moving from the left edge to the right, at 8×8 pixels.
std::shared_ptr<const VideoClip> SlidingSquare() {
  return VideoClip::FromJson(nlohmann::json::parse(
      R"({"length":1,"width":8,"height":8,"layers":[{"name":"box","shape":"roundedRect","size":[2,2],)"
      R"("radius":0,"keys":[{"time":0,"position":[1,4],"scale":[1,1],"rotation":0,"colour":"#FF0000",)"
      R"("alpha":1,"ease":"linear"},{"time":1,"position":[7,4],"scale":[1,1],"rotation":0,)"
      R"("colour":"#0000FF","alpha":1,"ease":"linear"}]}]})"));
}

TEST(VideoPlayerTest, APlayerPreparesInTheNextFrameAndPlaysAtItsSpeed) {
  Scenario run;
  VideoPlayer& player = GameObject::Create("Video").AddComponent<VideoPlayer>();
  std::vector<std::string> seen;
  Subscription prepared =
      player.OnPrepareCompleted().Subscribe([&](VideoPlayer&) { seen.push_back("prepared"); });
  Subscription ended = player.OnLoopPointReached().Subscribe([&](VideoPlayer&) { seen.push_back("end"); });
  player.SetClip(SlidingSquare());
  player.SetPlaybackSpeed(2);
  player.Play();
  EXPECT_FALSE(player.IsPrepared());
  run.Step();
  EXPECT_EQ(seen, std::vector<std::string>{"prepared"});
  EXPECT_DOUBLE_EQ(player.Time(), 0);
  run.Step(15);
  EXPECT_NEAR(player.Time(), 0.5, 1e-6) << "15 frames at twice the speed";
  run.Step(15);
  EXPECT_EQ(seen, (std::vector<std::string>{"prepared", "end"}));
  EXPECT_FALSE(player.IsPlaying()) << "not looping: it stops at the end";
  EXPECT_DOUBLE_EQ(player.Time(), 1);

  // Looping, it wraps and reports each end; a listener let go hears no more.
  player.SetLooping(true);
  player.Stop();
  player.Play();
  run.Step(45);
  EXPECT_EQ(seen.size(), 3U);
  EXPECT_NEAR(player.Time(), 0.5, 1e-6);
  ended.Unsubscribe();
  run.Step(30);
  EXPECT_EQ(seen.size(), 3U);
  EXPECT_TRUE(player.IsPlaying());
}

TEST(VideoPlayerTest, APlayerKeepsItsClipWhenTheLoadHandleIsReleased) {
  Scenario run;
  const int before = VideoClip::LiveCount();
  VideoClipHandle handle = VideoClipHandle::Succeeded("square", SlidingSquare());
  VideoPlayer& player = GameObject::Create("Video").AddComponent<VideoPlayer>();
  player.SetClip(handle.Result());
  handle.Release();
  EXPECT_EQ(handle.Result(), nullptr);
  EXPECT_EQ(VideoClip::LiveCount(), before + 1);
  player.SetClip(nullptr);
  EXPECT_EQ(VideoClip::LiveCount(), before);
}

TEST(VideoPlayerTest, FramesFillTheirShapesAtTheInterpolatedKeys) {
  const std::shared_ptr<const VideoClip> clip = SlidingSquare();
  // Rows count from the bottom in textures: clip row 4 is texture row 3.
  const Texture2D start = VideoFrame::Render(*clip, 0);
  EXPECT_EQ(start.GetPixel(0, 3), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(start.GetPixel(4, 3).a, 0);
  const Texture2D middle = VideoFrame::Render(*clip, 0.5);
  EXPECT_EQ(middle.GetPixel(3, 3), (Color32{128, 0, 128, 255})) << "half way in place and colour";
  EXPECT_EQ(middle.GetPixel(0, 3).a, 0);

  const std::shared_ptr<const VideoClip> shapes = VideoClip::FromJson(nlohmann::json::parse(
      R"({"length":1,"width":20,"height":20,"layers":[)"
      R"({"name":"disc","shape":"ellipse","size":[10,10],"keys":[{"time":0,"position":[5,5],"scale":[1,1],)"
      R"("rotation":0,"colour":"#00FF00","alpha":0.5,"ease":"easeInOut"}]},)"
      R"({"name":"wedge","shape":"polygon","points":[[0,-4],[4,4],[-4,4]],"keys":[{"time":0,)"
      R"("position":[15,15],"scale":[1,1],"rotation":180,"colour":"#FFFFFF","alpha":1,"ease":"linear"}]}]})"));
  const Texture2D frame = VideoFrame::Render(*shapes, 0);
  EXPECT_EQ(frame.GetPixel(5, 14), (Color32{0, 128, 0, 128})) << "half alpha over transparent black";
  EXPECT_EQ(frame.GetPixel(0, 19).a, 0) << "the disc's corner stays empty";
  // Turned over, the wedge's point is at the bottom (clip row 18) and its base at the top (row 11).
  EXPECT_EQ(frame.GetPixel(15, 20 - 1 - 12).a, 255);
  EXPECT_EQ(frame.GetPixel(12, 20 - 1 - 17).a, 0);
}

TEST(VideoPlayerTest, AFrameForATargetTextureIsScaledToFitAndCentred) {
  // 8 × 8 into 16 × 32: twice the size, 8 rows of letterbox above and below.
  const Texture2D frame = VideoFrame::Render(*SlidingSquare(), 0, 16, 32);
  ASSERT_EQ(frame.Width(), 16);
  ASSERT_EQ(frame.Height(), 32);
  // The 2 × 2 box at clip (1, 4) covers frame columns 0-3 and clip rows 14-17 (texture rows 14-17).
  for (int row : {14, 17}) {
    EXPECT_EQ(frame.GetPixel(0, row), (Color32{255, 0, 0, 255})) << row;
    EXPECT_EQ(frame.GetPixel(3, row), (Color32{255, 0, 0, 255})) << row;
  }
  EXPECT_EQ(frame.GetPixel(4, 15).a, 0);
  EXPECT_EQ(frame.GetPixel(0, 13).a, 0);
  EXPECT_EQ(frame.GetPixel(0, 4).a, 0) << "the letterbox stays empty";

  Scenario scenario;
  VideoPlayer& player = GameObject::Create("Player").AddComponent<VideoPlayer>();
  player.SetClip(SlidingSquare());
  const RenderTexture card("card", {16, 32});
  player.SetTargetTexture(&card);
  const Texture2D shown = player.CurrentFrame();
  EXPECT_EQ(shown.Width(), 16);
  EXPECT_EQ(shown.GetPixels32(), frame.GetPixels32());
  player.SetTargetTexture(nullptr);
  EXPECT_EQ(player.CurrentFrame().Width(), 8) << "the clip's own size without a target";
}

}  // namespace
}  // namespace engine
