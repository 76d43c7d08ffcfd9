// Tests of the plant cards: the experience bar's texts and colours, a locked card with and without its
// rarity's colours, and the running interaction's timer on the selected plant's card.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Canvas.h"
#include "engine/Widgets.h"
#include "plant/PlantCardProgressView.h"
#include "plant/PlantCardView.h"
#include "plant/PlantPopupsFixture.h"
#include "plant/PlantProgressBarView.h"
#include "plant/PlantsConfigManager.h"

namespace {

using namespace plant;

// A fatal failure while the constructor runs Start keeps gtest from running the test body, so each
// body may count on a loaded configuration and on Data() being initialised.
class PlantCardsTest : public planttest::PlantPopupsFixture {
 protected:
  PlantCardsTest() { Start(); }
  engine::GameObject& Screen() { return engine::Widgets::CreateCanvas("Screen").gameObject(); }
  // ActiveSelf reads the object's own flag only, so a widget counts as shown here even when one of
  // its parents is hidden.
  static bool Shown(const engine::GameObject& object) { return object.ActiveSelf(); }
};

TEST_F(PlantCardsTest, TheBarReadsItsValuesUntilFullThenUpgradeAndAtTheTopLevelMax) {
  struct Case {
    float current;
    float required;
    bool unlocked;
    bool max;
    const char* text;
    // Whether current has reached required, whatever the level. It decides the arrow and the
    // colour, while max decides only the text.
    bool full;
  };
  // The row 4 of 10 with max set reads "Max level" although the bar is only 0.4 full and has no
  // arrow, so the top level outranks the numbers in the text alone. The last row is locked and
  // uses the other text widget.
  const Case cases[] = {
      {3, 10, true, false, "3/10", false},     {10, 10, true, false, "Upgrade", true},
      {12, 10, true, false, "Upgrade", true},  {10, 10, true, true, "Max level", true},
      {4, 10, true, true, "Max level", false}, {0, 10, false, false, "0/10", false},
  };
  PlantProgressBarView& bar = PlantProgressBarView::Create(Screen());
  // One bar takes all the rows in turn, so Init must also undo what the row before it switched on:
  // the full rows turn the arrow on, and the later ones must turn it off again.
  for (const Case& c : cases) {
    // Two rows read "Upgrade" and two read "Max level", so the current value is added to tell them
    // apart in a failure.
    SCOPED_TRACE(c.text + std::string(" ") + std::to_string(c.current));
    bar.Init(c.current, c.required, c.unlocked, c.max);
    engine::Text& text = c.unlocked ? bar.ProgressBarText() : bar.ProgressBarLockedText();
    EXPECT_EQ(text.GetText(), c.text);
    EXPECT_EQ(Shown(bar.ProgressBarText().gameObject()), c.unlocked);
    EXPECT_EQ(Shown(bar.ProgressBarLockedText().gameObject()), !c.unlocked);
    EXPECT_EQ(Shown(bar.ProgressBarBackgroundImage().gameObject()), c.unlocked);
    EXPECT_EQ(Shown(bar.ProgressArrowImage().gameObject()), c.full);
    EXPECT_EQ(bar.ProgressBarImage().Color(),
              c.full ? bar.ProgressBarUpgradeColor() : bar.ProgressBarColor());
    // The fill stops at 1: 3 of 10 gives 0.3, and 12 of 10 gives 1 and not 1.2.
    EXPECT_FLOAT_EQ(bar.ProgressBarImage().FillAmount(), std::min(1.0F, c.current / c.required));
  }
}

TEST_F(PlantCardsTest, AProgressCardAtTheTopLevelWithAFullBarReadsMax) {
  Plant& plant = Data().GetPlant(Data().GetPlantSelectData().Id);
  // 3 is the plant_level_max that the fixture sets remotely, so a change of that value must be
  // made here too. GetPlant gives a reference, and the record is edited before the card reads it.
  plant.Level = 3;
  plant.Experience = 30;
  PlantCardProgressView& card = PlantCardProgressView::Create(Screen());
  card.Init(plant.Id, "PlantCollectionPopup", false, true);
  EXPECT_EQ(card.ProgressBarView().ProgressBarText().GetText(), "Max level");
  EXPECT_TRUE(Shown(card.ProgressBarView().ProgressArrowImage().gameObject()));
  EXPECT_EQ(card.CardView().LevelText().GetText(), "3");
}

TEST_F(PlantCardsTest, ALockedPlantShowsItsRarityColoursOnlyWithAColouredLock) {
  // plant_1 is Rare and locked; its rarity row gives the colours.
  const PlantRarityConfig& rare = Config().GetPlantRarityConfig(PlantRarityType::Rare);
  // The expectations below hold for a locked plant only, so the test stops here if the starting
  // data ever unlocks plant_1.
  ASSERT_FALSE(Data().GetPlant("plant_1").IsUnlocked);
  for (bool coloredLock : {true, false}) {
    SCOPED_TRACE(coloredLock);
    PlantCardView& card = PlantCardView::Create(Screen());
    card.Init("plant_1", "PlantBagPopup", coloredLock, true);
    EXPECT_EQ(Shown(card.BackgroundLockedColorImage().gameObject()), coloredLock);
    EXPECT_EQ(Shown(card.BackgroundLockedImage().gameObject()), !coloredLock);
    // The plain background stays on under the coloured lock. Without the coloured lock,
    // BackgroundLockedImage stands alone.
    EXPECT_EQ(Shown(card.BackgroundImage().gameObject()), coloredLock);
    EXPECT_TRUE(Shown(card.PlantLockedImage().gameObject()));
    EXPECT_FALSE(Shown(card.PlantImage().gameObject()));
    EXPECT_TRUE(Shown(card.NameContent()));
    EXPECT_FALSE(Shown(card.LevelContent()));
    EXPECT_FALSE(Shown(card.RewardContent()));
    if (coloredLock) {
      EXPECT_EQ(card.BackgroundLockedColorImage().Color(), rare.MainColor());
      EXPECT_EQ(card.PlantLockedImage().Color(), rare.BagCardLockedColor());
    }
    // Each entry pairs two images of one rarity. For Rare exactly one of the two is on, picked by
    // coloredLock, and for every other rarity both are off.
    for (const PlantCardView::RarityParameters& parameters : card.RarityParametersList()) {
      const bool own = parameters.RarityType == PlantRarityType::Rare;
      EXPECT_EQ(Shown(parameters.RarityImage->gameObject()), own && coloredLock);
      EXPECT_EQ(Shown(parameters.RarityLockedImage->gameObject()), own && !coloredLock);
    }
    EXPECT_FALSE(card.SelectButton().Interactable()) << "a locked plant's card takes no taps";
  }
}

TEST_F(PlantCardsTest, TheSelectedPlantsRunningInteractionShowsTheTimerUntilItCompletes) {
  // plant_1 pays Rockets, so its card has an item to hide while it works.
  Data().UnlockPlant("plant_1");
  // The unlocking may ask for loads, so they are given time to end before the plant becomes the
  // selected one.
  Settle();
  Data().CreatePlantSelectData("plant_1");
  const std::string selected = "plant_1";
  PlantCardView& card = PlantCardView::Create(Screen());
  card.Init(selected, "PlantCollectionPopup", false, true);
  EXPECT_TRUE(Shown(card.SelectMarkImage().gameObject()));
  EXPECT_TRUE(Shown(card.RewardContent()));
  EXPECT_FALSE(Shown(card.TimerContent()));

  Data().StartPlantInteract(selected);
  // The card is initialised a second time so that it reads the interaction that has just started.
  // The reward gives way to the timer.
  card.Init(selected, "PlantCollectionPopup", false, true);
  EXPECT_FALSE(Shown(card.RewardContent()));
  EXPECT_TRUE(Shown(card.TimerContent()));
  EXPECT_TRUE(Shown(card.TimerBarContent()));
  // The clock moves first and a step follows, so that the card has a frame in which to redraw its
  // timer before it is read.
  Advance(lang::TimeSpan::FromMinutes(10));
  scenario_->Step();
  const std::int64_t minutes = Data().GetPlantSelectData().InteractMinutes;
  // For an interaction of 30 minutes, 20 are left after 10, and the text would read "21 min". The
  // ending comes from the fixture's plant_time term, "{0} min".
  EXPECT_EQ(card.TimerText().GetText(), std::to_string(minutes - 10 + 1) + " min")
      << "whole minutes left, plus one";
  // The bar grows with the time passed and doesn't shrink with the time left: 10 of 30 minutes
  // would fill about 0.33.
  EXPECT_NEAR(card.TimerBarImage().FillAmount(), 10.0 / static_cast<double>(minutes), 0.01);

  // The whole length is added to the 10 minutes already passed, so the end is well behind when
  // Update runs.
  Advance(lang::TimeSpan::FromMinutes(static_cast<double>(minutes)));
  // Update ends the interaction, and this time there is no new Init: the card has to bring its
  // reward back and hide both timer parts by itself.
  Data().Update();
  EXPECT_TRUE(Shown(card.RewardContent()));
  EXPECT_FALSE(Shown(card.TimerContent()));
  EXPECT_FALSE(Shown(card.TimerBarContent()));
}

TEST_F(PlantCardsTest, TheRewardItemTakesTheLastMatchingParameterAndATapNamesThePlant) {
  // plant_7 pays Coin in this edition, plant_1 Rocket.
  Data().UnlockPlant("plant_1");
  PlantCardView& card = PlantCardView::Create(Screen());
  // This plant is owned but not selected, which shows that the reward item doesn't depend on the
  // selection.
  card.Init("plant_1", "PlantCollectionPopup", false, true);
  EXPECT_EQ(card.RewardTypeImage().SpriteName(), "rocket");
  PlantCardView& none = PlantCardView::Create(Screen());
  none.Init("plant_7", "PlantCollectionPopup", false, true);
  EXPECT_FALSE(Shown(none.RewardContent())) << "plant_7 pays no item in this edition";
  std::string tapped;
  card.OnCardClicked().Subscribe(card, [&tapped](const std::string& id) { tapped = id; });
  // The press gets through because plant_1 was unlocked above; the button of a locked plant's card
  // is not interactable.
  card.SelectButton().Press();
  EXPECT_EQ(tapped, "plant_1");
}

}  // namespace
