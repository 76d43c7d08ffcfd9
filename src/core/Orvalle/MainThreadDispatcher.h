// The storage and analytics package's own main-thread dispatcher: the game dispatcher's contract, reached
// through its instance, created by its users on demand.
#pragma once

#include <functional>

#include "core/DispatchQueue.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Task.h"

namespace Orvalle {

class MainThreadDispatcher : public engine::Component {
 public:
  // Any thread: whether a dispatcher component is alive.
  static bool Exists();
  // The dispatcher; throws std::runtime_error (without a log line) when none exists. Main thread only.
  static MainThreadDispatcher& Instance();

  // Any thread: as the game dispatcher's operations, on this instance.
  void Enqueue(engine::Routine routine);
  void Enqueue(std::function<void()> action);
  engine::Task<bool> EnqueueAsync(std::function<void()> action);

 protected:
  // The first dispatcher becomes the instance and survives scene loads.
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Orvalle
