// The event buttons' countdown pill and place badge.
#include "BeeMeta/EventButtonFace.h"

#include <string>

#include "engine/Component.h"
#include "engine/Palette.h"
#include "engine/Widgets.h"

namespace {

// Shrinks its label's font, from the size it was built with, until the current text fits on one line: the
// faces show countdowns and words ("Race over") whose length each language sets.
class FitLabelToWidth : public engine::Component {
 public:
  void SetUp(engine::Text& label) {
    _label = &label;
    _fullSize = label.FontSize();
  }
  void LateUpdate() override {
    if (_label->GetText() == _fitted) {
      return;
    }
    _fitted = _label->GetText();
    _label->SetFontSize(_fullSize);
    const float room = _label->rectTransform().Size().x;
    // Glyph widths round, so a text scaled to the room can still be a little too wide: step down again.
    for (int step = 0; step < 4; ++step) {
      const float needed = _label->PreferredWidth();
      if (needed <= room || needed <= 0) {
        break;
      }
      _label->SetFontSize(_label->FontSize() * room / needed * 0.98F);
    }
  }

 private:
  engine::Text* _label = nullptr;
  float _fullSize = 0;
  std::string _fitted;
};

void FitToWidth(engine::Text& label) {
  label.gameObject().AddComponent<FitLabelToWidth>().SetUp(label);
}

}  // namespace

EventButtonFace EventButtonFace::Create(engine::GameObject& face) {
  namespace pal = engine::palette;
  engine::Image& pill = engine::Widgets::CreatePanel(face, "Timer", pal::kCounter, "pill");
  pill.SetRaycastTarget(false);
  pill.rectTransform().Place({0.5F, 0}, {0, -12}, {196, 50});
  engine::Text& countdown =
      engine::Widgets::CreateText(pill.gameObject(), "Text", "", {.fontSize = 30, .wrap = false});
  countdown.rectTransform().Stretch(10, 0, 10, 0);
  FitToWidth(countdown);
  TimerText& timer = pill.gameObject().AddComponent<TimerText>();
  timer.SetTimerLabel(&countdown);

  engine::Image& badge = engine::Widgets::CreateImage(face, "Place", "circle");
  badge.SetColor(pal::kYellow);
  badge.SetRaycastTarget(false);
  badge.rectTransform().Place({0, 1}, {10, -10}, {64, 64});
  engine::Text& place = engine::Widgets::CreateText(
      badge.gameObject(), "Text", "", {.fontSize = 34, .color = pal::kLetterOnColor, .wrap = false});
  place.rectTransform().Stretch(6, 0, 6, 0);
  FitToWidth(place);
  return {timer, badge.gameObject(), place};
}
