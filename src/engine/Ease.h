// The easing curves of tweens: how far along its change a value is at each share of a tween's duration.
#pragma once

namespace engine {

// The standard in, out and in-out families; Linear moves evenly. Every curve gives 0 at 0 and 1 at 1.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The eased share for `t` from 0 to 1 (t outside is clamped). Back and Elastic overshoot below 0 or above 1
// on the way.
float EaseValue(Ease ease, float t);

}  // namespace engine
