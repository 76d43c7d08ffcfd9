// The language popup: marks follow the selection, and only applying a new language switches and reloads.
#include "shell/Dialogs/LanguageSettingsDialog.h"

#include <string>
#include <vector>

#include "ShellPopupFixture.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace {

class LanguageSettingsDialogTest : public shelltest::ShellPopupFixture {
 protected:
  LanguageSettingsDialogTest() {
    engine::SceneManager::Register(std::string(LanguageSettingsDialog::kLoadingSceneName),
                                   [this](engine::Scene&) { ++loadingSceneLoads_; });
    // Makes a new touch blocker at each load, since a test that applies a language several times
    // loads this scene again after it was discarded.
    engine::SceneManager::Register("MainScene", [](engine::Scene&) { TouchBlocker::Create(); });
    LoadMainScene();
  }
  void LoadMainScene() {
    engine::SceneManager::LoadScene("MainScene");
    scenario_.Step();
  }
  // The pointer is checked with EXPECT_NE because ASSERT_NE cannot be used in a function that
  // returns a value.
  LanguageSettingsDialog& Shown() {
    LanguageSettingsDialog* dialog = LanguageSettingsDialog::Show();
    EXPECT_NE(dialog, nullptr);
    Settle();
    return *dialog;
  }
  // Returns the code of each marked language, in the order of kLanguages, so a mark left behind on
  // an earlier choice shows up as a second entry.
  static std::vector<std::string> Marked(const LanguageSettingsDialog& dialog) {
    std::vector<std::string> codes;
    for (std::size_t i = 0; i < LanguageSettingsDialog::kLanguages.size(); ++i) {
      if (dialog.SelectedImage(i)->ActiveSelf()) {
        codes.emplace_back(LanguageSettingsDialog::kLanguages[i].code);
      }
    }
    return codes;
  }
  static std::vector<std::string> LoadedScenes() {
    std::vector<std::string> names;
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
      names.push_back(scene->Name());
    }
    return names;
  }

  int loadingSceneLoads_ = 0;
};

TEST_F(LanguageSettingsDialogTest, TheMarkFollowsTheSelectionAndClosingAppliesNothing) {
  // German is set before the popup opens, which proves that the first mark comes from the current
  // language and not from a fixed default.
  ASSERT_TRUE(engine::Localization::SetCurrentLanguageCode("de"));
  LanguageSettingsDialog& dialog = Shown();
  EXPECT_EQ(Marked(dialog), std::vector<std::string>{"de"});
  EXPECT_EQ(ScreenHits("LanguageSettingsPopup"), 1);

  Tap(Child(dialog.gameObject(), "Panel/pt-BR"));
  EXPECT_EQ(dialog.SelectedLangCode(), "pt-BR");
  EXPECT_EQ(Marked(dialog), std::vector<std::string>{"pt-BR"});
  EXPECT_EQ(engine::Localization::CurrentLanguageCode(), "de") << "nothing applied on selection";

  Tap(Child(dialog.gameObject(), "Panel/Close"));
  EXPECT_EQ(dialog.popup()->Visibility(), engine::VisibilityState::Hiding);
  Settle();
  EXPECT_EQ(engine::Localization::CurrentLanguageCode(), "de");
  EXPECT_EQ(loadingSceneLoads_, 0);
}

// Selects Russian and then goes back to English, the language in use. Only the last selection
// counts, so Apply finds nothing to change and the main scene stays loaded.
TEST_F(LanguageSettingsDialogTest, ApplyingTheCurrentLanguageOnlyHides) {
  LanguageSettingsDialog& dialog = Shown();
  dialog.OnLanguageSelected("ru");
  dialog.OnLanguageSelected("en");
  Tap(Child(dialog.gameObject(), "Panel/Apply"));
  EXPECT_EQ(dialog.popup()->Visibility(), engine::VisibilityState::Hiding);
  Settle();
  EXPECT_EQ(loadingSceneLoads_, 0);
  EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"MainScene"});
  EXPECT_EQ(store_->GetString(engine::Localization::kLanguageKey), "en");
}

TEST_F(LanguageSettingsDialogTest, ApplyingAnotherLanguageStoresItAndLoadsTheLoadingSceneAloneOnce) {
  for (const InterfaceLanguage& language : LanguageSettingsDialog::kLanguages) {
    // English is the starting language of each round, so applying it would reload nothing.
    if (language.code == "en") {
      continue;
    }
    SCOPED_TRACE(std::string(language.code));
    ASSERT_TRUE(engine::Localization::SetCurrentLanguageCode("en"));
    // The round before ended with only the loading scene, so the main scene is brought back before
    // the popup is shown.
    LoadMainScene();
    // The counter runs on through the rounds, so each round compares with its own starting value.
    const int loads = loadingSceneLoads_;
    LanguageSettingsDialog& dialog = Shown();
    dialog.OnLanguageSelected(language.code);
    dialog.OnApplyPressed();
    // The second press comes before a frame has passed, while the load is still pending, and must
    // not add another load.
    dialog.OnApplyPressed();
    EXPECT_EQ(engine::Localization::CurrentLanguageCode(), language.code);
    EXPECT_EQ(store_->GetString(engine::Localization::kLanguageKey), language.code);
    scenario_.Step();
    EXPECT_EQ(loadingSceneLoads_, loads + 1);
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"LoadingScene"}) << "the main scene is discarded";
  }
}

using LanguageSettingsWithoutLoadingSceneTest = shelltest::ShellPopupFixture;

// This fixture registers no scenes. Apply then logs an error and hides the popup without
// switching, so the game never runs in a language its loaded scene was not built for.
TEST_F(LanguageSettingsWithoutLoadingSceneTest, ApplyingKeepsTheLanguageWhenNothingCanReloadTheGame) {
  engine::LogCapture capture;
  LanguageSettingsDialog* dialog = LanguageSettingsDialog::Show();
  ASSERT_NE(dialog, nullptr);
  Settle();
  dialog->OnLanguageSelected("ru");
  dialog->OnApplyPressed();
  EXPECT_EQ(engine::Localization::CurrentLanguageCode(), "en");
  EXPECT_EQ(dialog->popup()->Visibility(), engine::VisibilityState::Hiding);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "No scene LoadingScene to reload the game with"));
}

}  // namespace
