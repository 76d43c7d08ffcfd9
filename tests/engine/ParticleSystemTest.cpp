// The particle emitter under the virtual clock: births by rate and distance, lifetimes, cycles, colour over
// lifetime, limits, children and the reproducible sequence; and gradients.
#include "engine/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystemRenderer.h"
#include "engine/RectTransform.h"
#include "engine/Scenario.h"
#include "engine/detail/Painter.h"

namespace engine {
namespace {

// Steps particle systems through virtual frames and checks their counts, positions and colours
// against plain arithmetic. MakeSystem gives an object a RectTransform and an emitter with the
// given rate and lifetime; tests set the rest before Play, since nothing is born until then. Step
// counts frames, 60 to the second, and RunFor takes seconds. Stop ends births and lets living
// particles run out, unless it is told to clear them. One test follows particles on through a
// snapshot and the Painter, and the last checks gradients by themselves.
ParticleSystem& MakeSystem(float rate, float lifetime, GameObject* parent = nullptr) {
  GameObject& object = GameObject::Create("Tail", parent);
  RectTransform::Of(object);
  auto& system = object.AddComponent<ParticleSystem>();
  system.SetRateOverTime(rate);
  system.SetStartLifetime(lifetime);
  return system;
}

TEST(ParticleSystemTest, EmitsAtItsRateAndStopsEmittingWhileParticlesLiveOut) {
  Scenario run;
  ParticleSystem& system = MakeSystem(10, 10);
  run.Step(30);
  EXPECT_TRUE(system.Particles().empty()) << "nothing is born before Play";

  system.Play();
  run.Step(60);
  EXPECT_EQ(system.Particles().size(), 10u);
  run.Step(90);
  // 90 frames are 1.5 s and add 15 to the first 10; the oldest is under 2.5 s old, far from its
  // lifetime of 10 s, so none has died.
  EXPECT_EQ(system.Particles().size(), 25u);

  system.Stop();
  run.Step(60);
  EXPECT_EQ(system.Particles().size(), 25u);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_TRUE(system.IsAlive());
  // As long as a lifetime, so even the youngest particle is gone afterwards.
  run.RunFor(10);
  EXPECT_FALSE(system.IsAlive());
}

TEST(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetimeAndMoveAtTheirSpeed) {
  Scenario run;
  ParticleSystem& system = MakeSystem(20, 0.5f);
  system.SetStartSpeed(30);
  // With no extent, particles are born exactly at the emitter's origin, so their distance from it
  // is speed times age.
  system.SetShapeScale({0, 0});
  system.Play();
  run.RunFor(3);

  // 20 per second living 0.5 s keeps about 10 alive; the tolerance covers a birth or death falling
  // on the frame edge.
  EXPECT_NEAR(static_cast<double>(system.Particles().size()), 10, 1);
  for (const Particle& particle : system.Particles()) {
    EXPECT_LT(particle.age, 0.5f);
    EXPECT_NEAR(particle.velocity.Length(), 30, 1e-3f);
    EXPECT_NEAR(particle.position.Length(), 30 * particle.age, 1e-3f);
  }
}

TEST(ParticleSystemTest, ACycleWithoutLoopingEmitsForItsDurationOnly) {
  Scenario run;
  ParticleSystem& system = MakeSystem(10, 10);
  system.SetLooping(false);
  system.SetDuration(1);
  system.Play();
  run.RunFor(2);

  EXPECT_FALSE(system.IsPlaying());
  // One second of emission at 10 per second; the lifetime of 10 s means none has died by the end
  // of the run.
  EXPECT_EQ(system.Particles().size(), 10u);
}

TEST(ParticleSystemTest, RateOverDistanceCountsTheEmittersMovesInWorldSpaceOnly) {
  for (const auto space : {ParticleSimulationSpace::World, ParticleSimulationSpace::Local}) {
    Scenario run;
    // A time rate of zero leaves movement as the only source of births.
    ParticleSystem& system = MakeSystem(0, 10);
    system.SetRateOverDistance(0.1f);
    system.SetSimulationSpace(space);
    system.Play();
    RectTransform& rect = *system.GetComponent<RectTransform>();
    for (int frame = 1; frame <= 30; ++frame) {
      // Each frame moves the emitter 10 units, and 10 × 0.1 is one birth, so 30 frames give 30 in
      // world space.
      rect.SetAnchoredPosition({frame * 10.0f, 0});
      run.Step();
    }
    EXPECT_EQ(system.Particles().size(), space == ParticleSimulationSpace::World ? 30u : 0u);
  }
}

TEST(ParticleSystemTest, WorldParticlesStayBehindAndLocalOnesFollowTheEmitter) {
  Scenario run;
  // 60 per second is one birth per frame, so a single step leaves exactly one particle in each
  // system.
  ParticleSystem& world = MakeSystem(60, 10);
  ParticleSystem& local = MakeSystem(60, 10);
  for (ParticleSystem* system : {&world, &local}) {
    system->SetStartSpeed(0);
    system->SetShapeScale({0, 0});
  }
  world.SetSimulationSpace(ParticleSimulationSpace::World);
  world.Play();
  local.Play();
  run.Step();
  world.GetComponent<RectTransform>()->SetAnchoredPosition({200, 0});
  local.GetComponent<RectTransform>()->SetAnchoredPosition({200, 0});

  ASSERT_EQ(world.Particles().size(), 1u);
  ASSERT_EQ(local.Particles().size(), 1u);
  // No frame runs after the move: the world particle stays where it was born, while the local one
  // is placed by the emitter's current transform.
  EXPECT_EQ(world.WorldPosition(world.Particles()[0]), (Vector2{0, 0}));
  EXPECT_EQ(local.WorldPosition(local.Particles()[0]), (Vector2{200, 0}));
}

TEST(ParticleSystemTest, ColourOverLifetimeTintsTheStartColourByAge) {
  Scenario run;
  ParticleSystem& system = MakeSystem(60, 1);
  system.SetStartColor({1, 0.5f, 0, 0.8f});
  Gradient fade;
  // Each key is a value followed by its time: white throughout, with alpha falling from 1 at birth
  // to 0 at the end of life.
  fade.SetKeys({{{1, 1, 1, 1}, 0}}, {{1, 0}, {0, 1}});
  system.SetColorOverLifetime(fade);
  system.Play();
  run.Step();
  // Stopping after one frame leaves a single particle whose age is known.
  system.Stop();
  run.Step(30);

  ASSERT_EQ(system.Particles().size(), 1u);
  const Color color = system.Particles()[0].color;
  EXPECT_FLOAT_EQ(color.g, 0.5f);
  // 30 frames are half of the 1 s lifetime, so the fade gives 0.5, times the start alpha of 0.8.
  EXPECT_NEAR(color.a, 0.4f, 1e-4f);
}

TEST(ParticleSystemTest, BirthsBeyondTheLimitAreDropped) {
  Scenario run;
  ParticleSystem& system = MakeSystem(600, 10);
  system.SetMaxParticles(25);
  system.Play();
  run.Step(30);
  // Half a second at 600 per second asks for 300 births.
  EXPECT_EQ(system.Particles().size(), 25u);
}

TEST(ParticleSystemTest, PlayAndStopReachChildSystemsUnlessToldNotTo) {
  Scenario run;
  ParticleSystem& parent = MakeSystem(10, 10);
  ParticleSystem& child = MakeSystem(10, 10, &parent.gameObject());
  parent.Play(false);
  EXPECT_FALSE(child.IsPlaying());
  // The parent is already playing, yet the call must still reach the child.
  parent.Play();
  EXPECT_TRUE(child.IsPlaying());
  run.Step(30);
  // The first argument includes the children and the second removes living particles, so both
  // systems are dead at once, without another frame.
  parent.Stop(true, true);
  EXPECT_FALSE(child.IsAlive());
  EXPECT_FALSE(parent.IsAlive());
}

TEST(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
  Scenario run;
  ParticleSystem& first = MakeSystem(30, 10);
  ParticleSystem& second = MakeSystem(30, 10);
  for (ParticleSystem* system : {&first, &second}) {
    system->SetRandomSeed(7);
    system->SetShapeScale({20, 20});
    system->Play();
  }
  run.Step(20);
  // 20 frames are a third of a second, which at 30 per second gives 10.
  ASSERT_EQ(first.Particles().size(), 10u);
  for (std::size_t i = 0; i < first.Particles().size(); ++i) {
    EXPECT_EQ(first.Particles()[i].position, second.Particles()[i].position);
  }
  // Shows that the shape does spread the births; otherwise equal positions in the two systems
  // would prove nothing.
  EXPECT_NE(first.Particles()[0].position, first.Particles()[1].position);
}

TEST(ParticleSystemTest, TheRendererDrawsASquareOfEachParticleWhereItIsInItsColour) {
  Scenario run;
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  ParticleSystem& system = MakeSystem(60, 10, &canvas);
  RectTransform& rect = *system.GetComponent<RectTransform>();
  rect.SetAnchoredPosition({100, 50});
  // Doubles the emitter's scale so that the size check below can tell whether particles grow with
  // it.
  rect.SetLocalScale(2);
  system.SetStartSpeed(60);
  system.SetStartSize(8);
  system.SetStartColor({1, 0, 0, 1});
  system.SetSimulationSpace(ParticleSimulationSpace::World);
  auto& renderer = system.gameObject().AddComponent<ParticleSystemRenderer>();
  renderer.SetColor({1, 1, 1, 0.5f});
  system.Play();
  run.Step(3);

  detail::InterfaceSnapshot snapshot;
  // Taken after the steps, because the snapshot holds the state that Paint turns into draw
  // commands.
  detail::TakeSnapshot(snapshot);
  detail::DrawList list;
  detail::Painter::Paint(snapshot, list);
  ASSERT_EQ(system.Particles().size(), 3u);
  ASSERT_EQ(list.commands.size(), 3u);
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    const detail::DrawCommand& command = list.commands[i];
    // The particle's red is multiplied by the renderer's colour, so its half alpha carries over.
    EXPECT_EQ(command.color, (Color{1, 0, 0, 0.5f}));
    // Vertices 0 and 2 of each square are opposite corners, so their midpoint is its centre.
    const Vector2 lowerLeft = list.vertices[command.firstVertex].position;
    const Vector2 upperRight = list.vertices[command.firstVertex + 2].position;
    const Vector2 centre = (lowerLeft + upperRight) / 2;
    const Vector2 expected = system.WorldPosition(system.Particles()[i]);
    EXPECT_NEAR(centre.x, expected.x, 1e-3f);
    EXPECT_NEAR(centre.y, expected.y, 1e-3f);
    EXPECT_NEAR(upperRight.x - lowerLeft.x, 8, 1e-3f) << "sizes are canvas units whatever the scale";
  }
  EXPECT_FALSE(renderer.RaycastTarget());
}

TEST(GradientTest, EvaluatesColourAndAlphaKeysApart) {
  Gradient gradient;
  // A gradient without keys is opaque white.
  EXPECT_EQ(gradient.Evaluate(0.3f), (Color{1, 1, 1, 1}));
  // The keys are given out of time order on purpose: blue at 1 is listed before red at 0.
  gradient.SetKeys({{{0, 0, 1, 1}, 1}, {{1, 0, 0, 1}, 0}}, {{1, 0.5f}, {0, 1}});
  const Color middle = gradient.Evaluate(0.5f);
  EXPECT_FLOAT_EQ(middle.r, 0.5f);
  EXPECT_FLOAT_EQ(middle.b, 0.5f);
  // The first alpha key sits at 0.5, so alpha is still full here while the colour is already
  // halfway.
  EXPECT_FLOAT_EQ(middle.a, 1);
  EXPECT_FLOAT_EQ(gradient.Evaluate(0.75f).a, 0.5f);
  // A time past the last key gives the last key's values: blue with alpha 0.
  EXPECT_EQ(gradient.Evaluate(2), (Color{0, 0, 1, 0}));
}

}  // namespace
}  // namespace engine
