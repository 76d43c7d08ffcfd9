// Answers a stand-in gives a scripted number of real seconds after the call, at the input stage of the first
// frame that reaches that time, as client-library callbacks arrive.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/FrameHooks.h"
#include "engine/Subscription.h"
#include "engine/Time.h"

namespace services {

template <class T>
class SecondsDelayedAnswers {
 public:
  explicit SecondsDelayedAnswers(std::function<void(T&)> answer) : answer_(std::move(answer)) {}
  // The frame hook refers to this object, so it stays where it was made.
  SecondsDelayedAnswers(const SecondsDelayedAnswers&) = delete;
  SecondsDelayedAnswers& operator=(const SecondsDelayedAnswers&) = delete;

  // Answers `item` at the first input stage at least `seconds` of real time from now (the next frame for 0).
  void Add(T item, double seconds) {
    pending_.push_back({std::move(item), engine::Time::RealtimeSinceStartupAsDouble() + seconds});
    if (!hook_.Active()) {
      hook_ = engine::FrameHooks::Add(engine::FrameStage::SampleInput, [this] { OnFrame(); });
    }
  }

 private:
  struct Entry {
    T item;
    double due;
  };

  void OnFrame() {
    const double now = engine::Time::RealtimeSinceStartupAsDouble();
    // Collected first: an answer may add new items.
    std::vector<Entry> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
      if (it->due <= now) {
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
