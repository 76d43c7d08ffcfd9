// Sampling a clip's curves and passing its events, pass by pass.
#include "engine/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

// Holds curves and timed events, and applies them to whatever object the caller passes in. It
// keeps no playback position, so one clip can serve many animators, each supplying its own times.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(length, 0.0f)), loop_(loop) {}

AnimationClip& AnimationClip::Curve(AnimationCurve curve, Binding apply) {
  tracks_.push_back({std::move(curve), std::move(apply)});
  return *this;
}

AnimationClip& AnimationClip::Event(float time, EventCall call) {
  // Inserting after equal times keeps events of the same time in the order they were added.
  auto at = std::upper_bound(events_.begin(), events_.end(), time,
                             [](float t, const Mark& mark) { return t < mark.time; });
  events_.insert(at, {time, std::move(call)});
  return *this;
}

void AnimationClip::Sample(GameObject& animated, double time) const {
  double clipTime = std::clamp(time, 0.0, static_cast<double>(length_));
  // With length 2, time 5 samples at 1, while time 2 exactly still samples the end of the first
  // pass.
  if (loop_ && length_ > 0 && time > length_) {
    clipTime = std::fmod(time, static_cast<double>(length_));
  }
  for (const Track& track : tracks_) {
    track.apply(animated, track.curve.Evaluate(static_cast<float>(clipTime)));
  }
}

void AnimationClip::FireEvents(GameObject& animated, double from, double to, bool fromIncluded) const {
  if (events_.empty() || to < from) {
    return;
  }
  const auto passes = [&](double at) { return (fromIncluded ? at >= from : at > from) && at <= to; };
  if (!loop_ || length_ <= 0) {
    for (const Mark& mark : events_) {
      if (passes(mark.time)) {
        mark.call(animated);
      }
    }
    return;
  }
  const double length = length_;
  // Starts at the pass containing `from`. With length 2, an event at 0.5 and a step from 1.5 to
  // 4.6, it is called for 2.5 and 4.5.
  for (double pass = std::floor(from / length); pass * length <= to; ++pass) {
    for (const Mark& mark : events_) {
      if (passes(pass * length + mark.time)) {
        mark.call(animated);
      }
    }
  }
}

}  // namespace engine
