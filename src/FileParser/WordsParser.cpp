// Splitting the unscrambled word files into words and merging them into the store.
#include "FileParser/WordsParser.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "FileParser/Alphabet.h"
#include "FileParser/Chunks.h"
#include "FileParser/FileLoader.h"
#include "FileParser/InvalidDataException.h"
#include "FileParser/WordsDataManager.h"
#include "core/Console.h"
#include "core/Crashlytics.h"
#include "engine/Localization.h"
#include "engine/Random.h"
#include "lang/Utf.h"

namespace {

// A part of the dictionary is worth a thread of its own from this size on.
constexpr std::size_t kPartBytes = std::size_t{1} << 20;

// Calls `line` for each non-empty line; LF and CR separate lines in any mix.
template <class Line>
void ForEachLine(std::string_view text, Line line) {
  // Lines end at LF (found quickly) and are then cut again at any CR inside them.
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t feed = std::min(text.find('\n', start), text.size());
    for (std::size_t cut = start; cut < feed;) {
      const std::size_t inLine = text.substr(cut, feed - cut).find('\r');
      const std::size_t ret = inLine == std::string_view::npos ? feed : cut + inLine;
      if (ret > cut) {
        line(text.substr(cut, ret - cut));
      }
      cut = ret + 1;
    }
    start = feed + 1;
  }
}

// The first non-empty part of the line between tabs; a line without a tab is all word.
std::string_view FrequencyLineWord(std::string_view line) {
  const std::size_t start = line.find_first_not_of('\t');
  if (start == std::string_view::npos) {
    return {};
  }
  const std::size_t end = line.find('\t', start);
  return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

int Utf16Length(std::string_view word) {
  return static_cast<int>(lang::Utf::ToUtf16(word).size());
}

// The 1-based line of the byte at `offset`, counting lines as ForEachLine cuts them.
std::size_t LineNumber(std::string_view text, std::size_t offset) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
      ++line;
    }
  }
  return line;
}

// A word file that would give a board of wrong letters or an unbounded word list is not used at all, as if
// it were missing.
void RefuseWordFile(std::string_view fileName, std::string_view extension, std::string_view text,
                    std::string_view at, const std::string& reason) {
  const std::string file =
      FileLoader::GetLevelFilePath(engine::Localization::CurrentLanguageCode(), fileName, extension);
  const std::string message =
      "The word file " + file + " is not used: line " +
      std::to_string(LineNumber(text, static_cast<std::size_t>(at.data() - text.data()))) + " " + reason;
  Debugging::Console::LogError(message);
  Debugging::Crashlytics::LogException(InvalidDataException(message));
}

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

}  // namespace

engine::Routine WordsParser::LoadWords() {
  WordsDataManager::Instance().Clear();
  co_await LoadFrequencies();
  co_await LoadGameWords();
}

engine::Routine WordsParser::LoadFrequencies() {
  std::optional<std::string> text;
  // Named: g++ 12 destroys the captures of a lambda written inside a co_await expression twice.
  const auto keep = [&text](std::string loaded) { text = std::move(loaded); };
  co_await FileLoader::LoadFileAsync(std::string(FREQUENCIES_FILE_NAME),
                                     std::string(FREQUENCIES_FILE_EXTENSION), keep, true);
  if (!text) {
    co_return;
  }
  // The shared generator is seeded as the dictionary load always has, so that it is left in a state fixed
  // by the load. The frequencies only ever ordered the dictionary for a membership test, so neither the
  // random shuffle nor the sort by frequency is made: for a dictionary of a million words they would cost
  // half a second and change no word found.
  engine::Random::InitState(PARSER_RANDOM_SEED);
  // Each part of the file, cut at a line feed so that no line spans two, is split on its own thread.
  const std::string_view all = *text;
  const std::size_t parts = Words::Chunks::Count(all.size(), kPartBytes);
  std::vector<std::size_t> bounds(parts + 1, all.size());
  bounds[0] = 0;
  for (std::size_t k = 1; k < parts; ++k) {
    bounds[k] = std::max(bounds[k - 1], std::min(all.find('\n', all.size() * k / parts), all.size()));
  }
  std::vector<std::vector<std::string_view>> partWords(parts);
  // Where each part holds a byte sequence the decoder had to replace, or the part's end.
  std::vector<std::size_t> illFormed(parts);
  Words::Chunks::Run(parts, [&](std::size_t part) {
    // Filled locally and moved in at the end: neighbouring parts' vectors share a cache line.
    std::vector<std::string_view> words;
    const std::string_view piece = all.substr(bounds[part], bounds[part + 1] - bounds[part]);
    illFormed[part] = bounds[part] + std::min(piece.find(kReplacementCharacter), piece.size());
    // Lines of a word, a tab and a number take a dozen bytes or more; room for that many spares the regrowth.
    words.reserve(piece.size() / 12);
    ForEachLine(piece, [&words](std::string_view line) {
      if (std::string_view word = FrequencyLineWord(line); !word.empty()) {
        words.push_back(word);
      }
    });
    partWords[part] = std::move(words);
  });
  for (std::size_t part = 0; part < parts; ++part) {
    if (illFormed[part] < bounds[part + 1]) {
      RefuseWordFile(FREQUENCIES_FILE_NAME, FREQUENCIES_FILE_EXTENSION, all, all.substr(illFormed[part]),
                     "is not well-formed UTF-8");
      co_return;
    }
  }
  std::vector<std::string_view> words;
  std::size_t count = 0;
  for (const std::vector<std::string_view>& part : partWords) {
    count += part.size();
  }
  words.reserve(count);
  // Each part is let go as soon as it is copied: a million words' views take a few dozen megabytes, and the
  // insert that follows needs as much again for itself.
  for (std::vector<std::string_view>& part : partWords) {
    words.insert(words.end(), part.begin(), part.end());
    std::vector<std::string_view>().swap(part);
  }
  WordsDataManager::Instance().AddAllWords(words);
}

engine::Routine WordsParser::LoadGameWords() {
  std::optional<std::string> text;
  // Named: g++ 12 destroys the captures of a lambda written inside a co_await expression twice.
  const auto keep = [&text](std::string loaded) { text = std::move(loaded); };
  co_await FileLoader::LoadFileAsync(std::string(DESCRIPTIONS_FILE_NAME),
                                     std::string(DESCRIPTIONS_FILE_EXTENSION), keep, true);
  if (!text) {
    co_return;
  }
  const Words::Alphabet* alphabet = Words::Alphabet::Of(engine::Localization::CurrentLanguageCode());
  std::vector<std::string> gameWords;
  std::unordered_set<std::string_view> seen;
  std::string_view badLine;
  std::string reason;
  ForEachLine(*text, [&](std::string_view line) {
    if (!badLine.empty()) {
      return;
    }
    const std::string_view word = line.substr(0, line.find(' '));
    const int length = Utf16Length(word);
    if (!Words::Alphabet::WellFormed(line)) {
      reason = "is not well-formed UTF-8";
    } else if (length > MAX_GAME_WORD_LENGTH) {
      reason = "has a word of " + std::to_string(length) + " letters, more than " +
               std::to_string(MAX_GAME_WORD_LENGTH);
    } else if (alphabet != nullptr && !alphabet->Spells(word)) {
      reason = "has a word with a character outside the language's alphabet";
    } else {
      if (length >= MIN_GAME_WORD_LENGHT && seen.insert(word).second) {
        gameWords.emplace_back(word);
      }
      return;
    }
    badLine = line;
  });
  if (!badLine.empty()) {
    RefuseWordFile(DESCRIPTIONS_FILE_NAME, DESCRIPTIONS_FILE_EXTENSION, *text, badLine, reason);
    co_return;
  }

  WordsDataManager& store = WordsDataManager::Instance();
  // Checked before the game words join the dictionary: after LoadFrequencies it holds exactly the frequency
  // file's words.
  std::vector<std::string> missing;
  for (const std::string& word : gameWords) {
    if (!store.Contains(word)) {
      missing.push_back(word);
    }
  }
  store.AddGameWords(gameWords);
  store.AddGameWords(missing);
}
