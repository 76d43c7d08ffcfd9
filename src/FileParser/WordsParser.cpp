// Splitting the unscrambled word files into words and merging them into the store.
#include "FileParser/WordsParser.h"

#include <algorithm>
#include <cstdint>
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
#include "FileParser/WordsUtils.h"
#include "core/Console.h"
#include "core/Crashlytics.h"
#include "engine/Localization.h"
#include "engine/Random.h"
#include "lang/Utf.h"

namespace {

// The dictionary file is read a piece of this size at a time: it stays in the caches while it is
// unscrambled, checked and split, and the load never holds the whole file beside the words it keeps.
constexpr std::size_t kPieceBytes = std::size_t{256} << 10;
// The file is read on a thread of its own per this many bytes, up to the cores the load may use, and cut
// into a few ranges of lines per thread, each thread taking the next range when it has read one.
constexpr std::size_t kThreadBytes = std::size_t{1} << 20;
constexpr std::size_t kRangesPerThread = 4;

// Calls `line` for each non-empty line; LF and CR separate lines in any mix, a CR LF pair counting once.
// Returns the number of line breaks.
template <class Line>
std::size_t ForEachLine(std::string_view text, Line line) {
  // Lines end at LF (found quickly) and are then cut again at any CR inside them, when the text has one.
  const bool returns = text.find('\r') != std::string_view::npos;
  std::size_t breaks = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t feed = std::min(text.find('\n', start), text.size());
    breaks += feed < text.size();
    for (std::size_t cut = start; cut < feed;) {
      const std::size_t inLine = returns ? text.substr(cut, feed - cut).find('\r') : std::string_view::npos;
      const std::size_t ret = inLine == std::string_view::npos ? feed : cut + inLine;
      if (ret > cut) {
        line(text.substr(cut, ret - cut));
      }
      breaks += ret < feed && (ret + 1 < feed || feed == text.size());
      cut = ret + 1;
    }
    start = feed + 1;
  }
  return breaks;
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

// The 1-based line of the byte at `offset`.
std::size_t LineNumber(std::string_view text, std::size_t offset) {
  return ForEachLine(text.substr(0, offset), [](std::string_view) {}) + 1;
}

// A word file that would give a board of wrong letters or an unbounded word list is not used at all, as if
// it were missing.
void RefuseWordFile(std::string_view fileName, std::string_view extension, std::size_t line,
                    const std::string& reason) {
  const std::string file =
      FileLoader::GetLevelFilePath(engine::Localization::CurrentLanguageCode(), fileName, extension);
  const std::string message =
      "The word file " + file + " is not used: line " + std::to_string(line) + " " + reason;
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
  const std::string url = FileLoader::GetAbsolutePathFromRelative(FileLoader::GetLevelFilePath(
      engine::Localization::CurrentLanguageCode(), FREQUENCIES_FILE_NAME, FREQUENCIES_FILE_EXTENSION));
  // The file is read twice, a piece at a time: first to check it and count its words, so that the dictionary
  // is made large enough at once and a bad file adds nothing, then to add the words. Each pass reads ranges
  // of lines on several threads; a range's count tells where its words' text goes.
  struct Range {
    std::size_t from = 0;
    std::size_t to = 0;
    bool read = false;
    std::size_t count = 0;
    std::size_t bytes = 0;
    std::size_t breaks = 0;
    // The first bad line, counted from the range's start; 0 when there is none.
    std::size_t badLine = 0;
  };
  const std::optional<std::size_t> size = FileLoader::FileSize(url);
  const std::size_t threads = size ? Words::Chunks::Count(*size, kThreadBytes) : 0;
  std::vector<Range> ranges(threads > 1 ? threads * kRangesPerThread : threads);
  for (std::size_t k = 0; k < ranges.size(); ++k) {
    ranges[k].from = *size * k / ranges.size();
    ranges[k].to = k + 1 == ranges.size() ? SIZE_MAX : *size * (k + 1) / ranges.size();
  }
  Words::Chunks::RunEach(ranges.size(), threads, [&](std::size_t k) {
    Range& range = ranges[k];
    range.read = FileLoader::ReadUnscrambledPieces(
        url, range.from, range.to, kPieceBytes, [&](std::string_view piece) {
          // The file as decoded, ill-formed sequences replaced, would hold a replacement character first on
          // the same line.
          if (!Words::Utils::IsWellFormedUtf8(piece) ||
              piece.find(kReplacementCharacter) != std::string_view::npos) {
            const std::string decoded = lang::Utf::ToUtf8(lang::Utf::ToUtf16(piece));
            range.badLine = range.breaks + LineNumber(decoded, decoded.find(kReplacementCharacter));
            return false;
          }
          range.breaks += ForEachLine(piece, [&range](std::string_view line) {
            const std::string_view word = FrequencyLineWord(line);
            range.count += !word.empty();
            range.bytes += word.size();
          });
          return true;
        });
  });
  const bool read =
      size && std::all_of(ranges.begin(), ranges.end(), [](const Range& range) { return range.read; });
  std::size_t count = 0;
  std::size_t bytes = 0;
  std::size_t badLine = 0;
  std::size_t linesBefore = 0;
  for (const Range& range : ranges) {
    if (range.badLine > 0) {
      badLine = linesBefore + range.badLine;
      break;
    }
    linesBefore += range.breaks;
    count += range.count;
    bytes += range.bytes;
  }
  if (read) {
    // The shared generator is seeded as the dictionary load always has, so that it is left in a state fixed
    // by the load. The frequencies only ever ordered the dictionary for a membership test, so neither the
    // random shuffle nor the sort by frequency is made: for a dictionary of a million words they would cost
    // half a second and change no word found.
    engine::Random::InitState(PARSER_RANDOM_SEED);
  }
  if (badLine > 0) {
    RefuseWordFile(FREQUENCIES_FILE_NAME, FREQUENCIES_FILE_EXTENSION, badLine, "is not well-formed UTF-8");
  } else if (read) {
    WordsDataManager& store = WordsDataManager::Instance();
    store.ReserveAllWords(count, bytes);
    // One range is added in order; several each fill their own stretch of the text laid out for them. A file
    // that changed since the first pass adds no more than that pass counted.
    const bool concurrently = ranges.size() > 1;
    std::vector<std::size_t> textAt(ranges.size() + 1, concurrently ? store.MakeAllWordsText(bytes) : 0);
    for (std::size_t k = 0; k < ranges.size(); ++k) {
      textAt[k + 1] = textAt[k] + ranges[k].bytes;
    }
    Words::Chunks::RunEach(ranges.size(), threads, [&](std::size_t k) {
      const Range& range = ranges[k];
      std::size_t wordsLeft = range.count;
      std::size_t at = textAt[k];
      std::vector<std::string_view> words;
      FileLoader::ReadUnscrambledPieces(url, range.from, range.to, kPieceBytes, [&](std::string_view piece) {
        words.clear();
        std::size_t pieceBytes = 0;
        ForEachLine(piece, [&](std::string_view line) {
          if (std::string_view word = FrequencyLineWord(line); !word.empty()) {
            words.push_back(word);
            pieceBytes += word.size();
          }
        });
        if (words.size() > wordsLeft || at + pieceBytes > textAt[k + 1]) {
          return false;
        }
        wordsLeft -= words.size();
        if (concurrently) {
          store.AddAllWordsConcurrently(words, at);
        } else {
          store.AddAllWords(words);
        }
        at += pieceBytes;
        return true;
      });
    });
  }
  co_await engine::NextFrame();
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
    RefuseWordFile(DESCRIPTIONS_FILE_NAME, DESCRIPTIONS_FILE_EXTENSION,
                   LineNumber(*text, static_cast<std::size_t>(badLine.data() - text->data())), reason);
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
