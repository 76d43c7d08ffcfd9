// The words-selected records and their file form.
#include "bianalytics/WordsSelected/WordsSelectedState.h"

#include "bianalytics/Records/BiValueJson.h"

namespace Orvalle::BiAnalytics {

// Converts the level records to and from JSON and looks levels up by id. The overloads nest: the
// file record converts its map, each level its counters and word list, and each word pointer the
// dictionary behind it. Reading is strict, so a missing member or a wrong type throws out of the
// whole conversion.
BiList WordsSelectedState::ToJsonArray() const {
  BiList words;
  for (const std::shared_ptr<WordSelectedState>& word : SelectedWords) {
    words.emplace_back(word->StateNode);
  }
  return words;
}

// The ids come in the map's sorted text order, so "10" stands before "9".
std::vector<std::string> LevelsWordsSelectedState::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [levelId, state] : StatesByLevels) {
    keys.push_back(levelId);
  }
  return keys;
}

// The pointer leads into the map: UpdateState on the same level changes what it shows, and
// RemoveState on that level invalidates it.
WordsSelectedState* LevelsWordsSelectedState::GetState(const std::string& levelId) {
  const auto found = StatesByLevels.find(levelId);
  return found == StatesByLevels.end() ? nullptr : &found->second;
}

void to_json(nlohmann::json& json, const WordSelectedState& state) {
  json = nlohmann::json{{"word_node", ToJsonValue(BiValue(state.StateNode))}};
}

void from_json(const nlohmann::json& json, WordSelectedState& state) {
  state.StateNode.Clear();
  const nlohmann::json& node = json.at("word_node");
  if (!node.is_object()) {
    // Throws the library's own exception type, so a caller handles this like the errors that at()
    // and get() raise.
    throw nlohmann::json::type_error::create(302, "\"word_node\" is not an object", &json);
  }
  for (const auto& [key, value] : node.items()) {
    state.StateNode.Set(key, FromJsonValue(value));
  }
}

void to_json(nlohmann::json& json, const std::shared_ptr<WordSelectedState>& state) {
  // The pointer must not be null; a list entry without a word cannot be written.
  to_json(json, *state);
}

void from_json(const nlohmann::json& json, std::shared_ptr<WordSelectedState>& state) {
  state = std::make_shared<WordSelectedState>();
  from_json(json, *state);
}

void to_json(nlohmann::json& json, const WordsSelectedState& state) {
  json = nlohmann::json{{"mistakes_from_prev", state.MistakesFromPrevious},
                        {"time_from_prev", state.TimeFromPrevious},
                        {"selected_words", state.SelectedWords}};
}

void from_json(const nlohmann::json& json, WordsSelectedState& state) {
  state.MistakesFromPrevious = json.at("mistakes_from_prev").get<std::int32_t>();
  state.TimeFromPrevious = json.at("time_from_prev").get<std::int32_t>();
  state.SelectedWords = json.at("selected_words").get<std::vector<std::shared_ptr<WordSelectedState>>>();
}

// A level "7" with 2 mistakes, 15 seconds and no words becomes
// {"states_by_levels":{"7":{"mistakes_from_prev":2,"selected_words":[],"time_from_prev":15}}}.
void to_json(nlohmann::json& json, const LevelsWordsSelectedState& state) {
  json = nlohmann::json{{"states_by_levels", state.StatesByLevels}};
}

void from_json(const nlohmann::json& json, LevelsWordsSelectedState& state) {
  state.StatesByLevels = json.at("states_by_levels").get<std::map<std::string, WordsSelectedState>>();
}

}  // namespace Orvalle::BiAnalytics
