// The words found on the levels a player works on: one found word, one level's words with the counters since
// the last found word, and every level's record as the file keeps it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bianalytics/Records/BiValue.h"

namespace Orvalle::BiAnalytics {

struct WordSelectedState {
  // "word_name", "word_number", "mistakes_from_previous", "time_from_previous" and the host's fields.
  BiDictionary StateNode;
};

struct WordsSelectedState {
  std::int32_t MistakesFromPrevious = 0;
  std::int32_t TimeFromPrevious = 0;
  // Shared with the add-info of each word, so a field added after it was applied reaches the next save.
  std::vector<std::shared_ptr<WordSelectedState>> SelectedWords;

  static WordsSelectedState Empty() { return {}; }
  // Appends the word; both counters start again from 0.
  void Add(std::shared_ptr<WordSelectedState> newWord) {
    SelectedWords.push_back(std::move(newWord));
    MistakesFromPrevious = 0;
    TimeFromPrevious = 0;
  }
  std::shared_ptr<WordSelectedState> Last() const {
    return SelectedWords.empty() ? nullptr : SelectedWords.back();
  }
  BiList ToJsonArray() const;
};

struct LevelsWordsSelectedState {
  std::map<std::string, WordsSelectedState> StatesByLevels;

  static LevelsWordsSelectedState Empty() { return {}; }
  std::vector<std::string> Keys() const;
  WordsSelectedState* GetState(const std::string& levelId);
  void UpdateState(const std::string& levelId, WordsSelectedState update) {
    StatesByLevels[levelId] = std::move(update);
  }
  void RemoveState(const std::string& levelId) { StatesByLevels.erase(levelId); }
  bool ContainsKey(const std::string& key) const { return StatesByLevels.count(key) != 0; }
};

// The file's member names.
void to_json(nlohmann::json& json, const WordSelectedState& state);
void from_json(const nlohmann::json& json, WordSelectedState& state);
void to_json(nlohmann::json& json, const std::shared_ptr<WordSelectedState>& state);
void from_json(const nlohmann::json& json, std::shared_ptr<WordSelectedState>& state);
void to_json(nlohmann::json& json, const WordsSelectedState& state);
void from_json(const nlohmann::json& json, WordsSelectedState& state);
void to_json(nlohmann::json& json, const LevelsWordsSelectedState& state);
void from_json(const nlohmann::json& json, LevelsWordsSelectedState& state);

}  // namespace Orvalle::BiAnalytics
