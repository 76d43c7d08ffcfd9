// A stand-in of the shared generator for tests: draws return given values in order, and every draw is
// recorded with its bounds, so a test pins the exact draw order of the code it drives.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// While one lives, Random::Range and Random::Value answer from its values instead of the generator. One at a
// time, main thread only.
class ScriptedRandom {
 public:
  enum class Kind { Integer, Real };
  struct Call {
    Kind kind = Kind::Integer;
    double min = 0;
    // Excluded for integers, included for reals.
    double max = 0;
    double value = 0;
  };

  explicit ScriptedRandom(std::vector<double> values = {});
  ~ScriptedRandom();
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  // Appends values to those still to come.
  void Add(std::vector<double> values);
  const std::vector<Call>& Calls() const { return calls_; }
  std::size_t Remaining() const { return values_.size() - next_; }

  // The active script or nullptr.
  static ScriptedRandom* Active();
  // The next value for a draw of this kind and bounds, recorded. Range(a, a) gives a without using a value;
  // a value outside the bounds or a draw past the end throws std::logic_error naming the draw, since either
  // means the test's script no longer matches the code.
  double Draw(Kind kind, double min, double max);

 private:
  std::vector<double> values_;
  std::size_t next_ = 0;
  std::vector<Call> calls_;
};

}  // namespace engine
