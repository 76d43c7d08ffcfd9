// Moves its own rectangle from a start placement toward a target rectangle at a weight that an authored clip
// moves from 0 to 1: position, size, scale, the shuffle's turn and squeeze, and the rocket's sideways bow.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"

class RectConstraint : public engine::Component {
 public:
  // The target; with reparent the rectangle moves under it keeping its world placement, and positions are
  // computed in its space from then on. The start values are taken from the rectangle as it is.
  void SetTransform(engine::RectTransform* target, bool reparent);
  // Places the rectangle at `from` (weight 0) when `from`'s position converts into the parent's space.
  void SetStartPosition(engine::RectTransform& from);
  // Re-parents under the target at its position with scale 0, weights 0.
  void ForceSetTransform(engine::RectTransform* target);
  void SetConstraintSettings(bool useSize, bool useScale, bool usePosition);
  // Turns to `rotation` (degrees in screen space) with the squeeze of a shuffle.
  void SetConstraintToShuffle(float rotation);
  void SetConstraintToRocket(engine::RectTransform* target);
  // The rocket's channels without its random bow (the rocket draws the bow itself).
  void SetRocketChannels(engine::RectTransform* target, float offset);
  void SetUnusedToEndPoint();
  void SetStartScale(engine::Vector2 scale);
  void ResetConstraint() { Weight = 0; }
  void SetRocketOffsetRange(float range) { _rocketOffsetRange = range; }
  float RocketOffsetRange() const { return _rocketOffsetRange; }

  float Weight = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Apply();
  // The target's position in the parent's space, as an anchored position of the moved rectangle.
  bool TargetPoint(engine::Vector2& point) const;
  // Moves the rectangle under `parent`, keeping where it shows.
  void Reparent(engine::RectTransform& parent);

  engine::Handle<engine::RectTransform> _currentTransform;
  engine::Handle<engine::RectTransform> _newTransform;
  float _startRotation = 0;
  float _endRotation = 0;
  bool _useSize = false;
  bool _usePosition = true;
  bool _useScale = false;
  bool _useShuffle = false;
  bool _isRocket = false;
  float _rocketOffsetRange = 0;
  float _currentRocketOffset = 0;
  engine::Handle<engine::RectTransform> _parentTransform;
  bool _forcedParent = false;
  float _weight = 0;
  engine::Vector2 _startSize;
  engine::Vector2 _startPosition;
  engine::Vector2 _startScale{1, 1};
};
