// The timer's one-shot and looping runs.
#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Timer/TimerAction.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "core/Console.h"
#include "engine/CancellableDelay.h"

namespace Orvalle::TimeService {

// Runs an action after a delay through a coroutine that Start creates and Stop cancels. The
// coroutine gets its own copies of the action, token and shared flag, so it does not reach into
// the timer object. The flag tells IsRunning whether a run is live, and the token tells a run
// whether it is still the current one.
TimerAction::TimerAction(std::function<void()> executeAction, float delay, bool isLoop, std::string_view)
    : _executeAction(DataStorage::Required(std::move(executeAction), "executeAction")),
      _delay(delay),
      _isLoop(isLoop) {}

TimerAction::~TimerAction() {
  Stop();
}

void TimerAction::Start() {
  // Ends the earlier run before its token source is replaced; afterwards that run could no longer
  // be cancelled.
  Stop();
  _timerCancellationToken = engine::CancellationTokenSource();
  _isTimerRunning->running = true;
  // Whole milliseconds, cut toward zero.
  const int milliseconds = static_cast<int>(_delay * static_cast<float>(MillisecondsInSecond));
  _timer = Run(_executeAction, milliseconds, _isLoop, _timerCancellationToken.Token(), _isTimerRunning);
}

void TimerAction::Stop() {
  // A run that ends by itself leaves _timer set, so this skips just a timer not started or already
  // stopped.
  if (!_timer) {
    return;
  }
  _timerCancellationToken.Cancel();
  _timer.reset();
  _isTimerRunning->running = false;
}

engine::Task<void> TimerAction::Run(std::function<void()> action, int milliseconds, bool isLoop,
                                    engine::CancellationToken token, std::shared_ptr<RunningFlag> flag) {
  do {
    if (!co_await engine::DelayMilliseconds(milliseconds, token)) {
      co_return;
    }
    bool failed = true;
    try {
      action();
      failed = false;
    } catch (const std::exception& e) {
      Debugging::Console::LogException(e);
    } catch (...) {
      Debugging::Console::LogException(std::runtime_error("a non-standard exception escaped a timer action"));
    }
    if (failed) {
      // With a cancelled token the flag belongs to Stop or to a newer run, whose true must not be
      // overwritten.
      if (!token.IsCancellationRequested()) {
        flag->running = false;
      }
      co_return;
    }
    // The action may have stopped or restarted its own timer: that run is no longer this one.
  } while (isLoop && !token.IsCancellationRequested());
  if (!isLoop && !token.IsCancellationRequested()) {
    flag->running = false;
  }
}

}  // namespace Orvalle::TimeService
