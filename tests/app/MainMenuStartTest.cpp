// The program's start into the main menu: through loading onto the menu, from its play button into the last
// unlocked pack's level, and back through the pause popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Startup.h"
#include "core/QV/DataManager.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/HttpRouteTable.h"
#include "engine/Localization.h"
#include "engine/PopupManager.h"
#include "engine/RectTransform.h"
#include "engine/Scenario.h"
#include "engine/SceneManager.h"
#include "engine/ScriptedInput.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/View.h"
#include "game/GameDialog.h"
#include "services/FirebaseRemoteConfig.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/GDPRDialog.h"
#include "shell/MainDialog.h"
#include "shell/ModeButtonsPanel.h"
#include "shell/pack/PacksDataManager.h"
#include "support/TutorialsSeen.h"

namespace {

class MainMenuStartTest : public ::testing::Test {
 protected:
  MainMenuStartTest() {
    engine::Settings::Use(store_);
    testing_support::StoreTutorialsSeen(*store_);
    engine::Http::UseTransport(routes_);
  }
  ~MainMenuStartTest() override { engine::Settings::Use(nullptr); }

  // Boots as the program does and waits until the menu is fully shown.
  void BootIntoTheMenu() {
    services::FirebaseRemoteConfig::Script({{services::FirebaseRemoteConfig::FetchOutcome::Success, {}}});
    app::RegisterStartup();
    scenario_.Boot(app::kFirstScene);
    ASSERT_TRUE(
        scenario_.RunUntil([] { return Visibility("Main") == engine::VisibilityState::Visible; }, 900));
  }
  static engine::VisibilityState Visibility(const std::string& screen) {
    engine::View* view = engine::View::FindView("Screens", screen);
    return view != nullptr ? view->Visibility() : engine::VisibilityState::NotVisible;
  }
  // A tap on the middle of the active object at that path, and time for what it opens to settle.
  void Tap(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    ASSERT_NE(object, nullptr) << path;
    const auto corners = engine::RectTransform::Of(*object).GetWorldCorners();
    engine::ScriptedInput::Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    scenario_.RunFor(1);
  }

  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
  std::shared_ptr<engine::HttpRouteTable> routes_ = std::make_shared<engine::HttpRouteTable>();
  engine::Scenario scenario_;
};

TEST_F(MainMenuStartTest, PlayOpensTheLastUnlockedPackAndThePausePopupsExitReturnsToTheMenu) {
  BootIntoTheMenu();
  EXPECT_EQ(Visibility("Game"), engine::VisibilityState::NotVisible);
  EXPECT_EQ(engine::GameObject::Find("Canvas/Main/Play/Label")->GetComponent<engine::Text>()->GetText(),
            engine::Localization::Format("Level N", 1));

  Tap("Canvas/Main/Play");
  EXPECT_EQ(Visibility("Main"), engine::VisibilityState::NotVisible);
  EXPECT_EQ(Visibility("Game"), engine::VisibilityState::Visible);
  ASSERT_NE(GameDialog::Instance(), nullptr);
  EXPECT_EQ(GameDialog::Instance()->PackId(), PacksDataManager::LastUnlockedPackId());
  EXPECT_EQ(GameDialog::Instance()->State(), GameState::Regular);

  // Reaching the calendar's level while the game screen is in front opens its button at the menu's return.
  PacksDataManager::SetPackProgress(PacksDataManager::LastUnlockedPackId(), 4, true);
  for (int pack = 1; pack < 4; ++pack) {
    PacksDataManager::InitUnlockedPacks();
    PacksDataManager::SetPackProgress(PacksDataManager::LastUnlockedPackId(), 4, true);
  }
  const ModeButtonsPanel& modes =
      *engine::GameObject::Find("Canvas/Main/Mode buttons")->GetComponent<ModeButtonsPanel>();
  ASSERT_TRUE(modes.Calendar().Locked());

  Tap("Canvas/Game/Pause");
  ASSERT_NE(engine::PopupManager::LastShownPopup(), nullptr);
  Tap("Exit");
  EXPECT_EQ(Visibility("Game"), engine::VisibilityState::NotVisible);
  EXPECT_EQ(Visibility("Main"), engine::VisibilityState::Visible);
  EXPECT_EQ(engine::PopupManager::LastShownPopup(), nullptr);
  EXPECT_FALSE(modes.Calendar().Locked());
}

TEST_F(MainMenuStartTest, TheMusicLoopPlaysAtTheStoredMusicVolume) {
  BootIntoTheMenu();
  const engine::GameObject* music = engine::GameObject::Find("Music");
  ASSERT_NE(music, nullptr);
  const auto* source = music->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  ASSERT_NE(source->Clip(), nullptr) << "the music file is there";
  EXPECT_GT(source->Clip()->Data().size(), 100000U);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(source->Loop());
  EXPECT_FLOAT_EQ(source->Volume(), DataManager::MusicVolume());
  DataManager::SetMusicVolume(0.1F);
  EXPECT_FLOAT_EQ(source->Volume(), 0.1F);
}

TEST_F(MainMenuStartTest, TheConsentPopupHoldsTheLoadingUntilAnsweredAndItsAnswerIsStored) {
  services::FirebaseRemoteConfig::Script(
      {{services::FirebaseRemoteConfig::FetchOutcome::Success, {{"request_gdpr_compliance", "true"}}}});
  app::RegisterStartup();
  scenario_.Boot(app::kFirstScene);
  ASSERT_TRUE(scenario_.RunUntil([] { return GDPRDialog::Instance() != nullptr; }, 900));
  scenario_.RunFor(30);
  EXPECT_EQ(engine::View::FindView("Screens", "Main"), nullptr);
  EXPECT_FALSE(QV::DataManager::HasGDPRConsent().has_value());

  scenario_.RunFor(1);
  Tap("Agree");
  ASSERT_TRUE(scenario_.RunUntil([] { return Visibility("Main") == engine::VisibilityState::Visible; }, 900));
  EXPECT_EQ(QV::DataManager::HasGDPRConsent(), true);
}

}  // namespace
