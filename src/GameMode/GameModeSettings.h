// The edition of this build and its per-edition names, read wherever content differs by edition.
#pragma once

#include <string>
#include <tuple>

#include "engine/JsonFields.h"

namespace GameMode {

// The edition: the fill-words game (product code "KVX") or the circle-crossword one ("KVXC").
enum class GameMode { Tamberlyn = 0, TamberlynCrosswords = 1 };

}  // namespace GameMode

class GameModeSettings {
 public:
  static constexpr const char* ResourceName = "GameMode/GameModeSettings";

  // The asset, loaded from its named resource on first use and kept for the run. A missing or malformed
  // asset is logged once and reads as a new asset's defaults (edition 0). Valid until the process resets.
  static const GameModeSettings& Instance();

  GameMode::GameMode GameMode() const { return _gameMode; }

  // The fields of the asset in stored order; only the edition is read at run time, the rest is build data.
  std::string _companyName;
  std::string _tamberlynProjectName = "Tamberlyn";
  std::string _tamberlynCircleProjectName = "Tamberlyn. Circle";
  std::string _tamberlynProjectId;
  std::string _tamberlynCircleProjectId;
  std::string _tamberlynPreProcessor = "KVX";
  std::string _TamberlynCirclePreProcessor = "KVXC";
  std::string _tamberlynAppNameLocalizationTerm;
  std::string _tamberlynCircleAppNameLocalizationTerm;
  std::string _tamberlynApplicationId;
  std::string _tamberlynCircleApplicationId;
  GameMode::GameMode _gameMode = GameMode::GameMode::Tamberlyn;

  static constexpr auto Fields() {
    using S = GameModeSettings;
    return std::tuple{
        engine::Field("_companyName", &S::_companyName),
        engine::Field("_tamberlynProjectName", &S::_tamberlynProjectName),
        engine::Field("_tamberlynCircleProjectName", &S::_tamberlynCircleProjectName),
        engine::Field("_tamberlynProjectId", &S::_tamberlynProjectId),
        engine::Field("_tamberlynCircleProjectId", &S::_tamberlynCircleProjectId),
        engine::Field("_tamberlynPreProcessor", &S::_tamberlynPreProcessor),
        engine::Field("_TamberlynCirclePreProcessor", &S::_TamberlynCirclePreProcessor),
        engine::Field("_tamberlynAppNameLocalizationTerm", &S::_tamberlynAppNameLocalizationTerm),
        engine::Field("_tamberlynCircleAppNameLocalizationTerm", &S::_tamberlynCircleAppNameLocalizationTerm),
        engine::Field("_tamberlynApplicationId", &S::_tamberlynApplicationId),
        engine::Field("_tamberlynCircleApplicationId", &S::_tamberlynCircleApplicationId),
        engine::Field("_gameMode", &S::_gameMode),
    };
  }
};
