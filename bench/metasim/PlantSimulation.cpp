// metasim plants: the plant state loaded as the loading sequence does, its clock moved on, the bag on sale
// predicted and opened as the bag popup does, each step's outcome printed.
#include <iostream>
#include <string>
#include <vector>

#include "MetaSimRun.h"
#include "engine/GameObject.h"
#include "plant/BattlePassRewardIcons.h"
#include "plant/PlantTypes.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"
#include "plant/PlantsOfferManager.h"
#include "shell/DataManager.h"

namespace {

using plant::PlantsDataManager;

// Gathers the state from the data manager, the offer manager and the shell's balances. It runs no
// frame itself, so what depends on the per-frame steps is as the last frame left it.
nlohmann::ordered_json PlantsState() {
  PlantsDataManager& data = PlantsDataManager::Instance();
  const plant::PlantSelectData& selected = data.GetPlantSelectData();
  nlohmann::ordered_json state;
  state["oxygen"] = DataManager::Oxygens();
  state["coins"] = DataManager::Coins();
  state["selected"] = selected.Id;
  state["interactStarted"] = selected.InteractStarted;
  state["hasReward"] = selected.HasReward;
  // The key is left out, not set to 0, while no interaction runs, so a reader of the output has to
  // test interactStarted first.
  if (selected.InteractStarted) {
    state["secondsLeft"] = data.GetSecondsLeftBeforePlantCompleteInteract(selected.Id);
  }
  state["bag"] = data.GetCurrentPlantBagId();
  // Until the tutorial bag is bought the time is given as 0 without asking the manager for the
  // bag's change.
  state["bagSecondsLeft"] = data.IsTutorialPlantBagBought() ? data.GetSecondsLeftBeforePlantBagChanges() : 0;
  nlohmann::ordered_json plants = nlohmann::ordered_json::array();
  for (const plant::Plant* each : data.GetPlantsAll()) {
    plants.push_back({{"id", each->Id},
                      {"unlocked", each->IsUnlocked},
                      {"level", each->Level},
                      {"experience", each->Experience},
                      {"interact", plant::EnumMemberName(each->InteractType)},
                      {"interacts", each->InteractsCount}});
  }
  state["plants"] = std::move(plants);
  nlohmann::ordered_json boosters = nlohmann::ordered_json::array();
  for (const plant::PlantDailyBooster* booster : data.GetPlantDailyBoostersAll()) {
    boosters.push_back(
        {{"id", booster->Id}, {"unlocked", booster->IsUnlocked}, {"activated", booster->IsActivated}});
  }
  state["boosters"] = std::move(boosters);
  state["boosterBonus"] = data.GetDailyBoosterBonusOxygens();
  state["offer"] = plant::PlantsOfferManager::Instance().GetCurrentPlantOfferId();
  return state;
}

// Asks for the same prediction that OpenBag tests before paying, so an empty plant here means that
// OpenBag refuses the bag, unless its plants are all owned already.
nlohmann::ordered_json Prediction() {
  PlantsDataManager& data = PlantsDataManager::Instance();
  return {{"bag", data.GetCurrentPlantBagId()}, {"plant", data.GetPredictPlantIdByPlantBagRandomSeed()}};
}

// One purchase of the bag on sale, as the bag popup buys it: a bag of owned plants only is drawn several
// times, any other once; nothing is paid for a draw known to fail or without the oxygen.
bool OpenBag() {
  PlantsDataManager& data = PlantsDataManager::Instance();
  // RunPlants runs no step unless Start has loaded the tables, and this dereference relies on
  // that.
  const plant::PlantsConfigManager& config = *data.ConfigManager();
  const std::string bagId = data.GetCurrentPlantBagId();
  // Decided once, before the draw, because a draw can unlock a plant and so change the answer.
  // Price, kind of draw and printed line must all follow the same value; the next purchase asks
  // again.
  const bool shiny = data.IsPlantBagPlantsUnlockedAll(bagId);
  const plant::PlantBagConfig& bag = config.GetPlantBagConfig(bagId);
  const int price = shiny ? bag.ShinyPrice() : bag.Price();
  // Both refusals stand before the payment, so a refused purchase leaves the oxygen as it was.
  if (!data.IsOxygenEnough(price)) {
    std::cerr << "metasim: " << price << " oxygen needed for " << bagId << ", " << DataManager::Oxygens()
              << " there\n";
    return false;
  }
  // The prediction covers the single draw only, so a bag whose plants are all owned skips this
  // test.
  if (!shiny && data.GetPredictPlantIdByPlantBagRandomSeed().empty()) {
    std::cerr << "metasim: the next draw of " << bagId << " gives no plant\n";
    return false;
  }
  data.ProcessPaymentForOpenPlantBag(bagId);
  // The single draw is wrapped in a vector of one, so that both kinds of purchase are printed by
  // the same loop and "rewards" is an array in either case.
  const std::vector<plant::PlantRewardArgs> rewards =
      shiny ? data.ProcessSeveralRandomPlantRewardsByOpenedPlantBag(bagId, config.GetPlantsMaxNumberInBag())
            : std::vector<plant::PlantRewardArgs>{data.ProcessRandomPlantRewardsByOpenedPlantBag(bagId)};
  nlohmann::ordered_json results = nlohmann::ordered_json::array();
  for (const plant::PlantRewardArgs& reward : rewards) {
    results.push_back(
        {{"plant", reward.PlantId}, {"experience", reward.Experience}, {"unlocked", reward.IsUnlocked}});
  }
  // The oxygen is read after the payment and the draw, so it is what the player has left, while
  // "paid" is the price worked out beforehand.
  MetaSimRun::Print({{"bag", bagId},
                     {"shiny", shiny},
                     {"paid", price},
                     {"oxygen", DataManager::Oxygens()},
                     {"rewards", std::move(results)}});
  return true;
}

// The loading sequence's plant step, and the plant screen's offer card.
bool Start(MetaSimRun& run) {
  plant::BattlePassRewardIcons::Register();
  plant::PlantsConfigManager& tables =
      engine::GameObject::Create("PlantsConfigManager").AddComponent<plant::PlantsConfigManager>();
  const engine::Task<> loading = tables.InitAsync();
  // Two conditions are needed: the first fails when the loading does not end within the frame
  // limit, the second when it ended without usable tables.
  if (!run.RunUntil([&] { return loading.IsCompleted(); }) || !tables.IsInitialized()) {
    return false;
  }
  // The managers are initialised only once the tables are loaded; a failed load returns before
  // touching them.
  PlantsDataManager::Instance().Init();
  plant::PlantsOfferManager::Instance().Init();
  return true;
}

}  // namespace

// Loads the tables and the state before the first step, whatever the steps are, so a plants run
// needs no start step of its own.
int RunPlants(MetaSimRun& run, const std::vector<MetaSimStep>& steps) {
  if (!Start(run)) {
    std::cerr << "metasim: the plant tables could not be loaded\n";
    return 1;
  }
  for (const MetaSimStep& step : steps) {
    if (step.name == "advance") {
      // The step's number is in minutes here but Advance takes hours: 90 becomes 1.5.
      run.Advance(step.amount / 60.0);
      // One frame lets the per-frame steps complete interactions, rotate the bag and reset the boosters.
      int frames = 0;
      // The counter is 0 at the first test, which fails, and 1 at the second, which holds, so the
      // run stops at the second test.
      run.RunUntil([&frames] { return frames++ == 1; });
      MetaSimRun::Print(PlantsState());
    } else if (step.name == "predict") {
      MetaSimRun::Print(Prediction());
    } else if (step.name == "open-bag") {
      // Each round looks up the bag, its price and the balance afresh. The first refusal ends the
      // command with status 1, after the lines of the earlier purchases have been printed.
      for (int bag = 0; bag < static_cast<int>(step.amount); ++bag) {
        if (!OpenBag()) {
          return 1;
        }
      }
    } else {
      MetaSimRun::Print(PlantsState());
    }
  }
  return 0;
}
