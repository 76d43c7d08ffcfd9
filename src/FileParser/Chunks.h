// Runs the passes over a large word file on several threads: a dictionary of a million lines is read at
// start-up, and each pass over it is plain work on its own part of the bytes.
#pragma once

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace Words {

class Chunks {
 public:
  // How many parts `size` units of work split into, so that no part is below `minimum` and no more parts run
  // than the calling thread may use cores; at least 1.
  static std::size_t Count(std::size_t size, std::size_t minimum) {
    return std::clamp<std::size_t>(size / std::max<std::size_t>(minimum, 1), 1, Cores());
  }

  // The cores the calling thread may run on: one held to a few cores gains nothing from more threads.
  static std::size_t Cores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0) {
      return static_cast<std::size_t>(std::max(1, CPU_COUNT(&allowed)));
    }
    return std::max(1u, std::thread::hardware_concurrency());
  }

  // Calls work(item) for each item in [0, items) on up to `threads` threads, the calling one among them, each
  // taking the next item when it has done one: on a busy machine a thread held up holds up its item only.
  template <class Work>
  static void RunEach(std::size_t items, std::size_t threads, Work work) {
    std::atomic<std::size_t> next = 0;
    Run(std::min(items, threads), [&](std::size_t) {
      for (std::size_t item = next++; item < items; item = next++) {
        work(item);
      }
    });
  }

  // Calls work(part) for each part in [0, parts), the last on the calling thread, and returns when all have
  // ended; the first exception of a part is thrown again here.
  template <class Work>
  static void Run(std::size_t parts, Work work) {
    std::vector<std::exception_ptr> errors(parts);
    auto guarded = [&](std::size_t part) {
      try {
        work(part);
      } catch (...) {
        errors[part] = std::current_exception();
      }
    };
    {
      std::vector<std::jthread> threads;
      threads.reserve(parts);
      for (std::size_t part = 0; part + 1 < parts; ++part) {
        threads.emplace_back(guarded, part);
      }
      if (parts > 0) {
        guarded(parts - 1);
      }
    }
    for (const std::exception_ptr& error : errors) {
      if (error) {
        std::rethrow_exception(error);
      }
    }
  }
};

}  // namespace Words
