// The frame order, recorded call by call and compared whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/FrameHooks.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Scenario.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// Appends "Callback:Label" for every lifecycle callback it receives.
class Recorder : public Component {
 public:
  Recorder(Calls& calls, std::string label) : calls_(calls), label_(std::move(label)) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Note(const std::string& callback) { calls_.push_back(callback + ":" + label_); }

  Calls& calls_;
  std::string label_;
};

TEST(FrameOrderTest, TwoFramesFollowTheStatedOrder) {
  Scenario run;
  Calls calls;
  Subscription input = FrameHooks::Add(FrameStage::SampleInput, [&] { calls.push_back("SampleInput"); });
  Subscription dispatch =
      FrameHooks::Add(FrameStage::DispatchInput, [&] { calls.push_back("DispatchInput"); });
  Subscription present = FrameHooks::Add(FrameStage::Present, [&] { calls.push_back("Present"); });
  GameObject& a = GameObject::Create("A");
  a.AddComponent<Recorder>(calls, "A");
  GameObject::Create("B").AddComponent<Recorder>(calls, "B");
  EXPECT_EQ(calls, (Calls{"Awake:A", "OnEnable:A", "Awake:B", "OnEnable:B"}));
  calls.clear();

  run.Step(2);
  Destroy(a);
  run.Step();

  EXPECT_EQ(calls, (Calls{
                       "SampleInput",  "DispatchInput", "Start:A",      "Start:B",     "Update:A",
                       "Update:B",     "LateUpdate:A",  "LateUpdate:B", "Present",                      //
                       "SampleInput",  "DispatchInput", "Update:A",     "Update:B",    "LateUpdate:A",  //
                       "LateUpdate:B", "Present",                                                       //
                       "SampleInput",  "DispatchInput", "Update:A",     "Update:B",    "LateUpdate:A",  //
                       "LateUpdate:B", "Present",       "OnDisable:A",  "OnDestroy:A",
                   }));
}

}  // namespace
}  // namespace engine
