// The program's start into the main menu: through loading onto the menu, from its play button into the last
// unlocked pack's level, and back through the pause popup.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>

#include "app/Startup.h"
#include "core/QV/DataManager.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/HttpRouteTable.h"
#include "engine/Localization.h"
#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/PopupManager.h"
#include "engine/RectTransform.h"
#include "engine/Scenario.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/ScriptedInput.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/View.h"
#include "game/FirstTutorial.h"
#include "game/GameDialog.h"
#include "services/FirebaseRemoteConfig.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/GDPRDialog.h"
#include "shell/Dialogs/MessageDialog.h"
#include "shell/MainDialog.h"
#include "shell/ModeButtonsPanel.h"
#include "shell/StaticBackground.h"
#include "shell/pack/PacksDataManager.h"
#include "support/TutorialsSeen.h"
#include "support/WorldRects.h"

namespace {

using testing_support::Overlap;
using testing_support::WorldRect;

// The sky picture's moon (its first circle) as a fraction of the picture, y from the top; none in a sky
// without one near the top.
std::optional<engine::Rect> MoonIn(const std::string& picture) {
  const std::optional<std::string> svg =
      engine::Paths::ReadText(engine::Paths::AssetsDir(), "sprites/" + picture + ".svg");
  // Both patterns expect the attributes in this order, one space apart and as bare numbers. A
  // picture written as height before width, or with units, would be reported as having no size or
  // circle.
  const std::regex size(R"re(width="([0-9.]+)" height="([0-9.]+)")re");
  const std::regex circle(R"re(<circle cx="([0-9.]+)" cy="([0-9.]+)" r="([0-9.]+)")re");
  std::smatch whole;
  std::smatch moon;
  // An unreadable picture is recorded as a failure but returns empty, so the caller goes on with
  // the remaining skies.
  if (!svg || !std::regex_search(*svg, whole, size) || !std::regex_search(*svg, moon, circle)) {
    ADD_FAILURE() << picture << " has no size or circle";
    return std::nullopt;
  }
  const float width = std::stof(whole[1]);
  const float height = std::stof(whole[2]);
  const float r = std::stof(moon[3]);
  // The circle's bounding box, divided by the picture's size. In a 400 by 800 picture, a circle at
  // (100, 120) with radius 40 gives x = 60/400 = 0.15, y = 80/800 = 0.1, width 80/400 = 0.2 and
  // height 80/800 = 0.1.
  const engine::Rect found{(std::stof(moon[1]) - r) / width, (std::stof(moon[2]) - r) / height, 2 * r / width,
                           2 * r / height};
  // The top edge must lie in the upper quarter. With the circle above moved down to y 300, the
  // result is 260/800 = 0.325, so the picture counts as having no moon, and this is not a failure.
  return found.y < 0.25F ? std::optional(found) : std::nullopt;
}

// Prepares the store and the transport but does not boot, so that a test can still change the
// screen size, the store or the remote values. Most bodies then call BootIntoTheMenu and work
// through taps on object paths.
class MainMenuStartTest : public ::testing::Test {
 protected:
  MainMenuStartTest() {
    engine::Settings::Use(store_);
    // Written before any boot, since start-up and the level read it. A test that puts another
    // store in place has to do this again.
    testing_support::StoreTutorialsSeen(*store_);
    engine::Http::UseTransport(routes_);
  }
  ~MainMenuStartTest() override { engine::Settings::Use(nullptr); }

  // Boots as the program does and waits until the menu is fully shown.
  void BootIntoTheMenu() {
    services::FirebaseRemoteConfig::Script({{services::FirebaseRemoteConfig::FetchOutcome::Success, {}}});
    app::RegisterStartup();
    scenario_.Boot(app::kFirstScene);
    // Waits for the finished state, not for a menu still on its way in. A failed assertion leaves
    // this helper alone, and the calling test carries on.
    ASSERT_TRUE(
        scenario_.RunUntil([] { return Visibility("Main") == engine::VisibilityState::Visible; }, 900));
  }
  static engine::VisibilityState Visibility(const std::string& screen) {
    engine::View* view = engine::View::FindView("Screens", screen);
    // A view that does not exist yet counts as not visible, so the function can be polled from the
    // first frame, before the main scene has been loaded.
    return view != nullptr ? view->Visibility() : engine::VisibilityState::NotVisible;
  }
  // A tap on the middle of the active object at that path, and time for what it opens to settle.
  void Tap(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    // A wrong path ends the tap here, with the path in the message, before the null object is
    // used. The calling test continues.
    ASSERT_NE(object, nullptr) << path;
    const auto corners = engine::RectTransform::Of(*object).GetWorldCorners();
    engine::ScriptedInput::Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    scenario_.RunFor(1);
  }

  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
  std::shared_ptr<engine::HttpRouteTable> routes_ = std::make_shared<engine::HttpRouteTable>();
  engine::Scenario scenario_;
};

// Follows one round trip, menu to level and back, and uses the time in the level to change
// progress behind the menu's back. The calendar button must still be locked just before the return
// and open after it.
TEST_F(MainMenuStartTest, PlayOpensTheLastUnlockedPackAndThePausePopupsExitReturnsToTheMenu) {
  BootIntoTheMenu();
  EXPECT_EQ(MessageDialog::Instance(), nullptr) << "a store that keeps its values says nothing";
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
  // One pack was finished above and three more follow here, four in all. InitUnlockedPacks comes
  // first in each round so that LastUnlockedPackId names the pack just opened and not the one
  // already finished.
  for (int pack = 1; pack < 4; ++pack) {
    PacksDataManager::InitUnlockedPacks();
    PacksDataManager::SetPackProgress(PacksDataManager::LastUnlockedPackId(), 4, true);
  }
  const ModeButtonsPanel& modes =
      *engine::GameObject::Find("Canvas/Main/Mode buttons")->GetComponent<ModeButtonsPanel>();
  // Taken while the game screen is in front: the progress is already stored, but the panel has not
  // reacted yet. Without this check, a button that was open all along would pass the last line.
  ASSERT_TRUE(modes.Calendar().Locked());

  Tap("Canvas/Game/Pause");
  ASSERT_NE(engine::PopupManager::LastShownPopup(), nullptr);
  Tap("Exit");
  EXPECT_EQ(Visibility("Game"), engine::VisibilityState::NotVisible);
  EXPECT_EQ(Visibility("Main"), engine::VisibilityState::Visible);
  EXPECT_EQ(engine::PopupManager::LastShownPopup(), nullptr);
  EXPECT_FALSE(modes.Calendar().Locked());
}

struct ScreenSize {
  int width;
  int height;
};

// Adds a screen size to the menu fixture. Each test sets it before booting, so the screens are
// laid out for that shape from the start.
class ScreenShapesTest : public MainMenuStartTest, public ::testing::WithParamInterface<ScreenSize> {};

// The moon of the skies that have one sits in the top-left corner of the backdrop, where neither the menu's
// header, words counter and mode buttons nor the game screen's header and words list are, on screens of
// every shape.
TEST_P(ScreenShapesTest, TheSkysMoonCoversNoMenuOrGameScreenElement) {
  engine::Screen::SetSize(GetParam().width, GetParam().height);
  BootIntoTheMenu();
  const StaticBackground* background = StaticBackground::Instance();
  ASSERT_NE(background, nullptr);
  // Every picture is judged within the rectangle of the active background, so all skies are
  // covered without switching between them.
  const engine::Rect sky = WorldRect(background->activeBackground()->gameObject());
  int moons = 0;
  // Called once for the menu and once for the game screen, adding to the same count of moons. The
  // assertion inside it leaves the lambda, not the test.
  auto expectClear = [&](const std::vector<std::string>& paths) {
    for (const std::string& picture : background->Backgrounds()) {
      const std::optional<engine::Rect> moon = MoonIn(picture);
      if (!moon) {
        continue;
      }
      ++moons;
      // The picture counts y downwards and the world upwards, so the box is turned over. For a sky
      // 960 high from 0, a moon with y 0.1 and height 0.1 starts at 960 - 0.2 * 960 = 768 and ends
      // at 864, which is 96 below the top edge.
      const engine::Rect shown{sky.x + moon->x * sky.width,
                               sky.y + sky.height - (moon->y + moon->height) * sky.height,
                               moon->width * sky.width, moon->height * sky.height};
      for (const std::string& path : paths) {
        engine::GameObject* object = engine::GameObject::Find(path);
        ASSERT_NE(object, nullptr) << path;
        engine::Rect covered = WorldRect(*object);
        // A centred text line is only as wide and tall as what it says.
        if (const auto* text = object->GetComponent<engine::Text>()) {
          const engine::Vector2 centre = covered.Center();
          // The preferred size is laid around the middle of the object's rectangle, so the empty
          // part of a wide text box does not count as covered.
          covered = {centre.x - text->PreferredWidth() / 2, centre.y - text->PreferredHeight() / 2,
                     text->PreferredWidth(), text->PreferredHeight()};
        }
        EXPECT_FALSE(Overlap(shown, covered)) << picture << " covers " << path;
      }
    }
  };
  expectClear({"Canvas/Main/Header/Settings", "Canvas/Main/Header/Title", "Canvas/Main/Header/Coins",
               "Canvas/Main/Words collected", "Canvas/Main/Mode buttons"});
  Tap("Canvas/Main/Play");
  ASSERT_EQ(Visibility("Game"), engine::VisibilityState::Visible);
  expectClear({"Canvas/Game/Pause", "Canvas/Game/Coins", "Canvas/Game/Small words"});
  // Three moons times two calls. The count guards against a pass in which no moon was recognised
  // and so nothing was compared.
  EXPECT_EQ(moons, 6) << "skies 1, 2 and 5 have a moon, seen on both screens";
}

// The coins offer takes the third slot of the hint-button row: it covers neither the words list, the board
// nor a hint button, and the tutorial overlays still lie over it.
TEST_P(ScreenShapesTest, TheCoinsOfferSitsBesideTheHintButtonsUnderTheTutorials) {
  engine::Screen::SetSize(GetParam().width, GetParam().height);
  BootIntoTheMenu();
  Tap("Canvas/Main/Play");
  ASSERT_EQ(Visibility("Game"), engine::VisibilityState::Visible);
  engine::GameObject* offer = engine::GameObject::Find("Canvas/Game/RewardView");
  ASSERT_NE(offer, nullptr);
  // Measured once and compared with each neighbour in turn; touching the words list, the board or
  // either hint button fails under the name of that object.
  const engine::Rect shown = WorldRect(*offer);
  for (const char* path : {"Canvas/Game/Small words", "Canvas/Game/Board area/Board",
                           "Canvas/Game/Letter hint", "Canvas/Game/Word hint"}) {
    engine::GameObject* object = engine::GameObject::Find(path);
    ASSERT_NE(object, nullptr) << path;
    EXPECT_FALSE(Overlap(shown, WorldRect(*object))) << "the offer covers " << path;
  }
  // The loop above has already shown that this object exists, so the pointer is used without
  // another check.
  const engine::Rect word = WorldRect(*engine::GameObject::Find("Canvas/Game/Word hint"));
  EXPECT_NEAR(shown.y, word.y, 0.5F) << "one row";
  engine::GameObject* tutorial = engine::GameObject::Find("Canvas/Game/First tutorial");
  ASSERT_NE(tutorial, nullptr);
  // A later sibling is drawn over an earlier one, so the offer needs the smaller index.
  EXPECT_LT(offer->SiblingIndex(), tutorial->SiblingIndex());
}

// The tutorials' captions stand above the board, so no line of them is read across the letter tiles.
TEST_P(ScreenShapesTest, TheTutorialCaptionsLieClearOfTheBoard) {
  engine::Screen::SetSize(GetParam().width, GetParam().height);
  BootIntoTheMenu();
  Tap("Canvas/Main/Play");
  ASSERT_EQ(Visibility("Game"), engine::VisibilityState::Visible);
  // The board's rectangle is fixed once the level is open, and the four captions are compared with
  // it without starting any tutorial.
  const engine::Rect board = WorldRect(*engine::GameObject::Find("Canvas/Game/Board area/Board"));
  for (const char* path : {"Canvas/Game/First tutorial", "Canvas/Game/Bonus tutorial",
                           "Canvas/Game/Extra coins tutorial", "Canvas/Game/Pack word tutorial"}) {
    engine::GameObject* tutorial = engine::GameObject::Find(path);
    ASSERT_NE(tutorial, nullptr) << path;
    // The caption is the overlay's one text, hidden until the tutorial shows.
    engine::Text* caption = tutorial->GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(caption, nullptr) << path;
    EXPECT_FALSE(Overlap(WorldRect(caption->gameObject()), board)) << path;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapesTest,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{540, 1200}, ScreenSize{600, 800},
                                           ScreenSize{1280, 720}, ScreenSize{1024, 768}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                           // Gives test names such as "540x960". The name may hold only letters,
                           // digits and underscores, hence the "x" between the numbers, and two
                           // equal sizes would clash.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The level opens directly only when the remote switch is on and the tutorial has not been seen.
// The cases turn off one condition at a time, and each of these must end on the menu.
TEST_F(MainMenuStartTest, TheRemoteFirstStartSwitchOpensLevelOneWithItsTutorialUntilTheTutorialWasSeen) {
  struct Case {
    const char* remote;
    bool seen;
    bool opens;
  };
  for (const Case& c : {Case{"true", false, true}, Case{"true", true, false}, Case{"false", false, false}}) {
    SCOPED_TRACE(testing::Message() << c.remote << " seen " << c.seen);
    // Each case gets its own run and an empty store, because the fixture's store already has the
    // tutorials marked as seen.
    engine::Scenario scenario;
    std::shared_ptr<engine::Settings> store = engine::Settings::InMemory();
    engine::Settings::Use(store);
    if (c.seen) {
      store->SetInt(FirstTutorial::kShownKey, 1);
    }
    services::FirebaseRemoteConfig::Script({{services::FirebaseRemoteConfig::FetchOutcome::Success,
                                             {{"need_show_first_tutorial_on_first_start", c.remote}}}});
    app::RegisterStartup();
    scenario.Boot(app::kFirstScene);
    // Waits for either screen, since which one appears is the very thing being tested. Waiting for
    // the menu alone would time out in the case that opens the level.
    ASSERT_TRUE(scenario.RunUntil(
        [] {
          return Visibility("Main") == engine::VisibilityState::Visible ||
                 Visibility("Game") == engine::VisibilityState::Visible;
        },
        900));
    scenario.RunFor(1);
    EXPECT_EQ(Visibility("Game") == engine::VisibilityState::Visible, c.opens);
    const engine::GameObject* tutorial = engine::GameObject::Find("Canvas/Game/First tutorial/Container");
    // A missing container and an inactive one both count as no tutorial shown.
    EXPECT_EQ(tutorial != nullptr && tutorial->ActiveInHierarchy(), c.opens);
    if (c.opens) {
      ASSERT_NE(GameDialog::Instance(), nullptr);
      EXPECT_EQ(GameDialog::Instance()->PackId(), PacksDataManager::GetPackId(0));
      EXPECT_EQ(GameDialog::Instance()->State(), GameState::Regular);
      EXPECT_FALSE(FirstTutorial::WasShown()) << "stored only once it has closed";
    }
  }
}

TEST_F(MainMenuStartTest, APlayerWhoseProgressCannotBeSavedIsToldSoOverTheMenu) {
  engine::testing::TestFolder folder;
  const std::filesystem::path file = folder.Path() / "settings.sqlite";
  // Creates a directory under the settings file's own name, so the store cannot open a file there.
  // The check on UnusableFile makes sure that this worked before the message is looked for.
  std::filesystem::create_directories(file);
  store_ = engine::Settings::Open(file);
  ASSERT_FALSE(store_->UnusableFile().empty());
  engine::Settings::Use(store_);
  // This store replaces the one the fixture prepared, so the tutorials have to be marked as seen
  // once more.
  testing_support::StoreTutorialsSeen(*store_);
  BootIntoTheMenu();
  scenario_.RunFor(1);
  MessageDialog* message = MessageDialog::Instance();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->Title().GetText(), engine::Localization::Translate("progress_not_saved_title"));
  EXPECT_EQ(message->Message().GetText(), engine::Localization::Translate("progress_not_saved_message"));
  // If Translate handed back the key of an unknown term, the comparison above would hold for an
  // untranslated message too. This line rules that out.
  EXPECT_NE(message->Message().GetText(), "progress_not_saved_message") << "the term is in the table";
  EXPECT_EQ(engine::PopupManager::LastShownPopup(), message->popup());

  Tap("Ok");
  EXPECT_EQ(MessageDialog::Instance(), nullptr);
  EXPECT_EQ(Visibility("Main"), engine::VisibilityState::Visible);
  EXPECT_TRUE(std::filesystem::is_directory(file)) << "what stands in the file's place is left alone";
}

TEST_F(MainMenuStartTest, TheMusicLoopPlaysAtTheStoredMusicVolume) {
  BootIntoTheMenu();
  const engine::GameObject* music = engine::GameObject::Find("Music");
  ASSERT_NE(music, nullptr);
  const auto* source = music->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  ASSERT_NE(source->Clip(), nullptr) << "the music file is there";
  // A clip object could exist without sound in it, so the size of its data is checked as well.
  EXPECT_GT(source->Clip()->Data().size(), 100000U);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(source->Loop());
  EXPECT_FLOAT_EQ(source->Volume(), DataManager::MusicVolume());
  DataManager::SetMusicVolume(0.1F);
  // No frame runs between the change and this check, so a new volume has to reach the playing
  // source at once.
  EXPECT_FLOAT_EQ(source->Volume(), 0.1F);
}

// Does not use BootIntoTheMenu, which would script a configuration without the consent request and
// wait for a menu that cannot come before the answer.
TEST_F(MainMenuStartTest, TheConsentPopupHoldsTheLoadingUntilAnsweredAndItsAnswerIsStored) {
  services::FirebaseRemoteConfig::Script(
      {{services::FirebaseRemoteConfig::FetchOutcome::Success, {{"request_gdpr_compliance", "true"}}}});
  app::RegisterStartup();
  scenario_.Boot(app::kFirstScene);
  ASSERT_TRUE(scenario_.RunUntil([] { return GDPRDialog::Instance() != nullptr; }, 900));
  scenario_.RunFor(30);
  // After 30 s the main menu's view does not exist at all, which is stronger than its being
  // hidden: the main scene has not been loaded.
  EXPECT_EQ(engine::View::FindView("Screens", "Main"), nullptr);
  EXPECT_FALSE(QV::DataManager::HasGDPRConsent().has_value());

  scenario_.RunFor(1);
  Tap("Agree");
  ASSERT_TRUE(scenario_.RunUntil([] { return Visibility("Main") == engine::VisibilityState::Visible; }, 900));
  // Compared with an optional, so it holds when an answer is stored and that answer is yes.
  EXPECT_EQ(QV::DataManager::HasGDPRConsent(), true);
}

}  // namespace
