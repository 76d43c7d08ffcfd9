// Runs actions handed over from any thread on the main thread, at the next drain of the engine's queue.
#include "core/MainThreadDispatcher.h"

#include <memory>
#include <stdexcept>

#include "core/Console.h"
#include "core/DispatchQueue.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Process.h"
#include "engine/SceneManager.h"

namespace {

constexpr const char* kNoDispatcher =
    "MainThreadDispatcher: no dispatcher object was found in the scene; add a MainThreadDispatcher to an "
    "object of "
    "the scene (MainThreadDispatcher::Initialize creates one after the first scene has loaded)";
constexpr const char* kInstanceMissing =
    "MainThreadDispatcher: the dispatcher instance is unexpectedly missing; nothing was queued";

// Lives for the whole program, since producer threads may reach it at any time; never replaced.
DispatchQueue& Queue() {
  static DispatchQueue* queue = new DispatchQueue();
  return *queue;
}

// The dispatcher component of this run; main thread only.
struct DispatcherInstance {
  engine::Handle<MainThreadDispatcher> instance;
};

MainThreadDispatcher* CurrentInstance() {
  return engine::Process::Current().State<DispatcherInstance>().instance.Get();
}

}  // namespace

void MainThreadDispatcher::Initialize() {
  if (CurrentInstance() != nullptr) {
    return;
  }
  engine::GameObject& object = engine::GameObject::Create(ObjectName);
  engine::DontDestroyOnLoad(object);
  object.AddComponent<MainThreadDispatcher>();
}

void MainThreadDispatcher::RequireInstance() {
  if (!Queue().HasDispatcher()) {
    Debugging::Console::LogError(kNoDispatcher);
    throw std::runtime_error(kNoDispatcher);
  }
}

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
  auto shared = std::make_shared<engine::Routine>(std::move(routine));
  bool queued = Queue().TryEnqueue([shared] {
    if (MainThreadDispatcher* dispatcher = CurrentInstance()) {
      dispatcher->StartCoroutine(std::move(*shared));
    }
  });
  if (!queued) {
    Debugging::Console::LogError(kInstanceMissing);
    throw std::runtime_error(kInstanceMissing);
  }
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  RequireInstance();
  // The action runs in the drain itself, so that one that throws ends that drain as the queue promises.
  if (!Queue().TryEnqueue(std::move(action))) {
    Debugging::Console::LogError(kInstanceMissing);
    throw std::runtime_error(kInstanceMissing);
  }
}

engine::Task<bool> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
  RequireInstance();
  auto task = Queue().TryEnqueueAsync(std::move(action));
  if (!task) {
    Debugging::Console::LogError(kInstanceMissing);
    throw std::runtime_error(kInstanceMissing);
  }
  return *task;
}

void MainThreadDispatcher::Awake() {
  auto& current = engine::Process::Current().State<DispatcherInstance>();
  if (!current.instance) {
    current.instance = this;
    Queue().SetHasDispatcher(true);
  }
}

void MainThreadDispatcher::OnDestroy() {
  auto& current = engine::Process::Current().State<DispatcherInstance>();
  if (current.instance.Get() == this) {
    // Only a new run destroys the dispatcher; the engine drops what its producers queued with the old run.
    current.instance.Reset();
    Queue().SetHasDispatcher(false);
  }
}
