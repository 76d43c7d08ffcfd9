// Posting to the main thread from any thread.
#include "engine/MainThreadQueue.h"

#include <thread>
#include <utility>

#include "engine/detail/ActionQueue.h"

namespace engine {
namespace {

// Statics are made before main, on the thread that starts the program.
const std::thread::id kMainThread = std::this_thread::get_id();

}  // namespace

void MainThreadQueue::Post(std::function<void()> action) {
  if (auto queue = detail::CurrentActionQueue()) {
    queue->Post(std::move(action));
  }
}

bool MainThreadQueue::IsMainThread() {
  return std::this_thread::get_id() == kMainThread;
}

}  // namespace engine
