// The process-wide set of attribution in-app event names the revenue reporter registers; names compare
// without regard to case.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Analytics/InvariantText.h"

class AppsFlyerEvents {
 public:
  using NameSet = std::set<std::string, CaseInsensitiveLess>;

  // Adds the name unless it is empty or white space.
  static void Register(std::string_view eventName);
  static void RegisterRange(const std::vector<std::string>& names);
  static const NameSet& All();
};
