// The storage and analytics package's own main-thread dispatcher.
#include "core/Orvalle/MainThreadDispatcher.h"

#include <memory>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Process.h"
#include "engine/SceneManager.h"

namespace Orvalle {
namespace {

// Hands routines and actions from any thread to one component on the main thread. The queue
// belongs to the whole process and knows whether a dispatcher exists, while the component's handle
// lives in the state of the run; Awake sets both and OnDestroy clears both. When the queue refuses
// work, the Enqueue forms stay silent and EnqueueAsync returns a failed task.
constexpr const char* kNoDispatcher =
    "MainThreadDispatcher: no dispatcher object was found in the scene; add a MainThreadDispatcher to an "
    "object of "
    "the scene";

DispatchQueue& Queue() {
  // Allocated once and not destroyed at exit, so a thread still running then can reach it.
  static DispatchQueue* queue = new DispatchQueue();
  return *queue;
}

struct DispatcherInstance {
  engine::Handle<MainThreadDispatcher> instance;
};

DispatcherInstance& Current() {
  return engine::Process::Current().State<DispatcherInstance>();
}

}  // namespace

bool MainThreadDispatcher::Exists() {
  return Queue().HasDispatcher();
}

MainThreadDispatcher& MainThreadDispatcher::Instance() {
  MainThreadDispatcher* dispatcher = Current().instance.Get();
  if (dispatcher == nullptr) {
    throw std::runtime_error(kNoDispatcher);
  }
  return *dispatcher;
}

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
  // std::function needs a callable that can be copied; sharing the routine allows that, and it is
  // moved out when the action runs.
  auto shared = std::make_shared<engine::Routine>(std::move(routine));
  Queue().TryEnqueue([shared] {
    // Looked up when the action runs, since the dispatcher may be gone by then; the routine is
    // then not started.
    if (MainThreadDispatcher* dispatcher = Current().instance.Get()) {
      dispatcher->StartCoroutine(std::move(*shared));
    }
  });
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  Queue().TryEnqueue(std::move(action));
}

engine::Task<bool> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
  auto task = Queue().TryEnqueueAsync(std::move(action));
  if (!task) {
    return engine::Task<bool>::FromException(std::make_exception_ptr(std::runtime_error(kNoDispatcher)));
  }
  return *task;
}

void MainThreadDispatcher::Awake() {
  // A second dispatcher leaves the first in place, and the identity check in OnDestroy keeps its
  // end from clearing the first one's registration.
  if (Current().instance) {
    return;
  }
  Current().instance = this;
  Queue().SetHasDispatcher(true);
  // A child object lives and dies with its parent, so just a root object is marked to persist.
  if (gameObject().Parent() == nullptr) {
    engine::DontDestroyOnLoad(gameObject());
  }
}

void MainThreadDispatcher::OnDestroy() {
  if (Current().instance.Get() == this) {
    Current().instance.Reset();
    Queue().SetHasDispatcher(false);
  }
}

}  // namespace Orvalle
