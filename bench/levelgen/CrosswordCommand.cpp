// levelgen --crossword: a circle-crossword level laid out as the game lays it out for a stored player.
#include "CrosswordCommand.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "Analytics/PlayedLevelsDataManager.h"
#include "Crossword/CrosswordBuilder.h"
#include "Crossword/WordsLogic.h"
#include "common/StoredPlayer.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Paths.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "lang/NumberText.h"
#include "lang/Utf.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// The attempts the circle game screen makes by default.
constexpr int kIterations = 130;

// The level counts from 0. The calendar flag is passed on to the builder, while grid only adds a
// second output.
struct CrosswordOptions {
  int level = 0;
  bool calendar = false;
  bool grid = false;
  std::optional<std::filesystem::path> userDir;
  std::optional<std::string> language;
};

std::optional<CrosswordOptions> ParseCrosswordOptions(int argc, char** argv) {
  // The count is checked before argv[2] is read. A missing level, text that is not a number and a
  // negative number all end in the usage line.
  const std::optional<int32_t> level = argc >= 3 ? lang::NumberText::TryParseInt32(argv[2]) : std::nullopt;
  if (!level || *level < 0) {
    std::cerr << "usage: levelgen --crossword LEVEL [--calendar] [--lang CODE] [--user-dir DIR] [--grid] "
                 "(LEVEL from 0; levelgen --help)\n";
    return std::nullopt;
  }
  CrosswordOptions options;
  options.level = *level;
  // Flags take one argument and the other options two, so the loop moves by one and a branch with
  // a value moves once more itself. "--grid --lang en" is read in two rounds.
  for (int i = 3; i < argc; ++i) {
    const std::string_view name = argv[i];
    if (name == "--calendar") {
      options.calendar = true;
    } else if (name == "--grid") {
      options.grid = true;
    } else if ((name == "--lang" || name == "--user-dir") && i + 1 < argc && argv[i + 1][0] != '\0') {
      // Reached only when a value follows and is not empty; otherwise the option falls through to
      // the error below.
      if (name == "--lang") {
        options.language = argv[++i];
      } else {
        options.userDir = argv[++i];
      }
    } else {
      std::cerr << "levelgen: unknown or incomplete option " << name << "\n";
      return std::nullopt;
    }
  }
  return options;
}

// Steps the scenario until the coroutine ends or the limit of 30 is reached. Ending is not enough:
// the words must also be loaded for the current language.
bool LoadCircleWords(engine::Scenario& run) {
  WordsLogic& words = engine::GameObject::Create("WordsLogic").AddComponent<WordsLogic>();
  engine::Coroutine loading =
      words.StartCoroutine(WordsLogic::LoadCurrentLangDataCoroutine(false, false, false));
  return run.RunUntil([&] { return !loading.IsRunning(); }, 30) && WordsLogic::LoadedForCurrentLanguage();
}

// The cells' letters row by row from the top, "." where no cell stands.
std::string GridText(const CrosswordLevelData& level) {
  // The size is the largest position plus one, so cells at x = 0 to 4 give a width of 5. Positions
  // are taken to start at 0. A level without cells gives no rows and an empty text.
  int width = 0, height = 0;
  for (const auto& [word, cells] : level.LevelWords) {
    for (const auto& cell : cells) {
      width = std::max(width, cell->onBoardPosition.x + 1);
      height = std::max(height, cell->onBoardPosition.y + 1);
    }
  }
  // Rows are kept in UTF-16 so that a column is one unit; in UTF-8 a Cyrillic letter takes two
  // bytes and would shift the columns after it.
  std::vector<std::u16string> rows(static_cast<std::size_t>(height),
                                   std::u16string(static_cast<std::size_t>(width), u'.'));
  for (const auto& [word, cells] : level.LevelWords) {
    for (const auto& cell : cells) {
      // Board y grows upwards while rows are printed from the top, hence the reversal: with a
      // height of 3, y = 2 goes to row 0 and y = 0 to row 2. A cell where two words cross is
      // written once for each word.
      rows[static_cast<std::size_t>(height - 1 - cell->onBoardPosition.y)]
          [static_cast<std::size_t>(cell->onBoardPosition.x)] = cell->letter;
    }
  }
  std::string text;
  for (const std::u16string& row : rows) {
    text += lang::Utf::ToUtf8(row) + "\n";
  }
  return text;
}

// Prints the level's record (and grid); the exit status.
int LayOut(const CrosswordOptions& options, engine::Scenario& run) {
  // Runs after the command has chosen the language, because the words are loaded for the current
  // one.
  if (!LoadCircleWords(run)) {
    std::cerr << "levelgen: no circle-crossword words for " << engine::Localization::CurrentLanguageCode()
              << "\n";
    return 1;
  }
  try {
    CrosswordBuilder& builder =
        engine::GameObject::Create("CrosswordBuilder").AddComponent<CrosswordBuilder>();
    // The last unlocked pack is read from the packs data, so InitPacks must have run before this
    // call.
    const CrosswordLevelData level =
        builder.GenerateLevel(options.level, kIterations, PacksDataManager::LastUnlockedPackId(),
                              options.calendar, false, false, false);
    // The collector's game id and clock reading are new on every run.
    nlohmann::ordered_json json = level.ToJson();
    json.erase("analytic");
    std::cout << json.dump() << "\n";
    // The grid follows the record, so the first line of the output is the JSON with or without
    // --grid.
    if (options.grid) {
      std::cout << GridText(level);
    }
    return 0;
  } catch (const std::exception& e) {
    // Words that cannot be loaded and a layout that throws both give status 1; bad arguments give
    // 2 before any of this starts.
    std::cerr << "levelgen: the crossword could not be laid out: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace

int CrosswordCommand(int argc, char** argv) {
  const std::optional<CrosswordOptions> options = ParseCrosswordOptions(argc, argv);
  if (!options) {
    return 2;
  }
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("levelgen-" + std::to_string(::getpid()));
  // Holds for the failures that are reported before LayOut is reached; after that LayOut's own
  // result replaces it.
  int status = 1;
  {
    // The settings copy is made current before the scenario starts, so everything that runs in the
    // block works on the copy and the player's own database is not written.
    engine::Settings::Use(StoredPlayer::SettingsCopy("levelgen", options->userDir, scratch));
    engine::Scenario run;
    if (!StoredPlayer::FetchRemoteValues(run, options->userDir)) {
      std::cerr << "levelgen: the remote values could not be read\n";
    } else if (options->language && !engine::Localization::SetCurrentLanguageCode(*options->language)) {
      std::cerr << "levelgen: the terms table has no language " << *options->language << "\n";
    } else {
      // The packs and the played levels must be ready before LayOut, which asks for the last
      // unlocked pack.
      PacksDataManager::InitPacks();
      PlayedLevelsDataManager::Init();
      status = LayOut(*options, run);
    }
  }
  // By now the block has ended and the scenario is gone. The store is released next, so that it
  // does not hold files in the folder about to be deleted.
  engine::Settings::Use(nullptr);
  engine::Paths::SetUserDir({});
  std::error_code ignored;
  // A failed clean-up does not change the exit status, since the level has already been printed or
  // its error reported.
  std::filesystem::remove_all(scratch, ignored);
  return status;
}
