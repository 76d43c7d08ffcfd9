// Tests of the title label that shows the edition's game title.
#include "GameMode/GameNameText.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/Scenario.h"
#include "engine/Text.h"

namespace {

// Writes a settings file and a term table into a temporary data folder, builds an inactive label
// with the component under test, activates it and returns the text it then shows. The data
// directory is global, so it is set before each test and cleared after it.
class GameNameTextTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Paths::SetDataDir(folder_.Path()); }
  void TearDown() override { engine::Paths::SetDataDir({}); }

  std::string TitleFor(int edition) {
    folder_.Write("resources/GameMode/GameModeSettings.json",
                  "{\"_gameMode\": " + std::to_string(edition) + "}");
    folder_.Write("resources/Localization/terms.csv",
                  "Term,ru,en,de,id,pt-BR\n"
                  "kvx_game_title,Слова,Words,Wörter,Kata,Palavras\n"
                  "kvxc_game_title,Круг,Circle,Kreis,Lingkaran,Círculo\n");
    // Created after both files are written, so whatever the label reads from the folder is already
    // there.
    engine::Scenario scenario;
    engine::Localization::SetCurrentLanguageCode("en");
    engine::GameObject& label = engine::GameObject::Create("Title");
    // Inactive while it is assembled: _text is assigned before the label first becomes active.
    label.SetActive(false);
    engine::Text& text = label.AddComponent<engine::Text>();
    label.AddComponent<GameNameText>()._text = &text;
    label.SetActive(true);
    return text.GetText();
  }

  engine::testing::TestFolder folder_;
};

TEST_F(GameNameTextTest, ShowsTheTitleOfTheBuildsEdition) {
  EXPECT_EQ(TitleFor(0), "Words");
  EXPECT_EQ(TitleFor(1), "Circle");
}

}  // namespace
