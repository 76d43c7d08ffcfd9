// A run with its own data folder, in which a test writes word files and loads them through routines.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "FileParser/WordsUtils.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/Routine.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"

namespace testing_words {

// Runs the routines a test hands it.
class Runner : public engine::Component {};

class WordFilesTest : public ::testing::Test {
 protected:
  WordFilesTest() {
    engine::Paths::SetDataDir(folder.Path());
    engine::Settings::Use(engine::Settings::InMemory());
    folder.Write("resources/Localization/terms.csv", "Term,ru,en\nLanguageName,Русский,English\n");
  }
  ~WordFilesTest() override {
    engine::Paths::SetDataDir({});
    engine::Settings::Use(nullptr);
  }

  // Writes a data file of the language folder, scrambled as the word files are.
  void WriteScrambled(std::string_view lang, std::string_view file, std::string_view text) {
    const auto bytes = Words::Utils::Zip(text);
    folder.Write("files/" + std::string(lang) + "/" + std::string(file),
                 std::string(bytes.begin(), bytes.end()));
  }

  // Starts the routine and steps frames until it has ended; false when it is still running after 20 frames.
  bool RunToEnd(engine::Routine routine) {
    engine::Coroutine running = runner.StartCoroutine(std::move(routine));
    return run.RunUntil([&] { return !running.IsRunning(); }, 20);
  }

  engine::testing::TestFolder folder;
  engine::Scenario run;
  Runner& runner = engine::GameObject::Create("Runner").AddComponent<Runner>();
};

}  // namespace testing_words
