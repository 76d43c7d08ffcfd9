// The word-file loader on any game-word and dictionary file bytes, as read from the data folder.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FileParser/WordsDataManager.h"
#include "FileParser/WordsParser.h"
#include "FuzzFolder.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Process.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"

namespace {
struct Runner : engine::Component {};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEchoToStderr(false);
  fuzz::Write("resources/Localization/terms.csv", "Term,ru,en\nLanguageName,Русский,English\n");
  engine::Paths::SetDataDir(fuzz::Folder());
  engine::Settings::Use(engine::Settings::InMemory());
  return 0;
}

// The first half of the input is the (scrambled) game-word file, the rest the dictionary.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::Write("files/ru/game_words.txt", bytes.substr(0, size / 2));
  fuzz::Write("files/ru/frequencies.txt", bytes.substr(size / 2));
  engine::Process::Reset();
  engine::Localization::SetCurrentLanguageCode("ru");
  engine::Scenario run;
  Runner& runner = engine::GameObject::Create("Runner").AddComponent<Runner>();
  WordsParser parser;
  engine::Coroutine loading = runner.StartCoroutine(parser.LoadWords());
  run.RunUntil([&] { return !loading.IsRunning(); }, 20);
  WordsDataManager& store = WordsDataManager::Instance();
  for (int length = 1; length <= WordsParser::MAX_GAME_WORD_LENGTH; ++length) {
    if (store.ContainsWordsForAmount(length)) {
      store.GetWordsByLength(length);
    }
  }
  // The run's state goes with the input, so that none is left at exit.
  engine::Process::Reset();
  return 0;
}
