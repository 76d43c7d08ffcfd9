// The event buttons' countdown pill and place badge.
#include "BeeMeta/EventButtonFace.h"

#include "engine/Palette.h"
#include "engine/Widgets.h"
#include "shell/FitLabelToWidth.h"

// Lays a countdown pill and a place badge over a button face and hands back the parts that callers
// update. Both texts start empty, and both are fitted to their width because their content varies
// in length. The returned struct holds references, not copies, so changes through it show on the
// face.
EventButtonFace EventButtonFace::Create(engine::GameObject& face) {
  namespace pal = engine::palette;
  engine::Image& pill = engine::Widgets::CreatePanel(face, "Timer", pal::kCounter, "pill");
  // The pill lies over the button, so it must not take the touches meant for the face below.
  pill.SetRaycastTarget(false);
  pill.rectTransform().Place({0.5F, 0}, {0, -12}, {196, 50});
  engine::Text& countdown =
      engine::Widgets::CreateText(pill.gameObject(), "Text", "", {.fontSize = 30, .wrap = false});
  countdown.rectTransform().Stretch(10, 0, 10, 0);
  // Countdowns and words such as "Race over" differ in length by language.
  FitLabelToWidth::AddTo(countdown);
  TimerText& timer = pill.gameObject().AddComponent<TimerText>();
  timer.SetTimerLabel(&countdown);

  engine::Image& badge = engine::Widgets::CreateImage(face, "Place", "circle");
  badge.SetColor(pal::kYellow);
  badge.SetRaycastTarget(false);
  badge.rectTransform().Place({0, 1}, {10, -10}, {64, 64});
  engine::Text& place = engine::Widgets::CreateText(
      badge.gameObject(), "Text", "", {.fontSize = 34, .color = pal::kLetterOnColor, .wrap = false});
  place.rectTransform().Stretch(6, 0, 6, 0);
  FitLabelToWidth::AddTo(place);
  return {timer, badge.gameObject(), place};
}
