// The rocket's flight.
#include "Crossword/HintRocket.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Waits.h"

// Flies one rocket picture to a cell and runs a callback at the end. The movement comes from
// RectConstraint, whose weight the "rocket" clip drives, while the Fly routine follows the
// changing position to turn the picture. Awake has to run first: it registers the clip, stores the
// resting position that each launch starts from and hides the object until SetRocketHint shows it
// again.
void HintRocket::Awake() {
  _rect = &engine::RectTransform::Of(gameObject());
  _animator = GetComponent<ConstraintClips>();
  _constraint = GetComponent<RectConstraint>();
  if (engine::GameObject* picture = gameObject().Child(0)) {
    _rocketInageTransform = &engine::RectTransform::Of(*picture);
  }
  if (ConstraintClips* clips = _animator.Get()) {
    engine::Handle<RectConstraint> constraint = _constraint;
    clips->AddClip("rocket", "rocket", kFlightLength, [constraint](float w) {
      if (constraint) {
        constraint->Weight = w;
      }
    });
  }
  _home = _rect->AnchoredPosition();
  gameObject().SetActive(false);
}

float HintRocket::GetRocketAnimationLength() const {
  const ConstraintClips* clips = _animator.Get();
  return clips != nullptr ? clips->ClipLength("rocket") : 0;
}

// True only while the clip has time left, so a rocket whose clip was not started counts as landed.
bool HintRocket::Flying() const {
  const ConstraintClips* clips = _animator.Get();
  return clips != nullptr && clips->Remaining("rocket") > 0;
}

void HintRocket::SetRocketHint(LetterCage* cage, std::function<void()> callback, int rocketNumber) {
  (void)rocketNumber;
  gameObject().SetActive(true);
  _rect->SetAnchoredPosition(_home);
  StartCoroutine(Fly(cage, std::move(callback)));
}

// The angle comes from the step since _previousPosition, in degrees: a step of (1, 1) gives 45 and
// a step straight up gives 90.
void HintRocket::Face() {
  const engine::Vector2 d = _rect->AnchoredPosition() - _previousPosition;
  if (engine::RectTransform* picture = _rocketInageTransform.Get()) {
    picture->SetRotation(std::atan2(d.y, d.x) * 180.0F / std::numbers::pi_v<float>);
  }
}

// Holds the cell by handle, since it may go away during the flight. Without a usable target the
// clip is not started, the loop ends at its first test, and the callback still runs.
engine::Routine HintRocket::Fly(engine::Handle<LetterCage> cage, std::function<void()> callback) {
  Face();
  RectConstraint* constraint = _constraint.Get();
  if (constraint != nullptr && cage && cage->ElementRect() != nullptr) {
    constraint->SetTransform(cage->ElementRect(), false);
    const float range = constraint->RocketOffsetRange();
    // The bow is drawn from the upper half of the range, so rockets launched together take
    // different curves and none flies nearly straight.
    constraint->SetRocketChannels(cage->ElementRect(), engine::Random::Range(range / 2, range));
    _animator->SetTrigger("rocket");
  }
  co_await engine::WaitForSeconds(0.005);
  while (Flying()) {
    const engine::Vector2 position = _rect->AnchoredPosition();
    const engine::Vector2 d = position - _previousPosition;
    // Steps shorter than 0.00001 (1e-10 is the square) have no reliable direction, so the picture
    // keeps its last angle.
    if (d.x * d.x + d.y * d.y >= 1e-10F) {
      Face();
    }
    _previousPosition = position;
    co_await engine::WaitForSeconds(0.007);
  }
  if (callback) {
    // The callback runs before the rocket is hidden, at the end of the flight.
    callback();
  }
  gameObject().SetActive(false);
}
