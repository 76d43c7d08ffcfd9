// An action called after a delay, once or again and again, until stopped.
#pragma once

namespace Orvalle::TimeService {

class ITimerAction {
 public:
  virtual ~ITimerAction() = default;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual bool IsRunning() = 0;
};

}  // namespace Orvalle::TimeService
