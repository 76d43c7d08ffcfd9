// The timer action on the main thread's frame loop, counting scaled game time in whole milliseconds.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Timer/ITimerAction.h"
#include "engine/CancellationToken.h"
#include "engine/Task.h"

namespace Orvalle::TimeService {

// Main thread only. A looping run waits again after the action returns, so its period is the delay plus the
// action's own time. An action that throws ends its run: the failure is logged as an exception line and
// IsRunning answers false, so the owner can start it again.
class TimerAction : public ITimerAction {
 public:
  static constexpr int MillisecondsInSecond = 1000;

  // std::invalid_argument naming "executeAction" when the action is empty; the name is not kept.
  TimerAction(std::function<void()> executeAction, float delay, bool isLoop, std::string_view name);
  // Stops the run, which then never calls the action.
  ~TimerAction() override;
  TimerAction(const TimerAction&) = delete;
  TimerAction& operator=(const TimerAction&) = delete;

  // Restarts the countdown from the whole delay.
  void Start() override;
  void Stop() override;
  bool IsRunning() override { return _isTimerRunning->running; }

 private:
  // What a run shares with its timer, which may be gone before the run ends.
  struct RunningFlag {
    bool running = false;
  };
  static engine::Task<void> Run(std::function<void()> action, int milliseconds, bool isLoop,
                                engine::CancellationToken token, std::shared_ptr<RunningFlag> flag);

  std::function<void()> _executeAction;
  float _delay;
  bool _isLoop;
  std::shared_ptr<RunningFlag> _isTimerRunning = std::make_shared<RunningFlag>();
  std::optional<engine::Task<void>> _timer;
  engine::CancellationTokenSource _timerCancellationToken;
};

}  // namespace Orvalle::TimeService
