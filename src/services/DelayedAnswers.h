// Answers a stand-in gives some frames or some real seconds after the call, at the input stage of the first
// frame that reaches both, as client-library callbacks arrive.
#pragma once

#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "engine/FrameHooks.h"
#include "engine/Subscription.h"
#include "engine/Time.h"

namespace services {

template <class T>
class DelayedAnswers {
 public:
  explicit DelayedAnswers(std::function<void(T&)> answer) : answer_(std::move(answer)) {}
  // The frame hook refers to this object, so it stays where it was made.
  DelayedAnswers(const DelayedAnswers&) = delete;
  DelayedAnswers& operator=(const DelayedAnswers&) = delete;

  // Answers `item` at the input stage `frames` frames from now (the next frame for 1 or less).
  void AddAfterFrames(T item, int frames) {
    Add({std::move(item), frames, -std::numeric_limits<double>::infinity()});
  }

  // Answers `item` at the first input stage at least `seconds` of real time from now (the next frame for 0).
  void AddAfterSeconds(T item, double seconds) {
    Add({std::move(item), 1, engine::Time::RealtimeSinceStartupAsDouble() + seconds});
  }

 private:
  struct Entry {
    T item;
    int framesLeft;
    double due;
  };

  void Add(Entry entry) {
    pending_.push_back(std::move(entry));
    if (!hook_.Active()) {
      hook_ = engine::FrameHooks::Add(engine::FrameStage::SampleInput, [this] { OnFrame(); });
    }
  }

  void OnFrame() {
    const double now = engine::Time::RealtimeSinceStartupAsDouble();
    // Collected first: an answer may add new items.
    std::vector<Entry> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
      if (--it->framesLeft <= 0 && it->due <= now) {
        due.push_back(std::move(*it));
        it = pending_.erase(it);
      } else {
        ++it;
      }
    }
    for (Entry& entry : due) {
      answer_(entry.item);
    }
  }

  std::function<void(T&)> answer_;
  std::vector<Entry> pending_;
  engine::Subscription hook_;
};

}  // namespace services
