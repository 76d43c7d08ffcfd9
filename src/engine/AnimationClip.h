// An authored animation: a length, whether it loops, curves that set values of the animated object and events
// called at given times.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/AnimationCurve.h"

namespace engine {

class GameObject;

// Built once (by a template or controller builder) and shared by every animator that plays it.
class AnimationClip {
 public:
  // Sets one value of the animated object (a field of one of its components) from the curve.
  using Binding = std::function<void(GameObject& animated, float value)>;
  using EventCall = std::function<void(GameObject& animated)>;

  AnimationClip(std::string name, float length, bool loop = false);

  const std::string& Name() const { return name_; }
  // Seconds of one pass.
  float Length() const { return length_; }
  bool Loop() const { return loop_; }

  // An animated value: the curve is read at the clip time (seconds into the pass).
  AnimationClip& Curve(AnimationCurve curve, Binding apply);
  // A call made when the playback reaches `time` seconds into a pass (every pass of a looping clip).
  AnimationClip& Event(float time, EventCall call);

  // Sets every animated value for `time` seconds of playback (wrapped into a pass when looping, held at the
  // end otherwise).
  void Sample(GameObject& animated, double time) const;
  // Calls, in time order, the events that playback passes going from `from` (excluded, unless `fromIncluded`)
  // to `to` seconds.
  void FireEvents(GameObject& animated, double from, double to, bool fromIncluded) const;

 private:
  struct Track {
    AnimationCurve curve;
    Binding apply;
  };
  struct Mark {
    float time;
    EventCall call;
  };

  std::string name_;
  float length_;
  bool loop_;
  std::vector<Track> tracks_;
  std::vector<Mark> events_;  // in time order
};

}  // namespace engine
