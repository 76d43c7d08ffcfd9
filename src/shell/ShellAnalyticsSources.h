// What analytics reads of the shell: the packs' level numbering and the run's id. The program's wiring
// installs it; cross-promotion and mediation keep their defaults until they are built.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Analytics/AnalyticsSources.h"

class ShellAnalyticsSources : public AnalyticsSources {
 public:
  std::optional<std::string> LocalLevelId(int globalLevelIndex) override;
  int LastAvailableGlobalLevelNumberOfPack(std::string_view packId) override;
  std::string GameSessionID() override;
};
