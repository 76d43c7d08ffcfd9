// How level generation made one level.
#include "Analytics/GeneratedLevelAnalyticData.h"

// Turns one generated level into event parameters in two steps: FillWithGameData copies the
// level's identity and descriptor, and AnalyticEventParam joins them with the generator figures
// given to the constructor. Without the first step the list still builds, but with zeros, empty
// texts and a default descriptor.
void GeneratedLevelAnalyticData::FillWithGameData(const PlayedLevelData& record) {
  globalLevel_ = record.globalLevel;
  levelDescriptor_ = record.levelDescriptor;
  levelManagerId_ = record.levelManagerId;
  levelNumber_ = record.levelNumber;
  packId_ = record.packId;
  packWord_ = record.packWord;
  tries = record.tries;
  gameId = record.gameId;
}

AnalyticParameters GeneratedLevelAnalyticData::AnalyticEventParam() const {
  const ::WordSizeLimits& limits = levelDescriptor_.WordSizeLimits();
  // Without a pack word the key stays in the list with a default AnalyticValue, so the set of keys
  // is the same for every level.
  return {{"global_level", globalLevel_},
          {"board_dimen", levelDescriptor_.BoardDimen()},
          {"word_size_min", limits.MinWordSize()},
          {"word_size_max", limits.MaxWordSize()},
          {"difficulty_gradation", levelDescriptor_.DifficultyGradation()},
          {"word_list_seed", levelDescriptor_.WordListSeedSalt()},
          {"level_number_in_pack", levelNumber_},
          {"pack_id", packId_},
          {"pack_word", packWord_ ? AnalyticValue(*packWord_) : AnalyticValue()},
          {"level_tries", tries},
          {"game_id", gameId},
          {"generator_tries", generatorTries},
          {"level_manager_id", levelManagerId_},
          {"resulted_generator_tries", resultedGeneratorTries},
          {"level_complexity", levelComplexity}};
}
