// Tweens: a value moved from where it is to an end value over a duration, with an ease, a delay, loops and a
// completion call, advanced by the frame loop and ended with their owner.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Color.h"
#include "engine/Ease.h"
#include "engine/Handle.h"
#include "engine/Waits.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
struct Vector2;

namespace detail {
struct TweenState;
}

// Fast: the short way round (at most half a turn). FastBeyond360: straight to the angle as given, turning
// as many times as it says.
enum class RotateMode { Fast, FastBeyond360 };

// Restart: every loop runs from the start value again. Yoyo: every second loop runs back. Incremental: every
// loop adds the whole change once more.
enum class LoopType { Restart, Yoyo, Incremental };

// A handle to a tween; copies refer to the same tween. Once the tween has completed or been killed, and for
// a default-made handle, every call does nothing. The setters are meant for the frame the tween is made in.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}

  Tween& SetEase(Ease ease);        // = Ease::OutQuad
  Tween& SetDelay(double seconds);  // = 0; the start value is read when the delay has passed
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // = 1; -1 loops for ever; 0 counts as 1
  Tween& SetTimeBase(TimeBase base);  // = TimeBase::Scaled; Real follows the unscaled frame time
  // Called once after the last value is set; not when the tween is killed or its owner goes.
  Tween& OnComplete(std::function<void()> call);

  // Stops the tween where it is, without its completion; the value keeps what it was last set to.
  void Kill();
  // True while the tween waits its delay or runs.
  bool IsActive() const;

 private:
  std::weak_ptr<detail::TweenState> state_;
};

inline float TweenLerp(float from, float to, float progress) {
  return from + (to - from) * progress;
}
inline Color TweenLerp(const Color& from, const Color& to, float progress) {
  return {TweenLerp(from.r, to.r, progress), TweenLerp(from.g, to.g, progress),
          TweenLerp(from.b, to.b, progress), TweenLerp(from.a, to.a, progress)};
}
Vector2 TweenLerp(Vector2 from, Vector2 to, float progress);

// Tweens advance in the interface-events stage of each frame (after the input hooks made before the first
// tween, before Update), by that frame's scaled or unscaled delta. A tween whose owner has been destroyed
// stops quietly at its next step; an empty owner handle (of no object at all) means the tween has none. An
// exception escaping a setter or completion is logged and ends that tween.
class Tweens {
 public:
  // Moves the value behind getter and setter to `end` over `duration` seconds; the start value is read by
  // `getter` when the delay has passed. T is any type with a TweenLerp(from, to, progress) overload.
  template <class T>
  static Tween To(Handle<Object> owner, std::function<T()> getter, std::function<void(T)> setter, T end,
                  double duration) {
    auto values = std::make_shared<std::pair<T, T>>(T{}, std::move(end));
    return Make(
        owner, duration, [getter = std::move(getter), values] { values->first = getter(); },
        [setter = std::move(setter), values](float progress) {
          setter(TweenLerp(values->first, values->second, progress));
        });
  }
  // Calls `step` with a value moving from `from` to `to` over `duration` seconds, once per frame.
  static Tween Float(Handle<Object> owner, float from, float to, double duration,
                     std::function<void(float)> step);
  // Calls `call` once after `delay` seconds (a tween with nothing to move and `call` as its completion).
  static Tween DelayedCall(Handle<Object> owner, double delay, std::function<void()> call);
  // A tween of anything: `start` runs when the delay has passed, `apply` then takes the progress each frame
  // (eased; n + p in loop n of an incremental tween). The typed tweens are built on it.
  static Tween Make(Handle<Object> owner, double duration, std::function<void()> start,
                    std::function<void(float)> apply);

  // The typed tweens of interface elements, each owned by its target (Kill(target) stops it; it ends with
  // the target).
  // The anchored position, or the position of the pivot in canvas space.
  static Tween AnchorPos(RectTransform& target, Vector2 end, double duration);
  static Tween Move(RectTransform& target, Vector2 end, double duration);
  static Tween Scale(RectTransform& target, Vector2 end, double duration);
  static Tween Scale(RectTransform& target, float end, double duration);
  static Tween SizeDelta(RectTransform& target, Vector2 end, double duration);
  // The rotation in degrees.
  static Tween Rotate(RectTransform& target, float end, double duration, RotateMode mode = RotateMode::Fast);
  // The colour (alpha included) of an image or text; Fade moves the alpha alone.
  static Tween ColorTo(Graphic& target, Color end, double duration);
  static Tween Fade(Graphic& target, float end, double duration);
  static Tween Fade(CanvasGroup& target, float end, double duration);
  static Tween FillAmount(Image& target, float end, double duration);

  // Kills every tween owned by `owner`; returns how many were running.
  static int Kill(const Object& owner);
  // The number of running tweens owned by `owner`.
  static int Count(const Object& owner);
};

}  // namespace engine
