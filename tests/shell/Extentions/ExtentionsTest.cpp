// Tests of Extentions.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scenario.h"
#include "lang/DateTime.h"
#include "shell/Extentions/DateTimeExtensions.h"
#include "shell/Extentions/DoubleExtensions.h"
#include "shell/Extentions/FloatExtensions.h"
#include "shell/Extentions/RandomExtensions.h"
#include "shell/Extentions/RectTransformExtensions.h"
#include "shell/Extentions/ResourceItemExtensions.h"
#include "shell/Extentions/StringExtensions.h"

namespace {

using namespace Extentions;

// The time is cut off without converting it: 23:30 local on 10 March gives midnight of 10 March
// marked as UTC, whatever the machine's time zone. A real conversion could land on another day.
TEST(ExtentionsTest, StartOfDayKeepsTheCalendarDayAndMarksItUtc) {
  const lang::DateTime late(2024, 3, 10, 23, 30, 15, 500, lang::DateTimeKind::Local);
  const lang::DateTime start = DateTimeExtensions::StartOfDayUtc(late);
  EXPECT_EQ(start, lang::DateTime(2024, 3, 10));
  // The kind is checked apart from the date, as the value compared above is built without naming
  // one.
  EXPECT_EQ(start.Kind(), lang::DateTimeKind::Utc);
}

TEST(ExtentionsTest, WorldCenterIsTheMeanOfTheCornersWhateverThePivotAndRotation) {
  engine::Scenario scenario;
  engine::RectTransform& rect = engine::RectTransform::Of(engine::GameObject::Create("reward"));
  rect.SetPivot({0, 0});
  rect.SetAnchoredPosition({300, 400});
  rect.SetSizeDelta({200, 100});
  // With the pivot in the lower-left corner that corner lies at (300, 400), and half of 200 by 100
  // added to it gives (400, 450). Taking the position itself as the centre would be right only for
  // a pivot in the middle.
  const engine::Vector2 upright = RectTransformExtensions::WorldCenter(rect);
  EXPECT_NEAR(upright.x, 400, 1e-3);
  EXPECT_NEAR(upright.y, 450, 1e-3);

  // Turned a quarter counter-clockwise about the lower-left pivot, the centre (100, 50) from it goes to
  // (-50, 100).
  rect.SetRotation(90);
  // Added to the pivot at (300, 400), the turned offset (-50, 100) gives (250, 500).
  const engine::Vector2 turned = RectTransformExtensions::WorldCenter(rect);
  EXPECT_NEAR(turned.x, 250, 1e-3);
  EXPECT_NEAR(turned.y, 500, 1e-3);
}

TEST(ExtentionsTest, ContainsIgnoreCaseComparesWithoutCase) {
  EXPECT_TRUE(StringExtensions::ContainsIgnoreCase("Daily Game", "GAME"));
  // Cyrillic letters take more than one byte in UTF-8, so folding the case byte by byte for ASCII
  // would miss this match.
  EXPECT_TRUE(StringExtensions::ContainsIgnoreCase("Ежедневная ИГРА", "игра"));
  EXPECT_TRUE(StringExtensions::ContainsIgnoreCase("anything", ""));
  EXPECT_FALSE(StringExtensions::ContainsIgnoreCase("game", "games"));
}

// The shortest text that reads back as the same value is written, with a point whatever the
// locale. A float needs its own overload: 0.6f widened to double would come out as
// 0.6000000238418579. The sum 0.1 + 0.2 is not the double nearest 0.3, so it needs all 17 digits.
TEST(ExtentionsTest, RealsWriteInvariantShortestText) {
  EXPECT_EQ(FloatExtensions::ToInvariantString(0.6f), "0.6");
  EXPECT_EQ(DoubleExtensions::ToInvariantString(1234.5), "1234.5");
  EXPECT_EQ(DoubleExtensions::ToInvariantString(0.1 + 0.2), "0.30000000000000004");
}

TEST(ExtentionsTest, ResourceItemTextsFollowTheTable) {
  struct Case {
    ResourceItem item;
    const char* sprite;
    const char* term;
  };
  // LevelStar shares its sprite with Star but not its term, so the two lookups cannot be derived
  // from one another.
  for (const Case& c : {Case{ResourceItem::Coin, "<sprite name=coin>", "RewardCoins"},
                        Case{ResourceItem::Letter, "<sprite name=lamp>", "RewardLetters"},
                        Case{ResourceItem::Word, "<sprite name=wand>", "RewardWords"},
                        Case{ResourceItem::Oxygen, "<sprite name=oxygen>", "RewardOxygen"},
                        Case{ResourceItem::Star, "<sprite name=star>", "RewardStars"},
                        Case{ResourceItem::LevelStar, "<sprite name=star>", ""},
                        Case{ResourceItem::Rocket, "<sprite name=rocket>", "RewardRockets"},
                        Case{ResourceItem::SpecifiedLetter, "<sprite name=key>", "RewardSpecifiedLetters"}}) {
    SCOPED_TRACE(ToString(c.item));
    EXPECT_EQ(ResourceItemExtensions::GetResourceFontSpriteAssetName(c.item), c.sprite);
    EXPECT_EQ(ResourceItemExtensions::GetRewardResourcesLocalizationName(c.item), c.term);
  }
  // None stands outside the table because it has an answer for the sprite but throws when asked
  // for the term.
  EXPECT_EQ(ResourceItemExtensions::GetResourceFontSpriteAssetName(ResourceItem::None), "");
}

TEST(ExtentionsTest, ItemsWithoutATextAreRejected) {
  // The cast gives a value that no member has. ToString has to accept it too, since the trace
  // names the item before the lookups are tried.
  for (ResourceItem item :
       {ResourceItem::PiggyCoin, ResourceItem::BattlePassBadge, static_cast<ResourceItem>(42)}) {
    SCOPED_TRACE(ToString(item));
    EXPECT_THROW(ResourceItemExtensions::GetResourceFontSpriteAssetName(item), std::out_of_range);
    EXPECT_THROW(ResourceItemExtensions::GetRewardResourcesLocalizationName(item), std::out_of_range);
  }
  EXPECT_THROW(ResourceItemExtensions::GetRewardResourcesLocalizationName(ResourceItem::None),
               std::out_of_range);
  // EXPECT_THROW does not hand over the exception, so the call is repeated to read its message.
  // That it throws is already settled by the loop above.
  try {
    ResourceItemExtensions::GetResourceFontSpriteAssetName(ResourceItem::PiggyCoin);
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("resourceItem"), std::string::npos);
  }
}

// The seed is fixed, so the 60 draws are the same in every run and the check for all three
// elements cannot fail by chance. Seeding again with 7 must repeat the list draw by draw, which
// shows that the picks come from the engine's shared generator and that nothing else feeds them.
TEST(ExtentionsTest, RandomElementReachesEveryIndexAndFollowsTheSharedSeed) {
  const std::vector<int> list = {10, 20, 30};
  engine::Random::InitState(7);
  std::vector<int> first;
  std::set<int> seen;
  for (int i = 0; i < 60; ++i) {
    first.push_back(RandomExtensions::Random(list));
    seen.insert(first.back());
  }
  EXPECT_EQ(seen, (std::set<int>{10, 20, 30}));
  engine::Random::InitState(7);
  for (int value : first) {
    EXPECT_EQ(RandomExtensions::Random(list), value);
  }
  // An empty list has no element to answer with, so it is refused with an exception.
  EXPECT_THROW(RandomExtensions::Random(std::vector<int>{}), std::invalid_argument);
}

TEST(ResourceItemTest, NamesAreTheMemberNames) {
  EXPECT_EQ(ToString(ResourceItem::Coin), "Coin");
  EXPECT_EQ(ToString(ResourceItem::SpecifiedLetter), "SpecifiedLetter");
  EXPECT_EQ(ToString(ResourceItem::BattlePassBadge), "BattlePassBadge");
  EXPECT_EQ(ToString(ResourceItem::None), "None");
  // A value without a member is written as its number.
  EXPECT_EQ(ToString(static_cast<ResourceItem>(42)), "42");
  // Code that walks this list meets Coin first and None last.
  EXPECT_EQ(kAllResourceItems.front(), ResourceItem::Coin);
  EXPECT_EQ(kAllResourceItems.back(), ResourceItem::None);
}

}  // namespace
