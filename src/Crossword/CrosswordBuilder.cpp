// The crossword layout builder: attempts, crossings, separate words, score and the shape lists.
#include "Crossword/CrosswordBuilder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <unordered_set>

#include "Crossword/CrosswordDataManager.h"
#include "Crossword/WordsLogic.h"
#include "core/Console.h"
#include "core/Crashlytics.h"
#include "core/RCManager.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "lang/Format.h"
#include "lang/NumberText.h"
#include "lang/StringHash.h"
#include "lang/Utf.h"
#include "shell/DataManager.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Lays a level's words out as a crossword by running seeded attempts and keeping the layout with
// the lowest score. GenerateLevel fetches the words, GenerateLayout runs the attempts, and
// BuildCrossword lays a first word and grows crossings from it: GetParameter describes the usable
// line through a letter and GetTargetWord finds a word for it. Words that cross nothing are placed
// apart. The board, the placed words and the box bounds are shared members that start anew in an
// attempt, while the best score and layout last for the whole run. Hashes of chosen layouts are
// stored so that later runs can avoid them.
struct BuilderState {
  CrosswordBuilder* Instance = nullptr;
};

BuilderState& State() {
  return engine::Process::Current().State<BuilderState>();
}

// The real draws of one list, sorted ascending, equal draws keeping their order (the index breaks ties, which
// also spares the temporary buffer of a stable sort).
template <class T>
void ShuffleByDraws(std::vector<T>& items, lang::Random& random) {
  std::vector<std::pair<double, std::size_t>> drawn;
  drawn.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    // One draw per item, so a list of n items moves the generator on by n and a seed gives the
    // same order again.
    drawn.emplace_back(random.NextDouble(), i);
  }
  std::sort(drawn.begin(), drawn.end());
  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (const auto& [draw, index] : drawn) {
    sorted.push_back(std::move(items[index]));
  }
  items = std::move(sorted);
}

std::string Concatenated(const std::vector<std::string>& texts) {
  return std::accumulate(texts.begin(), texts.end(), std::string());
}

}  // namespace

CrosswordBuilder* CrosswordBuilder::Instance() {
  // Null until Start has run, and again after the registered builder is destroyed.
  return State().Instance;
}

void CrosswordBuilder::Start() {
  State().Instance = this;
}

void CrosswordBuilder::OnDestroy() {
  // Clears just its own entry: a builder started later has replaced it and must stay registered
  // when the earlier one goes.
  if (State().Instance == this) {
    State().Instance = nullptr;
  }
}

engine::Task<CrosswordLevelData> CrosswordBuilder::StartCrosswordGenerationIterations(
    int iterationsCount, std::string packId, bool isCalendarGame, bool useCrossing, bool useLength,
    bool hasExtraWord) {
  try {
    // The work is done before this method returns, so the task is already complete; a failure,
    // also one from the level lookup, travels in the task instead of being thrown. A calendar game
    // uses the day of the year as its level number.
    const int level = isCalendarGame ? DataManager::SelectedCalendarDate().DayOfYear()
                                     : PacksDataManager::LastAvailableGlobalLevelNumber();
    return engine::Task<CrosswordLevelData>::FromResult(
        GenerateLevel(level, iterationsCount, packId, isCalendarGame, useCrossing, useLength, hasExtraWord));
  } catch (...) {
    return engine::Task<CrosswordLevelData>::FromException(std::current_exception());
  }
}

CrosswordLevelData CrosswordBuilder::GenerateLevel(int level, int iterationsCount, const std::string& packId,
                                                   bool isCalendarGame, bool useCrossing, bool useLength,
                                                   bool hasExtraWord) {
  int32_t seed = 0;
  const std::vector<std::string> words = GetTargetWords(level, isCalendarGame, hasExtraWord, seed);
  std::string letters = GetTargetLetters(level, isCalendarGame);
  std::vector<std::u16string> units;
  for (const std::string& word : words) {
    // The layout counts in UTF-16 units, one per cell; UTF-8 would split a letter outside ASCII
    // over several cells.
    units.push_back(lang::Utf::ToUtf16(word));
  }
  GenerateLayout(units, seed, iterationsCount, useCrossing, useLength);

  LevelWordCells cells;
  std::vector<std::string> added;
  for (const auto& word : _bestWords->words) {
    const std::string text = word->word();
    // When a text was placed twice, the first placement keeps its cells and the second is reported
    // and left out, so a text appears once in the level. The exception is built for its message
    // and not thrown.
    if (std::find(added.begin(), added.end(), text) != added.end()) {
      std::vector<std::string> best;
      for (const auto& placed : _bestWords->words) {
        best.push_back(placed->word());
      }
      const std::runtime_error failure("An item with the same key has already been added. Key: " + text);
      Debugging::Crashlytics::LogException(std::runtime_error(
          "word: " + text + "\n" + lang::Format("iterations: {0}\n", _iteration) + "best words: " +
          Concatenated(best) + "\nlevel words: " + Concatenated(added) + " (" + failure.what() + ")"));
      continue;
    }
    added.push_back(text);
    cells.emplace_back(text, word->letters);
  }
  const PackData* pack = PacksDataManager::GetPack(packId);
  // For an unknown pack the analyst gets 0 as the pack's current level.
  PlayedLevelAnalyst analyst(packId, pack != nullptr ? pack->CurrentLevel() : 0, level,
                             std::string(kLevelManagerId), std::nullopt, LevelDescriptor(), added);
  return CrosswordLevelData({}, std::move(cells), std::move(letters), std::move(analyst));
}

CrosswordData CrosswordBuilder::GenerateLayout(const std::vector<std::u16string>& words, int32_t randomSeed,
                                               int iterationsCount, bool useCrossing, bool useLength) {
  if (std::any_of(words.begin(), words.end(), [](const std::u16string& w) { return w.empty(); })) {
    throw std::invalid_argument("The crossword's word list holds an empty word (two spaces in its line)");
  }
  // The first word is sought from the longest length down to 3, so without such a word no attempt
  // could begin.
  if (std::none_of(words.begin(), words.end(), [](const std::u16string& w) { return w.size() >= 3; })) {
    throw std::invalid_argument("The crossword's word list has no word of 3 letters or more");
  }
  _crossWordNetStack.clear();
  _words.clear();
  _useCrossing = useCrossing;
  _useLength = useLength;
  _random = lang::Random(randomSeed);
  const WordsByLength lengths = GetWordsFromList(words);
  _maxWordLength = 0;
  for (const auto& [length, list] : lengths.Entries()) {
    _maxWordLength = std::max(_maxWordLength, length);
  }
  // A lower score is better, so the first finished layout beats this start value.
  _minValue = FLT_MAX;
  // Each run chooses afresh: a run whose attempts all fail must not hand back an earlier run's layout.
  _bestWords.reset();
  if (iterationsCount < 1) {
    iterationsCount = 1;
  }
  // Up to three rounds run: with both refusals, then with the banned shapes alone, then with none.
  // They replay the same seeds, so a layout refused before can pass later. A failed round leaves
  // the score to beat untouched, because it is lowered only together with an accepted layout.
  _refuseRecent = true;
  _refuseBanned = true;
  if (!RunAttempts(lengths, randomSeed, iterationsCount)) {
    Debugging::Console::LogWarning("No crossword layout avoids the recent shapes; trying again without them");
    _refuseRecent = false;
    if (!RunAttempts(lengths, randomSeed, iterationsCount)) {
      Debugging::Console::LogWarning(
          "No crossword layout avoids the banned shapes; trying again without them");
      _refuseBanned = false;
      RunAttempts(lengths, randomSeed, iterationsCount);
    }
  }
  _refuseRecent = true;
  _refuseBanned = true;
  if (!_bestWords) {
    throw std::logic_error("No crossword layout was found");
  }
  // A copy, because saving replaces the cached list. The new hash goes to the end, which keeps the
  // oldest at the front.
  std::vector<int32_t> hashes = LastGeneratedCrosswordHashes();
  hashes.push_back(_bestWords->GetHashCode());
  SaveLastGeneratedCrosswordHashes(std::move(hashes));
  return *_bestWords;
}

bool CrosswordBuilder::RunAttempts(const WordsByLength& lengths, int32_t randomSeed, int iterationsCount) {
  _iteration = 0;
  while (_iteration < iterationsCount) {
    // Attempt n has its own seed: 100 with three iterations gives 100, 101 and 102, so an attempt
    // does not depend on how many draws the one before it made. The unsigned sum wraps for a seed
    // near the limit.
    _random = lang::Random(
        static_cast<int32_t>(static_cast<uint32_t>(randomSeed) + static_cast<uint32_t>(_iteration)));
    ++_iteration;
    _crossWordNetStack.clear();
    // BuildCrossword takes words out of the lists, so it works on a copy and the next attempt
    // finds the full set again.
    WordsByLength copy = lengths;
    for (auto& entry : copy.Entries()) {
      ShuffleByDraws(entry.second, _random);
    }
    _intervalX = {0, 0};
    _intervalY = {0, 0};
    // A returned layout has already beaten the best score, so it replaces the old one without a
    // further test. The loop goes on after a success, as a later attempt may score lower.
    if (std::optional<CrosswordData> layout = BuildCrossword(copy)) {
      _bestWords = std::move(layout);
    }
  }
  return _bestWords.has_value();
}

std::vector<std::string> CrosswordBuilder::GetTargetWords(int level, bool isCalendarGame, bool hasExtraWord,
                                                          int32_t& randomSeed) {
  std::vector<std::string> words = WordsLogic::GetWords(level, isCalendarGame);
  // The seed is taken before the extra word is removed, so it is the same with and without one.
  randomSeed = WordsSeed(words);
  // Each run names its own extra word, so that none is carried into a later level.
  CrosswordDataManager::SetExtraWord("");
  // At least three words stay for the crossword. The generator starts from the list's own seed, so
  // the same list gives the same extra word. BuildCrossword reads that word back from
  // CrosswordDataManager, which is why this method has to run before the layout.
  if (hasExtraWord && words.size() > 3) {
    lang::Random random(randomSeed);
    const int index = random.Next(0, static_cast<int>(words.size()));
    CrosswordDataManager::SetExtraWord(words[static_cast<std::size_t>(index)]);
    words.erase(words.begin() + index);
  }
  return words;
}

std::string CrosswordBuilder::GetTargetLetters(int level, bool isCalendarGame) {
  return WordsLogic::getGameLetters(level, isCalendarGame);
}

int32_t CrosswordBuilder::WordsSeed(const std::vector<std::string>& words) {
  std::string joined;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // The comma keeps lists apart that would join to the same text: \"ab\", \"c\" gives \"ab,c\"
    // but \"a\", \"bc\" gives \"a,bc\". The order of the words counts too.
    joined += (i == 0 ? "" : ",") + words[i];
  }
  return lang::StringHash::Of(std::string_view(joined));
}

const std::vector<int32_t>& CrosswordBuilder::CrosswordExceptionsList() {
  // Parsed on first use and then kept, so a later change of the setting is not seen while the
  // cache holds a list.
  if (!_crosswordExceptionsList) {
    _crosswordExceptionsList = ParseHashes(RCManager::GetString(RCManager::CROSSWORD_EXCEPTION_LIST),
                                           RCManager::CROSSWORD_EXCEPTION_LIST);
  }
  return *_crosswordExceptionsList;
}

const std::vector<int32_t>& CrosswordBuilder::LastGeneratedCrosswordHashes() {
  if (!_lastGeneratedCrosswordHashes) {
    _lastGeneratedCrosswordHashes =
        ParseHashes(engine::Settings::Current().GetString(kLastGeneratedCrosswordHashesKey),
                    kLastGeneratedCrosswordHashesKey);
  }
  return *_lastGeneratedCrosswordHashes;
}

void CrosswordBuilder::SaveLastGeneratedCrosswordHashes(std::vector<int32_t> hashes) {
  // Drops the oldest hashes from the front until the allowed count is left.
  if (hashes.size() > DO_NOT_REPEAT_CROSSWORD_SHAPE_LEVELS_COUNT) {
    hashes.erase(hashes.begin(), hashes.end() - DO_NOT_REPEAT_CROSSWORD_SHAPE_LEVELS_COUNT);
  }
  std::string text;
  for (std::size_t i = 0; i < hashes.size(); ++i) {
    text += (i == 0 ? "" : ",") + std::to_string(hashes[i]);
  }
  // Moved only after the text is built from it, so the cache and the setting hold the same list.
  _lastGeneratedCrosswordHashes = std::move(hashes);
  engine::Settings::Current().SetString(kLastGeneratedCrosswordHashesKey, text);
}

std::vector<int32_t> CrosswordBuilder::ParseHashes(std::string_view text, std::string_view listName) {
  std::vector<int32_t> hashes;
  bool unparsable = false;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    std::string_view piece = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
    while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.front()))) {
      piece.remove_prefix(1);
    }
    while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.back()))) {
      piece.remove_suffix(1);
    }
    // A bad piece keeps its place as 0 and the rest is still read: \"12, x,7\" gives 12, 0 and 7
    // with one warning.
    const std::optional<int32_t> value = lang::NumberText::TryParseInt32(piece);
    // An empty text is the usual absent list and no fault; it still counts as the one hash 0.
    unparsable = unparsable || (!value && !text.empty());
    hashes.push_back(value.value_or(0));
    if (comma == std::string_view::npos) {
      break;
    }
    start = comma + 1;
  }
  if (unparsable) {
    Debugging::Console::LogWarning("Pieces of " + std::string(listName) +
                                   " that are no 32-bit integers count as 0: " + std::string(text));
  }
  return hashes;
}

bool CrosswordBuilder::CheckWordLetters(std::u16string_view newWord, std::u16string_view firstWord) {
  std::u16string left(firstWord);
  for (char16_t letter : newWord) {
    // Each letter uses up one occurrence: \"noon\" does not fit into \"no\", because the second o
    // finds none left. An empty new word fits into anything.
    const std::size_t at = left.rfind(letter);
    if (at == std::u16string::npos) {
      return false;
    }
    left.erase(at, 1);
  }
  return true;
}

bool CrosswordBuilder::Refused(int32_t hash) {
  const auto contains = [hash](const std::vector<int32_t>& list) {
    return std::find(list.begin(), list.end(), hash) != list.end();
  };
  // The flags come first, so a list that is switched off is not read at all.
  return (_refuseBanned && contains(CrosswordExceptionsList())) ||
         (_refuseRecent && contains(LastGeneratedCrosswordHashes()));
}

// Builds one attempt and returns a layout only if it beats the best score and its shape is not
// refused. Crossing words are taken out of the lists as they are laid. The unused draw still
// counts: without it the later draws would shift and a seed would give another layout.
std::optional<CrosswordData> CrosswordBuilder::BuildCrossword(WordsByLength& words) {
  // The direction drawn for the first word; it is laid horizontally all the same.
  _random.Next(0, 2);
  std::shared_ptr<CrossWordWord> first = FindWordByParameter(std::nullopt, WordDirection::HORIZONTAL, words);
  if (first == nullptr) {
    return std::nullopt;
  }
  _words.clear();
  PrepareWord(first);
  // As many passes as words that could be on the board: with 3 words left beside the first there
  // are 4, enough to visit each placed word once. When no further word is waiting, the last one is
  // tried again.
  const std::size_t passes = words.WordCount() + 1;
  std::size_t index = 0;
  for (std::size_t pass = 0; pass < passes; ++pass) {
    // The pointer is copied because ProcessWord appends to the list, which may move its elements
    // while the word is in use.
    const std::shared_ptr<CrossWordWord> word = _words[index];
    ProcessWord(*word, words);
    if (index + 1 < _words.size()) {
      ++index;
    }
    // Ends the attempt early once its box, scored as if no word were left out, is no better than
    // the best layout.
    if (EvaluateCrosswordQuality(Width(), Height(), 0) >= _minValue) {
      return std::nullopt;
    }
  }
  // Counted before the leftover words are placed apart, and without the extra word, so the extra
  // word raises the score only through the size of the box.
  const int left = static_cast<int>(words.WordCount());
  const std::u16string extra = lang::Utf::ToUtf16(CrosswordDataManager::ExtraWord());
  if (left > 0) {
    PlaceOutsideWords(&words, extra);
  } else if (!extra.empty()) {
    PlaceOutsideWords(nullptr, extra);
  }
  const float score = EvaluateCrosswordQuality(Width(), Height(), left);
  if (score >= _minValue) {
    return std::nullopt;
  }
  // The shift to the origin comes before the hash, so that the shape is compared and stored in the
  // same position each time.
  RebuildWordsToCenter();
  CrosswordData layout(_words, std::nullopt);
  // A refused layout returns before the score is lowered; otherwise later layouts would have to
  // beat one that was not kept.
  if (Refused(layout.GetHashCode())) {
    return std::nullopt;
  }
  _minValue = score;
  return layout;
}

// Finds a word, takes it out of the lists and puts it on the board. Without a parameter it is the
// first word, drawn from the longest length that has any; with one it has to fit the mask across
// the given cell. Null means nothing fitted and the board is unchanged. The caller must still pass
// the result to PrepareWord.
std::shared_ptr<CrossWordWord> CrosswordBuilder::FindWordByParameter(
    const std::optional<WordParameter>& parameter, WordDirection direction, WordsByLength& words) {
  std::u16string word;
  CellPosition first;
  if (!parameter || parameter->wordmask.empty()) {
    std::vector<std::u16string>* list = nullptr;
    while ((list = words.Find(_maxWordLength)) == nullptr || list->empty()) {
      // The lowered length stays in the member, where it also sets how far GetParameter scans.
      --_maxWordLength;
      if (_maxWordLength < 3) {
        return nullptr;
      }
    }
    const int index = _random.Next(0, static_cast<int>(list->size()));
    word = (*list)[static_cast<std::size_t>(index)];
    list->erase(list->begin() + index);
    // A first word of 7 letters starts at column 0 in row 3, so both bounds of the rows begin at
    // 3.
    const int half = static_cast<int>(word.size()) / 2;
    _intervalY = {half, half};
    first = {0, half};
    direction = WordDirection::HORIZONTAL;
  } else {
    int b = 0;
    std::optional<std::u16string> found = GetTargetWord(words, *parameter, b);
    if (!found) {
      return nullptr;
    }
    word = std::move(*found);
    words.Remove(word);
    const CellPosition crossed = parameter->onBoardPosition;
    // b is the crossing letter's index in the new word. For a crossing at (5, 2) and b = 2, a
    // horizontal word starts at (3, 2) and a vertical one at (5, 4), since y grows upward and
    // words run down.
    first = direction == WordDirection::HORIZONTAL ? CellPosition{crossed.x - b, crossed.y}
                                                   : CellPosition{crossed.x, crossed.y + b};
  }
  return std::make_shared<CrossWordWord>(first, direction, GetWordLetters(word, first, direction));
}

// Writes the letters to the board as well as returning them, so call it only once the word's place
// is settled.
std::vector<std::shared_ptr<LetterOnBoard>> CrosswordBuilder::GetWordLetters(std::u16string_view word,
                                                                             CellPosition first,
                                                                             WordDirection direction) {
  std::vector<std::shared_ptr<LetterOnBoard>> letters;
  letters.reserve(word.size());
  for (std::size_t i = 0; i < word.size(); ++i) {
    const int step = static_cast<int>(i);
    const CellPosition position = direction == WordDirection::HORIZONTAL
                                      ? CellPosition{first.x + step, first.y}
                                      : CellPosition{first.x, first.y - step};
    letters.push_back(SetLetterOnBoard(word[i], position));
  }
  return letters;
}

std::shared_ptr<LetterOnBoard> CrosswordBuilder::SetLetterOnBoard(char16_t letter, CellPosition position) {
  if (auto found = _crossWordNetStack.find(position); found != _crossWordNetStack.end()) {
    LetterOnBoard& cell = *found->second;
    cell.letter = letter;
    // The word that laid this cell holds the same object, so its letter is marked too and
    // ProcessWord will not choose it for another crossing.
    cell.isCross = true;
    cell.onBoardPosition = position;
    return LetterOnBoard::Clone(cell);
  }
  auto cell = std::make_shared<LetterOnBoard>(letter, false, position, true, false);
  _crossWordNetStack.emplace(position, cell);
  return cell;
}

void CrosswordBuilder::PrepareWord(const std::shared_ptr<CrossWordWord>& word) {
  for (const auto& cell : word->letters) {
    const CellPosition p = cell->onBoardPosition;
    _intervalX = {std::min(_intervalX.first, p.x), std::max(_intervalX.second, p.x)};
    // The row bounds are kept as top, then bottom, the reverse of the columns' low, then high;
    // code that reads the pair relies on this.
    _intervalY = {std::max(_intervalY.first, p.y), std::min(_intervalY.second, p.y)};
  }
  _words.push_back(word);
}

void CrosswordBuilder::ProcessWord(const CrossWordWord& word, WordsByLength& words) {
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < word.letters.size(); ++i) {
    // A letter that already crosses another word is left out, since its cross line is taken.
    if (!word.letters[i]->isCross) {
      candidates.push_back(i);
    }
  }
  const WordDirection across =
      word.wordDirection == WordDirection::HORIZONTAL ? WordDirection::VERTICAL : WordDirection::HORIZONTAL;
  while (!candidates.empty()) {
    // The letters are tried in random order and once each, whether or not a word is found.
    const int drawn = _random.Next(0, static_cast<int>(candidates.size()));
    const std::size_t index = candidates[static_cast<std::size_t>(drawn)];
    if (std::optional<WordParameter> parameter = GetParameter(*word.letters[index], word.wordDirection)) {
      // A found word is on the board before the next letter is tried, so the next mask already
      // takes account of it.
      if (std::shared_ptr<CrossWordWord> found = FindWordByParameter(parameter, across, words)) {
        PrepareWord(found);
      }
    }
    candidates.erase(candidates.begin() + drawn);
  }
}

// Describes the line through the cell at right angles to its word, as a mask with letters for
// filled cells and spaces for free ones. The scan covers 2 * length - 1 cells with the crossed one
// in the middle: for length 5 and a horizontal word's cell at (2, 3) it runs from (2, 7) down to
// (2, -1), with the crossed cell at k = 4. Cells where a new word would touch others cut the mask
// short.
std::optional<WordParameter> CrosswordBuilder::GetParameter(const LetterOnBoard& cell,
                                                            WordDirection direction) const {
  const int length = _maxWordLength;
  const CellPosition crossed = cell.onBoardPosition;
  const bool horizontal = direction == WordDirection::HORIZONTAL;
  // The k-th scanned cell: down the column of a horizontal word, along the row of a vertical one.
  const auto scanned = [&](int k) {
    const int offset = k - (length - 1);
    return horizontal ? CellPosition{crossed.x, crossed.y - offset}
                      : CellPosition{crossed.x + offset, crossed.y};
  };
  const auto beforeNeighbour = [&](CellPosition p) {
    return horizontal ? CellPosition{p.x, p.y + 1} : CellPosition{p.x - 1, p.y};
  };
  const auto afterNeighbour = [&](CellPosition p) {
    return horizontal ? CellPosition{p.x, p.y - 1} : CellPosition{p.x + 1, p.y};
  };
  const auto acrossOccupied = [&](CellPosition p) {
    return horizontal ? Occupied({p.x - 1, p.y}) || Occupied({p.x + 1, p.y})
                      : Occupied({p.x, p.y + 1}) || Occupied({p.x, p.y - 1});
  };
  const CellPosition beyond =
      horizontal ? CellPosition{crossed.x, crossed.y - length} : CellPosition{crossed.x + length, crossed.y};
  const int crossedIndex = length - 1;
  const int last = 2 * length - 2;
  std::u16string mask;
  // Index of the crossed cell within the mask; it has to be corrected whenever the start of the
  // mask moves.
  int crossing = length - 1;
  for (int k = 0; k <= last; ++k) {
    const CellPosition p = scanned(k);
    const int distance = std::abs(k - crossedIndex);
    if (auto found = _crossWordNetStack.find(p); found != _crossWordNetStack.end()) {
      // A filled cell with no neighbour along the line belongs to a word running across it, so its
      // letter can be shared.
      if (!Occupied(beforeNeighbour(p)) && !Occupied(afterNeighbour(p))) {
        mask.push_back(found->second->letter);
        continue;
      }
      if (k < crossedIndex) {
        mask.clear();
        // The mask restarts at the next cell. With length 5, a restart at k = 1 has distance 3, so
        // the crossed cell moves to index 2.
        crossing = distance - 1;
        continue;
      }
      // Here the crossed cell itself has a neighbour along the line, so no word can cross it, and
      // the emptied mask makes the method return nothing.
      if (k == crossedIndex) {
        mask.clear();
      } else if (!mask.empty()) {
        // The cell before the obstacle is given up too, so that a gap remains between the new word
        // and the one ahead.
        mask.pop_back();
      }
      break;
    }
    // A letter in this free cell would touch one beside the line. Before the crossing the mask
    // starts over behind it; past the crossing it ends here.
    if (acrossOccupied(p)) {
      if (k < crossedIndex) {
        mask.clear();
        crossing = distance - 1;
        continue;
      }
      break;
    }
    // A word may not start right behind a filled cell, so the start moves on by one.
    if (mask.empty() && Occupied(beforeNeighbour(p))) {
      crossing = distance - 1;
      continue;
    }
    if (k == last && Occupied(beyond)) {
      if (!mask.empty()) {
        mask.pop_back();
      }
      break;
    }
    mask.push_back(u' ');
  }
  // Words have at least 3 letters, so a shorter stretch is of no use.
  if (mask.size() < 3) {
    return std::nullopt;
  }
  return WordParameter(crossing, std::move(mask), crossed);
}

std::optional<std::u16string> CrosswordBuilder::GetTargetWord(WordsByLength& words,
                                                              const WordParameter& parameter, int& b) {
  const std::u16string& mask = parameter.wordmask;
  const int maskLength = static_cast<int>(mask.size());
  const int position = parameter.position;
  // Indexes outside the mask count as unknown, so a word may reach the mask's edge without a range
  // check.
  const auto known = [&](int i) {
    return i >= 0 && i < maskLength && mask[static_cast<std::size_t>(i)] != u' ';
  };
  int knownCount = 0;
  for (int i = 0; i < maskLength; ++i) {
    knownCount += known(i) ? 1 : 0;
  }
  std::vector<int> lengths;
  // Longest first unless the order is shuffled: with a longest word of 5 the lengths run 7, 6, 5,
  // 4, 3. Lengths without words are skipped below.
  for (int length = _maxWordLength + 2; length >= 3; --length) {
    lengths.push_back(length);
  }
  if (!_useLength) {
    ShuffleByDraws(lengths, _random);
  }
  const char16_t crossedLetter =
      position >= 0 && position < maskLength ? mask[static_cast<std::size_t>(position)] : 0;
  std::optional<std::u16string> best;
  int bestCount = 0;
  for (int length : lengths) {
    const std::vector<std::u16string>* list = words.Find(length);
    if (list == nullptr || list->empty()) {
      continue;
    }
    for (const std::u16string& word : *list) {
      if (word.find(crossedLetter) == std::u16string::npos) {
        continue;
      }
      // Starts for which the word covers the crossed cell: with a mask of 9, position 4 and length
      // 5 they are 0 to 4. A start that would still run past the mask's end is dropped in the
      // loop.
      const int from = std::max(0, position - length + 1);
      const int to = maskLength < position + length - 1 ? maskLength - length : position;
      for (int j = from; j <= to; ++j) {
        // A known letter directly before or after the word would read as part of it.
        if (j + length > maskLength || known(j - 1) || known(j + length)) {
          continue;
        }
        int matches = 0;
        int crossingAt = -1;
        bool fits = true;
        for (int i = 0; i < length && fits; ++i) {
          const int at = j + i;
          if (known(at)) {
            fits = mask[static_cast<std::size_t>(at)] == word[static_cast<std::size_t>(i)];
            matches += fits ? 1 : 0;
          }
          if (at == position) {
            crossingAt = i;
          }
        }
        // At least one known letter must match, and a later candidate must match more than the
        // best so far, so the first of equals stays.
        if (!fits || matches <= bestCount) {
          continue;
        }
        // Set only for a candidate that improves on the best, so b belongs to the word that is
        // returned.
        b = crossingAt;
        // Stops at the first good enough fit: the wanted number of crossings, any fit when
        // crossings do not matter, or a match of all known letters, which no other word could
        // exceed.
        if (matches >= TARGET_CROSSING_COUNT || !_useCrossing || matches == knownCount) {
          return word;
        }
        bestCount = matches;
        best = word;
      }
    }
  }
  return best;
}

void CrosswordBuilder::PlaceOutsideWords(WordsByLength* words, const std::u16string& extraWord) {
  std::vector<std::u16string> apart;
  if (words != nullptr) {
    for (const auto& [length, list] : words->Entries()) {
      apart.insert(apart.end(), list.begin(), list.end());
    }
  }
  if (!extraWord.empty()) {
    apart.push_back(extraWord);
  }
  for (const std::u16string& word : apart) {
    std::shared_ptr<CrossWordWord> placed;
    if (GetOutsideCrosswordCrosswordWord(word, _intervalX, RunMode::Column, placed) ||
        GetOutsideCrosswordCrosswordWord(word, {_intervalY.second, _intervalY.first}, RunMode::Row, placed)) {
      PrepareWord(placed);
      continue;
    }
    // Decided once per word: a box wider than high tries columns at its left and right edges,
    // otherwise rows at its top and bottom are tried.
    const bool columns = Height() < Width();
    while (true) {
      const bool found =
          columns ? GetOutsideCrosswordCrosswordWord(word, {_intervalX.first - 1, _intervalX.first},
                                                     RunMode::Column, placed) ||
                        GetOutsideCrosswordCrosswordWord(word, {_intervalX.first, _intervalX.second + 1},
                                                         RunMode::Column, placed)
                  : GetOutsideCrosswordCrosswordWord(word, {_intervalY.first + 1, _intervalY.first},
                                                     RunMode::Row, placed) ||
                        GetOutsideCrosswordCrosswordWord(word, {_intervalY.second, _intervalY.second - 1},
                                                         RunMode::Row, placed);
      if (found) {
        PrepareWord(placed);
        break;
      }
      // Each failed round widens the bounds by one cell on every side, so the free lines outside
      // the old box grow until the word fits and the loop ends. In columns, a box 4 high becomes 6
      // and then 8 high, enough for a word of 7. The wider bounds stay in force for later words.
      _intervalX = {_intervalX.first - 1, _intervalX.second + 1};
      _intervalY = {_intervalY.first + 1, _intervalY.second - 1};
    }
  }
}

bool CrosswordBuilder::Blocked(CellPosition p) const {
  // A word placed apart must not touch others side by side; a diagonal neighbour is allowed.
  return Occupied(p) || Occupied({p.x + 1, p.y}) || Occupied({p.x - 1, p.y}) || Occupied({p.x, p.y + 1}) ||
         Occupied({p.x, p.y - 1});
}

// Looks for a free run long enough for the word, line by line, and uses the first line that has
// one. Columns are scanned upward in x, rows downward in y, so a row range has to be given with
// the higher row first. On success the letters are already on the board, and the caller still has
// to call PrepareWord; on failure placed is left as it was.
bool CrosswordBuilder::GetOutsideCrosswordCrosswordWord(std::u16string_view word, std::pair<int, int> range,
                                                        RunMode mode,
                                                        std::shared_ptr<CrossWordWord>& placed) {
  const int wordLength = static_cast<int>(word.size());
  const bool column = mode == RunMode::Column;
  if (column ? range.first > range.second : range.first < range.second) {
    return false;
  }
  const int lines = std::abs(range.second - range.first) + 1;
  for (int k = 0; k < lines; ++k) {
    // Column k runs down from the top row to k rows above the bottom; row k runs right to k columns past the
    // box's last but one.
    const int line = column ? range.first + k : range.first - k;
    const int start = column ? _intervalY.first : _intervalX.first;
    const int end = column ? _intervalY.second + k : _intervalX.second + k - 1;
    const int step = column ? -1 : 1;
    int bestStart = 0;
    int bestLength = -1;
    int runStart = start;
    int runLength = 0;
    const auto close = [&] {
      // Keeps the longest run of the line that can hold the word; of equal runs the first stays.
      if (runLength >= wordLength && runLength > bestLength) {
        bestStart = runStart;
        bestLength = runLength;
      }
      runLength = 0;
    };
    for (int at = start; column ? at >= end : at <= end; at += step) {
      const CellPosition p = column ? CellPosition{line, at} : CellPosition{at, line};
      if (Blocked(p)) {
        close();
        continue;
      }
      if (runLength == 0) {
        runStart = at;
      }
      ++runLength;
    }
    // A run that reaches the end of the line meets no blocked cell, so it has to be closed here.
    close();
    if (bestLength < 0) {
      continue;
    }
    // Centres the word but leaves at least one free cell before it when the run is longer: a word
    // of 4 starts 2 cells into a run of 9 and 1 cell into a run of 5.
    const int offset = bestLength <= wordLength ? 0 : std::max(1, (bestLength - wordLength) / 2);
    const WordDirection direction = column ? WordDirection::VERTICAL : WordDirection::HORIZONTAL;
    const CellPosition first =
        column ? CellPosition{line, bestStart - offset} : CellPosition{bestStart + offset, line};
    placed = std::make_shared<CrossWordWord>(first, direction, GetWordLetters(word, first, direction));
    return true;
  }
  return false;
}

// Scores a box, lower being better: its area, multiplied once more for each word left out, plus a
// penalty for straying from the wanted aspect. With leftOut 0 the factor is 1.
float CrosswordBuilder::EvaluateCrosswordQuality(int width, int height, int leftOut) {
  const auto outFactor = static_cast<float>(std::pow(static_cast<double>(WORDS_OUT_MULTIPLIER), leftOut));
  const float area = static_cast<float>(width * height) * DESIRABLE_CROSSWORD_ASPECT * outFactor;
  const float difference =
      std::fabs(static_cast<float>(width) - static_cast<float>(height) * DESIRABLE_CROSSWORD_ASPECT);
  // The power makes a poor shape costly fast: a difference of 0 adds about 0.18, 1 adds about 2.8
  // and 4 adds about 43.
  const auto shape = static_cast<float>(std::pow(static_cast<double>(difference) + 0.5, 2.5));
  return area + shape;
}

void CrosswordBuilder::RebuildWordsToCenter() {
  // Moves the left column and the bottom row to 0: bounds of -2 to 5 across and 4 to -1 down give
  // dx = 2 and dy = 1. The bounds and the board's keys are not moved, so no word may be placed
  // after this in the same attempt.
  const int dx = -_intervalX.first;
  const int dy = -_intervalY.second;
  std::unordered_set<const LetterOnBoard*> moved;
  for (const auto& word : _words) {
    word->firstLetterPosition = {word->firstLetterPosition.x + dx, word->firstLetterPosition.y + dy};
    for (const auto& cell : word->letters) {
      // Words may share a cell object, which must be shifted once and not once per word.
      if (moved.insert(cell.get()).second) {
        cell->onBoardPosition = {cell->onBoardPosition.x + dx, cell->onBoardPosition.y + dy};
      }
    }
  }
}

WordsByLength CrosswordBuilder::GetWordsFromList(const std::vector<std::u16string>& words) {
  return WordsByLength(words);
}
