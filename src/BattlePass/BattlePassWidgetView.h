// A pass's widget on the end-of-level popup and the plant screen: its icon, the progress to the next level
// or the "new" message, the time left, the mark of a reward to claim, and the way into the pass popup.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "shell/TimerText.h"

class BattlePassWidgetView : public engine::Component {
 public:
  static constexpr std::string_view kNewTerm = "battle_pass_new";

  // A long bar (the end-of-level popup's) or a small tile (the plant screen's side column).
  enum class Shape { Bar, Tile };

  // The widget of `slot` (an element the host places and sizes), laid out on first use.
  static BattlePassWidgetView& Of(engine::GameObject& slot, Shape shape = Shape::Bar);

  // Draws the pass and follows its reset; a pass the tables or the art lack hides the widget (logged).
  void Init(std::string_view battlePassId);
  void OpenClick();

  const std::string& BattlePassId() const { return _battlePassId; }
  bool MarkShown() const { return _markImage->gameObject().ActiveSelf(); }
  bool ProgressShown() const { return _progressSlider->gameObject().ActiveSelf(); }
  float Progress() const { return _progressSlider->Value(); }
  bool MessageShown() const { return _messageText->gameObject().ActiveSelf(); }
  bool TimerShown() const { return _timerText->gameObject().ActiveSelf(); }
  const engine::GameObject& IconSlot() const { return *_iconTransform; }
  const engine::GameObject& IconIsNewSlot() const { return *_iconIsNewTransform; }

 protected:
  void Update() override;

 private:
  void Draw();

  engine::Handle<engine::GameObject> _iconTransform;
  engine::Handle<engine::GameObject> _iconIsNewTransform;
  engine::Handle<engine::Image> _markImage;
  engine::Handle<engine::Slider> _progressSlider;
  engine::Handle<engine::Text> _messageText;
  engine::Handle<TimerText> _timerText;
  std::string _battlePassId;
};
