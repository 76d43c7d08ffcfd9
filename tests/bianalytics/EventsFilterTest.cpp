// The event filter over the default and host configurations, and the catalogue's enumeration texts.
#include "bianalytics/Events/EventsFilter.h"

#include <gtest/gtest.h>

#include "bianalytics/Data/InternalDataContainer.h"
#include "bianalytics/Events/BiEventsEnums.h"
#include "bianalytics/RecordingLogger.h"
#include "bianalytics/Settings/BiConfigService.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"

namespace Orvalle::BiAnalytics {
namespace {

TEST(EventsFilterTest, ListedNamesPassMappedNamesAreRenamedAndOthersAreLoggedAndDropped) {
  engine::Scenario scenario;
  engine::Settings::Use(engine::Settings::InMemory());
  bianalytics::testing::RecordingLogger log;
  auto settings = std::make_shared<BiSettings>(BiSettings::Load());
  BiConfigService config(settings, std::make_shared<InternalDataContainer>(), log.Logger());
  EventsFilter filter(settings, log.Logger());
  std::optional<std::string> corrected;
  // With the default configuration each listed name must pass and come back unchanged through the
  // output parameter.
  for (const std::string& name : *settings->Config.EventList) {
    EXPECT_TRUE(filter.IsNeedSendEvent(name, corrected));
    EXPECT_EQ(corrected, name);
  }
  // Leaves only the two rejections that follow in the log, because the messages are compared as a
  // complete list.
  log.Clear();
  EXPECT_FALSE(filter.IsNeedSendEvent("screen_changed", corrected));
  // A rejection clears the output parameter, which still held the last accepted name from the
  // loop.
  EXPECT_EQ(corrected, std::nullopt);
  EXPECT_FALSE(filter.IsNeedSendEvent("ad_freezed", corrected));
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Event screen_changed was rejected by filters",
                                                      "Event ad_freezed was rejected by filters"}));

  // "ad_loaded" stands in both the list and the map, and the list wins, so it keeps its name.
  // "old" is only in the map and passes as "new", although "new" is not in the list: the
  // replacement is not checked again.
  config.SetConfig(
      std::string(R"({"EventList":["ad_loaded"],"EventMap":{"old":"new","ad_loaded":"other"}})"));
  // Called after SetConfig and before the next question, so that the filter answers from the new
  // list and map.
  filter.Update();
  EXPECT_TRUE(filter.IsNeedSendEvent("old", corrected));
  EXPECT_EQ(corrected, "new");
  EXPECT_TRUE(filter.IsNeedSendEvent("ad_loaded", corrected));
  EXPECT_EQ(corrected, "ad_loaded");

  // A configuration that sets only the time-out, with no list of its own, does not let these two
  // session events through.
  config.SetConfig(std::string(R"({"SessionTimeout":5})"));
  filter.Update();
  EXPECT_FALSE(filter.IsNeedSendEvent("new_session", corrected));
  EXPECT_FALSE(filter.IsNeedSendEvent("end_session", corrected));
  // List and map are both null here, and the filter is asked without another Update(). It has to
  // answer false and not fail on the missing collections.
  config.SetConfig(std::string(R"({"EventList":null,"EventMap":null})"));
  EXPECT_FALSE(filter.IsNeedSendEvent("old", corrected));
  engine::Settings::Use(nullptr);
}

TEST(EventsFilterTest, EnumerationValuesHaveTheirParameterTexts) {
  EXPECT_EQ(BiEventsEnums::ToString(CurrencyTypes::HintExtraSlot), "hint_extra_slot");
  // Pins the number 13 to this member, so reordering the enumeration would be noticed here.
  EXPECT_EQ(BiEventsEnums::ToString(static_cast<CurrencyTypes>(13)), "hint_extra_slot");
  // A number without a member is written in decimal digits instead of throwing. The same holds for
  // the negative value below.
  EXPECT_EQ(BiEventsEnums::ToString(static_cast<CurrencyTypes>(20)), "20");
  EXPECT_EQ(BiEventsEnums::ToString(CurrencyTypes::Coins), "coins");
  EXPECT_EQ(BiEventsEnums::ToString(MonetizationTypes::Rewarded), "rewarded");
  EXPECT_EQ(BiEventsEnums::ToString(SourceTypes::PiggyBank), "piggy_bank");
  EXPECT_EQ(BiEventsEnums::ToString(static_cast<SourceTypes>(-1)), "-1");
}

}  // namespace
}  // namespace Orvalle::BiAnalytics
