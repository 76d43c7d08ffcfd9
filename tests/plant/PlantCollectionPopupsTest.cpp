// Tests of the collection and the change popups: the cards in rarity order and where a tap leads, the
// change with its pending reward and its reports in order, missing clips, and finishing a running
// interaction to switch, and the change popup's one-tap reward tutorial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PopupManager.h"
#include "engine/ScrollRect.h"
#include "engine/Settings.h"
#include "plant/PlantChangePopup.h"
#include "plant/PlantCollectionPopup.h"
#include "plant/PlantInteractedChangePopup.h"
#include "plant/PlantPopupsFixture.h"
#include "plant/PlantsConfigManager.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/NoConnectionPopup.h"
#include "shell/TouchBlocker.h"

namespace {

using namespace plant;

class PlantCollectionPopupsTest : public planttest::PlantPopupsFixture {
 protected:
  PlantCollectionPopupsTest() {
    Start();
    // The plant selected at the start is remembered, because several tests change the selection
    // and then compare with it.
    selected_ = Data().GetPlantSelectData().Id;
  }
  // The reference is good only while the collection stays open. Closing a change popup leaves it
  // open, but a completed change hides it and Instance() becomes null.
  PlantCollectionPopup& OpenCollection() {
    PlantCollectionPopup::Show();
    Settle();
    EXPECT_NE(PlantCollectionPopup::Instance(), nullptr);
    return *PlantCollectionPopup::Instance();
  }
  static PlantCardView& CardOf(const PlantCollectionPopup& popup, const std::string& plantId) {
    for (const auto& card : popup.PlantCardProgressViews()) {
      if (card->PlantId() == plantId) {
        return card->CardView();
      }
    }
    // The function has to return some card, so a missing plant is recorded as a failure and the
    // first card stands in. Failures after this one may then be about the wrong card.
    ADD_FAILURE() << "no card of " << plantId;
    return popup.PlantCardProgressViews().front()->CardView();
  }
  // The other common plant, owned, with its clips.
  std::string OwnSecondPlant() {
    // plant_7 and plant_2 are the two common plants, so this picks whichever of them is not
    // selected. The third, plant_1, is Rare and stays locked.
    const std::string other = selected_ == "plant_7" ? "plant_2" : "plant_7";
    Data().UnlockPlant(other);
    Settle();
    return other;
  }

  std::string selected_;
};

TEST_F(PlantCollectionPopupsTest, CardsComeInRarityOrderAndATapLeadsByTheSelectedPlantsState) {
  const std::string other = OwnSecondPlant();
  PlantCollectionPopup& collection = OpenCollection();
  std::vector<std::string> order;
  for (const auto& card : collection.PlantCardProgressViews()) {
    order.push_back(card->PlantId());
  }
  // Within one rarity the order is not that of the ids, as plant_7 comes before plant_2.
  EXPECT_EQ(order, (std::vector<std::string>{"plant_7", "plant_2", "plant_1"})) << "Common first, then Rare";
  EXPECT_EQ(collection.BagCardView().PlantBagImage().SpriteName(), "plants/bag");

  // The press is followed by a full Settle, so a popup that opened late would be caught as well.
  CardOf(collection, "plant_1").SelectButton().Press();
  Settle();
  EXPECT_EQ(PlantChangePopup::Instance(), nullptr) << "a locked plant's card takes no taps";

  struct Case {
    bool running;
    std::string tapped;
    bool interacted;
  };
  // The rows without a running interaction must come first, because nothing ends the interaction
  // once a row has started it. Only the last row, another plant tapped while the selected one is
  // busy, leads to the interacted popup; the other three open the change popup.
  for (const Case& c : {Case{false, other, false}, Case{false, selected_, false},
                        Case{true, selected_, false}, Case{true, other, true}}) {
    SCOPED_TRACE(c.tapped + (c.running ? " running" : ""));
    if (c.running) {
      Data().StartPlantInteract(selected_);
    }
    CardOf(collection, c.tapped).SelectButton().Press();
    Settle();
    if (c.interacted) {
      ASSERT_NE(PlantInteractedChangePopup::Instance(), nullptr);
      // The popup names the busy plant, not the tapped one.
      EXPECT_EQ(PlantInteractedChangePopup::Instance()->PlantInteractedId(), selected_);
      // Each branch closes its popup, so that the next row finds an instance opened by its own
      // tap.
      PlantInteractedChangePopup::Instance()->CloseClick();
    } else {
      ASSERT_NE(PlantChangePopup::Instance(), nullptr);
      PlantChangePopup& change = *PlantChangePopup::Instance();
      EXPECT_EQ(change.PlantId(), c.tapped);
      // Exactly one of the two contents is on: a tap on the selected plant shows SelectedContent,
      // and a tap on the other one shows ChangeContent.
      EXPECT_EQ(change.SelectedContent().ActiveSelf(), c.tapped == selected_);
      EXPECT_EQ(change.ChangeContent().ActiveSelf(), c.tapped != selected_);
      change.CloseClick();
    }
    Settle();
  }
}

TEST_F(PlantCollectionPopupsTest, TheSelectedCardsRimIsWhollyInsideTheScrollViewOnTheFirstRow) {
  PlantCollectionPopup& collection = OpenCollection();
  const engine::Image& rim = CardOf(collection, selected_).SelectStrokeImage();
  // A hidden rim would still have corners to compare, so the test first makes sure that it is
  // really on screen.
  ASSERT_TRUE(rim.gameObject().ActiveInHierarchy());
  const auto* scroll = collection.gameObject().GetComponentInChildren<engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // Corner 0 serves as the lower bound and corner 2 as the upper bound on both axes, so the two
  // opposite corners describe the whole viewport.
  const auto view = scroll->Viewport()->GetWorldCorners();
  for (const engine::Vector2 corner : rim.rectTransform().GetWorldCorners()) {
    EXPECT_GE(corner.x, view[0].x);
    EXPECT_LE(corner.x, view[2].x);
    EXPECT_GE(corner.y, view[0].y);
    EXPECT_LE(corner.y, view[2].y);
  }
}

TEST_F(PlantCollectionPopupsTest, AChangeCreditsThePendingRewardFirstAndReportsBeforeSelecting) {
  const std::string other = OwnSecondPlant();
  Data().SetSelectedPlantHasReward(true);
  // The balance is taken before the change, so the test checks the gain and doesn't depend on what
  // the player starts with.
  const int oxygen = DataManager::Oxygens();
  std::vector<std::string> order;
  std::vector<engine::Subscription> listening;
  // The events are read inside the callback, at the moment the plant changes. A report sent after
  // that would be absent from the list, which is how the test proves that both reports come first.
  listening.push_back(Data().OnPlantChanged().Subscribe([&](const std::string& id) {
    order = SentInOrder({"pm_plant_change_popup_close", "pm_plant_change"});
    order.push_back("changed to " + id);
  }));
  int hided = 0;
  listening.push_back(PlantChangePopup::OnPopupHided().Subscribe([&hided] { ++hided; }));
  OpenCollection();
  PlantChangePopup::Show(other, false);
  Settle();
  // The popup was opened for the other plant, yet the reward it shows is the pending one of the
  // plant being left.
  EXPECT_EQ(PlantChangePopup::Instance()->OxygensRewardText().GetText(), "<sprite name=oxygen> +5");
  PlantChangePopup::Instance()->ChangeClick();
  Settle();

  EXPECT_EQ(DataManager::Oxygens(), oxygen + 5) << "the level-1 reward of the plant left";
  EXPECT_EQ(order, (std::vector<std::string>{"pm_plant_change_popup_close", "pm_plant_change",
                                             "changed to " + other}));
  EXPECT_EQ(Data().GetPlantSelectData().Id, other);
  // The pending mark is gone after the change, so the same reward is not waiting to be credited
  // again.
  EXPECT_FALSE(Data().GetPlantSelectData().HasReward);
  EXPECT_EQ(PlantChangePopup::Instance(), nullptr);
  EXPECT_EQ(PlantCollectionPopup::Instance(), nullptr) << "the collection hides with it";
  EXPECT_EQ(hided, 1);
}

TEST_F(PlantCollectionPopupsTest, WithoutTheTargetsClipTheChangeIsRefused) {
  const std::string other = OwnSecondPlant();
  // OwnSecondPlant has loaded the clips, so one is dropped again here. Owning the plant is then
  // not enough: the change ends in the no-connection popup, with the selection kept and no report
  // sent.
  Data().UnloadPlantVideoClipAsset(other, 1);
  // With true as the second argument the popup opens on its unlocked content, so the refusal is
  // checked from that form as well.
  PlantChangePopup::Show(other, true);
  Settle();
  EXPECT_TRUE(PlantChangePopup::Instance()->UnlockedContent().ActiveSelf());
  PlantChangePopup::Instance()->ChangeClick();
  Settle();
  EXPECT_NE(NoConnectionPopup::Instance(), nullptr);
  EXPECT_EQ(Data().GetPlantSelectData().Id, selected_);
  EXPECT_TRUE(Sent("pm_plant_change").empty());
}

TEST_F(PlantCollectionPopupsTest, FinishingARunningInteractionIsFreeOnceThenSwitchesAfterOneAndAHalfSeconds) {
  const std::string other = OwnSecondPlant();
  Data().StartPlantInteract(selected_);
  const int oxygen = DataManager::Oxygens();
  // Coins are noted beside oxygen because the finish must leave the one alone and raise the other
  // by 5.
  const int coins = DataManager::Coins();
  OpenCollection();
  PlantInteractedChangePopup::Show(other);
  Settle();
  PlantInteractedChangePopup& popup = *PlantInteractedChangePopup::Instance();
  EXPECT_EQ(popup.OxygenRewardText().GetText(), "+5");
  engine::Button& skip = *popup.PlantInteractWaitingView().CompleteInteractAnimationButton();
  skip.Press();
  // From the press to the switch all three controls are dead, so a second tap can neither finish
  // again nor close the popup in the middle.
  EXPECT_FALSE(popup.ChangeButton().Interactable());
  EXPECT_FALSE(popup.CloseButton().Interactable());
  EXPECT_FALSE(skip.Interactable());
  // 1.4 s is just short of the 1.5 s delay. The further 1.0 s brings the total to 2.4 s, which
  // passes the delay and leaves the popups time to hide.
  scenario_->RunFor(1.4);
  EXPECT_EQ(Data().GetPlantSelectData().Id, selected_) << "not before 1.5 s";
  scenario_->RunFor(1.0);
  EXPECT_EQ(Data().GetPlantSelectData().Id, other);
  EXPECT_EQ(DataManager::Coins(), coins) << "the first finish is free";
  EXPECT_EQ(DataManager::Oxygens(), oxygen + 5);
  EXPECT_EQ(PlantCollectionPopup::Instance(), nullptr);
}

TEST_F(PlantCollectionPopupsTest, FinishingInTheInteractedPopupCreditsAnItemThatIsNotCoins) {
  // plant_2 brings letter hints in this edition; the popup shows them, so it credits them too.
  ASSERT_EQ(selected_, "plant_7");
  const std::string busy = OwnSecondPlant();
  // plant_2 becomes the selected and busy plant, so the popup below is opened for plant_7 and the
  // switch goes back to the plant of the start.
  Data().CreatePlantSelectData(busy);
  Data().StartPlantInteract(busy);
  const int letters = DataManager::LetterBonusAmount();
  PlantInteractedChangePopup::Show(selected_);
  Settle();
  PlantInteractedChangePopup::Instance()->CompleteClick();
  // 2.5 s covers the 1.5 s wait before the switch and the hiding after it.
  scenario_->RunFor(2.5);
  EXPECT_EQ(DataManager::LetterBonusAmount(), letters + 1);
  EXPECT_EQ(Data().GetPlantSelectData().Id, selected_);
}

TEST_F(PlantCollectionPopupsTest, TheInteractedPopupsWaitingStageFollowsTheBusyPlantUntilItsInteractionEnds) {
  const std::string other = OwnSecondPlant();
  // The flag is stored before the popup opens. In this state the waiting stage is expected to have
  // its close button and to offer no rewarded video.
  engine::Settings::Current().SetInt(PlantsDataManager::TUTORIAL_PLANT_INTERACT_BOUGHT, 1);
  Data().StartPlantInteract(selected_);
  // The configured minutes are turned into seconds to match the 600 s used below: for a plant of
  // 30 minutes total is 1800, and the fill after 10 minutes is about 0.33.
  const float total =
      static_cast<float>(PlantsConfigManager::Instance()->GetPlantConfig(selected_).InteractMinutes() * 60);
  PlantInteractedChangePopup::Show(other);
  Settle();
  PlantInteractedChangePopup& popup = *PlantInteractedChangePopup::Instance();
  PlantInteractWaitingView& waiting = popup.PlantInteractWaitingView();
  EXPECT_TRUE(waiting.IsShown());
  EXPECT_TRUE(waiting.IsCloseButtonShown());
  EXPECT_FALSE(waiting.IsRewardedVideoOffered());
  EXPECT_EQ(waiting.OxygensRewardText().GetText(), "+5");

  Advance(lang::TimeSpan::FromMinutes(10));
  scenario_->Step();
  EXPECT_NEAR(waiting.TimerView().TimerBarImage().FillAmount(), 600 / total, 0.01F)
      << "the busy plant's time, each frame";

  // A full length on top of the 10 minutes already passed puts the clock beyond the end of the
  // interaction.
  Advance(lang::TimeSpan::FromSeconds(static_cast<double>(total)));
  scenario_->Step(2);
  EXPECT_FALSE(waiting.TimerView().gameObject().ActiveSelf());
  EXPECT_FALSE(waiting.CompleteInteractAnimationButton()->gameObject().ActiveSelf());
  EXPECT_TRUE(waiting.IsShown()) << "the stage stays with its reward";
  popup.CloseButton().Press();
  Settle();
  EXPECT_EQ(PlantInteractedChangePopup::Instance(), nullptr) << "the cross is the stage's close";
  // An interaction that runs out by itself doesn't switch plants. Only finishing it from the popup
  // does.
  EXPECT_EQ(Data().GetPlantSelectData().Id, selected_);
}

TEST_F(PlantCollectionPopupsTest, TheRewardTutorialShowsOncePerInstallationEvenWhenTheAppQuitsBeforeTheTap) {
  TouchBlocker::Create();
  PlantChangePopup::Show(selected_, false);
  // 0.3 s falls while the popup is still opening, before the tutorial is read below. The second
  // run looks at the same moment, so the two lock states can be compared.
  scenario_->RunFor(0.3);
  EXPECT_TRUE(TouchBlocker::IsLocked()) << "touches wait for the tutorial";
  Settle();
  PlantSingleClickTutorial& tutorial = PlantChangePopup::Instance()->PlantRewardTutorial();
  // The mark is already set although nobody has tapped yet, which is why quitting at this point
  // can't bring the tutorial back.
  EXPECT_TRUE(tutorial.WasShown());
  ASSERT_EQ(tutorial.TutorialObjects().size(), 1U);
  engine::GameObject& copy = *tutorial.TutorialObjects().front();
  EXPECT_TRUE(copy.ActiveInHierarchy());
  EXPECT_EQ(TextOf(copy), "<sprite name=oxygen> +5") << "the copy shows the popup's own reward";

  // Quit with the tutorial up: the next start never shows it again.
  NewRun();
  // This second start sees only what the first run stored. No tap took place, so the mark must
  // have been stored when the tutorial was shown.
  Start();
  TouchBlocker::Create();
  PlantChangePopup::Show(selected_, false);
  scenario_->RunFor(0.3);
  EXPECT_FALSE(TouchBlocker::IsLocked());
  Settle();
  EXPECT_TRUE(PlantChangePopup::Instance()->PlantRewardTutorial().TutorialObjects().empty());
}

TEST_F(PlantCollectionPopupsTest, TappingTheRewardTutorialReportsItAndFadesItAway) {
  PlantChangePopup::Show(selected_, false);
  Settle();
  PlantSingleClickTutorial& tutorial = PlantChangePopup::Instance()->PlantRewardTutorial();
  ASSERT_EQ(tutorial.TutorialObjects().size(), 1U);
  // The tap is given straight to the tutorial, and Settle then lets the fade end before the copy
  // is checked.
  tutorial.OnClick();
  Settle();
  // The faded copy stays in the list and is only inactive, so front() can still be read after the
  // tap.
  EXPECT_FALSE(tutorial.TutorialObjects().front()->ActiveInHierarchy());
  const std::vector<std::string> titles = Sent("pm_tutorial");
  ASSERT_EQ(titles.size(), 1U);
  EXPECT_NE(titles[0].find("PlantChangeRewardTutorial"), std::string::npos) << titles[0];
  EXPECT_NE(PlantChangePopup::Instance(), nullptr) << "the popup stays open under it";
}

}  // namespace
