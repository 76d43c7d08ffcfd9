// Tests of the plant offers on the fixture's two offers (offer_1 sells plant_1, offer_2 plant_2): the first
// choice, the rotation and its end, the purchase of a locked and of an owned plant, the impressions kept
// across runs, the automatic popup's timer, and the closed-collection notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Localization.h"
#include "engine/ScriptedRandom.h"
#include "engine/Settings.h"
#include "engine/Subscription.h"
#include "plant/PlantCollectionLockedPopup.h"
#include "plant/PlantsConfigFixture.h"
#include "plant/PlantsDataManager.h"
#include "plant/PlantsOfferManager.h"
#include "support/SentEvents.h"

namespace {

using namespace plant;

// The constructor brings the plants up but leaves the offers uninitialised, so a test can first
// store settings or change tables and then call InitOffers with the draw it wants. The handlers of
// the three offer events write into one list, seen_, which therefore also shows the order in which
// different events were raised. Tests clear that list before the step they examine. A new run
// subscribes afresh, and the test initialises the offers again itself.
class PlantsOfferTest : public planttest::PlantsConfigFixture {
 protected:
  PlantsOfferTest() { Run(); }
  // A start of the game up to the plant screen's first offer card.
  void Run() {
    Load();
    // The plants come first, because the choice of an offer depends on which plants are still
    // locked.
    PlantsDataManager::Instance().Init();
    // Drops the previous run's subscriptions, so that an event is not noted twice.
    listening_.clear();
    listening_.push_back(Offers().OnPlantOffersVisibilityChanged().Subscribe(
        [this](bool shown) { seen_.push_back(shown ? "shown" : "hidden"); }));
    listening_.push_back(
        Offers().OnPlantOfferChanged().Subscribe([this](std::string id) { seen_.push_back(id); }));
    listening_.push_back(Offers().OnPlantOfferPurchased().Subscribe(
        [this](std::string id) { seen_.push_back("bought " + id); }));
  }
  void InitOffers(double pick) {
    // The scripted draw lives until the end of this function, so it serves the choice made in Init
    // and no later one. With both plants locked, 0 picks offer_1 and 1 picks offer_2.
    engine::ScriptedRandom random({pick});
    Offers().Init();
  }
  PlantsOfferManager& Offers() { return PlantsOfferManager::Instance(); }
  PlantsDataManager& Data() { return PlantsDataManager::Instance(); }
  engine::Settings& Store() { return engine::Settings::Current(); }
  void Frame() { scenario_->Step(); }

  std::vector<engine::Subscription> listening_;
  std::vector<std::string> seen_;
};

TEST_F(PlantsOfferTest, TheFirstInitPutsALockedPlantsOfferOnDisplayWithoutSavingTheOffers) {
  InitOffers(1);
  EXPECT_TRUE(Offers().IsInitialized());
  EXPECT_EQ(Offers().GetCurrentPlantOfferId(), "offer_2");
  // The visibility is announced before the id.
  EXPECT_EQ(seen_, (std::vector<std::string>{"shown", "offer_2"}));
  ASSERT_EQ(Offers().GetPlantOffersAll().size(), 2U);
  EXPECT_EQ(*Offers().GetPlantOffersAll()[0], (PlantOffer{.Id = "offer_1"}));
  // The choice of an offer is stored, as the restart below shows, but the list of offers stays
  // unwritten until one of them changes.
  EXPECT_EQ(Store().GetString(PlantsOfferManager::PLANT_OFFERS_SERIALIZED_KEY), "");
  EXPECT_EQ(Offers().GetPlantOfferLastPurchaseSelectData(), PlantOfferLastPurchaseData{});

  // Within its day the offer stays on display, at the next start too.
  Advance(lang::TimeSpan::FromMinutes(1439));
  NewRun();
  Run();
  // Called without a scripted draw: the offer has to come back from the stored id, not from a new
  // choice.
  Offers().Init();
  Frame();
  EXPECT_EQ(Offers().GetCurrentPlantOfferId(), "offer_2");
  // An offer has 1440 minutes, and after 1439 of them one minute is left.
  EXPECT_EQ(Offers().GetSecondsLeftBeforePlantOfferChanges(), 60);
}

TEST_F(PlantsOfferTest, ABagDrawOfTheOfferedPlantHidesItAndTheRotationEndsOnceAllAreOwned) {
  InitOffers(1);
  seen_.clear();
  // The tutorial bag's one plant is plant_2, the offered plant.
  const PlantRewardArgs reward = Data().ProcessRandomPlantRewardsByOpenedPlantBag("tutorial_bag");
  ASSERT_EQ(reward.PlantId, "plant_2");
  // Owning the plant hides the offer at once, but no new one is chosen until the day is over.
  EXPECT_EQ(seen_, (std::vector<std::string>{"hidden"}));

  // The rotation then offers the one locked plant left, whatever the draw.
  seen_.clear();
  Advance(lang::TimeSpan::FromMinutes(1440));
  {
    // A draw of 0 picks from the offers whose plants are still locked. That is offer_1 alone,
    // since plant_2 is now owned.
    engine::ScriptedRandom random({0});
    Frame();
  }
  EXPECT_EQ(seen_, (std::vector<std::string>{"shown", "offer_1"}));

  seen_.clear();
  Data().UnlockPlant("plant_1");
  Advance(lang::TimeSpan::FromMinutes(1440));
  Frame();
  EXPECT_EQ(seen_, (std::vector<std::string>{"hidden"}));
  EXPECT_TRUE(Offers().IsPlantOffersUnlockedAll());
  // Another full day with nothing left to sell: a rotation still running would add an event here.
  Advance(lang::TimeSpan::FromMinutes(1440));
  Frame();
  EXPECT_EQ(seen_, (std::vector<std::string>{"hidden"})) << "the rotation stopped for the run";
}

TEST_F(PlantsOfferTest, BuyingAnOfferUnlocksItsPlantOrGivesAnOwnedOneExperience) {
  InitOffers(0);
  seen_.clear();
  Offers().ProcessPlantOfferPurchase("offer_1");
  EXPECT_TRUE(Data().GetPlant("plant_1").IsUnlocked);
  // The plant is unlocked before the purchase is announced, so a listener to the purchase already
  // finds it owned.
  EXPECT_EQ(seen_, (std::vector<std::string>{"hidden", "bought offer_1"}));
  // The flag tells whether the plant was owned before the purchase: false here, true for the
  // second purchase below.
  EXPECT_EQ(Offers().GetPlantOfferLastPurchaseSelectData(), (PlantOfferLastPurchaseData{"offer_1", false}));
  const std::vector<std::string> unlocks = testing_support::SentEventPayloads("pm_plant_unlock");
  ASSERT_FALSE(unlocks.empty());
  // The unlock is reported under the offer's id, which ties it to its source. The last payload is
  // examined, as earlier unlocks may have sent their own.
  EXPECT_NE(unlocks.back().find("\"bag_sku\":\"offer_1\""), std::string::npos) << unlocks.back();
  EXPECT_NE(unlocks.back().find("\"plant_uid\":\"plant_1\""), std::string::npos) << unlocks.back();

  // The purchase is stored at once, so a new run still knows what the screen must follow it with.
  NewRun();
  Run();
  Offers().Init();
  EXPECT_TRUE(Offers().GetOffer("offer_1").IsPurchased);
  // Bought but not yet shown to the player; this pair of flags is what the next run has to go on.
  EXPECT_FALSE(Offers().GetOffer("offer_1").IsPurchaseShowed);
  EXPECT_EQ(Offers().GetPlantOfferLastPurchaseSelectData().Id, "offer_1");

  // The owned plant_1 gets a draw's experience: the minimum while plant_2 is locked.
  seen_.clear();
  const int before = Data().GetPlant("plant_1").Experience;
  Offers().ProcessPlantOfferPurchase("offer_1");
  EXPECT_EQ(Data().GetPlant("plant_1").Experience, before + Config().GetPlantMinExperienceInBag());
  EXPECT_EQ(Offers().GetPlantOfferLastPurchaseSelectData(), (PlantOfferLastPurchaseData{"offer_1", true}));
  EXPECT_EQ(seen_, (std::vector<std::string>{"hidden", "bought offer_1"}))
      << "the bought offer stays on display, hidden, until its day is over";
}

TEST_F(PlantsOfferTest, ImpressionsAreKeptAcrossRunsAndStoredStrangersSurvive) {
  // Three kinds of record: one whose id the table lacks, with its last field left out, one good
  // record, and one that cannot be read. They are stored before InitOffers, which reads them.
  Store().SetString(PlantsOfferManager::PLANT_OFFERS_SERIALIZED_KEY,
                    "gone|4|4|True$offer_2|1|0|False|False$broken");
  Store().SetString(PlantsOfferManager::CURRENT_PLANT_OFFER_ID, "gone");
  InitOffers(0);
  EXPECT_EQ(Offers().GetCurrentPlantOfferId(), "offer_2")
      << "a stored id the table lacks is replaced, chosen in stored order";
  // There is no save call after the setters, so the values found in the next run show that the
  // setters store them on their own.
  Offers().SetPlantOfferImpressionsNumber("offer_1", 3);
  Offers().SetPlantOfferImpressionsAutoNumber("offer_2", 2);
  Offers().SetPlantOfferAutoShowLast(true);
  NewRun();
  Run();
  Offers().Init();
  EXPECT_EQ(Offers().GetOffer("offer_1").ImpressionsNumber, 3);
  EXPECT_EQ(Offers().GetOffer("offer_2"), (PlantOffer{"offer_2", 1, 2, false, false}));
  EXPECT_TRUE(Offers().PlantOfferAutoShowLast());
  // The order is the stored offers, then those the table adds, then the strangers. The field
  // missing from "gone" is written back as False.
  EXPECT_EQ(Store().GetString(PlantsOfferManager::PLANT_OFFERS_SERIALIZED_KEY),
            "offer_2|1|2|False|False$offer_1|3|0|False|False$gone|4|4|True|False");
  EXPECT_EQ(Store().GetString(std::string(PlantsOfferManager::PLANT_OFFERS_SERIALIZED_KEY) + "_unreadable"),
            "broken");
  // A stranger is kept in the store but cannot be reached as an offer.
  EXPECT_THROW(Offers().GetOffer("gone"), std::out_of_range);
}

TEST_F(PlantsOfferTest, AutomaticPopupsComeAtOnceFirstThenEvery1200Minutes) {
  EXPECT_TRUE(Data().IsPlantOfferBeforeAutoShowTimeLeft()) << "nothing stored: at once";
  // Stores the moment of the last automatic popup. The checks below compare it with the clock when
  // asked, so no frame has to be stepped.
  Data().SetPlantOfferAutoShowTime(Start());
  Advance(lang::TimeSpan::FromMinutes(1199));
  EXPECT_FALSE(Data().IsPlantOfferBeforeAutoShowTimeLeft());
  Advance(lang::TimeSpan::FromMinutes(1));
  EXPECT_TRUE(Data().IsPlantOfferBeforeAutoShowTimeLeft());
  EXPECT_EQ(Data().GetSecondsAfterPlantOfferAutoShow(), 1200 * 60);
}

TEST_F(PlantsOfferTest, AnEmptyOfferTableShowsNoOffer) {
  // A header without rows. The constructor has already loaded the fixture's two offers, so a new
  // run is needed to read this table.
  WriteTable("Plants/PlantOffersConfig", "id,plant,loc,popup,help,card\n");
  NewRun();
  Run();
  InitOffers(0);
  EXPECT_EQ(Offers().GetCurrentPlantOfferId(), "");
  // Having no offers does not count as having all of them unlocked.
  EXPECT_FALSE(Offers().IsPlantOffersUnlockedAll());
  EXPECT_TRUE(seen_.empty());
}

TEST_F(PlantsOfferTest, TheClosedCollectionNoticeNamesTheOxygenItNeeds) {
  folder_.Write(
      "resources/Localization/terms.csv",
      "Term,ru,en\nPlants/plant_collection_locked_popup_condition_message,Собери {0},Collect {0}\n");
  // The terms may have been read already, and a cached copy would hide the file just written.
  engine::Resources::ClearCache();
  engine::Localization::SetCurrentLanguageCode("en");
  struct Case {
    const char* remote;
    const char* text;
  };
  for (const Case& c :
       {Case{nullptr, "Collect 350"}, Case{"120", "Collect 120"}, Case{"lots", "Collect 0"}}) {
    SCOPED_TRACE(c.text);
    if (c.remote != nullptr) {
      SetRemote({{"plants_collection_condition_oxygens", std::string(c.remote)}});
    }
    PlantCollectionLockedPopup::Show();
    PlantCollectionLockedPopup* popup = PlantCollectionLockedPopup::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ConditionText().GetText(), c.text);
    popup->CloseClick();
    // Closing takes some frames. The popup must be gone before the next case, or Show would meet
    // the old one with its old text.
    scenario_->RunFor(1.0);
    EXPECT_EQ(PlantCollectionLockedPopup::Instance(), nullptr);
  }
}

}  // namespace
