// A firefly's movements: legs over the sphere, the dive inside and the spiral away.
#include "shell/Firefly.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Waits.h"

namespace {

// Seconds after a dive starts at which wandering takes over, cutting the dive short if it still runs.
constexpr double kWanderAfterDive = 1.7;
// Seconds a flown-away firefly stays, so that its tail can fade, before it is destroyed.
constexpr double kDestroyAfterFlight = 2;

// The size shows the depth: z runs from -1 at the back of the sphere to 1 at the front, so the
// scale runs from 0.6 to 1.4, and a firefly at z = 0 is drawn at 1.
float ScaleAt(float z) {
  return z / 2.5F + 1;
}

}  // namespace

// The clamp works on the result, not on v, and past v = 1 the curve drops again, so callers keep v
// within 0..1. For example, 0.25 gives 0.156 and 0.5 gives 0.5.
float Firefly::Step(float v) {
  return std::clamp(v * v * (3 - 2 * v), 0.0F, 1.0F);
}

void Firefly::Awake() {
  if (auto* animator = GetComponent<engine::Animator>()) {
    animator->SetSpeed(engine::Random::Range(0.85F, 1.15F));
    animator->Play("Idle", engine::Random::Range(0.0F, 2.0F));
  }
  tailParticleSystem_ = GetComponentInChildren<engine::ParticleSystem>(true);
  if (engine::ParticleSystem* tail = tailParticleSystem_.Get()) {
    tail->Stop();
  }
}

// Read anew on each call: a container 400 wide gives 174. A running leg keeps the radius it read
// at its start, so a resize shows from a later leg.
float Firefly::Radius() const {
  const engine::RectTransform* container = container_.Get();
  return container != nullptr ? 0.87F * container->Size().x / 2 : 0;
}

void Firefly::SetContainer(engine::RectTransform* container) {
  container_ = container;
  // A null container is still stored, which makes Radius 0, but the parent and the tail's space
  // stay as they were.
  if (container == nullptr) {
    return;
  }
  engine::RectTransform& rect = engine::RectTransform::Of(gameObject());
  // The position must be read before the parent changes and written back after it.
  const engine::Vector2 position = rect.Position();
  gameObject().SetParent(&container->gameObject());
  rect.SetPosition(position);
  if (engine::ParticleSystem* tail = tailParticleSystem_.Get()) {
    tail->SetSimulationSpace(engine::ParticleSimulationSpace::Custom, container);
  }
}

// Does not stop a running leg, which works from the start values it captured and draws over this
// point on its next frame.
void Firefly::SetSpherePosition(engine::RandomPoint3 point) {
  spherePosition_ = point;
  engine::RectTransform& rect = engine::RectTransform::Of(gameObject());
  const float r = Radius();
  rect.SetAnchoredPosition({r * point.x, r * point.y});
  rect.SetLocalScale(ScaleAt(point.z));
}

void Firefly::StopMovement() {
  StopCoroutine(movement_);
  movement_ = {};
}

void Firefly::StartMoving() {
  // The flight is final: flyingAway_ is never cleared, so a late call cannot replace Fly and keep
  // it from destroying the object.
  if (flyingAway_) {
    return;
  }
  StopMovement();
  // A dive cut short never reaches its own stop of the tail, so the tail is stopped here.
  if (engine::ParticleSystem* tail = tailParticleSystem_.Get()) {
    tail->Stop();
  }
  movement_ = StartCoroutine(Wander(kWanderSecondsPerUnit));
}

void Firefly::MoveInsideSphere() {
  if (flyingAway_) {
    return;
  }
  StopMovement();
  // Without this, the timer of an earlier dive would cut the new one: with dives at 0 s and 1 s,
  // the second would end after 0.7 s.
  CancelInvoke("StartMoving");
  movement_ = StartCoroutine(MoveInside());
  Invoke("StartMoving", kWanderAfterDive, [this] { StartMoving(); });
}

void Firefly::FlyAway() {
  if (flyingAway_) {
    return;
  }
  CancelInvoke("StartMoving");
  StopMovement();
  flyingAway_ = true;
  movement_ = StartCoroutine(Fly());
}

// Starts from where the firefly is drawn, not from spherePosition_, so a leg that follows a dive
// cut short begins without a jump.
engine::Routine Firefly::Leg(engine::RandomPoint3 next, engine::Vector2 shift, float seconds, float exponent,
                             bool followSphere) {
  engine::RectTransform& rect = engine::RectTransform::Of(gameObject());
  const engine::Vector2 start = rect.AnchoredPosition();
  const float startScale = rect.LocalScale().x;
  const engine::RandomPoint3 prev = spherePosition_;
  const float r = Radius();
  const engine::Vector2 target{r * next.x, r * next.y};
  const float targetScale = ScaleAt(next.z);
  float t = 0;
  while (t < seconds) {
    co_await engine::NextFrame();
    t += engine::Time::DeltaTime();
    // An exponent below 1 runs ahead of time: with 0.6, half the time gives u = 0.66. The cap at 1
    // makes the last frame land exactly on the target.
    const float u = std::pow(seconds > 0 ? std::min(t / seconds, 1.0F) : 1.0F, exponent);
    if (followSphere) {
      spherePosition_ = {H(prev.x, next.x, u), H(prev.y, next.y, u), H(prev.z, next.z, u)};
    }
    // 0 at both ends of the leg, 1 halfway: the bulge grows and shrinks back.
    const float b = 2 * std::abs(std::abs(u - 0.5F) - 0.5F);
    // Both factors are needed: Step(b) brings the bulge back to 0 at the end, and Step(u) makes it
    // start gently. At u = 0.5 the offset is half of `shift`.
    rect.SetAnchoredPosition(H(start, target, u) + shift * Step(b) * Step(u));
    rect.SetLocalScale(H(startScale, targetScale, u));
  }
  spherePosition_ = next;
}

// Never finishes by itself; it runs until StopMovement stops the coroutine.
engine::Routine Firefly::Wander(float secondsPerUnit) {
  const float r = Radius();
  engine::RandomPoint3 prev = spherePosition_;
  while (true) {
    const engine::RandomPoint3 next = engine::Random::OnUnitSphere();
    // The straight distance between the two points, 0 to 2, so a leg lasts at most 2 × 4.1 × 1.2 =
    // 9.84 s.
    const float d = std::sqrt((next.x - prev.x) * (next.x - prev.x) + (next.y - prev.y) * (next.y - prev.y) +
                              (next.z - prev.z) * (next.z - prev.z));
    const float k = engine::Random::Range(0.2F, 0.5F);
    // The flat step turned by 90 degrees, so the bulge lies across the direction of travel and
    // grows with the distance.
    const engine::Vector2 shift = engine::Vector2{-(next.y - prev.y), next.x - prev.x} * (d * 0.5F * k * r);
    const float seconds = d * secondsPerUnit * engine::Random::Range(0.8F, 1.2F);
    co_await Leg(next, shift, seconds, 1, true);
    prev = next;
  }
}

engine::Routine Firefly::MoveInside() {
  engine::ParticleSystem* tail = tailParticleSystem_.Get();
  if (tail != nullptr) {
    tail->Play();
  }
  const float r = Radius();
  const engine::Vector2 position = engine::RectTransform::Of(gameObject()).AnchoredPosition();
  const engine::RandomPoint3 surface = engine::Random::OnUnitSphere();
  // Halving a surface point puts the target at half the sphere's radius, where the scale stays
  // between 0.8 and 1.2.
  const engine::RandomPoint3 next{surface.x * 0.5F, surface.y * 0.5F, surface.z * 0.5F};
  const float k = engine::Random::Range(0.2F, 0.5F);
  const engine::Vector2 shift = engine::Vector2{-(r * next.y - position.y), r * next.x - position.x} * k;
  // Gives 1.44 to 2.16 s, so the longer dives are cut by the 1.7 s timer of MoveInsideSphere.
  const float seconds = kMoveInsideSeconds * engine::Random::Range(0.8F, 1.2F);
  co_await Leg(next, shift, seconds, 0.6F, false);
  if ((tail = tailParticleSystem_.Get()) != nullptr) {
    tail->Stop();
  }
}

engine::Routine Firefly::Fly() {
  engine::RectTransform& rect = engine::RectTransform::Of(gameObject());
  if (engine::ParticleSystem* tail = tailParticleSystem_.Get()) {
    tail->SetStartSpeed(3.3F);
    tail->SetRateOverDistance(0.1F);
    tail->Play();
  }
  const float startRadius = rect.AnchoredPosition().Length();
  const engine::RectTransform* container = container_.Get();
  const float targetRadius = 15 * (container != nullptr ? container->Size().x / 2 : 0);
  const float startScale = rect.LocalScale().x;
  constexpr float kShrinkSeconds = 0.2F;
  float e = 0;
  while (e < kFlyAwaySeconds) {
    co_await engine::NextFrame();
    e += engine::Time::DeltaTime();
    // The flight ends at 1 s, where the share is (1 / 3.1)^1.5, about 0.18. In a container 400
    // wide, a start radius of 100 grows toward 3000 but ends near 631.
    const float radius =
        startRadius + (targetRadius - startRadius) * std::clamp(std::pow(e / 3.1F, 1.5F), 0.0F, 1.0F);
    const engine::Vector2 position = rect.AnchoredPosition();
    // The angle comes from the current position, so each frame's turn adds to the earlier ones,
    // and the turning speeds up as e grows.
    const float angle = std::atan2(position.y, position.x) + 3.6F * e * std::numbers::pi_v<float> / 180;
    rect.SetAnchoredPosition({radius * std::cos(angle), radius * std::sin(angle)});
    const float remaining = std::max(kFlyAwaySeconds - e, 0.0F);
    // The shrinking fills only the last 0.2 s: with 0.1 s remaining the scale is half of
    // startScale, and it ends at 0.
    if (remaining < kShrinkSeconds) {
      rect.SetLocalScale(startScale * remaining / kShrinkSeconds);
    }
  }
  if (engine::ParticleSystem* tail = tailParticleSystem_.Get()) {
    tail->Stop();
  }
  co_await engine::WaitForSeconds(kDestroyAfterFlight);
  engine::Destroy(gameObject());
}
