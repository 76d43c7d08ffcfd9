// A player of the circle-crossword game: a data folder with the five languages' terms and word files
// written as the test needs them, an in-memory settings store, and a run with the words loaded as the main
// scene's object loads them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Analytics/PlayedLevelsDataManager.h"
#include "Crossword/CrosswordScreen.h"
#include "Crossword/GameDialogWords.h"
#include "Crossword/WordsLogic.h"
#include "FileParser/WordsUtils.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/NavigationGraph.h"
#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/Resources.h"
#include "engine/Scenario.h"
#include "engine/ScriptedInput.h"
#include "engine/Settings.h"
#include "engine/Widgets.h"
#include "shell/DialogUtil/BaseDialog.h"
#include "shell/pack/PacksDataManager.h"

namespace crosswordtest {

class CrosswordFixture : public ::testing::Test {
 protected:
  CrosswordFixture() {
    folder_.Write("resources/Localization/terms.csv", "Term,ru,en,de,id,pt-BR\nHello,a,b,c,d,e\n");
    engine::Paths::SetDataDir(folder_.Path());
    engine::Resources::ClearCache();
    engine::Settings::Use(store_);
    scenario_ = std::make_unique<engine::Scenario>();
    UseLanguage("en");
    PlayedLevelsDataManager::Init();
  }
  ~CrosswordFixture() override {
    scenario_.reset();
    engine::Resources::ClearCache();
    engine::Paths::SetDataDir({});
    engine::Settings::Use(nullptr);
  }

  void UseLanguage(const std::string& code) {
    ASSERT_TRUE(engine::Localization::SetCurrentLanguageCode(code));
  }

  // Writes a word file of a language's folder, scrambled as shipped.
  void WriteWords(const std::string& language, const std::string& file, std::string_view text) {
    const std::vector<std::uint8_t> bytes = Words::Utils::Zip(text);
    folder_.Write("files/" + language + "/" + file, std::string(bytes.begin(), bytes.end()));
  }
  void WriteLanguage(const std::string& language, std::string_view levels, std::string_view parts,
                     std::string_view calendar) {
    WriteWords(language, "levels_v3.txt", levels);
    WriteWords(language, "parts.txt", parts);
    WriteWords(language, "calendar.txt", calendar);
  }

  // Starts a load on the words object (made on first use); the routine runs in the coming frames.
  engine::Coroutine StartLoad(bool force = false) {
    if (words_ == nullptr) {
      words_ = &engine::GameObject::Create("WordsLogic").AddComponent<WordsLogic>();
    }
    return words_->StartCoroutine(WordsLogic::LoadCurrentLangDataCoroutine(false, force, false));
  }
  // Loads and waits for the end; false when the load did not end.
  bool Load(bool force = false) {
    engine::Coroutine loading = StartLoad(force);
    return scenario_->RunUntil([&] { return !loading.IsRunning(); }, 30);
  }

  // Loads the words and builds the circle screen as the main scene does, with its navigation node.
  GameDialogWords& BuildCircleScreen() {
    Load();
    engine::Canvas& canvas = engine::Widgets::CreateCanvas("Canvas");
    GameDialogWords& screen = CrosswordScreen::Build(canvas.gameObject());
    auto& graph = canvas.gameObject().AddComponent<engine::NavigationGraph>(
        std::string(DialogUtil::BaseDialog::ControllerName));
    graph.AddNode(std::string(GameDialogWords::kName), {{"Screens", std::string(GameDialogWords::kName)}});
    scenario_->Step(2);
    return screen;
  }

  // Drags over the circle letters that spell `word`, one frame per letter, and lets the release land.
  void Type(GameDialogWords& screen, const std::u16string& word) {
    std::vector<engine::Vector2> points;
    for (engine::RectTransform* letter : screen.LetterCircle()->GetWordLettersTransform(word)) {
      points.push_back(letter->Position());
    }
    engine::ScriptedInput::Drag(points);
    scenario_->Step(static_cast<int>(points.size()) + 3);
  }

  // Puts the player at the global level: the packs before it completed, its own pack unlocked up to it.
  static std::string ReachGlobalLevel(int level) {
    if (PacksDataManager::Instance().Packs().empty()) {
      PacksDataManager::InitPacks();
    }
    int start = 0;
    std::string reached;
    const std::vector<PackData> packs = PacksDataManager::Instance().Packs();
    for (const PackData& pack : packs) {
      PacksDataManager::SetPackUnlocked(pack.Id(), true);
      if (level < start + pack.LevelsAmount()) {
        PacksDataManager::SetPackProgress(pack.Id(), level - start, true);
        reached = pack.Id();
        break;
      }
      PacksDataManager::SetPackProgress(pack.Id(), pack.LevelsAmount(), true);
      start += pack.LevelsAmount();
    }
    // The packs read their unlocked state when listed.
    PacksDataManager::InitPacks();
    return reached;
  }

  // A new run of the program against the same store and data.
  void NewRun() {
    words_ = nullptr;
    scenario_.reset();
    scenario_ = std::make_unique<engine::Scenario>();
    PlayedLevelsDataManager::Init();
  }

  static std::string Shipped(const std::string& relative) {
    std::ifstream file(std::filesystem::path(TAMBERLYN_SOURCE_DATA_DIR) / relative, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  engine::testing::TestFolder folder_;
  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
  std::unique_ptr<engine::Scenario> scenario_;
  WordsLogic* words_ = nullptr;
};

}  // namespace crosswordtest
