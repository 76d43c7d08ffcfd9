// Diagnostic command: prints the board generator's rows for a side, word limits and seed as one JSON line, or
// the next composed level of a pack for a stored player.
//
//   levelgen --side 3 --min 3 --max 5 [--pack-word-length N] --seed 1464952206
//   levelgen --compose ru_000001 [--user-dir DIR] [--lang ru]
//   levelgen --crossword 12 [--calendar] [--lang ru] [--user-dir DIR] [--grid]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "ComposeCommand.h"
#include "CrosswordCommand.h"
#include "FileParser/WordsParser.h"
#include "GameLogic/Generator.h"
#include "lang/NumberText.h"
#include "lang/Random.h"
#include "levels/LevelDescriptor.h"

namespace {

constexpr int32_t kLongestWord = WordsParser::MAX_GAME_WORD_LENGTH;

constexpr std::string_view kHelp =
    "usage: levelgen --side N --min N --max N [--pack-word-length N] --seed N\n"
    "       levelgen --compose PACK_ID [--user-dir DIR] [--lang CODE]\n"
    "       levelgen --crossword LEVEL [--calendar] [--lang CODE] [--user-dir DIR] [--grid]\n"
    "       levelgen --help\n"
    "\n"
    "  --side N --min N --max N --seed N\n"
    "      the board generator's rows for a board side, the shortest and longest word and a seed, with its\n"
    "      attempts and the layout's complexity, as one JSON line; the side lies between 1 and 64, the word\n"
    "      lengths between 1 and the longest game word\n"
    "  --pack-word-length N\n"
    "      also lays a pack word of N letters\n"
    "  --compose PACK_ID\n"
    "      the next level of the pack as the game composes it, as one JSON line (the level record without\n"
    "      its statistics collector); the same player and data give the same bytes\n"
    "  --crossword LEVEL\n"
    "      the circle-crossword level (from 0) laid out as the game lays it out, as one JSON line (the "
    "level\n"
    "      record without its statistics collector); the same player and data give the same bytes\n"
    "  --calendar\n"
    "      with --crossword: calendar level LEVEL (the game uses the day of the year) instead of a regular "
    "one\n"
    "  --grid\n"
    "      with --crossword: also the crossword's letters row by row from the top, \".\" for no cell\n"
    "  --user-dir DIR\n"
    "      compose or lay out for the player stored in DIR (a copy of its settings database, so the player "
    "is left as\n"
    "      found) with the remote values of DIR's remote_config.json over the defaults; without it, for a\n"
    "      new player with the default remote values\n"
    "  --lang CODE\n"
    "      the interface language whose words and packs are used; else the player's or the device's\n"
    "\n"
    "Exit status: 0 on success, 2 for bad arguments, 1 when the words cannot be loaded or the level cannot\n"
    "be composed or laid out.\n";

// packWordLength is the one field that may be left out: it then keeps 0, which its lower bound of
// 0 lets through, and the generator receives it as it is. The other four have to be given, so
// their zeros do not outlive a successful parse.
struct Options {
  int32_t side = 0;
  int32_t min = 0;
  int32_t max = 0;
  int32_t packWordLength = 0;
  int32_t seed = 0;
};

// Reads the arguments as name and value pairs and returns nullopt after printing one line on
// standard error, which main turns into exit status 2. An option given twice takes its last value.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  // The flags record which options were given, since the values cannot tell: a seed of 0 is legal
  // and equals the field's initial value.
  bool side = false, min = false, max = false, seed = false;
  // A last argument without a partner is not read here, because the loop needs i + 1 to exist. The
  // parity test after the loop catches it.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    // The value is parsed before the name is looked at, so an unknown option with a word after it
    // is reported as needing an integer, and only one with a number after it as unknown.
    const std::optional<int32_t> value = lang::NumberText::TryParseInt32(argv[i + 1]);
    if (!value) {
      std::cerr << "levelgen: " << name << " needs an integer, not \"" << argv[i + 1] << "\"\n";
      return std::nullopt;
    }
    if (name == "--side") {
      options.side = *value;
      side = true;
    } else if (name == "--min") {
      options.min = *value;
      min = true;
    } else if (name == "--max") {
      options.max = *value;
      max = true;
    } else if (name == "--pack-word-length") {
      options.packWordLength = *value;
    } else if (name == "--seed") {
      options.seed = *value;
      seed = true;
    } else {
      std::cerr << "levelgen: unknown option " << name << "\n";
      return std::nullopt;
    }
  }
  // The program name plus complete pairs makes argc odd: the four required options give 1 + 8 = 9.
  // An even count therefore means an option without its value.
  if (argc % 2 == 0 || !side || !min || !max || !seed) {
    std::cerr
        << "usage: levelgen --side N --min N --max N [--pack-word-length N] --seed N (levelgen --help)\n";
    return std::nullopt;
  }
  // The game's own bounds: longer words than a game word, or a pack word longer than that, only make the
  // generator search for minutes.
  const struct {
    const char* name;
    int32_t value;
    int32_t low;
    int32_t high;
  } bounds[] = {
      {"--side", options.side, 1, 64},
      {"--min", options.min, 1, kLongestWord},
      {"--max", options.max, std::max(options.min, 1), kLongestWord},
      {"--pack-word-length", options.packWordLength, 0, kLongestWord},
  };
  // The bounds are checked in table order and the first one broken ends the parse. The low bound
  // of --max is --min, so --min 5 --max 3 is refused with a range starting at 5. A --min below 1
  // is reported by its own entry first; the std::max with 1 only keeps the table's range sensible.
  for (const auto& bound : bounds) {
    if (bound.value < bound.low || bound.value > bound.high) {
      std::cerr << "levelgen: " << bound.name << " must lie between " << bound.low << " and " << bound.high
                << ", not " << bound.value << "\n";
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace

// Only the first argument selects a mode. If --compose or --crossword stands later, it reaches
// ParseOptions as an ordinary option and is refused there.
int main(int argc, char** argv) {
  if (argc > 1 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::cout << kHelp;
    return 0;
  }
  if (argc > 1 && std::string_view(argv[1]) == "--compose") {
    return ComposeCommand(argc, argv);
  }
  if (argc > 1 && std::string_view(argv[1]) == "--crossword") {
    return CrosswordCommand(argc, argv);
  }
  std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    return 2;
  }
  // The generator's draws come from this one object, seeded with --seed, so a run can be repeated
  // by giving the same numbers. tries is passed along with it and read after the call for the
  // counts in the output.
  lang::Random random(options->seed);
  GeneratorTries tries;
  const LevelDescriptor descriptor(options->side, WordSizeLimits(options->min, options->max), 0, 0);
  std::optional<std::vector<Row>> rows =
      Generator::GenerateRows(descriptor, options->packWordLength, random, tries);

  // The rows become nested arrays of [x, y] pairs. A row of the points (0,0) and (1,0) followed by
  // a row with the point (0,1) prints as [[[0, 0], [1, 0]], [[0, 1]]].
  std::string json = "{\"rows\": ";
  if (!rows) {
    // No layout is a valid answer and not an error: the rows are null, the attempts are still
    // printed and the exit status stays 0.
    json += "null";
  } else {
    json += "[";
    for (std::size_t r = 0; r < rows->size(); ++r) {
      // The separator is written before each element except the first, here for rows and below for
      // points, so no trailing comma has to be removed.
      json += r == 0 ? "[" : ", [";
      const std::vector<Point*>& points = (*rows)[r].Points;
      for (std::size_t p = 0; p < points.size(); ++p) {
        json += (p == 0 ? "[" : ", [") + std::to_string(points[p]->IndexX) + ", " +
                std::to_string(points[p]->IndexY) + "]";
      }
      json += "]";
    }
    json += "]";
  }
  json += ", \"attempts\": " + std::to_string(tries.generatorTries) +
          ", \"good\": " + std::to_string(tries.resultedGeneratorTries) +
          ", \"complexity\": " + lang::NumberText::ToString(tries.levelComplexity) + "}";
  std::cout << json << "\n";
  return 0;
}
