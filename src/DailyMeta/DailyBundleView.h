// The stickers on the shop's entry button: red while the day's free coins wait (or a new period is due),
// green while video coins wait.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class DailyBundleView : public engine::Component {
 public:
  // Adds the two stickers to the entry button `button`.
  static DailyBundleView& Build(engine::GameObject& button);

  void UpdateView();

  bool RedShown() const { return _redSticker->ActiveSelf(); }
  bool GreenShown() const { return _greenSticker->ActiveSelf(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Handle<engine::GameObject> _redSticker;
  engine::Handle<engine::GameObject> _greenSticker;
};
