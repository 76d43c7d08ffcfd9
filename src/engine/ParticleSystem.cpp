// Ageing, moving and colouring particles, and births by time and distance.
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/detail/ProcessCore.h"

namespace engine {
namespace {

// Each LateUpdate ages, moves and colours the living particles, then turns the time passed and the
// emitter's travel into births owed, and makes the whole ones at the emitter. Particles born in a
// frame are therefore first aged in the next. Positions are stored in the simulation space:
// EmitterPosition converts into it and WorldPosition back out, so their cases must match.
Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void ParticleSystem::SetColorOverLifetime(Gradient gradient) {
  colorOverLifetime_ = std::move(gradient);
  colorOverLifetimeEnabled_ = true;
}

void ParticleSystem::SetSimulationSpace(ParticleSimulationSpace space, Handle<RectTransform> custom) {
  space_ = space;
  custom_ = custom;
  // The old position was in the former space's coordinates; without taking it anew, the switch
  // would count as distance moved and cause births.
  lastEmitter_ = EmitterPosition();
}

template <class Action>
void ParticleSystem::ForSystems(bool withChildren, Action action) {
  if (!withChildren) {
    action(*this);
    return;
  }
  for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
    action(*system);
  }
}

void ParticleSystem::Play(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& system) {
    // A system already playing keeps its cycle and the births it is owed. One that was stopped
    // starts afresh, and the distance it moved meanwhile gives no births.
    if (!system.playing_) {
      system.cycleTime_ = 0;
      system.pending_ = 0;
      system.lastEmitter_ = system.EmitterPosition();
    }
    system.playing_ = true;
  });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForSystems(withChildren, [clear](ParticleSystem& system) {
    system.playing_ = false;
    if (clear) {
      system.particles_.clear();
    }
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

Vector2 ParticleSystem::EmitterPosition() const {
  const RectTransform* own = GetComponent<RectTransform>();
  const Vector2 world = own != nullptr ? own->Position() : Vector2{};
  switch (space_) {
    case ParticleSimulationSpace::Local:
      // The emitter is the origin of its own space, so the distance moved is zero here.
      return {};
    case ParticleSimulationSpace::World:
      return world;
    case ParticleSimulationSpace::Custom:
      // Without a custom element, canvas space stands in, as it does in WorldPosition.
      return custom_ ? custom_->InverseTransformPoint(world) : world;
  }
  return world;
}

Vector2 ParticleSystem::WorldPosition(const Particle& particle) const {
  switch (space_) {
    case ParticleSimulationSpace::Local:
      if (const RectTransform* own = GetComponent<RectTransform>()) {
        return own->TransformPoint(particle.position);
      }
      return particle.position;
    case ParticleSimulationSpace::World:
      return particle.position;
    case ParticleSimulationSpace::Custom:
      return custom_ ? custom_->TransformPoint(particle.position) : particle.position;
  }
  return particle.position;
}

void ParticleSystem::Simulate(float delta) {
  for (Particle& particle : particles_) {
    particle.age += delta;
    particle.position += particle.velocity * delta;
  }
  // The dead go before colouring, so age / lifetime stays below 1 in the gradient lookup. Erasing
  // keeps the order, oldest first.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  for (Particle& particle : particles_) {
    particle.color =
        colorOverLifetimeEnabled_
            ? Multiply(particle.startColor, colorOverLifetime_.Evaluate(particle.age / particle.lifetime))
            : particle.startColor;
  }
}

void ParticleSystem::Emit(int count, Vector2 at) {
  // LateUpdate has already taken these births off pending_, so those over the limit are lost
  // rather than made later.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i) {
    // Each particle takes three random numbers in a fixed order: angle, x offset, y offset.
    // Changing the order or number changes what a given seed produces.
    const double angle = random_.NextDouble() * 2 * std::numbers::pi;
    const Vector2 offset{static_cast<float>(random_.NextDouble() - 0.5) * shapeScale_.x,
                         static_cast<float>(random_.NextDouble() - 0.5) * shapeScale_.y};
    Particle particle;
    particle.position = at + offset;
    particle.velocity =
        Vector2{static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))} * startSpeed_;
    particle.startColor = startColor_;
    particle.color =
        colorOverLifetimeEnabled_ ? Multiply(startColor_, colorOverLifetime_.Evaluate(0)) : startColor_;
    particle.size = startSize_;
    particle.lifetime = startLifetime_;
    // A particle with no lifetime is not stored, though its random numbers are spent.
    if (particle.lifetime > 0) {
      particles_.push_back(particle);
    }
  }
}

void ParticleSystem::LateUpdate() {
  const detail::TimeState& time = detail::Core().time;
  const auto delta = static_cast<float>(timeBase_ == TimeBase::Real ? time.unscaledDelta : time.scaledDelta);
  Simulate(delta);
  if (!playing_) {
    return;
  }
  // Only the part of the frame inside the cycle emits when the cycle ends without looping.
  float emitting = delta;
  cycleTime_ += delta;
  if (cycleTime_ >= duration_) {
    // With a duration of 5, a cycle time of 4.9 and a delta of 0.3, the time reaches 5.2. Looping
    // wraps it to 0.2 and the whole frame emits; otherwise 0.3 - 0.2 = 0.1 s emits and playing
    // ends. A zero duration takes the second way even when looping, which keeps fmod from dividing
    // by zero.
    if (looping_ && duration_ > 0) {
      cycleTime_ = std::fmod(cycleTime_, duration_);
    } else {
      emitting = std::max(0.0f, delta - (cycleTime_ - duration_));
      playing_ = false;
    }
  }
  const Vector2 emitter = EmitterPosition();
  pending_ += rateOverTime_ * emitting + rateOverDistance_ * Vector2::Distance(lastEmitter_, emitter);
  lastEmitter_ = emitter;
  // At 10 per second and 0.016 s frames, 0.16 is added each frame: the seventh reaches 1.12, makes
  // one birth and carries 0.12. The small addition lets a sum rounded to just under a whole number
  // count as whole; the clamp below then stops the remainder going negative.
  const auto births = static_cast<int>(std::floor(pending_ + 1e-4f));
  pending_ = std::max(0.0f, pending_ - static_cast<float>(births));
  Emit(births, emitter);
}

void ParticleSystem::OnEnable() {
  if (playOnAwake_) {
    // Children are left out, since each system follows its own play-on-awake setting.
    Play(false);
  }
}

}  // namespace engine
