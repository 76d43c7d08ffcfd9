// The controls built by Widgets, driven by scripted input: slider, input field, scroll view, and the
// placeholder for a missing template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "engine/LayoutElement.h"
#include "engine/Log.h"
#include "engine/ScriptedInput.h"
#include "engine/Templates.h"

namespace engine {
namespace {

using testing::InterfaceFixture;

// The canvas-space point at `share` along a slider's track.
Vector2 AlongTrack(const Slider& slider, float share) {
  // Corners 0 and 3 are the ends of the track's lower edge; 24 is half the height of 48 the tests
  // give their sliders, which puts the point in the middle.
  const auto corners = slider.FillRect()->Parent()->GetWorldCorners();
  return Vector2::Lerp(corners[0], corners[3], share) + Vector2{0, 24};
}

TEST(WidgetsTest, ASliderFollowsPressesAndDragsAndShowsItsValue) {
  InterfaceFixture ui;
  Slider& slider = Widgets::CreateSlider(ui.Root(), "Volume", 0, 10, 5);
  slider.rectTransform().Place({0, 0}, {100, 500}, {600, 48});
  slider.SetWholeNumbers(true);
  std::vector<float> seen;
  slider.OnValueChanged().Subscribe(slider, [&seen](float value) { seen.push_back(value); });

  // On a range of 0 to 10 the shares give 2.2, 9 and 15, which become 2 after rounding, 9, and 10
  // at the limit.
  ScriptedInput::Drag({AlongTrack(slider, 0.22F), AlongTrack(slider, 0.9F), AlongTrack(slider, 1.5F)});
  ui.scenario.Step(4);

  EXPECT_EQ(seen, (std::vector<float>{2, 9, 10}));
  EXPECT_EQ(slider.FillRect()->AnchorMax(), (Vector2{1, 1}));
  slider.SetValue(2.5F);
  // With whole numbers on, 2.5 goes up to 3, not to the nearest even number, and the handle then
  // stands at 3/10 of the track.
  EXPECT_FLOAT_EQ(slider.Value(), 3);
  EXPECT_FLOAT_EQ(slider.HandleRect()->AnchorMin().x, 0.3F);
}

TEST(WidgetsTest, AProgressBarShowsItsValueWithoutAHandleAndIgnoresDrags) {
  InterfaceFixture ui;
  Slider& bar = Widgets::CreateProgressBar(ui.Root(), "Progress");
  bar.rectTransform().Place({0, 0}, {100, 500}, {600, 48});
  ScriptedInput::Drag({AlongTrack(bar, 0.2F), AlongTrack(bar, 0.8F)});
  ui.scenario.Step(4);
  EXPECT_FLOAT_EQ(bar.Value(), 0);
  bar.SetValue(0.4F);
  EXPECT_FLOAT_EQ(bar.FillRect()->AnchorMax().x, 0.4F);
  // The handle object still exists and is merely inactive, so HandleRect can be followed here.
  EXPECT_FALSE(bar.HandleRect()->gameObject().ActiveInHierarchy());
}

TEST(WidgetsTest, AnInputFieldTakesTypingAfterAClickUntilReturn) {
  InterfaceFixture ui;
  InputField& field = Widgets::CreateInputField(ui.Root(), "Name", "Your name");
  field.rectTransform().Place({0, 0}, {100, 500}, {600, 110});
  // The limit counts characters, not bytes: "Ёжик в" is 6 characters but 11 bytes in UTF-8.
  field.SetCharacterLimit(6);
  std::vector<std::string> ended;
  field.OnEndEdit().Subscribe(field, [&ended](const std::string& text) { ended.push_back(text); });
  const Vector2 center = field.rectTransform().TransformPoint(field.rectTransform().GetRect().Center());

  // This text gets a frame of its own before the click, so it arrives while the field has no focus
  // and is lost.
  ScriptedInput::Type("ignored");
  ui.scenario.Step();
  ScriptedInput::Tap(center);
  ui.scenario.Step();
  // Read now, while the field is focused and still empty; the typing that follows would hide the
  // placeholder anyway.
  const bool placeholderWhileEmpty = field.Placeholder()->Enabled();
  ScriptedInput::Type("Ёжик");
  ui.scenario.Step();
  // Backspace takes one whole letter, leaving "Ёжи"; of the next text only "к в" fits before the
  // limit of 6.
  ScriptedInput::Key(KeyCode::Backspace);
  ScriptedInput::Type("к в тумане");
  ui.scenario.Step();
  ScriptedInput::Key(KeyCode::Return);
  ui.scenario.Step();
  // Return ended the edit, so this text must neither change the field nor raise a second
  // OnEndEdit.
  ScriptedInput::Type("more");
  ui.scenario.Step();

  EXPECT_FALSE(placeholderWhileEmpty) << "hidden while focused";
  EXPECT_EQ(field.GetText(), "Ёжик в");
  EXPECT_EQ(field.TextComponent()->GetText(), "Ёжик в");
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Ёжик в"}));
}

TEST(WidgetsTest, AScrollViewScrollsItsContentAndSpringsBackPastTheEnd) {
  InterfaceFixture ui;
  ScrollRect& scroll = Widgets::CreateScrollView(ui.Root(), "List", 0);
  scroll.rectTransform().Place({0, 0}, {100, 100}, {600, 800});
  for (int i = 0; i < 10; ++i) {
    // Ten rows of 200 make content 2000 high in a view of 800, which leaves 1200 to scroll.
    Widgets::CreatePanel(scroll.Content()->gameObject(), "Row", palette::kTile)
        .gameObject()
        .AddComponent<LayoutElement>()
        .SetPreferredSize(1, 200);
  }
  // The layout needs a frame before the content has its height and the position can be read.
  ui.scenario.Step();
  // The normalized position runs from 1 at the top to 0 at the bottom.
  const float top = scroll.VerticalNormalizedPosition();

  // Up by 400: the content moves with the pointer, and coasts on after the release.
  ScriptedInput::Drag({{400, 300}, {400, 500}, {400, 700}});
  ui.scenario.Step(3);
  // The positions are saved as the test goes, because each later step or drag moves the content
  // again.
  const float moved = scroll.Content()->AnchoredPosition().y;
  ui.scenario.Step(2);
  const float coasted = scroll.Content()->AnchoredPosition().y;
  scroll.SetVerticalNormalizedPosition(0);
  const float bottom = scroll.Content()->AnchoredPosition().y;
  // Past the end: pulled less than the pointer moved, then back to the end.
  ScriptedInput::Drag({{400, 300}, {400, 500}, {400, 700}});
  ui.scenario.Step(3);
  // Measured from the end of the list: the pointer moves 400, but the content must follow by less
  // than 300.
  const float pulled = scroll.Content()->AnchoredPosition().y - bottom;
  ui.scenario.RunFor(2);

  EXPECT_FLOAT_EQ(top, 1);
  EXPECT_FLOAT_EQ(scroll.Content()->Size().y, 2000);
  EXPECT_FLOAT_EQ(moved, 400);
  EXPECT_GT(coasted, moved);
  EXPECT_FLOAT_EQ(bottom, 1200);
  EXPECT_GT(pulled, 10);
  EXPECT_LT(pulled, 300);
  EXPECT_NEAR(scroll.Content()->AnchoredPosition().y, bottom, 1);
  EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 0.001);
}

TEST(WidgetsTest, AMissingTemplateLeavesAMagentaBoxNamedAfterIt) {
  InterfaceFixture ui;
  // The registered builder adds only a RectTransform, enough to tell a found template from the
  // placeholder.
  Templates::Register("Badge", [](GameObject& root) { RectTransform::Of(root); });
  LogCapture log;

  GameObject& made = Widgets::Instantiate("Badge", ui.Root());
  // Instantiate returns a reference, so even an unknown name has to yield an object, placed under
  // the parent like any other.
  GameObject& missing = Widgets::Instantiate("NoSuchPopup", ui.Root());

  EXPECT_EQ(made.Name(), "Badge");
  EXPECT_EQ(missing.Name(), "NoSuchPopup");
  EXPECT_EQ(missing.Parent(), &ui.Root());
  ASSERT_NE(missing.GetComponent<Image>(), nullptr);
  EXPECT_EQ(missing.GetComponent<Image>()->Color(), (Color{1, 0, 1, 1}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "NoSuchPopup"));
}

}  // namespace
}  // namespace engine
