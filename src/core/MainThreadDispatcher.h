// Runs actions handed over from any thread on the main thread, at the next drain of the engine's queue.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Task.h"

class MainThreadDispatcher : public engine::Component {
 public:
  static constexpr const char* ObjectName = "MainThreadDispatcher";

  // Start-up hook after the first scene: creates the persistent dispatcher object unless one exists.
  static void Initialize();

  // Any thread: queues the start of `routine` on the dispatcher. Logs an error and throws std::runtime_error,
  // queueing nothing, while no dispatcher exists.
  static void Enqueue(engine::Routine routine);
  // Any thread: queues `action`; it runs during the next drain. Throws like the routine form.
  static void Enqueue(std::function<void()> action);
  // Any thread: queues `action`; the task completes with true when it ran, or fails with what it threw.
  static engine::Task<bool> EnqueueAsync(std::function<void()> action);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Throws (after logging) when no dispatcher exists.
  static void RequireInstance();
};

// Brings an action to the main thread; the same as MainThreadDispatcher::Enqueue.
class ThreadExtensions {
 public:
  static void InvokeInMainThread(std::function<void()> action) {
    MainThreadDispatcher::Enqueue(std::move(action));
  }
};
