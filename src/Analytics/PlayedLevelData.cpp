// The play record of one completed level.
#include "Analytics/PlayedLevelData.h"

#include <utility>

#include "lang/Format.h"

// Holds what is known when a play begins and turns the record into event parameters. The
// constructor sets only the identity of the play; word figures, times and counters keep their
// defaults until the owner of the record writes them. AnalyticParam gives the full result and so
// belongs after that, while AnalyticEventParam reads only members set here and can be used during
// play. Its five keys appear in the full list under the same names with the same values.
PlayedLevelData::PlayedLevelData(std::string packId, int levelNumber, int globalLevel,
                                 std::optional<std::string> packWord, std::string gameId, int tries,
                                 std::string levelManagerId, ::LevelDescriptor levelDescriptor)
    : packId(std::move(packId)),
      gameId(std::move(gameId)),
      globalLevel(globalLevel),
      levelNumber(levelNumber),
      tries(tries),
      levelDescriptor(std::move(levelDescriptor)),
      levelManagerId(std::move(levelManagerId)),
      packWord(std::move(packWord)) {}

std::string PlayedLevelData::GetLocalLevelId(std::string_view packId, int levelNumber) {
  // Neither the game id nor the global level takes part, so every play of one level in one pack
  // shares this id, and the store keeps one record for it.
  return lang::Format("{0}_{1}", packId, levelNumber);
}

AnalyticParameters PlayedLevelData::AnalyticParam() const {
  const ::WordSizeLimits& limits = levelDescriptor.WordSizeLimits();
  // An unset pack word is sent as a default AnalyticValue, so the key is present either way. The
  // reset flag goes out as the text "True" or "False", not as a boolean.
  return {{"global_level", globalLevel},
          {"board_dimen", levelDescriptor.BoardDimen()},
          {"word_size_min", limits.MinWordSize()},
          {"word_size_max", limits.MaxWordSize()},
          {"difficulty_gradation", levelDescriptor.DifficultyGradation()},
          {"word_list_seed", levelDescriptor.WordListSeedSalt()},
          {"level_manager_id", levelManagerId},
          {"level_number_in_pack", levelNumber},
          {"pack_id", packId},
          {"pack_word", packWord ? AnalyticValue(*packWord) : AnalyticValue()},
          {"level_tries", tries},
          {"game_id", gameId},
          {"accepted_words_input_time", acceptedWordsInputTime},
          {"accepted_words_count", acceptedWordsCount},
          {"avg_word_length", avgWordLength},
          {"level_time", levelTime},
          {"max_mistake_strike", maxMistakeStrike},
          {"mistakes_amount", mistakesAmount},
          {"word_count", wordCount},
          {"already_filled_accepted_words", alreadyFilledAcceptedWords},
          {"level_words_input_time", levelWordsInputTime},
          {"is_was_action_time_reset", isWasActionTimeReset ? "True" : "False"}};
}

AnalyticParameters PlayedLevelData::AnalyticEventParam() const {
  return {{"game_id", gameId},
          {"pack_id", packId},
          {"level_number_in_pack", levelNumber},
          {"global_level", globalLevel},
          {"level_tries", tries}};
}
