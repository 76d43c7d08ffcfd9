// Work run off the main thread: a few worker threads whose results come back as tasks.
#pragma once

#include <functional>

#include "engine/Task.h"

namespace engine {

// Runs `work` on a worker thread; the task ends once it has run, with its failure if it threw, and is
// continued on the main thread like every task. Work still queued when the program ends is dropped.
Task<void> RunOnWorkerThread(std::function<void()> work);

}  // namespace engine
