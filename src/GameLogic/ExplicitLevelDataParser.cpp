// Reads the remote "explicit_level_data" text.
#include "GameLogic/ExplicitLevelDataParser.h"

#include <array>
#include <string>
#include <vector>

#include "core/Console.h"
#include "core/RCManager.h"
#include "engine/Process.h"
#include "lang/NumberText.h"

namespace {

// Turns the remote text into a map from level to seven integers and answers lookups from it.
// TryGetData goes through GetMap, which compares the live text with the one kept in this
// per-process state and runs Parse only when they differ. Parsing works on views into the raw
// text, while the map holds plain integers and so outlives it.
struct ParserCache {
  // Empty until the first parse, so even an empty remote text differs from it and gets parsed
  // once.
  std::optional<std::string> _cacheRaw;
  ExplicitLevelDataParser::Map _cache;
};

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsWhiteSpace(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// The pieces between any of the separators, empty pieces dropped.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  // A start equal to the size adds no piece and ends the loop, since `end` is then the size as
  // well.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (end > start) {
      pieces.push_back(text.substr(start, end - start));
    }
    start = end + 1;
  }
  return pieces;
}

std::optional<LevelSeedPair> ParseValues(std::string_view text) {
  const std::vector<std::string_view> pieces = Split(text, ",");
  // Empty pieces were dropped by Split and do not count towards the seven; pieces after the
  // seventh are ignored.
  if (pieces.size() < 7) {
    return std::nullopt;
  }
  std::array<int, 7> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::optional<int32_t> value = lang::NumberText::TryParseInt32(Trim(pieces[i]));
    if (!value) {
      return std::nullopt;
    }
    values[i] = *value;
  }
  return LevelSeedPair{values[0], values[1], values[2], values[3], values[4], values[5], values[6]};
}

}  // namespace

std::optional<ExplicitLevelData> ExplicitLevelDataParser::TryGetData(int level) {
  const Map& map = GetMap();
  auto it = map.find(level);
  if (it == map.end()) {
    return std::nullopt;
  }
  const LevelSeedPair& pair = it->second;
  ExplicitLevelData data;
  data.SetGridTemplateSeed(pair.GridSeed);
  data.SetWordsSeed(pair.WordsSeed);
  data.SetBoardDimension(pair.BoardDimension);
  data.SetMinWordSize(pair.MinWordSize);
  data.SetMaxWordSize(pair.MaxWordSize);
  data.SetPackWordLength(pair.PackWordLength);
  data.SetDifficultyGradation(pair.DifficultyGradation);
  return data;
}

const ExplicitLevelDataParser::Map& ExplicitLevelDataParser::GetMap() {
  ParserCache& cache = engine::Process::Current().State<ParserCache>();
  std::string raw = RCManager::GetString(RCManager::EXPLICIT_LEVEL_DATA);
  if (raw != cache._cacheRaw) {
    // Parsing comes before the move, which empties `raw`. Storing the text last also means that a
    // parse ended by an exception is tried again on the next call. The assignment replaces the
    // entries that earlier references led to.
    cache._cache = Parse(raw);
    cache._cacheRaw = std::move(raw);
  }
  return cache._cache;
}

ExplicitLevelDataParser::Map ExplicitLevelDataParser::Parse(std::string_view raw) {
  Map map;
  for (std::string_view entry : Split(raw, ";\n\r")) {
    entry = Trim(entry);
    // Split drops only zero-length pieces, so a blank line of spaces arrives here and is skipped
    // without a warning.
    if (entry.empty()) {
      continue;
    }
    const std::vector<std::string_view> sides = Split(entry, "=");
    // For "12=7,9,5,3,6,4,2" the left side gives level 12 and the right side grid seed 7, words
    // seed 9, side 5, words of 3 to 6, pack word length 4 and grade 2.
    const std::optional<int32_t> level =
        sides.size() == 2 ? lang::NumberText::TryParseInt32(Trim(sides[0])) : std::nullopt;
    // A bad level leaves `values` empty as well, so the single test below covers both sides of the
    // entry.
    const std::optional<LevelSeedPair> values = level ? ParseValues(sides[1]) : std::nullopt;
    if (!values) {
      Debugging::Console::LogWarning(
          "explicit_level_data: ignored the entry \"" + std::string(entry) +
          "\"; write it as level=grid seed,words seed,side,min,max,pack word length,grade");
      continue;
    }
    map[*level] = *values;
  }
  return map;
}
