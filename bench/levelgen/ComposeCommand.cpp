// levelgen --compose: the next level of a pack for a stored player, composed as the game composes it.
#include "ComposeCommand.h"

#include <unistd.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "Analytics/PlayedLevelsDataManager.h"
#include "FileParser/WordsDataManager.h"
#include "FileParser/WordsParser.h"
#include "GameLogic/LevelComposer.h"
#include "common/StoredPlayer.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/JsonFields.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// An option left empty keeps the default: a new player without userDir, and the current language
// without language.
struct ComposeOptions {
  std::string packId;
  std::optional<std::filesystem::path> userDir;
  std::optional<std::string> language;
};

std::optional<ComposeOptions> ParseComposeOptions(int argc, char** argv) {
  // Program name, mode and pack id make 3, and each option adds a name and a value, so a valid
  // count is odd: 3, 5 or 7. "--user-dir" without its folder gives 4 and is refused.
  if (argc < 3 || argc % 2 == 0) {
    std::cerr << "usage: levelgen --compose PACK_ID [--user-dir DIR] [--lang CODE] (levelgen --help)\n";
    return std::nullopt;
  }
  ComposeOptions options;
  options.packId = argv[2];
  for (int i = 3; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    if (name == "--user-dir") {
      options.userDir = argv[i + 1];
    } else if (name == "--lang") {
      options.language = argv[i + 1];
    } else {
      std::cerr << "levelgen: unknown option " << name << "\n";
      return std::nullopt;
    }
  }
  return options;
}

// The level as the game stores it, without its statistics collector, whose game id and clock reading are new
// on every composition.
std::string LevelText(const LevelData& level) {
  // The ordered JSON type keeps the fields in the order they were written, so equal levels print
  // as equal text.
  nlohmann::ordered_json json = engine::ToJson(level);
  json.erase("analytic");
  // Called without an indent, dump puts the whole level on one line.
  return json.dump();
}

// Has no behaviour of its own; it is only the component on which the loading coroutine is started.
class WordsLoader : public engine::Component {};

bool LoadWords(engine::Scenario& run) {
  WordsLoader& loader = engine::GameObject::Create("WordsLoader").AddComponent<WordsLoader>();
  WordsParser parser;
  engine::Coroutine loading = loader.StartCoroutine(parser.LoadWords());
  // The coroutine can also end without having found words, so its end alone is not enough: words
  // for the amount 3 must be there as well.
  return run.RunUntil([&] { return !loading.IsRunning(); }, 20) &&
         WordsDataManager::Instance().ContainsWordsForAmount(3);
}

}  // namespace

int ComposeCommand(int argc, char** argv) {
  const std::optional<ComposeOptions> options = ParseComposeOptions(argc, argv);
  if (!options) {
    return 2;
  }
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("levelgen-" + std::to_string(::getpid()));
  // Stays 1 on every failure below and becomes 0 only after the level has been printed.
  int status = 1;
  {
    // The inner block ends the scenario's life before the settings are withdrawn and the scratch
    // folder is deleted.
    engine::Settings::Use(StoredPlayer::SettingsCopy("levelgen", options->userDir, scratch));
    engine::Scenario run;
    // The order of this chain matters: the remote values come first, then the language, then the
    // words, which are loaded for the language current at that moment.
    if (!StoredPlayer::FetchRemoteValues(run, options->userDir)) {
      std::cerr << "levelgen: the remote values could not be read\n";
    } else if (options->language && !engine::Localization::SetCurrentLanguageCode(*options->language)) {
      std::cerr << "levelgen: the terms table has no language " << *options->language << "\n";
    } else if (!LoadWords(run)) {
      std::cerr << "levelgen: no game words for " << engine::Localization::CurrentLanguageCode() << "\n";
    } else {
      // Packs and played levels are set up from the copied settings before the composer is called.
      PacksDataManager::InitPacks();
      PlayedLevelsDataManager::Init();
      try {
        std::cout << LevelText(LevelComposer::ComposeLevelData(options->packId)) << "\n";
        status = 0;
      } catch (const std::exception& e) {
        std::cerr << "levelgen: the level could not be composed: " << e.what() << "\n";
      }
    }
  }
  // The copied store is let go before its folder is removed, and the user folder that the fetch
  // may have set is cleared.
  engine::Settings::Use(nullptr);
  engine::Paths::SetUserDir({});
  std::error_code ignored;
  // SettingsCopy makes this folder only when it finds a database. For a new player there is
  // nothing to remove, which is not an error.
  std::filesystem::remove_all(scratch, ignored);
  return status;
}
