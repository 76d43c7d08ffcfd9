// The typed tweens of interface elements, built on the generic tween of a value.
#include <cmath>
#include <functional>
#include <memory>

#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Tween.h"
#include "engine/Vector2.h"

namespace engine {

// Turns properties of interface elements into tweens by pairing a getter, read when the delay
// ends, with a setter, called for each progress step. Most go through Property, which keeps the
// start value in shared storage and blends it with the end value through the TweenLerp overload of
// its type. Rotate calls Make itself, because its end angle depends on the start angle.
Vector2 TweenLerp(Vector2 from, Vector2 to, float progress) {
  return Vector2::Lerp(from, to, progress);
}

namespace {

// A tween of a property of `target` through its getter and setter, started from the value it has when the
// delay ends.
template <class T, class Target, class Get, class Set>
Tween Property(Target& target, T end, double duration, Get get, Set set) {
  // The start closure writes this value and the apply closure reads it, so both share one
  // allocation; a plain captured copy would leave apply with its own untouched value. Start
  // therefore has to run before the first apply.
  auto from = std::make_shared<T>();
  Handle<Target> handle(target);
  return Tweens::Make(
      target, duration, [handle, from, get] { *from = get(*handle); },
      [handle, from, end, set](float progress) { set(*handle, TweenLerp(*from, end, progress)); });
}

}  // namespace

Tween Tweens::AnchorPos(RectTransform& target, Vector2 end, double duration) {
  return Property(target, end, duration, std::mem_fn(&RectTransform::AnchoredPosition),
                  [](RectTransform& t, Vector2 v) { t.SetAnchoredPosition(v); });
}

Tween Tweens::Move(RectTransform& target, Vector2 end, double duration) {
  return Property(target, end, duration, std::mem_fn(&RectTransform::Position),
                  [](RectTransform& t, Vector2 v) { t.SetPosition(v); });
}

Tween Tweens::Scale(RectTransform& target, Vector2 end, double duration) {
  return Property(target, end, duration, std::mem_fn(&RectTransform::LocalScale),
                  [](RectTransform& t, Vector2 v) { t.SetLocalScale(v); });
}

Tween Tweens::Scale(RectTransform& target, float end, double duration) {
  // One factor for both axes, passed to the Vector2 overload.
  return Scale(target, Vector2{end, end}, duration);
}

Tween Tweens::SizeDelta(RectTransform& target, Vector2 end, double duration) {
  return Property(target, end, duration, std::mem_fn(&RectTransform::SizeDelta),
                  [](RectTransform& t, Vector2 v) { t.SetSizeDelta(v); });
}

Tween Tweens::Rotate(RectTransform& target, float end, double duration, RotateMode mode) {
  // Start angle and final angle, written by the start closure and read by apply.
  auto angles = std::make_shared<std::pair<float, float>>();
  Handle<RectTransform> handle(target);
  return Make(
      target, duration,
      [handle, angles, end, mode] {
        const float start = handle->Rotation();
        float turn = end - start;
        if (mode == RotateMode::Fast) {
          // Brings the turn into -180 to 180 degrees. From 350 to 10 the difference is -340, which
          // becomes 20, so the tween ends at 370: the same direction as 10, but not the same
          // number. FastBeyond360 skips this and turns back by 340.
          turn = std::remainder(turn, 360.0f);
        }
        *angles = {start, start + turn};
      },
      [handle, angles](float progress) {
        handle->SetRotation(TweenLerp(angles->first, angles->second, progress));
      });
}

Tween Tweens::ColorTo(Graphic& target, Color end, double duration) {
  return Property(target, end, duration, std::mem_fn(&Graphic::Color),
                  [](Graphic& g, engine::Color c) { g.SetColor(c); });
}

Tween Tweens::Fade(Graphic& target, float end, double duration) {
  return Property(target, end, duration, std::mem_fn(&Graphic::Alpha),
                  [](Graphic& g, float a) { g.SetAlpha(a); });
}

Tween Tweens::Fade(CanvasGroup& target, float end, double duration) {
  return Property(target, end, duration, std::mem_fn(&CanvasGroup::Alpha),
                  [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

Tween Tweens::FillAmount(Image& target, float end, double duration) {
  return Property(target, end, duration, std::mem_fn(&Image::FillAmount),
                  [](Image& i, float a) { i.SetFillAmount(a); });
}

}  // namespace engine
