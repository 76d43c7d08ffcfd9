// Tests of the attribution overwrite rules and the "install_referrer_info" report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attribution/ConversionDataProvider/ConversionDataSetter.h"

namespace {

using namespace Orvalle::ConversionDataProvider::Runtime;

// Tests the overwrite rules on the setter alone, with plain fields as storage and recording
// callbacks in place of the manager. A proposal goes in with its owner, raw text, value and force
// flag; the setter compares it with the storage and calls the save callback only if it is
// accepted. The callback writes media source and campaign back, so successive proposals build on
// each other. OnPropertiesUpdated then turns the remembered proposals into one report.
class FakeStorage : public IConversionDataInfoStorageProvider {
 public:
  std::string AfConversionData() const override { return afData; }
  void SetAfConversionData(std::string_view value) override { afData = value; }
  std::string AfMediaSource() const override { return afMediaSource; }
  void SetAfMediaSource(std::string_view value) override { afMediaSource = value; }
  std::string AppliedMediaSource() const override { return mediaSource; }
  std::string AppliedCampaign() const override { return campaign; }
  std::string AppliedAgency() const override { return agency; }

  std::string afData, afMediaSource, mediaSource, campaign, agency;
};

// One accepted proposal with the value it replaced. The defaulted comparison lets a whole list be
// checked at once.
struct Saved {
  Property type;
  std::string value;
  std::string savedValue;
  bool operator==(const Saved&) const = default;
};

class ConversionDataSetterTest : public ::testing::Test {
 protected:
  ConversionDataSetterTest()
      : setter_(
            storage_, [this](std::string_view line) { log_.emplace_back(line); },
            [this](std::string_view name, const AnalyticParameters& data) {
              events_.emplace_back(std::string(name), data);
            },
            [this](const IConversionPropertySetParameters& proposal, const std::string& savedValue) {
              const std::string value = proposal.PropertyValue().value_or("");
              saved_.push_back({proposal.PropertyType(), value, savedValue});
              // As the manager does: the accepted value becomes the applied one.
              if (proposal.PropertyType() == Property::MediaSource) {
                storage_->mediaSource = value;
              } else if (proposal.PropertyType() == Property::Campaign) {
                // Agency and install time are recorded but not written back, so the storage's
                // agency stays empty through a test.
                storage_->campaign = value;
              }
            },
            [this] { ++finished_; }) {}

  // Compares whole lines, so the exact wording matters, down to "True" with a capital letter.
  bool Logged(std::string_view text) const {
    for (const std::string& line : log_) {
      if (line == text) {
        return true;
      }
    }
    return false;
  }

  std::shared_ptr<FakeStorage> storage_ = std::make_shared<FakeStorage>();
  std::vector<std::string> log_;
  std::vector<std::pair<std::string, AnalyticParameters>> events_;
  std::vector<Saved> saved_;
  int finished_ = 0;
  // Declared last on purpose of order: the storage and the lists its callbacks use are built
  // before it and destroyed after it.
  ConversionDataSetter setter_;
};

TEST_F(ConversionDataSetterTest, TheMediaSourceTableOfOverwriteRules) {
  struct Case {
    const char* saved;
    const char* owner;
    bool forced;
    const char* proposed;
    bool applies;
  };
  // With nothing saved, even "unknown" is taken. A saved "unknown" gives way to "Organic" or a
  // network, and a saved "Organic" gives way to a network even without force. "Organic" never
  // replaces "net-a", forced or not being no help in the forced row shown. One network replaces
  // another only when forced, and an equal value is not applied again; "organic" and "Organic"
  // count as equal.
  const Case cases[] = {
      {"", "appsflyer", true, "unknown", true},
      {"Organic", "install_referrer", false, "net-a", true},
      {"net-a", "appsflyer", true, "Organic", false},
      {"unknown", "appsflyer", true, "Organic", true},
      {"unknown", "install_referrer", false, "net-a", true},
      {"Organic", "appsflyer", true, "Organic", false},
      {"net-a", "appsflyer", true, "net-b", true},
      {"net-a", "install_referrer", false, "net-b", false},
      {"organic", "install_referrer", false, "Organic", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.saved) + " <- " + c.owner + " " + c.proposed);
    storage_->mediaSource = c.saved;
    saved_.clear();
    setter_.SetMediaSource(
        MediaSourceSetParameters(c.owner, std::string("ref"), std::string(c.proposed), c.forced));
    EXPECT_EQ(storage_->mediaSource, c.applies ? c.proposed : c.saved);
    // Fatal, because the next check reads the first entry. A refused proposal must not reach the
    // save callback at all.
    ASSERT_EQ(saved_.size(), c.applies ? 1u : 0u);
    if (c.applies) {
      EXPECT_EQ(saved_[0].savedValue, c.saved) << "the saved value is read before anything is written";
    }
  }
}

TEST_F(ConversionDataSetterTest, AForcedCampaignReplacesASavedOneAndAnUnforcedOneDoesNot) {
  storage_->campaign = "spring";
  // The storage already holds "spring", so the unforced "summer" is refused; the same value with
  // force is taken below.
  setter_.SetCampaign(CampaignSetParameters("install_referrer", std::string("summer"), false));
  EXPECT_EQ(storage_->campaign, "spring");
  setter_.SetCampaign(CampaignSetParameters("appsflyer", std::string("summer"), true));
  EXPECT_EQ(storage_->campaign, "summer");
  EXPECT_TRUE(Logged("appsflyer: enqueue campaign=summer, forceOverwrite=True"));

  saved_.clear();
  // An empty value has two outcomes. Over the saved "summer" it is dropped without the discard
  // line; with nothing saved, further down, it is dropped with it. The check that the line is
  // absent has to come first, since the log is not cleared in between.
  setter_.SetCampaign(CampaignSetParameters("appsflyer", std::string(""), true));
  EXPECT_TRUE(saved_.empty()) << "an empty forced value over a saved one does nothing";
  EXPECT_FALSE(Logged("appsflyer: discard empty Campaign"));
  storage_->campaign.clear();
  setter_.SetCampaign(CampaignSetParameters("appsflyer", std::nullopt, true));
  EXPECT_TRUE(saved_.empty());
  EXPECT_TRUE(Logged("appsflyer: discard empty Campaign"));
}

TEST_F(ConversionDataSetterTest, EveryInstallTimeReachesSaveAndSendWithNoSavedValue) {
  // The same time twice gives two entries, since there is no applied install time to compare with;
  // both report an empty saved value. The agency's is empty too, because none is in the storage.
  setter_.SetInstallTime(InstallTimeSetParameters("appsflyer", std::string("2024-01-02 10:00:00"), true));
  setter_.SetInstallTime(InstallTimeSetParameters("appsflyer", std::string("2024-01-02 10:00:00"), true));
  setter_.SetAgency(AgencySetParameters("appsflyer", std::string("agency-a"), true));
  EXPECT_EQ(saved_, (std::vector<Saved>{{Property::InstallTime, "2024-01-02 10:00:00", ""},
                                        {Property::InstallTime, "2024-01-02 10:00:00", ""},
                                        {Property::Agency, "agency-a", ""}}));
  EXPECT_TRUE(Logged("appsflyer: applying InstallTime=2024-01-02 10:00:00"));
}

TEST_F(ConversionDataSetterTest, InstallReferrerInfoListsTheOwnersInFirstSeenOrderThenTheAppliedSource) {
  // "net-a" fills the empty storage, "net-b" is refused as an unforced network over a network, and
  // the forced "net-c" then replaces "net-a".
  setter_.SetMediaSource(
      MediaSourceSetParameters("appsflyer", std::string("{\"a\":1}"), std::string("net-a"), true));
  setter_.SetMediaSource(
      MediaSourceSetParameters("install_referrer", std::string("pid=net-b"), std::string("net-b"), false));
  setter_.SetMediaSource(
      MediaSourceSetParameters("appsflyer", std::string("{\"a\":2}"), std::string("net-c"), true));
  setter_.OnPropertiesUpdated();

  ASSERT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_[0].first, "install_referrer_info");
  const AnalyticParameters& info = events_[0].second;
  std::vector<std::string> names;
  for (const auto& [name, value] : info) {
    names.push_back(name);
  }
  // The second AppsFlyer proposal updates that owner's entry without moving it, so "appsflyer"
  // stays first and the applied source closes the list.
  EXPECT_EQ(names, (std::vector<std::string>{"appsflyer", "install_referrer", "media_source"}));
  EXPECT_EQ(*info.Find("appsflyer"),
            AnalyticValue(AnalyticValue::Map{{"referrer", "{\"a\":2}"}, {"media_source", "net-c"}}));
  // The refused proposal is still reported under its owner: the report shows what each owner
  // proposed, not only what won.
  EXPECT_EQ(*info.Find("install_referrer"),
            AnalyticValue(AnalyticValue::Map{{"referrer", "pid=net-b"}, {"media_source", "net-b"}}));
  // Read as the applied value, which is "net-c" after the last proposal.
  EXPECT_EQ(*info.Find("media_source"), AnalyticValue("net-c"));
  // The finish callback runs once for the whole update, not once for each of the three proposals.
  EXPECT_EQ(finished_, 1);
}

}  // namespace
