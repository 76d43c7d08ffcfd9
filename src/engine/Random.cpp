// Xorshift128 with its four words spread from the seed by a multiplicative step, so nearby seeds start apart.
#include "engine/Random.h"

#include "engine/ScriptedRandom.h"

#include <cmath>
#include <numbers>
#include <random>

namespace engine {
namespace {

// Holds one process-wide generator state, seeded from the system's random device on first use and
// replaced by InitState. Range and Value first ask for an active ScriptedRandom and return its
// draw, leaving this state untouched. Otherwise their numbers come from NextBits, which advances
// the state by one step.
struct State {
  uint32_t x, y, z, w;
};

// A xorshift state of four zeros would yield zeros forever. The added 1 rules that out: seed 0
// gives x = 0, y = 1, z = 1812433254.
State Seeded(uint32_t seed) {
  State s{};
  s.x = seed;
  s.y = s.x * 1812433253u + 1;
  s.z = s.y * 1812433253u + 1;
  s.w = s.z * 1812433253u + 1;
  return s;
}

State& Current() {
  static State state = Seeded(std::random_device{}());
  return state;
}

uint32_t NextBits() {
  State& s = Current();
  uint32_t t = s.x ^ (s.x << 11);
  s.x = s.y;
  s.y = s.z;
  s.z = s.w;
  s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
  return s.w;
}

}  // namespace

void Random::InitState(int32_t seed) {
  Current() = Seeded(static_cast<uint32_t>(seed));
}

int Random::Range(int min, int maxExclusive) {
  if (ScriptedRandom* script = ScriptedRandom::Active()) {
    return static_cast<int>(script->Draw(ScriptedRandom::Kind::Integer, min, maxExclusive));
  }
  // Drawn before the bounds are compared, so equal bounds still advance the sequence and later
  // draws stay in step.
  uint32_t bits = NextBits();
  if (maxExclusive == min)
    return min;
  if (maxExclusive > min) {
    // Subtracted in 64 bits because the span may exceed int. For 3 to 7 the span is 4, and bits of
    // 10 give 3 + 2 = 5.
    uint32_t span = static_cast<uint32_t>(int64_t{maxExclusive} - min);
    return static_cast<int>(int64_t{min} + bits % span);
  }
  // Reversed bounds count down from min: 5 and 2 give 5, 4 or 3.
  uint32_t span = static_cast<uint32_t>(int64_t{min} - maxExclusive);
  return static_cast<int>(int64_t{min} - bits % span);
}

float Random::Value() {
  if (ScriptedRandom* script = ScriptedRandom::Active()) {
    return static_cast<float>(script->Draw(ScriptedRandom::Kind::Real, 0, 1));
  }
  // The low 23 bits are divided by their largest value, so exactly 1 can come out.
  return static_cast<float>(NextBits() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float min, float maxInclusive) {
  if (ScriptedRandom* script = ScriptedRandom::Active()) {
    return static_cast<float>(script->Draw(ScriptedRandom::Kind::Real, min, maxInclusive));
  }
  return min + (maxInclusive - min) * Value();
}

RandomPoint3 Random::OnUnitSphere() {
  float z = Range(-1.0f, 1.0f);
  float angle = Range(0.0f, 2.0f * std::numbers::pi_v<float>);
  // An even spread of z covers the sphere evenly, without crowding at the poles; fmax keeps
  // rounding from handing sqrt a negative number.
  float radius = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
  return {radius * std::cos(angle), radius * std::sin(angle), z};
}

}  // namespace engine
