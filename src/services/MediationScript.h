// What the simulated mediation network answers: per unit a cycle of fills and failures (or, in tests, a
// queue whose last answer repeats), the overlays' timings, the device class and the country.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "services/MaxSdk.h"

namespace services {

class MediationScript {
 public:
  static constexpr std::string_view kFileName = "mediation.json";
  // The unit name whose answers apply to every unit without its own.
  static constexpr std::string_view kAnyUnit = "*";

  // The script of mediation.json in `userDir`; the defaults without the file, and with a log line when it is
  // malformed.
  static MediationScript ReadFrom(const std::string& userDir);
  // The script of a JSON text; the defaults, with a log line, when it is not one.
  static MediationScript FromJsonText(std::string_view text);

  // The answer to the unit's load number `index` (counted from 0): a fill after 1 s when none is scripted.
  MaxSdk::LoadOutcome NextLoad(std::string_view adUnit, std::size_t index) const;
  // Tests: a queue of answers for the unit, the last repeating.
  void SetLoads(std::string_view adUnit, std::vector<MaxSdk::LoadOutcome> outcomes);

  const MaxSdk::OverlayTimings& Timings() const { return timings_; }
  bool Tablet() const { return tablet_; }
  void SetTablet(bool tablet) { tablet_ = tablet; }
  const std::string& Country() const { return country_; }
  void SetCountry(std::string_view country) { country_ = std::string(country); }

 private:
  struct Answers {
    std::vector<MaxSdk::LoadOutcome> outcomes;
    bool cycle = false;
  };

  std::map<std::string, Answers, std::less<>> loads_;
  MaxSdk::OverlayTimings timings_;
  bool tablet_ = false;
  std::string country_ = "US";
};

}  // namespace services
