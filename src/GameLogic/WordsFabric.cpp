// Puts a dictionary word on every path the board generator cut.
#include "GameLogic/WordsFabric.h"

#include <algorithm>
#include <stdexcept>

#include "FileParser/WordsDataManager.h"
#include "GameLogic/Point.h"
#include "core/Console.h"
#include "core/Crashlytics.h"
#include "core/Logger.h"
#include "lang/Utf.h"

namespace {

// Chooses a word for each path of a level. FillLevel goes through the rows in order, gets a
// candidate from GetLevelWord, and tests it against the words placed so far, the pack word and the
// recent words, drawing again on a clash. GetLevelWord uses the pack word on its own path and
// otherwise asks GetWordForRow for one draw. The retries work because the length's generator moves
// on between draws.
bool IsPackWordRow(const Row& row, const std::optional<std::string>& packWord) {
  // A pack-word path without a pack word is an ordinary path.
  return row.IsPackWord && packWord.has_value();
}

}  // namespace

std::vector<LevelWord> WordsFabric::FillLevel(const std::vector<Row>& rows, int difficultyGradation,
                                              const std::optional<std::string>& packWord,
                                              RandomHolder::WordsRandomHolder& randomHolder,
                                              const std::vector<std::string>* filteredWords) {
  auto firstPackRow = std::find_if(rows.begin(), rows.end(), [](const Row& row) { return row.IsPackWord; });
  // Lengths are compared in UTF-16 units, not bytes: five Cyrillic letters take 10 bytes in UTF-8
  // but match a path of five points.
  if (firstPackRow != rows.end() && packWord &&
      static_cast<std::size_t>(firstPackRow->Length()) != lang::Utf::ToUtf16(*packWord).size()) {
    throw std::runtime_error("");
  }

  std::vector<LevelWord> result;
  result.reserve(rows.size());
  // Grade 3 gives a share of 0.6; grade 1 gives 0.2, which GetWordForRow raises to its minimum of
  // 0.3.
  const float wordsDifficulty = static_cast<float>(difficultyGradation) * 0.2f;
  for (const Row& row : rows) {
    int duplicates = 0;
    int filtered = 0;
    while (true) {
      // The generator is fetched for a pack-word path too, so a holder with a seed table must
      // cover that length as well.
      LevelWord candidate =
          GetLevelWord(row, wordsDifficulty, packWord, randomHolder.GetRandomForWordLength(row.Length()));
      const bool duplicate = IsWordInList(result, candidate.Word());
      // The counter belongs to one row and moves on duplicates alone: 1000 are tolerated and the
      // next one throws.
      if (duplicate && ++duplicates > MaxDuplicateDraws) {
        const std::string message = "ANR. WordsFabric.FillLevel. Can not find new word for " +
                                    std::to_string(candidate.Letters().size()) +
                                    ". Last found: " + candidate.Word();
        const std::runtime_error error(message);
        Debugging::Crashlytics::LogException(error);
        Logger::E(message);
        throw error;
      }
      // Accepted even when it duplicates a placed word, since another try would return the same
      // pack word.
      if (IsPackWordRow(row, packWord)) {
        result.push_back(std::move(candidate));
        break;
      }
      if (duplicate) {
        continue;
      }
      // The duplicate test sees just the rows already filled, so the pack word is refused here by
      // name; otherwise an ordinary path could take it before its own path is reached.
      const bool rejected =
          (packWord && candidate.Word() == *packWord) || IsFiltered(filteredWords, candidate);
      // Unlike a duplicate, a filtered word is tolerated in the end: after 1000 rejections the
      // next one falls through and is placed with a warning.
      if (rejected && filtered < MaxFilteredDraws) {
        ++filtered;
        continue;
      }
      if (rejected) {
        Debugging::Console::LogWarning(
            "WordsFabric.FillLevel: took the recent word \"" + candidate.Word() + "\" after " +
            std::to_string(MaxFilteredDraws) + " draws found no other word of " +
            std::to_string(row.Length()) +
            " letters; keep more game words of that length than recent levels use");
      }
      result.push_back(std::move(candidate));
      break;
    }
  }
  return result;
}

LevelWord WordsFabric::GetLevelWord(const Row& row, float wordsDifficulty,
                                    const std::optional<std::string>& packWord, lang::Random& random) {
  // Both choices are existing strings, so the reference binds without a temporary. A pack-word
  // path makes no draw and leaves the generator's state as it was.
  const std::string& word =
      IsPackWordRow(row, packWord) ? *packWord : GetWordForRow(row.Length(), wordsDifficulty, random);
  return LevelWord(word, Point::PointsToLevelPositions(row.Points));
}

const std::string& WordsFabric::GetWordForRow(int pointsCount, float wordsDifficulty, lang::Random& random) {
  const WordsDataManager& store = WordsDataManager::Instance();
  if (!store.ContainsWordsForAmount(pointsCount)) {
    throw std::runtime_error("There is no words for " + std::to_string(pointsCount) + " length!");
  }
  const std::vector<std::string>& words = store.GetWordsByLength(pointsCount);
  // For a list of 200 words, a difficulty of 0.2 becomes a share of 0.3 and draws from the first
  // 60; a difficulty of 0.6 draws from the first 120.
  const float share = std::max(wordsDifficulty, MIN_WORDS_SPREAD);
  // Explicit data may give any grade; a share above the whole list still draws from the list.
  const int upper =
      std::min(static_cast<int>(share * static_cast<float>(words.size())), static_cast<int>(words.size()));
  return words[static_cast<std::size_t>(random.Next(upper))];
}

bool WordsFabric::IsWordInList(const std::vector<LevelWord>& levelWords, std::string_view checkWord) {
  return std::any_of(levelWords.begin(), levelWords.end(),
                     [&](const LevelWord& word) { return word.WordEquals(checkWord); });
}

bool WordsFabric::IsFiltered(const std::vector<std::string>* filtered, const LevelWord& rowWord) {
  return filtered != nullptr &&
         std::find(filtered->begin(), filtered->end(), rowWord.Word()) != filtered->end();
}
