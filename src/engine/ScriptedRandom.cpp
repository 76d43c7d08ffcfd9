// The scripted draws and their record.
#include "engine/ScriptedRandom.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {
namespace {

// Replays a given list of numbers as random draws and logs each one. The constructor stores the
// object here for Active() to find and the destructor clears it, so two scripts cannot overlap.
// Draw takes the next value, checks it against the bounds and records it.
ScriptedRandom* active = nullptr;

std::string Describe(ScriptedRandom::Kind kind, double min, double max) {
  const bool integer = kind == ScriptedRandom::Kind::Integer;
  return std::string(integer ? "Range(int " : "Range(float ") + std::to_string(min) + ", " +
         std::to_string(max) + ")";
}

}  // namespace

ScriptedRandom::ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {
  // A throw here leaves the first script active, since the destructor of an object whose
  // constructor threw does not run.
  if (active != nullptr) {
    throw std::logic_error("a scripted generator is already active");
  }
  active = this;
}

ScriptedRandom::~ScriptedRandom() {
  active = nullptr;
}

void ScriptedRandom::Add(std::vector<double> values) {
  values_.insert(values_.end(), values.begin(), values.end());
}

ScriptedRandom* ScriptedRandom::Active() {
  return active;
}

double ScriptedRandom::Draw(Kind kind, double min, double max) {
  double value = min;
  if (min != max) {
    if (next_ >= values_.size()) {
      throw std::logic_error("scripted generator has no value left for " + Describe(kind, min, max));
    }
    // The value is used up before the check, so one that fails is neither offered again nor
    // recorded.
    value = values_[next_++];
    // Reals are compared as the float the caller draws, so a bound given as a decimal matches its float.
    const auto f = [](double v) { return static_cast<float>(v); };
    // Bounds may come reversed: an integer draw from 5 to 2 accepts 5, 4 and 3, still leaving out
    // max.
    const bool inside = kind == Kind::Integer
                            ? (min < max ? value >= min && value < max : value > max && value <= min)
                            : (f(min) <= f(max) ? f(value) >= f(min) && f(value) <= f(max)
                                                : f(value) >= f(max) && f(value) <= f(min));
    if (!inside) {
      throw std::logic_error("scripted value " + std::to_string(value) + " is outside " +
                             Describe(kind, min, max));
    }
  }
  calls_.push_back({kind, min, max, value});
  return value;
}

}  // namespace engine
