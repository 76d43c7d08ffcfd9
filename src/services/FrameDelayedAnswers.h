// Answers a stand-in gives some frames after the call, at the input stage, as client-library callbacks
// arrive.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/FrameHooks.h"
#include "engine/Subscription.h"

namespace services {

template <class T>
class FrameDelayedAnswers {
 public:
  explicit FrameDelayedAnswers(std::function<void(T&)> answer) : answer_(std::move(answer)) {}
  // The frame hook refers to this object, so it stays where it was made.
  FrameDelayedAnswers(const FrameDelayedAnswers&) = delete;
  FrameDelayedAnswers& operator=(const FrameDelayedAnswers&) = delete;

  // Answers `item` at the input stage `frames` frames from now (the next frame for 1 or less).
  void Add(T item, int frames) {
    pending_.push_back({std::move(item), frames});
    if (!hook_.Active()) {
      hook_ = engine::FrameHooks::Add(engine::FrameStage::SampleInput, [this] { OnFrame(); });
    }
  }

 private:
  struct Entry {
    T item;
    int framesLeft;
  };

  void OnFrame() {
    // Collected first: an answer may add new items.
    std::vector<Entry> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
      if (--it->framesLeft <= 0) {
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
