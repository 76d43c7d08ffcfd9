// Tests of the debug panel's plant-bag option on a small plant table: a count of 0 opens nothing, a bag with
// a locked plant is opened draw by draw, a fully unlocked one in one several-draw call.
#include <gtest/gtest.h>

#include "debug/DebugPanelOptions.h"
#include "engine/DebugPanel.h"
#include "plant/PlantsConfigFixture.h"
#include "plant/PlantsDataManager.h"

namespace {

using plant::PlantsDataManager;

class DebugPanelPlantBagsTest : public planttest::PlantsConfigFixture {
 protected:
  DebugPanelPlantBagsTest() {
    Load();
    PlantsDataManager::Instance().Init();
    engine::DebugPanel::AddOptions(DebugPanelOptions::Instance());
    opened_ = PlantsDataManager::Instance().OnPlantBagOpened().Subscribe(
        [this](const std::string& bag) { openings_.push_back(bag); });
  }

  void Open(int count) {
    ASSERT_TRUE(engine::DebugPanelDriver::Set("PlantBagId", "bag_a"));
    ASSERT_TRUE(engine::DebugPanelDriver::Set("PlantBagsCount", std::to_string(count)));
    ASSERT_TRUE(engine::DebugPanelDriver::Press("OpenPlantBags"));
  }

  std::vector<std::string> openings_;
  engine::Subscription opened_;
};

TEST_F(DebugPanelPlantBagsTest, ABagIsOpenedDrawByDrawUntilItsPlantsAreAllUnlocked) {
  PlantsDataManager& plants = PlantsDataManager::Instance();
  Open(0);
  EXPECT_TRUE(openings_.empty());

  ASSERT_FALSE(plants.IsPlantBagPlantsUnlockedAll("bag_a"));
  Open(2);
  // Each single draw reports the opening of the bag on sale.
  EXPECT_EQ(openings_.size(), 2u);

  for (const char* plant : {"plant_7", "plant_1", "plant_2"}) {
    plants.UnlockPlant(plant);
  }
  ASSERT_TRUE(plants.IsPlantBagPlantsUnlockedAll("bag_a"));
  openings_.clear();
  Open(3);
  // Three draws and the several-draw call's own report of bag_a.
  ASSERT_EQ(openings_.size(), 4u);
  EXPECT_EQ(openings_.back(), "bag_a");
}

}  // namespace
