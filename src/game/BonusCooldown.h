// The countdown overlay of one hint button: remaining seconds and a fill of the remaining share.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"

class BonusCooldown : public engine::Component {
 public:
  void Setup(engine::Text* text, engine::Image* image);
  // Shows the overlay and counts `seconds` of game time down; `onComplete` runs when it stops.
  void StartCooldown(int32_t seconds, std::function<void()> onComplete);
  // Ends the countdown, runs the stored completion action (if any) and hides the overlay.
  void Stop();
  bool IsRunning() const { return _started; }

 protected:
  void Update() override;

 private:
  engine::Handle<engine::Text> text;
  engine::Handle<engine::Image> image;
  int32_t _cooldownTime = 0;
  double _endTime = 0;
  bool _started = false;
  std::function<void()> _onCompleteAction;
};
