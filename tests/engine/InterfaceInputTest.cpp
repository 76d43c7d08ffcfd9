// Input sampling and pointer routing, recorded call by call: when handlers, clicks and Update run in the
// frame, and which element a release clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "Recorder.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/LayoutElement.h"
#include "engine/PointerHandlers.h"
#include "engine/ScriptedInput.h"
#include "engine/ScrollRect.h"

namespace engine {
namespace {

using testing::Calls;
using testing::InterfaceFixture;

// Polls the input in Update, as game code does, and records it with the lifecycle.
class Poller : public testing::Recorder {
 public:
  using Recorder::Recorder;

 protected:
  // Writes the three flags in fixed places as game code sees them in Update: "DH-" in the frame of
  // a press, "-H-" while held, "--U" on release, and "D-U" when both fall in one frame.
  void Update() override {
    std::string state;
    state += Input::PointerDown() ? "D" : "-";
    state += Input::PointerHeld() ? "H" : "-";
    state += Input::PointerUp() ? "U" : "-";
    Note("Update " + state);
  }
  // Empty overrides, so that these three calls leave no entry and the expected lists hold only
  // what happens in each frame.
  void Awake() override {}
  void OnEnable() override {}
  void Start() override {}
  void LateUpdate() override { Note("LateUpdate"); }
};

// Records the pointer calls it receives.
class PointerSpy : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
 public:
  PointerSpy(Calls& calls, std::string label) : calls_(calls), label_(std::move(label)) {}
  void OnPointerDown(PointerEventData&) override { calls_.push_back("Down:" + label_); }
  void OnPointerUp(PointerEventData&) override { calls_.push_back("Up:" + label_); }
  void OnPointerClick(PointerEventData&) override { calls_.push_back("Click:" + label_); }

 private:
  // Not owned: the list has to be alive whenever a handler runs.
  Calls& calls_;
  std::string label_;
};

class InterfaceInputTest : public ::testing::Test {
 protected:
  Calls calls;  // before the interface, whose objects write into it as they go down
  InterfaceFixture ui;
};

TEST_F(InterfaceInputTest, HandlersAndClicksRunAfterSamplingAndBeforeUpdate) {
  ui.Box("A", {300, 300}).gameObject().AddComponent<PointerSpy>(calls, "A");
  ui.Root().AddComponent<Poller>(calls, "Game");
  // A first frame without input gets the start-up over; its entries are then cleared so that the
  // list begins with the press.
  ui.scenario.Step();
  calls.clear();

  ScriptedInput::Press({300, 300});
  ui.scenario.Step();
  // The box spans 250 to 350 on both axes, so the pointer moves but stays on A and the release
  // still counts as a click.
  ScriptedInput::Hold({310, 300});
  ui.scenario.Step();
  ScriptedInput::Release({310, 300});
  ui.scenario.Step();
  // One more frame with nothing queued shows that the release flag lasts a single frame.
  ui.scenario.Step();

  EXPECT_EQ(calls, (Calls{"Down:A", "Update DH-:Game", "LateUpdate:Game",  //
                          "Update -H-:Game", "LateUpdate:Game",            //
                          "Up:A", "Click:A", "Update --U:Game", "LateUpdate:Game", "Update ---:Game",
                          "LateUpdate:Game"}));
}

TEST_F(InterfaceInputTest, APressAndReleaseInOneFrameGiveOneClickAndBothTransitions) {
  ui.Box("A", {300, 300}).gameObject().AddComponent<PointerSpy>(calls, "A");
  ui.Root().AddComponent<Poller>(calls, "Game");
  ui.scenario.Step();
  calls.clear();

  // Press and release are sampled together, so the handlers still run in the order down, up,
  // click, while the poll sees both transitions and no hold: "D-U".
  ScriptedInput::Tap({300, 300});
  ui.scenario.Step();

  EXPECT_EQ(calls, (Calls{"Down:A", "Up:A", "Click:A", "Update D-U:Game", "LateUpdate:Game"}));
}

TEST_F(InterfaceInputTest, AReleaseAndANewPressQueuedTogetherAreSplitOverTwoFrames) {
  ui.Root().AddComponent<Poller>(calls, "Game");
  ScriptedInput::Press({10, 10});
  ui.scenario.Step();
  calls.clear();

  // The pointer is already down here. The first frame takes only this release, because a new press
  // may not follow a release within one frame. The second press and its release may share the next
  // frame, and the third frame is idle: "--U", "D-U", "---".
  ScriptedInput::Release({10, 10});
  ScriptedInput::Press({20, 20});
  ScriptedInput::Release({20, 20});
  ui.scenario.Step(3);

  EXPECT_EQ(calls, (Calls{"Update --U:Game", "LateUpdate:Game", "Update D-U:Game", "LateUpdate:Game",
                          "Update ---:Game", "LateUpdate:Game"}));
}

TEST_F(InterfaceInputTest, DragTakesOneFramePerPointAndReleasesAtTheLast) {
  ScriptedInput::Drag({{10, 10}, {20, 10}, {30, 10}});
  std::vector<std::string> frames;
  // Three points take three frames, the release takes a fourth at the last point, and the fifth
  // shows that the position stays at 30 once the flags are gone.
  for (int i = 0; i < 5; ++i) {
    ui.scenario.Step();
    // Read after Step rather than in Update: the sampled state stays valid until the next frame
    // samples again.
    frames.push_back(std::to_string(static_cast<int>(Input::PointerPosition().x)) +
                     (Input::PointerDown() ? "D" : "") + (Input::PointerHeld() ? "H" : "") +
                     (Input::PointerUp() ? "U" : ""));
  }
  EXPECT_EQ(frames, (std::vector<std::string>{"10DH", "20H", "30H", "30U", "30"}));
}

TEST_F(InterfaceInputTest, AClickNeedsTheReleaseOverThePressedElement) {
  // The expected list holds A's calls only. It shows that the release goes to the element that was
  // pressed, wherever the pointer is by then, and that a click needs both ends on it.
  struct Case {
    const char* name;
    Vector2 press;
    Vector2 release;
    Calls expected;
  };
  const Vector2 a{300, 300};
  const Vector2 b{600, 300};
  const Vector2 nothing{900, 1500};
  const std::vector<Case> cases{
      {"press and release on A", a, a, {"Down:A", "Up:A", "Click:A"}},
      {"press on A, release on B", a, b, {"Down:A", "Up:A"}},
      {"press on nothing, release on A", nothing, a, {}},
      {"press on A, release on nothing", a, nothing, {"Down:A", "Up:A"}},
  };
  for (const Case& c : cases) {
    // A new interface for each case, so no pressed element or recorded call carries over.
    InterfaceFixture fresh;
    Calls seen;
    fresh.Box("A", a).gameObject().AddComponent<PointerSpy>(seen, "A");
    // B has no handlers. It is there to be hit by the release, at 550 to 650 across, clear of A at
    // 250 to 350.
    fresh.Box("B", b);
    ScriptedInput::Press(c.press);
    fresh.scenario.Step();
    // The pointer travels while held, in a frame of its own, so the release happens at a place
    // already reached.
    ScriptedInput::Hold(c.release);
    fresh.scenario.Step();
    ScriptedInput::Release(c.release);
    fresh.scenario.Step();
    EXPECT_EQ(seen, c.expected) << c.name;
  }
}

TEST_F(InterfaceInputTest, AClickOnAChildReachesTheNearestHandlerAboveIt) {
  Image& panel = ui.Box("Panel", {500, 500}, {400, 400});
  panel.gameObject().AddComponent<PointerSpy>(calls, "Panel");
  Image& inner = ui.Box(panel.gameObject(), "Inner", {500, 500}, {100, 100});
  inner.gameObject().AddComponent<PointerSpy>(calls, "Inner");
  // The topmost hit at the centre, but without handlers, so the search climbs to Inner and stops
  // there: Panel gets nothing from the first tap.
  ui.Box(inner.gameObject(), "Icon", {500, 500}, {50, 50});

  ScriptedInput::Tap({500, 500});
  // Puts the second tap in the next frame. Its point (650, 650) lies outside Inner, which ends at
  // 550, but inside Panel, which ends at 700.
  ScriptedInput::NextFrame();
  ScriptedInput::Tap({650, 650});
  ui.scenario.Step(2);

  EXPECT_EQ(calls, (Calls{"Down:Inner", "Up:Inner", "Click:Inner", "Down:Panel", "Up:Panel", "Click:Panel"}));
}

TEST_F(InterfaceInputTest, AButtonClicksOnlyWhileInteractable) {
  Button& button = Widgets::CreateButton(ui.Root(), "Play", "Play");
  button.rectTransform().Place({0, 0}, {300, 300}, {200, 100});
  int clicks = 0;
  button.OnClick().Subscribe(button, [&clicks] { ++clicks; });
  CanvasGroup& group = ui.Root().AddComponent<CanvasGroup>();
  const Vector2 center = button.rectTransform().Position();

  ScriptedInput::Tap(center);
  ui.scenario.Step();
  button.SetInteractable(false);
  ScriptedInput::Tap(center);
  ui.scenario.Step();
  // The button's own flag is set back on, so that only the group can stop the third tap.
  button.SetInteractable(true);
  group.SetInteractable(false);
  ScriptedInput::Tap(center);
  ui.scenario.Step();

  EXPECT_EQ(clicks, 1);
  // The group alone is enough to put the button in the disabled state, although its own flag is
  // on.
  EXPECT_EQ(button.CurrentState(), SelectionState::Disabled);
  EXPECT_EQ(button.TargetGraphic()->StateTint(), button.Colors().disabled);
}

TEST_F(InterfaceInputTest, APressedButtonLooksPressedUntilReleased) {
  Button& button = Widgets::CreateButton(ui.Root(), "Play", "Play");
  button.rectTransform().Place({0, 0}, {300, 300}, {200, 100});
  const Vector2 center = button.rectTransform().Position();

  ScriptedInput::Press(center);
  ui.scenario.Step();
  // Copied while the pointer is still down, since the release changes the tint.
  const Color pressed = button.TargetGraphic()->StateTint();
  ScriptedInput::Release(center);
  ui.scenario.Step();

  EXPECT_EQ(pressed, button.Colors().pressed);
  // The pointer still rests on the button here, and the tint is nevertheless the normal one.
  EXPECT_EQ(button.TargetGraphic()->StateTint(), button.Colors().normal);
}

TEST_F(InterfaceInputTest, DraggingAScrollViewTakesThePressFromTheButtonInIt) {
  ScrollRect& scroll = Widgets::CreateScrollView(ui.Root(), "List");
  scroll.rectTransform().Place({0, 0}, {100, 100}, {600, 800});
  Button& row = Widgets::CreateButton(scroll.Content()->gameObject(), "Row", "Row");
  row.gameObject().AddComponent<LayoutElement>().SetPreferredSize(1, 200);
  int clicks = 0;
  row.OnClick().Subscribe(row, [&clicks] { ++clicks; });
  // The layout has to run once before the row's position can be read.
  ui.scenario.Step();
  const Vector2 start = row.rectTransform().Position();

  const Vector2 end = start - Vector2{0, 120};
  ScriptedInput::Drag({start, start - Vector2{0, 60}, end});
  // Three frames cover the press and both moves. The release is still queued, so the raycast below
  // sees the layout just before it.
  ui.scenario.Step(3);
  // The content follows the pull (less, past its edge), so the release lands on the row.
  const std::vector<RaycastResult> underRelease = EventSystem::RaycastAll(end);
  ui.scenario.Step();
  // Saved before the tap, which adds a click of its own.
  const int clicksAfterDrag = clicks;
  // The drag may have moved the row, so its position is read again.
  ScriptedInput::Tap(row.rectTransform().Position());
  ui.scenario.Step();

  ASSERT_FALSE(underRelease.empty());
  // Without this, zero clicks could simply mean that the release had missed the row.
  EXPECT_EQ(underRelease.front().gameObject, &row.gameObject());
  EXPECT_EQ(clicksAfterDrag, 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceInputTest, TheMouseWheelScrollsTheViewUnderThePointerUpToItsEnds) {
  ScrollRect& scroll = Widgets::CreateScrollView(ui.Root(), "List");
  scroll.rectTransform().Place({0, 0}, {100, 100}, {600, 800});
  // Ten rows of 200 make 2000 units of content in a view 800 high, which leaves room to scroll.
  for (int i = 0; i < 10; ++i) {
    Button& row = Widgets::CreateButton(scroll.Content()->gameObject(), "Row " + std::to_string(i), "Row");
    row.gameObject().AddComponent<LayoutElement>().SetPreferredSize(1, 200);
  }
  ui.scenario.Step();
  const float top = scroll.Content()->AnchoredPosition().y;
  // Returns the offset from the top, not the change made by this call. The content isn't put back
  // between calls, so the expectations below build on each other and their order matters.
  auto scrolled = [&](Vector2 pointer, Vector2 notches) {
    ScriptedInput::Hold(pointer);
    ScriptedInput::Scroll(notches);
    ui.scenario.Step();
    return scroll.Content()->AnchoredPosition().y - top;
  };

  EXPECT_FLOAT_EQ(scrolled({400, 500}, {0, -2}), 2 * ScrollRect::kWheelStep) << "towards the player: down";
  // The offset stays at two steps because the pointer is outside the view.
  EXPECT_FLOAT_EQ(scrolled({900, 500}, {0, -2}), 2 * ScrollRect::kWheelStep) << "the pointer is elsewhere";
  // One notch back from two steps leaves one.
  EXPECT_FLOAT_EQ(scrolled({400, 500}, {0, 1}), ScrollRect::kWheelStep);
  // From one step down, five notches up would end four steps above the top; the offset is held at
  // 0.
  EXPECT_FLOAT_EQ(scrolled({400, 500}, {0, 5}), 0) << "stops at the top";
  const float bottom = scrolled({400, 500}, {0, -100});
  EXPECT_GT(bottom, 0);
  // The last rows stay in view at the bottom, so the offset must be less than the full length of
  // the content.
  EXPECT_LT(bottom, 10 * 200) << "stops at the bottom";
}

TEST_F(InterfaceInputTest, WindowEventsAndKeysAreAppliedAtSampling) {
  ui.Root().AddComponent<testing::Recorder>(calls, "Game");
  ui.scenario.Step();
  calls.clear();

  // Queued only: neither the key nor the pause takes effect until the next Step samples them.
  ScriptedInput::Key(KeyCode::Escape);
  ScriptedInput::Pause(true);
  ui.scenario.Step();
  // Must be read between the two steps, because a key counts as down only in the frame that
  // sampled it.
  const bool backThisFrame = Input::GetKeyDown(KeyCode::Escape);
  ui.scenario.Step();

  EXPECT_TRUE(backThisFrame);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  // Unlike the key, the pause still holds a frame later.
  EXPECT_TRUE(Application::IsPaused());
  ASSERT_FALSE(calls.empty());
  // First in the list, so the pause reached the object before any other recorded call of that
  // frame.
  EXPECT_EQ(calls.front(), "Pause:Game");
}

}  // namespace
}  // namespace engine
