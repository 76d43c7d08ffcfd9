// The worker pool behind RunOnWorkerThread: started on first use, stopped with the program's static objects.
#include "engine/WorkerThreads.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Runs queued jobs on a fixed set of threads and reports how each ended through a task.
// RunOnWorkerThread wraps the work in a job that settles a completion source, Enqueue appends the
// job, and a thread waiting in Run takes it out. The threads share the queue and the stop flag,
// which are read and changed under the mutex.
class WorkerPool {
 public:
  // Two threads: enough that one long piece of work does not hold up every other.
  static constexpr int kThreads = 2;

  static WorkerPool& Instance() {
    static WorkerPool pool;
    return pool;
  }

  void Enqueue(std::function<void()> job) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

  ~WorkerPool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      queue_.clear();
    }
    wake_.notify_all();
    // Run looks at the flag only between jobs, so joining waits for a job already running to
    // finish.
    for (std::thread& thread : threads_) {
      thread.join();
    }
  }
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

 private:
  WorkerPool() {
    for (int i = 0; i < kThreads; ++i) {
      threads_.emplace_back([this] { Run(); });
    }
  }

  void Run() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        // The condition is tested before sleeping and after each wake-up, so a job queued while
        // both threads were busy is not missed.
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) {
          return;
        }
        job = std::move(queue_.front());
        queue_.pop_front();
      }
      // Called without the lock, so the other thread can take jobs and Enqueue is not held up
      // meanwhile.
      job();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace

Task<void> RunOnWorkerThread(std::function<void()> work) {
  TaskCompletionSource<void> done;
  WorkerPool::Instance().Enqueue([done, work = std::move(work)]() mutable {
    try {
      work();
      done.TrySetResult();
    } catch (...) {
      // An exception leaving a thread's function would terminate the program, so it travels in the
      // task instead.
      done.TrySetException(std::current_exception());
    }
  });
  return done.GetTask();
}

}  // namespace engine
