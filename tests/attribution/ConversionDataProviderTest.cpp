// Tests of the conversion-data provider: the referrer parser, the conversion-data handling and the referrer
// handling per target table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AttributionFixture.h"
#include "attribution/ConversionDataProvider/ConversionDataProvider.h"
#include "services/InstallReferrer.h"

namespace {

using namespace Orvalle::ConversionDataProvider::Runtime;

// Tests the provider from the inside out: first the referrer parser alone, then a whole provider
// made by the builder, then the pattern that strips the first-launch member. The provider's
// callbacks write accepted values back to an in-memory storage and record them. Later proposals
// therefore meet the values that earlier ones left, as a test's successive deliveries rely on.
TEST(PlayInstallReferrerParserTest, KnownKeysDecideAndTheTargetTableSearchesOtherwise) {
  const TargetMediaSources table{{"net", "Net Network"}, {"spring", "Wrong"}};
  struct Case {
    const char* referrer;
    std::optional<std::string> mediaSource;
    std::optional<std::string> campaign;
  };
  // An organic medium beats the named source, and "pid" beats "utm_source". "(not%20set)" counts
  // as no source, so the table's texts are searched for in the whole referrer, ignoring case:
  // "NET1" contains "net" and gives "Net Network", while without it "spring" is found in the
  // campaign and gives "Wrong". "UTM_SOURCE" is not a known key, so that case also falls to the
  // table. The campaign is kept undecoded, as "net%20fall" shows.
  const Case cases[] = {
      {"utm_source=net&utm_medium=organic", "Organic", std::nullopt},
      {"utm_source=net&utm_campaign=spring", "net", "spring"},
      {"pid=net&c=spring", "net", "spring"},
      {"utm_source=a&pid=b", "b", std::nullopt},
      {"utm_source=(not%20set)&utm_campaign=spring&src=NET1", "Net Network", "spring"},
      {"utm_source=(not%20set)&utm_campaign=spring", "Wrong", "spring"},
      {"UTM_SOURCE=net", "Net Network", std::nullopt},
      {"utm_source=&c=x", std::nullopt, "x"},
      {"utm_source=web&&c=net%20fall", "web", "net%20fall"},
  };
  PlayInstallReferrerConversionDataParser parser;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.referrer);
    const PlayInstallReferrerConversionData parsed = parser.ParseConversionData(c.referrer, table, "Organic");
    EXPECT_EQ(parsed.MediaSource, c.mediaSource);
    EXPECT_EQ(parsed.Campaign, c.campaign);
  }
  // The same referrer gave "Wrong" with the table above, so the source came from the table alone.
  EXPECT_EQ(
      parser.ParseConversionData("utm_source=(not%20set)&utm_campaign=spring", {}, "Organic").MediaSource,
      std::nullopt)
      << "without a table entry there is no media source";
}

class MemoryStorage : public IConversionDataInfoStorageProvider {
 public:
  std::string AfConversionData() const override { return afData; }
  void SetAfConversionData(std::string_view value) override { afData = value; }
  std::string AfMediaSource() const override { return afMediaSource; }
  void SetAfMediaSource(std::string_view value) override { afMediaSource = value; }
  std::string AppliedMediaSource() const override { return applied[0]; }
  std::string AppliedCampaign() const override { return applied[1]; }
  std::string AppliedAgency() const override { return applied[2]; }

  std::string afData, afMediaSource;
  // Indexed by the numeric value of Property: the getters read media source, campaign and agency
  // from 0, 1 and 2, and the last slot takes the install time. Changing the order of Property
  // would mix these values up.
  std::string applied[4];
};

class ConversionDataProviderTest : public attribution_test::AttributionTest {
 protected:
  // May be called again within a test. The new provider works over the same storage, which is how
  // a later start of the program is imitated.
  void Build() {
    provider_ = ConversionDataProviderBuilder::Create(
                    storage_,
                    [this](const IConversionPropertySetParameters& proposal, const std::string&) {
                      const auto type = static_cast<int>(proposal.PropertyType());
                      // Without this write the storage would still look untouched to the next
                      // proposal, and the overwrite rules would have nothing to compare with.
                      storage_->applied[type] = proposal.PropertyValue().value_or("");
                      saved_.push_back(std::string(PropertyName(proposal.PropertyType())) + "=" +
                                       storage_->applied[type]);
                    },
                    "Organic")
                    .WithLogger([this](std::string_view line) { log_.emplace_back(line); })
                    .WithAnalyticsEventSender([this](std::string_view name, const AnalyticParameters&) {
                      events_.emplace_back(name);
                    })
                    .WithTargetMediaSourcesGetter([this] { return table_; })
                    .WithPropertiesUpdateFinishListener([this] { ++fetches_; })
                    .Build();
  }
  // Conversion data arrives and reaches the main thread.
  void Deliver(const std::string& json) {
    provider_->OnConversionDataSuccess(json);
    scenario_.Step();
  }

  std::shared_ptr<MemoryStorage> storage_ = std::make_shared<MemoryStorage>();
  std::shared_ptr<IConversionDataProvider> provider_;
  TargetMediaSources table_;
  std::vector<std::string> log_, events_, saved_;
  int fetches_ = 0;
};

TEST_F(ConversionDataProviderTest, NewConversionDataProposesCampaignAgencyMediaSourceAndInstallTimeInOrder) {
  Build();
  Deliver(R"({"campaign":"spring","agency":null,"media_source":"net","install_time":"2024-01-02 10:00:00",)"
          R"("is_first_launch":true,"af_sub1":7})");
  EXPECT_EQ(saved_, (std::vector<std::string>{"Campaign=spring", "MediaSource=net",
                                              "InstallTime=2024-01-02 10:00:00"}))
      << "a null agency is proposed empty and discarded";
  EXPECT_EQ(storage_->afMediaSource, "net");
  EXPECT_EQ(events_, std::vector<std::string>{"install_referrer_info"});
  EXPECT_EQ(fetches_, 1);
  // The delivered data is also logged once through the AppsFlyer service.
  EXPECT_EQ(Calls("appsflyer", "AFLog").size(), 1u);

  saved_.clear();
  // Without the first-launch member and the white space after its comma, this text equals the
  // first one, so the delivery counts as already handled. Even the install time, which has no
  // saved value to be compared with, is not proposed again.
  Deliver(R"({"campaign":"spring","agency":null,"media_source":"net","install_time":"2024-01-02 10:00:00",)"
          R"("is_first_launch":  false, "af_sub1":7})");
  EXPECT_TRUE(saved_.empty()) << "only is_first_launch differs";
  EXPECT_EQ(events_.size(), 1u);
  EXPECT_EQ(fetches_, 1);
}

TEST_F(ConversionDataProviderTest, AnOrganicStatusWinsOverTheMediaSourceMember) {
  Build();
  Deliver(R"({"af_status":"organic","media_source":"net"})");
  EXPECT_EQ(storage_->applied[0], "Organic");
}

TEST_F(ConversionDataProviderTest, EmptyOrUnreadableDataIsUnknownOnAFreshInstallOnly) {
  Build();
  // Nothing is kept yet, so empty data counts as a fresh install: the source becomes "unknown" and
  // the update is finished once.
  Deliver("");
  EXPECT_EQ(storage_->applied[0], "unknown");
  EXPECT_EQ(fetches_, 1);

  // Kept data makes the rebuilt provider a later start. The applied source is cleared so that any
  // write would show.
  storage_->afData = R"({"media_source":"net"})";
  storage_->applied[0].clear();
  Build();
  Deliver("");
  EXPECT_EQ(storage_->applied[0], "") << "a later start with kept data does nothing";
  EXPECT_EQ(fetches_, 1);

  // Valid JSON, but an array. Unlike empty data it is handled although older data is kept, and it
  // replaces that data.
  Deliver("[1, 2]");
  EXPECT_EQ(storage_->applied[0], "unknown") << "data that is no JSON object is unknown";
  EXPECT_EQ(storage_->afData, "[1, 2]");

  storage_->applied[0].clear();
  // 70 * 1024 is 71,680 characters for the value alone, which is over the reading limit. The
  // source still becomes "unknown", but the kept text stays as it was.
  Deliver("{\"media_source\":\"" + std::string(70 * 1024, 'x') + "\"}");
  EXPECT_EQ(storage_->applied[0], "unknown");
  EXPECT_EQ(storage_->afData, "[1, 2]") << "too long a text is not kept";
  EXPECT_TRUE(std::any_of(log_.begin(), log_.end(), [](const std::string& line) {
    return line.find("too long to read") != std::string::npos;
  }));
}

TEST_F(ConversionDataProviderTest, TheReferrerIsHandledOncePerTargetTable) {
  services::InstallReferrerClient::Script script;
  script.responseCode = services::InstallReferrerClient::OK;
  script.referrer = "utm_source=(not%20set)&utm_campaign=fall&gclid=ads";
  services::InstallReferrerClient::UseScript(script);
  Build();
  // Called before any referrer has been fetched, so there is nothing to parse and only the error
  // line results.
  provider_->HandleSyncRemoteConfig();
  EXPECT_TRUE(saved_.empty());
  EXPECT_EQ(log_.back(), "install_referrer: mediaSourceError: empty referrer");

  // Asks the scripted store for the referrer; the steps give its answer time to arrive before the
  // handling below.
  provider_->CachePlayInstallReferrer();
  scenario_.Step(2);
  // The referrer's own source is "(not%20set)", so "gclid" is searched for in its text and gives
  // "Google Ads". The campaign comes from "utm_campaign". The second of the two calls meets the
  // same table and adds nothing.
  table_ = {{"gclid", "Google Ads"}};
  provider_->HandleSyncRemoteConfig();
  provider_->HandleSyncRemoteConfig();
  EXPECT_EQ(saved_, (std::vector<std::string>{"MediaSource=Google Ads", "Campaign=fall"}));
  EXPECT_EQ(events_.size(), 1u) << "the same table is handled once";
  EXPECT_EQ(fetches_, 1);

  // Same search text, new name: that is enough to handle the referrer again and send a second
  // report. The applied source stays, because a referrer's proposal does not overwrite a network
  // that is already saved.
  table_ = {{"gclid", "Ads"}};
  provider_->HandleSyncRemoteConfig();
  EXPECT_EQ(events_.size(), 2u) << "a changed table is handled again";
  EXPECT_EQ(storage_->applied[0], "Google Ads") << "the referrer does not replace its own earlier value";
}

TEST(FirstLaunchPatternTest, RemovesTheMemberItsValueACommaAndTheWhiteSpaceAfter) {
  using Handler = ConversionHandlerAppsflyer;
  EXPECT_EQ(Handler::WithoutFirstLaunch(R"({"a":1,"is_first_launch":true, "b":2})"), R"({"a":1,"b":2})");
  // As the last member it has no comma after it, and the comma before it is left in place.
  EXPECT_EQ(Handler::WithoutFirstLaunch(R"({"a":1,"is_first_launch":	false})"), R"({"a":1,})");
  // Only a bare true or false is matched; a quoted value leaves the text unchanged.
  EXPECT_EQ(Handler::WithoutFirstLaunch(R"({"is_first_launch":"yes"})"), R"({"is_first_launch":"yes"})");
}

}  // namespace
