// The daily level's minutes-and-seconds clock on the game screen, counting real time so that neither a
// pause nor the background stops it.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"

class DailyGameTimer : public engine::Component {
 public:
  // The tens of minutes, the minutes, the tens of seconds and the seconds.
  struct Digits {
    engine::Text* number1 = nullptr;
    engine::Text* number2 = nullptr;
    engine::Text* number3 = nullptr;
    engine::Text* number4 = nullptr;
  };
  void Setup(const Digits& digits);

  // Shows 00:00 and starts counting 1 s later, from a spent time of zero.
  void ShowAndStart();
  void Hide();
  // Stops counting; the spent time keeps its value.
  void Stop();
  float SpentTime() const { return SpentTime_; }

 protected:
  void Update() override;

 private:
  void ShowAndStartInternal();
  void UpdateLevelTimer(float seconds);

  engine::Handle<engine::Text> number1;
  engine::Handle<engine::Text> number2;
  engine::Handle<engine::Text> number3;
  engine::Handle<engine::Text> number4;
  float SpentTime_ = 0;
  float _startTime = -1;
  bool _isStopped = false;
};
