// Popups from the popup database: stacking, the last shown popup and its fallback, destruction after the hide
// transition, and the placeholder of a missing template.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Popup.h"
#include "engine/PopupDatabase.h"
#include "engine/PopupManager.h"
#include "engine/RectTransform.h"
#include "engine/Scenario.h"
#include "engine/ScriptedInput.h"
#include "engine/Text.h"
#include "engine/detail/InterfaceTree.h"

namespace engine {
namespace {

// What a popup's own component looks like to the manager: anything the builder adds.
class Contents : public Component {};

// Registers three small templates for every test. run_ is a member, so the scenario already exists
// when the constructor's body registers them. A name can be registered only once, so each test
// depends on starting with a database free of the previous test's names.
class PopupTest : public ::testing::Test {
 protected:
  PopupTest() {
    for (const char* name : {"ShopPopup", "SettingsPopup", "MessagePopup"}) {
      PopupDatabase::Register(name, [](GameObject& root) {
        root.AddComponent<Contents>();
        GameObject::Create("Title", &root).AddComponent<Text>();
      });
    }
  }

  // Shows a new popup of that template and lets its show transition end.
  Handle<Popup> ShowShown(const char* name) {
    // The name must be registered: GetPopup gives null for an unknown one, and the next line would
    // use it.
    Popup* popup = PopupManager::GetPopup(name);
    popup->Show();
    // Half a second has to outlast the show transition. The result is a handle because a popup is
    // destroyed after hiding, and callers then test the handle for that.
    run_.RunFor(0.5);
    return popup;
  }

  static std::vector<std::string> LiveNames() {
    std::vector<std::string> names;
    for (Popup* popup : PopupManager::LivePopups()) {
      names.push_back(popup->PopupName());
    }
    return names;
  }

  Scenario run_;
};

TEST_F(PopupTest, ANewPopupIsAHiddenCopyOfItsTemplateUnderThePopupCanvas) {
  Popup* popup = PopupManager::GetPopup("ShopPopup");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->PopupName(), "ShopPopup");
  EXPECT_EQ(popup->gameObject().Name(), "ShopPopup");
  EXPECT_EQ(popup->Visibility(), VisibilityState::NotVisible);
  EXPECT_NE(popup->GetComponent<Contents>(), nullptr);
  EXPECT_EQ(popup->gameObject().Parent(), &PopupManager::PopupCanvas());
  EXPECT_EQ(PopupManager::LastShownPopup(), nullptr) << "made is not shown";
  EXPECT_EQ(PopupDatabase::PopupNames(),
            (std::vector<std::string>{"ShopPopup", "SettingsPopup", "MessagePopup"}));

  LogCapture log;
  // A taken name is refused with false and a log line, even when the new builder is a different
  // one.
  EXPECT_FALSE(PopupDatabase::Register("ShopPopup", [](GameObject&) {}));
  EXPECT_FALSE(log.Lines().empty());
}

TEST_F(PopupTest, PopupsStackAndTheLastShownFallsBackWhenTheTopOneHides) {
  Handle<Popup> shop = ShowShown("ShopPopup");
  Handle<Popup> settings = ShowShown("SettingsPopup");
  Handle<Popup> message = ShowShown("MessagePopup");
  EXPECT_EQ(PopupManager::LastShownPopup(), message.Get());
  EXPECT_GT(RectTransform::Of(message->gameObject()).SiblingIndex(),
            RectTransform::Of(settings->gameObject()).SiblingIndex())
      << "a popup shown later is drawn over the earlier ones";

  // settings and message are hidden without a frame in between, so both are still in their hide
  // transition when the last shown popup is asked for. The fallback must therefore pass over
  // settings and land on shop.
  settings->Hide();
  EXPECT_EQ(PopupManager::LastShownPopup(), message.Get()) << "hiding one underneath leaves the top one";
  message->Hide();
  EXPECT_EQ(message->Visibility(), VisibilityState::Hiding);
  EXPECT_EQ(PopupManager::LastShownPopup(), shop.Get())
      << "a hiding popup is no longer the last shown, and a hiding one below is skipped";

  run_.RunFor(0.5);
  EXPECT_FALSE(message) << "popups are destroyed after their hide transition";
  EXPECT_FALSE(settings);
  EXPECT_EQ(LiveNames(), (std::vector<std::string>{"ShopPopup"}));

  shop->Hide();
  EXPECT_EQ(PopupManager::LastShownPopup(), nullptr);
}

TEST_F(PopupTest, EveryChangeOfAPopupIsReportedAndOnlyShownPopupsAreCounted) {
  int actions = 0;
  Subscription listening = PopupManager::OnPopupAction().Subscribe([&] { ++actions; });
  ShowShown("ShopPopup");
  EXPECT_EQ(actions, 2) << "showing, then visible";
  Handle<Popup> settings = ShowShown("SettingsPopup");
  EXPECT_EQ(PopupManager::VisiblePopupsCount(), 2);
  int hidden = 0;
  // The counter proves that the callback ran; without it, the check inside would pass unnoticed if
  // the event were never sent.
  Subscription hiding = settings->OnHideFinished().Subscribe([&] {
    ++hidden;
    EXPECT_EQ(PopupManager::VisiblePopupsCount(), 1)
        << "the one hidden no longer counts when it has finished";
  });
  settings->Hide();
  EXPECT_EQ(PopupManager::VisiblePopupsCount(), 1) << "a hiding popup is not counted";
  run_.RunFor(0.5);
  EXPECT_EQ(hidden, 1);
  // Two popups reported two changes each while showing, and settings reported two more, hiding and
  // hidden: 2 + 2 + 2 = 6.
  EXPECT_EQ(actions, 6);
}

TEST_F(PopupTest, APopupShownAgainWhileHidingBecomesTheLastShownAgainAndSurvives) {
  Handle<Popup> shop = ShowShown("ShopPopup");
  Handle<Popup> settings = ShowShown("SettingsPopup");
  settings->Hide();
  // Two frames must leave the hide transition unfinished, or the popup would be destroyed before
  // it is shown again.
  run_.Step(2);
  EXPECT_EQ(PopupManager::LastShownPopup(), shop.Get());
  settings->Show();
  EXPECT_EQ(PopupManager::LastShownPopup(), settings.Get());
  // This is twice the time after which other tests find a hidden popup destroyed, so a destruction
  // left pending by the interrupted hide would show up here.
  run_.RunFor(1.0);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->Visibility(), VisibilityState::Visible);
}

// Both popups have the same name, so only the handles tell them apart. Hiding the second must not
// touch the first, which then becomes the last shown again.
TEST_F(PopupTest, TwoPopupsOfOneTemplateAreTwoObjectsHiddenSeparately) {
  Handle<Popup> first = ShowShown("MessagePopup");
  Handle<Popup> second = ShowShown("MessagePopup");
  second->Hide();
  run_.RunFor(0.5);
  EXPECT_FALSE(second);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Visibility(), VisibilityState::Visible);
  EXPECT_EQ(PopupManager::LastShownPopup(), first.Get());
}

// Whether `object` lies in the subtree of `popup`.
bool Under(const GameObject* object, const Popup& popup) {
  // The walk starts at the object itself, so the popup's root counts as under it. It ends with
  // false once the parents run out, and a null object gives false at once.
  for (; object != nullptr; object = object->Parent()) {
    if (object == &popup.gameObject()) {
      return true;
    }
  }
  return false;
}

// Asks the interface tree which graphics are visible now, so no presenter or picture is needed.
// One visible graphic anywhere in the popup is enough.
bool Drawn(const Popup& popup) {
  detail::InterfaceSnapshot snapshot;
  detail::TakeSnapshot(snapshot);
  return std::any_of(
      snapshot.graphics.begin(), snapshot.graphics.end(),
      [&](const detail::VisibleGraphic& shown) { return Under(&shown.graphic->gameObject(), popup); });
}

// The point is the centre of a 1080 by 1920 canvas, where the centred panels of the next test lie.
// All hits are searched, not just the topmost, so a popup that is merely covered would still count
// as hit.
bool Hit(const Popup& popup) {
  const std::vector<RaycastResult> hits = EventSystem::RaycastAll({540, 960});
  return std::any_of(hits.begin(), hits.end(),
                     [&](const RaycastResult& hit) { return Under(hit.gameObject, popup); });
}

TEST_F(PopupTest, APopupShownOverAnotherHidesItUntilItStartsHiding) {
  // Each popup has a half see-through backdrop and a panel in the middle. The backdrop would let
  // the popup beneath show through, so the later checks can only pass if that popup is really left
  // out of the drawing.
  for (const char* name : {"PausePopup", "ConfirmPopup"}) {
    PopupDatabase::Register(name, [](GameObject& root) {
      RectTransform::Of(root).Stretch();
      root.AddComponent<Image>().SetColor({0, 0, 0, 0.5F});
      GameObject& panel = GameObject::Create("Panel", &root);
      RectTransform::Of(panel).Place({0.5F, 0.5F}, {0, 0}, {800, 600});
      panel.AddComponent<Image>();
    });
  }
  Handle<Popup> pause = ShowShown("PausePopup");
  ASSERT_TRUE(Drawn(*pause));
  ASSERT_TRUE(Hit(*pause));

  Popup* confirm = PopupManager::GetPopup("ConfirmPopup");
  confirm->Show();
  // After one frame the new popup is still in its show transition, and the old one must remain
  // until that has ended.
  run_.Step();
  EXPECT_TRUE(Drawn(*pause)) << "the new one pops in over the old one";
  run_.RunFor(0.5);
  ASSERT_EQ(confirm->Visibility(), VisibilityState::Visible);
  EXPECT_FALSE(Drawn(*pause)) << "only the top popup is seen";
  EXPECT_FALSE(Hit(*pause));
  EXPECT_TRUE(Hit(*confirm));
  EXPECT_EQ(pause->Visibility(), VisibilityState::Visible) << "the one beneath keeps its state";

  confirm->Hide();
  run_.Step();
  EXPECT_TRUE(Drawn(*pause)) << "the top one fades out over the one beneath";
  run_.RunFor(0.5);
  EXPECT_EQ(LiveNames(), (std::vector<std::string>{"PausePopup"}));
  EXPECT_TRUE(Drawn(*pause));
  EXPECT_TRUE(Hit(*pause));
}

TEST_F(PopupTest, AMissingTemplateIsAnErrorAndAPlaceholderThatTheBackKeyCloses) {
  LogCapture log;
  // The caller gets null although a placeholder goes up, so the placeholder has to be fetched as
  // the last shown popup.
  EXPECT_EQ(PopupManager::GetPopup("PlantBagPopup"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no popup named 'PlantBagPopup'"));

  Handle<Popup> placeholder = PopupManager::LastShownPopup();
  ASSERT_TRUE(placeholder) << "the fault shows on screen";
  EXPECT_EQ(placeholder->PopupName(), "PlantBagPopup");
  const Text* message = placeholder->gameObject().GetComponentInChildren<Text>();
  ASSERT_NE(message, nullptr);
  EXPECT_NE(message->GetText().find("PlantBagPopup"), std::string::npos);

  // The placeholder's show transition ends first. The key press then takes effect in the single
  // step after it, and the popup is only hiding at that point, not yet gone.
  run_.RunFor(0.5);
  ScriptedInput::Key(KeyCode::Escape);
  run_.Step();
  EXPECT_EQ(placeholder->Visibility(), VisibilityState::Hiding);
  run_.RunFor(0.5);
  EXPECT_FALSE(placeholder);
}

}  // namespace
}  // namespace engine
