// The scroll view: drags move the content, with rubber-banding past the edges, and after a release it coasts
// and springs back.
#include "engine/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"

namespace engine {
namespace {

// How far a pull of `overStretching` past an edge shows, for a view of `viewSize`: less and less.
float RubberDelta(float overStretching, float viewSize) {
  // A view without size would divide by zero below.
  if (viewSize <= 0) {
    return 0;
  }
  // In a view of 100, a pull of 100 shows as about 35 and one of 1000 as about 85; it nears the
  // view's size without reaching it.
  return (1 - 1 / (std::abs(overStretching) * 0.55F / viewSize + 1)) * viewSize *
         (overStretching < 0 ? -1.0F : 1.0F);
}

// A critically damped spring from `current` toward `target`, as the engine's smooth damp moves.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // The floor keeps omega finite when the elasticity is set to 0.
  smoothTime = std::max(0.0001F, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) and stays between 0 and 1 for a large x, so a long frame does not make
  // the spring blow up.
  const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // A step that would pass the target ends on it with zero speed, so the spring does not swing
  // over.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
  }
  return output;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* viewport = viewport_.Get()) {
    return viewport;
  }
  // The fallback means the result is not null, and callers use it unchecked.
  return &RectTransform::Of(gameObject());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const Rect rect = Viewport()->GetRect();
  return {rect.Min(), rect.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  const RectTransform* content = content_.Get();
  if (content == nullptr) {
    return {};
  }
  const RectTransform* viewport = Viewport();
  // Starts inside out, so that the first corner sets both min and max.
  Bounds bounds{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  // Going through world space brings in the content's own scale and rotation; the result is the
  // upright box around its four corners.
  for (Vector2 corner : content->GetWorldCorners()) {
    const Vector2 local = viewport->InverseTransformPoint(corner);
    bounds.min = {std::min(bounds.min.x, local.x), std::min(bounds.min.y, local.y)};
    bounds.max = {std::max(bounds.max.x, local.x), std::max(bounds.max.y, local.y)};
  }
  // Content smaller than the view counts as the view's size around its pivot, so that it rests in place.
  const Vector2 excess = ViewBounds().Size() - bounds.Size();
  for (int axis = 0; axis < 2; ++axis) {
    if (excess[axis] > 0) {
      // A content of 60 in a view of 100 with its pivot at the top (1) has an excess of 40: min
      // drops by 40 and max stays, so it rests against the top.
      const float shift = excess[axis] * content->Pivot()[axis];
      bounds.min[axis] -= shift;
      bounds.max[axis] += excess[axis] - shift;
    }
  }
  return bounds;
}

Vector2 ScrollRect::Offset(Vector2 delta) const {
  Vector2 offset;
  if (movement_ == MovementType::Unrestricted) {
    return offset;
  }
  const Bounds view = ViewBounds();
  const Bounds content = ContentBounds();
  const bool movable[2] = {horizontal_, vertical_};
  for (int axis = 0; axis < 2; ++axis) {
    if (!movable[axis]) {
      continue;
    }
    // With a view from 0 to 100, content whose lower edge would land at 20 gives -20, and content
    // whose upper edge would land at 70 gives 30. The padding in ContentBounds makes the content
    // at least as large as the view, so both gaps cannot be open at once. The small tolerance
    // keeps rounding errors from counting as a gap.
    const float minOffset = view.min[axis] - (content.min[axis] + delta[axis]);
    const float maxOffset = view.max[axis] - (content.max[axis] + delta[axis]);
    if (minOffset < -0.001F) {
      offset[axis] = minOffset;
    } else if (maxOffset > 0.001F) {
      offset[axis] = maxOffset;
    }
  }
  return offset;
}

// A locked axis keeps its current value here, so callers may work out both axes without looking at
// the flags.
void ScrollRect::SetContentPosition(Vector2 position) {
  RectTransform* content = content_.Get();
  if (content == nullptr) {
    return;
  }
  Vector2 current = content->AnchoredPosition();
  if (horizontal_) {
    current.x = position.x;
  }
  if (vertical_) {
    current.y = position.y;
  }
  if (current != content->AnchoredPosition()) {
    content->SetAnchoredPosition(current);
  }
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (content_.Get() == nullptr || !IsActiveAndEnabled()) {
    return;
  }
  dragging_ = true;
  // Taking hold of coasting content stops it.
  velocity_ = {};
  // From where the press began, so that the content keeps under the finger past the drag threshold.
  pointerStart_ = Viewport()->InverseTransformPoint(data.pressPosition);
  contentStart_ = content_->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
  RectTransform* content = content_.Get();
  if (!dragging_ || content == nullptr) {
    return;
  }
  // Measured from the start of the drag rather than added up per event, so the rubber-banding of
  // earlier events does not build up.
  Vector2 position = contentStart_ + Viewport()->InverseTransformPoint(data.position) - pointerStart_;
  const Vector2 offset = Offset(position - content->AnchoredPosition());
  position += offset;
  if (movement_ == MovementType::Elastic) {
    const Vector2 viewSize = ViewBounds().Size();
    for (int axis = 0; axis < 2; ++axis) {
      if (offset[axis] != 0) {
        // The offset has just put the content back on the edge; this lets part of the pull
        // through. Pulled 100 past the edge of a view of 100, the offset is -100 and the content
        // ends about 35 past the edge.
        position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
      }
    }
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) {
  dragging_ = false;
}

void ScrollRect::OnDisable() {
  // After this OnDrag ignores the rest of the gesture, and enabling the view again does not resume
  // the old coasting.
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.Get();
  if (content == nullptr) {
    return;
  }
  // Comes first, so that the offset below is taken from the scrolled position.
  ScrollByWheel(*content);
  const float delta = Time::UnscaledDeltaTime();
  const Vector2 offset = Offset({});
  if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{}) && delta > 0) {
    Vector2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // Chosen per axis: one past its edge springs back while the other may still coast.
      if (movement_ == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity_, delta);
        // Dropping speeds below 1 unit per second lets the motion end instead of creeping on.
        velocity_[axis] = std::abs(speed) < 1 ? 0 : speed;
      } else if (inertia_) {
        // The power makes the slowing independent of the frame rate: at 0.135, a speed of 1000 is
        // 135 after one second, however many frames that took.
        velocity_[axis] *= std::pow(decelerationRate_, delta);
        if (std::abs(velocity_[axis]) < 1) {
          velocity_[axis] = 0;
        }
        position[axis] += velocity_[axis] * delta;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movement_ == MovementType::Clamped) {
      // Coasting may have carried the content past an edge in this step; this takes it back before
      // it is applied.
      position += Offset(position - content->AnchoredPosition());
    }
    SetContentPosition(position);
  }
  if (dragging_ && inertia_ && delta > 0) {
    const Vector2 moved = (content->AnchoredPosition() - previousPosition_) / delta;
    // Follows the finger's speed smoothly, so that one uneven frame does not decide the coasting
    // after release: a frame of 0.02 s moves it 20% of the way, one of 0.1 s or more all the way.
    velocity_ = Vector2::Lerp(velocity_, moved, std::min(delta * 10, 1.0F));
  }
  // Comparing positions also catches moves made from outside this class. The position is read
  // again after the listeners ran, so a move they make themselves is not raised a second time.
  if (content->AnchoredPosition() != previousPosition_) {
    onValueChanged_.InvokeLoggingErrors(NormalizedPosition());
    previousPosition_ = content->AnchoredPosition();
  }
}

void ScrollRect::ScrollByWheel(RectTransform& content) {
  const Vector2 notches = Input::MouseScrollDelta();
  if (dragging_ || notches == Vector2{}) {
    return;
  }
  const auto corners = Viewport()->GetWorldCorners();
  const Vector2 pointer = Input::PointerPosition();
  if (pointer.x < corners[0].x || pointer.x > corners[2].x || pointer.y < corners[0].y ||
      pointer.y > corners[2].y) {
    return;
  }
  // Turning the wheel away shows what lies above or to the left, and stops at the ends.
  velocity_ = {};
  Vector2 position = content.AnchoredPosition() + Vector2{-notches.x, -notches.y} * kWheelStep;
  if (movement_ != MovementType::Unrestricted) {
    // The full offset is applied even for Elastic, so the wheel does not pull past an edge.
    position += Offset(position - content.AnchoredPosition());
  }
  SetContentPosition(position);
}

Vector2 ScrollRect::NormalizedPosition() const {
  const Bounds view = ViewBounds();
  const Bounds content = ContentBounds();
  Vector2 position;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = content.Size()[axis] - view.Size()[axis];
    // Content of 300 in a view of 100 hides 200; with its lower edge 50 below the view's, the
    // result is 0.25.
    position[axis] = hidden > 0.001F ? (view.min[axis] - content.min[axis]) / hidden : 0;
  }
  return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalized(position.x, 0);
  SetNormalized(position.y, 1);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  SetNormalized(position, 1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
  SetNormalized(position, 0);
}

void ScrollRect::SetNormalized(float position, int axis) {
  RectTransform* content = content_.Get();
  if (content == nullptr) {
    return;
  }
  const Bounds view = ViewBounds();
  const Bounds bounds = ContentBounds();
  const float hidden = bounds.Size()[axis] - view.Size()[axis];
  // The reverse of NormalizedPosition: 0.25 of a hidden 200 wants the lower edge 50 below the
  // view's. The position is not limited to 0..1, and an axis closed to dragging is moved too.
  const float wantedMin = view.min[axis] - position * hidden;
  Vector2 anchored = content->AnchoredPosition();
  anchored[axis] += wantedMin - bounds.min[axis];
  content->SetAnchoredPosition(anchored);
  velocity_ = {};
}

}  // namespace engine
