// A light particle emitter: particles born at a rate (per second and per unit moved) in a small area around
// the emitter, flying straight out, coloured over their lifetime, and kept as plain state for drawing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Gradient.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/Waits.h"
#include "lang/Random.h"

namespace engine {

// Where particles live once born. Local: in the emitter's own space, moving with it. World: in canvas space,
// left behind as the emitter moves. Custom: in the space of another element (a container).
enum class ParticleSimulationSpace { Local, World, Custom };

struct Particle {
  Vector2 position;  // in the simulation space
  Vector2 velocity;  // units per second of the simulation space
  Color startColor;
  Color color;     // the start colour times the colour over lifetime at its age
  float size = 0;  // canvas units across
  float age = 0;   // seconds lived
  float lifetime = 0;
};

// Each LateUpdate (after everything has moved this frame) the particles age by the frame time, move, take
// their colour and die at the end of their lifetime; then, while playing, new ones are born for the time
// passed and the distance the emitter moved. Births are spread by the system's own seeded generator, so two
// runs give the same particles and the engine's shared random sequence is untouched.
class ParticleSystem : public Component {
 public:
  float Duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds; }  // = 5; one cycle of emission
  bool Looping() const { return looping_; }
  void SetLooping(bool looping) { looping_ = looping; }  // = true; else emission stops after one cycle
  float StartLifetime() const { return startLifetime_; }
  void SetStartLifetime(float seconds) { startLifetime_ = seconds; }  // = 1
  float StartSpeed() const { return startSpeed_; }
  void SetStartSpeed(float speed) { startSpeed_ = speed; }  // = 5 units per second, in a random direction
  float StartSize() const { return startSize_; }
  void SetStartSize(float size) { startSize_ = size; }  // = 10 canvas units
  Color StartColor() const { return startColor_; }
  void SetStartColor(Color color) { startColor_ = color; }  // = opaque white
  int MaxParticles() const { return maxParticles_; }
  void SetMaxParticles(int count) { maxParticles_ = count; }  // = 1000; births beyond it are dropped
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }  // = false; plays when enabled
  TimeBase GetTimeBase() const { return timeBase_; }
  void SetTimeBase(TimeBase base) { timeBase_ = base; }  // = Scaled

  float RateOverTime() const { return rateOverTime_; }
  void SetRateOverTime(float perSecond) { rateOverTime_ = perSecond; }  // = 10
  float RateOverDistance() const { return rateOverDistance_; }
  // = 0; per unit the emitter moves in the simulation space (so never in Local space, where it does not
  // move).
  void SetRateOverDistance(float perUnit) { rateOverDistance_ = perUnit; }
  Vector2 ShapeScale() const { return shapeScale_; }
  // = (1, 1); the size of the box around the emitter in which particles are born.
  void SetShapeScale(Vector2 scale) { shapeScale_ = scale; }

  // Off until set; then each particle's colour is its start colour times the gradient at age / lifetime.
  bool ColorOverLifetimeEnabled() const { return colorOverLifetimeEnabled_; }
  void SetColorOverLifetimeEnabled(bool enabled) { colorOverLifetimeEnabled_ = enabled; }
  const Gradient& ColorOverLifetime() const { return colorOverLifetime_; }
  void SetColorOverLifetime(Gradient gradient);

  ParticleSimulationSpace SimulationSpace() const { return space_; }
  // `custom` is the element whose space Custom means; particles born so far keep their coordinates.
  void SetSimulationSpace(ParticleSimulationSpace space, Handle<RectTransform> custom = {});
  // Restarts the birth sequence of this system.
  void SetRandomSeed(std::int32_t seed) { random_ = lang::Random(seed); }

  // Starts (or goes on) emitting from the start of a cycle; with children, the systems below it too.
  void Play(bool withChildren = true);
  // Stops emitting; the particles alive live out their lifetimes unless `clear`.
  void Stop(bool withChildren = true, bool clear = false);
  // Removes every particle now.
  void Clear(bool withChildren = true);
  // True while emitting.
  bool IsPlaying() const { return playing_; }
  // True while emitting or while particles are left.
  bool IsAlive() const { return playing_ || !particles_.empty(); }

  // The living particles, oldest first; valid until the next LateUpdate, Play, Stop or Clear.
  const std::vector<Particle>& Particles() const { return particles_; }
  // A particle's position in canvas space, for drawing.
  Vector2 WorldPosition(const Particle& particle) const;

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  // The emitter's pivot in the simulation space.
  Vector2 EmitterPosition() const;
  void Simulate(float delta);
  void Emit(int count, Vector2 at);
  template <class Action>
  void ForSystems(bool withChildren, Action action);

  float duration_ = 5;
  bool looping_ = true;
  float startLifetime_ = 1;
  float startSpeed_ = 5;
  float startSize_ = 10;
  Color startColor_{1, 1, 1, 1};
  int maxParticles_ = 1000;
  bool playOnAwake_ = false;
  TimeBase timeBase_ = TimeBase::Scaled;
  float rateOverTime_ = 10;
  float rateOverDistance_ = 0;
  Vector2 shapeScale_{1, 1};
  bool colorOverLifetimeEnabled_ = false;
  Gradient colorOverLifetime_;
  ParticleSimulationSpace space_ = ParticleSimulationSpace::Local;
  Handle<RectTransform> custom_;

  bool playing_ = false;
  float cycleTime_ = 0;
  float pending_ = 0;  // births owed but not yet made (fractions carry to the next frame)
  Vector2 lastEmitter_;
  lang::Random random_{0};
  std::vector<Particle> particles_;
};

}  // namespace engine
