// One firefly of the fireflies sphere: a point on (or in) the unit sphere drawn flat, larger at the front,
// that wanders over the surface, dives inside, or flies away in a spiral, with a particle tail.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"

class Firefly : public engine::Component {
 public:
  // Seconds per unit of travel over the sphere, of the dive inside and of the flight away.
  static constexpr float kWanderSecondsPerUnit = 4.1F;
  static constexpr float kMoveInsideSeconds = 1.8F;
  static constexpr float kFlyAwaySeconds = 1;

  // Parents the firefly to the sphere's container, keeping where it is on screen; its tail is left behind in
  // the container's space.
  void SetContainer(engine::RectTransform* container);
  // Puts the firefly at the sphere point: drawn at (R x, R y) with scale z / 2.5 + 1.
  void SetSpherePosition(engine::RandomPoint3 point);
  engine::RandomPoint3 SpherePosition() const { return spherePosition_; }
  // Wanders over the surface, leg after leg, from where it is.
  void StartMoving();
  // Dives to a point inside the sphere, wandering again 1.7 s later.
  void MoveInsideSphere();
  // Spirals out of the sphere, shrinks away and is destroyed.
  void FlyAway();

  // R: 0.87 of half the container's width; 0 without a container.
  float Radius() const;
  bool IsFlyingAway() const { return flyingAway_; }

 protected:
  // The glow plays at its own speed and phase, and the tail starts stopped.
  void Awake() override;

 private:
  // The smooth step h(v) = v² (3 − 2v), within 0..1, and H(a, c, v) = a + (c − a) h(v).
  static float Step(float v);
  static float H(float a, float c, float v) { return a + (c - a) * Step(v); }
  static engine::Vector2 H(engine::Vector2 a, engine::Vector2 c, float v) { return a + (c - a) * Step(v); }

  void StopMovement();
  // Moves along one leg toward the sphere point `next`, bulging sideways by `shift`, over `seconds`;
  // `exponent` bends the progress (1 for a wander, 0.6 for the dive).
  engine::Routine Leg(engine::RandomPoint3 next, engine::Vector2 shift, float seconds, float exponent,
                      bool followSphere);
  engine::Routine Wander(float secondsPerUnit);
  engine::Routine MoveInside();
  engine::Routine Fly();

  engine::RandomPoint3 spherePosition_;
  engine::Handle<engine::RectTransform> container_;
  engine::Handle<engine::ParticleSystem> tailParticleSystem_;
  engine::Coroutine movement_;
  bool flyingAway_ = false;
};
