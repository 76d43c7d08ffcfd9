// Tests of the stored plant records' text forms (round trips, lenient pieces, short texts) and the plant
// utilities.
#include <gtest/gtest.h>

#include "engine/Process.h"
#include "plant/Plant.h"
#include "plant/PlantDailyBooster.h"
#include "plant/PlantExtensions.h"
#include "plant/PlantOffer.h"

namespace {

using plant::Plant;
using plant::PlantInteractType;

TEST(PlantRecordsTest, EveryRecordReadsBackItsOwnText) {
  // The values differ from the defaults and the two interaction types differ from each other, so a
  // field that is lost or swapped on the way shows up.
  Plant plant{"plant_3",
              130,
              3,
              PlantInteractType::Music,
              PlantInteractType::Sunbathing,
              lang::DateTime(2026, 12, 27, 7, 5, 9),
              14,
              1800,
              true};
  // The order of the pieces and their spelling are the stored format: the date has the month first
  // and is padded with zeros, and true is written "True". Changing either would affect how records
  // already stored are read.
  EXPECT_EQ(plant.ToString(), "plant_3|130|3|Music|Sunbathing|12/27/2026 07:05:09|14|1800|True");
  // Parse gives an optional, and an empty optional is never equal to a record, so this also checks
  // that the text was accepted.
  EXPECT_EQ(Plant::Parse(plant.ToString()), plant);

  plant::PlantDailyBooster booster{"booster_b", true, false};
  EXPECT_EQ(booster.ToString(), "booster_b|True|False");
  EXPECT_EQ(plant::PlantDailyBooster::Parse(booster.ToString()), booster);
  plant::PlantDailyBoosterSelectData select{"booster_a", true};
  EXPECT_EQ(plant::PlantDailyBoosterSelectData::Parse(select.ToString()), select);

  // Both flags are true here, so this round trip can't notice the two being swapped; the numbers 3
  // and 1 do show their order.
  plant::PlantOffer offer{"offer_plant_2", 3, 1, true, true};
  EXPECT_EQ(offer.ToString(), "offer_plant_2|3|1|True|True");
  EXPECT_EQ(plant::PlantOffer::Parse(offer.ToString()), offer);
  plant::PlantOfferLastPurchaseData last{"offer_plant_2", true};
  EXPECT_EQ(plant::PlantOfferLastPurchaseData::Parse(last.ToString()), last);
}

TEST(PlantRecordsTest, PiecesThatDoNotReadTakeTheirZeroValues) {
  // Each bad piece falls back alone and its neighbours keep their values: "abc" gives 0 while the
  // level after it still reads 2. The tenth piece, "extra", is ignored.
  auto plant = Plant::Parse("plant_1|abc|2|music|Music|yesterday|x|9999999999|true|extra");
  ASSERT_TRUE(plant.has_value());
  EXPECT_EQ(plant->Id, "plant_1");
  EXPECT_EQ(plant->Experience, 0);
  EXPECT_EQ(plant->Level, 2);
  // Names of interactions must match in case: "music" is no member and gives Sunbathing, while
  // "Music" in the next piece is read.
  EXPECT_EQ(plant->InteractType, PlantInteractType::Sunbathing);
  EXPECT_EQ(plant->InteractTypePrevious, PlantInteractType::Music);
  EXPECT_EQ(plant->InteractDateTime, lang::DateTime::MinValue());
  EXPECT_EQ(plant->InteractsCount, 0);
  // This value is beyond 32 bits, whose signed limit is 2147483647, so the field has to be read
  // and kept as 64 bits.
  EXPECT_EQ(plant->SkipSecondsBeforeInteract, 9999999999);
  // Flags are more lenient than interaction names: they are written as "True", but "true" is read
  // as well.
  EXPECT_TRUE(plant->IsUnlocked);

  // An offer stored before the purchase flag existed reads as not purchased.
  EXPECT_EQ(plant::PlantOffer::Parse("offer_1|2|1|False"),
            (plant::PlantOffer{"offer_1", 2, 1, false, false}));
}

TEST(PlantRecordsTest, TextsWithTooFewPiecesAreNoRecords) {
  // Eight pieces are one short of the nine that a plant needs. The record is refused as a whole
  // and not filled up with zeros, unlike a piece that is present but unreadable.
  EXPECT_FALSE(Plant::Parse("plant_1|0|1|Music|Music|12/27/2026 07:05:09|0|0").has_value());
  EXPECT_FALSE(Plant::Parse("").has_value());
  // Three pieces are one too few for an offer; four are accepted, as the older form without the
  // purchase flag.
  EXPECT_FALSE(plant::PlantOffer::Parse("offer_1|2|1").has_value());
  EXPECT_FALSE(plant::PlantDailyBooster::Parse("booster_a|True").has_value());
  EXPECT_FALSE(plant::PlantDailyBoosterSelectData::Parse("booster_a").has_value());
  EXPECT_FALSE(plant::PlantOfferLastPurchaseData::Parse("offer_1").has_value());
  // Empty pieces count.
  EXPECT_TRUE(plant::PlantDailyBooster::Parse("||").has_value());
}

TEST(PlantExtensionsTest, TheInteractionLoopWrapsAndMendsValuesOutsideTheEnumeration) {
  Plant plant;
  plant.InteractType = PlantInteractType::Sunbathing;
  plant::PlantExtensions::SetNextLoopPlantInteractType(plant);
  EXPECT_EQ(plant.InteractType, PlantInteractType::Music);
  plant::PlantExtensions::SetNextLoopPlantInteractType(plant);
  EXPECT_EQ(plant.InteractType, PlantInteractType::Sunbathing);
  // 7 names no member. The step doesn't count on from it but goes back to Sunbathing, the start of
  // the loop.
  plant.InteractType = static_cast<PlantInteractType>(7);
  plant::PlantExtensions::SetNextLoopPlantInteractType(plant);
  EXPECT_EQ(plant.InteractType, PlantInteractType::Sunbathing);
  // Asking for a name doesn't mend the value as the loop does, so a caller with a bad value gets
  // an exception.
  EXPECT_THROW(plant::PlantExtensions::GetPlantInteractName(static_cast<PlantInteractType>(7)),
               std::out_of_range);
}

TEST(PlantExtensionsTest, TheDefaultPlantMovesToTheIndexOnlyWhenBothExist) {
  // The process is reset so that nothing an earlier test left behind decides which plant is the
  // default; it is plant_7 here.
  engine::Process::Current().Reset();
  std::vector<std::string> ids{"plant_3", "plant_7", "plant_1"};
  // plant_7 moves from position 1 to 0. The two places are neighbours, so this result would be the
  // same for a swap and for a shift.
  EXPECT_TRUE(plant::PlantExtensions::TryReplaceDefaultPlantIdInArray(ids, 0));
  EXPECT_EQ(ids, (std::vector<std::string>{"plant_7", "plant_3", "plant_1"}));
  // 3 is one past the last index of the three ids, so nothing moves and the list stays as it was.
  EXPECT_FALSE(plant::PlantExtensions::TryReplaceDefaultPlantIdInArray(ids, 3));
  EXPECT_EQ(ids, (std::vector<std::string>{"plant_7", "plant_3", "plant_1"}));
  std::vector<std::string> without{"plant_3", "plant_1"};
  EXPECT_FALSE(plant::PlantExtensions::TryReplaceDefaultPlantIdInArray(without, 0));
  EXPECT_EQ(without, (std::vector<std::string>{"plant_3", "plant_1"}));
}

}  // namespace
