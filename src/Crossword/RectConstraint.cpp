// The rectangle blend, applied only in frames whose weight changed, channels in a fixed order.
#include "Crossword/RectConstraint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Console.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "lang/NumberText.h"

// Blends a rectangle from captured start values toward a target, with Weight as the only driver.
// The setters choose channels and record start values; Update calls Apply only when Weight differs
// from the last applied _weight, and Apply computes each enabled channel from the start values,
// not from the previous frame. Awake has to run first, because the other methods dereference
// _currentTransform.
void RectConstraint::Awake() {
  _currentTransform = &engine::RectTransform::Of(gameObject());
  _parentTransform = _currentTransform->Parent();
}

// World position and scale are read before the parent changes, then written back in the new
// parent's terms: a world scale of 2 under a parent scaled 4 becomes a local scale of 0.5.
void RectConstraint::Reparent(engine::RectTransform& parent) {
  engine::RectTransform& rect = *_currentTransform;
  const engine::Vector2 position = rect.Position();
  const engine::Vector2 lossy = rect.LossyScale();
  gameObject().SetParent(&parent.gameObject());
  const engine::Vector2 parentScale = parent.LossyScale();
  // A parent flattened to 0 on either axis would mean dividing by 0, so neither scale nor position
  // is restored then.
  if (parentScale.x != 0 && parentScale.y != 0) {
    rect.SetLocalScale({lossy.x / parentScale.x, lossy.y / parentScale.y});
    rect.SetPosition(position);
  }
}

void RectConstraint::SetTransform(engine::RectTransform* target, bool reparent) {
  _newTransform = target;
  engine::RectTransform& rect = *_currentTransform;
  if (reparent && target != nullptr) {
    _parentTransform = target;
    Reparent(*target);
    // Stays set for later targets too; Apply then leaves out the pivot-to-centre offset.
    _forcedParent = true;
  }
  // Captured after any re-parenting, since local scale and anchored position are measured against
  // the parent.
  _startScale = rect.LocalScale();
  _startPosition = rect.AnchoredPosition();
  _startSize = rect.Size();
}

void RectConstraint::SetStartPosition(engine::RectTransform& from) {
  engine::RectTransform* parent = _parentTransform.Get();
  engine::Vector2 local;
  if (parent == nullptr || !parent->TryScreenPointToLocalPoint(from.Position(), local)) {
    return;
  }
  engine::RectTransform& rect = *_currentTransform;
  // Anchored minus local position is the constant gap between the two measures. With anchored 30,
  // local 10 and a converted point of 50, the new anchored position is 70.
  const engine::Vector2 point = rect.AnchoredPosition() + local - rect.LocalPosition();
  Weight = 0;
  rect.SetAnchoredPosition(point);
  _startPosition = point;
}

void RectConstraint::ForceSetTransform(engine::RectTransform* target) {
  SetTransform(target, true);
  if (target != nullptr) {
    SetStartPosition(*target);
  }
  _currentTransform->SetLocalScale(engine::Vector2{0, 0});
  Weight = 0;
  // With both weights equal Update would see no change, so Apply is called directly.
  _weight = 0;
  Apply();
}

void RectConstraint::SetConstraintSettings(bool useSize, bool useScale, bool usePosition) {
  _useSize = useSize;
  _useScale = useScale;
  _usePosition = usePosition;
}

void RectConstraint::SetConstraintToShuffle(float rotation) {
  engine::RectTransform& rect = *_currentTransform;
  Debugging::Console::Log("Start animate, old rotation is " +
                          lang::NumberText::ToString(rect.WorldRotation()) + ", new is " +
                          lang::NumberText::ToString(rotation));
  _useSize = false;
  _usePosition = false;
  _useScale = false;
  _useShuffle = true;
  _startRotation = rect.WorldRotation();
  _endRotation = rotation;
  // The squeeze multiplies this stored size, so repeated frames do not shrink the rectangle
  // further and further.
  _startSize = rect.Size();
}

void RectConstraint::SetConstraintToRocket(engine::RectTransform* target) {
  // Ordering the bounds lets the range be negative: 80 draws from 40 to 80, and -80 from -80 to
  // -40, which bows to the other side.
  const float low = std::min(_rocketOffsetRange, _rocketOffsetRange / 2);
  const float high = std::max(_rocketOffsetRange, _rocketOffsetRange / 2);
  SetRocketChannels(target, engine::Random::Range(low, high));
}

void RectConstraint::SetRocketChannels(engine::RectTransform* target, float offset) {
  _useScale = false;
  _useShuffle = false;
  _useSize = false;
  _isRocket = true;
  _usePosition = true;
  // The parent and start position stay as last captured; only the target changes.
  _newTransform = target;
  _currentRocketOffset = offset;
}

void RectConstraint::SetUnusedToEndPoint() {
  engine::RectTransform* target = _newTransform.Get();
  if (target == nullptr) {
    return;
  }
  engine::RectTransform& rect = *_currentTransform;
  if (!_useScale) {
    rect.SetLocalScale(target->LocalScale());
  }
  engine::Vector2 point;
  if (!_usePosition && TargetPoint(point)) {
    rect.SetAnchoredPosition(point);
  }
  if (!_useSize) {
    rect.SetSize({1, 1});
  }
}

void RectConstraint::SetStartScale(engine::Vector2 scale) {
  _currentTransform->SetLocalScale(scale);
}

void RectConstraint::Update() {
  // A change of channel or target alone does not redraw; it shows once the weight moves.
  if (Weight != _weight) {
    Apply();
    _weight = Weight;
  }
}

// Leaves point untouched and answers false when the target or parent is gone or the conversion
// fails.
bool RectConstraint::TargetPoint(engine::Vector2& point) const {
  engine::RectTransform* target = _newTransform.Get();
  engine::RectTransform* parent = _parentTransform.Get();
  engine::Vector2 local;
  if (target == nullptr || parent == nullptr ||
      !parent->TryScreenPointToLocalPoint(target->Position(), local)) {
    return false;
  }
  engine::RectTransform& rect = *_currentTransform;
  point = rect.AnchoredPosition() - rect.LocalPosition() + local;
  return true;
}

void RectConstraint::Apply() {
  engine::RectTransform* target = _newTransform.Get();
  engine::RectTransform& rect = *_currentTransform;
  // The straight blends use the clamped weight; the sine curves below use Weight itself.
  const float w = std::clamp(Weight, 0.0F, 1.0F);
  engine::Vector2 point;
  const bool converted = TargetPoint(point);
  if (_usePosition && converted) {
    engine::Vector2 offset;  // converted implies a target
    if (!_forcedParent) {
      const engine::RectTransform* parent = _parentTransform.Get();
      const float parentScale = parent != nullptr ? parent->LossyScale().x : 1;
      const float ratio = parentScale != 0 ? target->LossyScale().x / parentScale : 0;
      // Aims at the target's centre rather than its pivot. A target 100 wide with pivot x 0,
      // scaled 2 under a parent scaled 1, shifts the point by 100 * 2 * 0.5 = 100.
      const engine::Vector2 toCentre = engine::Vector2{0.5F, 0.5F} - target->Pivot();
      offset = {target->Size().x * ratio * toCentre.x, target->Size().y * ratio * toCentre.y};
    }
    rect.SetAnchoredPosition(_startPosition + (point + offset - _startPosition) * w);
  }
  if (_useSize && target != nullptr) {
    rect.SetSize(_startSize + (target->Size() - _startSize) * w);
  }
  if (_useScale) {
    rect.SetLocalScale(_startScale + (engine::Vector2{1, 1} - _startScale) * w);
  }
  if (_useShuffle) {
    // Takes the shorter way round: from 350 to 10 degrees the difference is -340, which becomes a
    // turn of +20.
    float turn = std::fmod(_endRotation - _startRotation, 360.0F);
    if (turn > 180) {
      turn -= 360;
    } else if (turn < -180) {
      turn += 360;
    }
    const engine::RectTransform* parent = rect.Parent();
    const float parentRotation = parent != nullptr ? parent->WorldRotation() : 0;
    rect.SetRotation(_startRotation + turn * w - parentRotation);
    // Height is full at weights 0 and 1 and falls to 60% at 0.5, where the sine is 1.
    const float squeeze = 1 - 0.4F * std::sin(std::numbers::pi_v<float> * Weight);
    rect.SetSize({_startSize.x, _startSize.y * squeeze});
  }
  if (_isRocket) {
    engine::Vector2 side{1, 1};
    if (converted && _usePosition) {
      // The bow is perpendicular to the flight. From (0, 0) to (100, 0), n is (-1, 0) and side is
      // (0, 1), so a positive offset bows toward positive y. A path of almost no length gets no
      // bow instead of a division by 0.
      const engine::Vector2 d = _startPosition - point;
      const float length = d.Length();
      const engine::Vector2 n = length > 0.00001F ? d / length : engine::Vector2{};
      side = {n.y, -n.x};
    }
    // Has to follow the position blend, whose result it adds to; the sine brings the bow back to 0
    // at both ends.
    rect.SetAnchoredPosition(rect.AnchoredPosition() +
                             side * (_currentRocketOffset * std::sin(std::numbers::pi_v<float> * Weight)));
  }
}
