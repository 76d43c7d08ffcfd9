// Tests of the install's identity and consent in the service layer.
#include "core/QV/DataManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/QV/QVPrefsHandler.h"
#include "core/QV/StringUtils.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "lang/DateTime.h"
#include "lang/TimeSpan.h"

namespace {

using QV::ATTiOSConsentStatus;
using QV::DataManager;

// The fixture keeps apart what outlives a run and what does not. One in-memory settings store
// lasts for the whole test, while the scenario with its clock is replaced by NewRun. Tests write
// through DataManager or QVPrefsHandler and then check the getter, the raw stored value, or both.
class QVDataManagerTest : public ::testing::Test {
 protected:
  QVDataManagerTest() { engine::Settings::Use(store_); }
  ~QVDataManagerTest() override {
    scenario_.reset();
    engine::Settings::Use(nullptr);
  }
  // A new run of the program against the same settings file, at the same wall time.
  void NewRun() {
    const std::int64_t utc = scenario_->Clock().UtcTicks();
    // The old scenario is destroyed before the next is built; a plain assignment would have both
    // alive at once. Only the UTC time is carried over, so a test that needs a zone offset sets it
    // again.
    scenario_.reset();
    scenario_ = std::make_unique<engine::Scenario>();
    SetUtc(lang::DateTime(utc));
  }
  void SetUtc(lang::DateTime utc) { scenario_->Clock().SetUtcTicks(utc.Ticks()); }
  engine::Settings& Store() { return *store_; }
  engine::Scenario& Run() { return *scenario_; }

 private:
  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
  std::unique_ptr<engine::Scenario> scenario_ = std::make_unique<engine::Scenario>();
};

TEST_F(QVDataManagerTest, UserIdIsGeneratedOnceAndKeptAcrossRuns) {
  const std::string id = DataManager::UserID();
  EXPECT_EQ(DataManager::UserID(), id);
  EXPECT_EQ(Store().GetString("UserID"), id);
  // An id generated an hour later would begin with other time digits, so a match shows that the
  // stored one was read.
  Run().Clock().Advance(3600);
  NewRun();
  EXPECT_EQ(DataManager::UserID(), id);
}

TEST_F(QVDataManagerTest, UserIdIsTheLocalMillisecondsSince2010InBase60AndTwelveRandomDigits) {
  struct Case {
    const char* name;
    lang::DateTime utc;
    int offsetHours;
    const char* prefix;
  };
  // A is the digit 0. Noon on 1 January 2024 is 441,806,400,000 ms after 2010, in base 60 the
  // digits 9, 28, 10 and four zeros: K3LAAAA. Three hours east add 10,800,000 ms, which is 50 ×
  // 60³, so the fourth digit becomes q. The 59,000 ms of the third case give 16, 23, 20, or RYV. A
  // time before 2010 yields the single zero digit, not a negative number.
  for (const Case& c : {Case{"utc", lang::DateTime(2024, 1, 1, 12, 0, 0), 0, "K3LAAAA"},
                        Case{"local wall time counts", lang::DateTime(2024, 1, 1, 12, 0, 0), 3, "K3LqAAA"},
                        Case{"just after 2010", lang::DateTime(2010, 1, 1, 0, 0, 59), 0, "RYV"},
                        Case{"clock before 2010", lang::DateTime(2009, 6, 1), 0, "A"}}) {
    SCOPED_TRACE(c.name);
    // A stored id is returned unchanged, so each case must clear the store to get a new one.
    Store().DeleteAll();
    NewRun();
    SetUtc(c.utc);
    Run().Clock().SetUtcOffset(lang::TimeSpan(c.offsetHours, 0, 0));
    const std::string id = DataManager::UserID();
    const std::string prefix(c.prefix);
    ASSERT_EQ(id.size(), prefix.size() + 12);
    EXPECT_EQ(id.substr(0, prefix.size()), prefix);
    EXPECT_EQ(id.find_first_not_of(DataManager::UserIDCharsSet), std::string::npos) << id;
  }
}

TEST_F(QVDataManagerTest, UserIdCharacterSetHasSixtyDigitsWithoutCapitalIAndSmallL) {
  EXPECT_EQ(DataManager::UserIDCharsSet.size(), 60u);
  EXPECT_EQ(DataManager::UserIDCharsSet.find('I'), std::string::npos);
  EXPECT_EQ(DataManager::UserIDCharsSet.find('l'), std::string::npos);
}

TEST_F(QVDataManagerTest, RandomStringDrawsEveryCharacterOfTheSetOnly) {
  const std::string text = StringUtils::RandomString("ab", 400);
  ASSERT_EQ(text.size(), 400u);
  EXPECT_EQ(text.find_first_not_of("ab"), std::string::npos);
  EXPECT_NE(text.find('a'), std::string::npos);
  EXPECT_NE(text.find('b'), std::string::npos);
  EXPECT_EQ(StringUtils::RandomString("", 5), "");
  EXPECT_EQ(StringUtils::RandomString("ab", 0), "");
}

TEST_F(QVDataManagerTest, FirstOpenIsStoredOnceAsLocalTicksText) {
  Run().Clock().SetUtcOffset(lang::TimeSpan(2, 0, 0));
  SetUtc(lang::DateTime(2024, 5, 1, 10, 0, 0));
  DataManager::InitFirstOpen();
  const std::int64_t local = lang::DateTime(2024, 5, 1, 12, 0, 0).Ticks();
  EXPECT_EQ(Store().GetString("FirstOpenTicks"), std::to_string(local));

  // From noon on 1 May this leads to midnight at the start of 4 May. The calendar date has moved
  // by three, yet the result is 2, because full 24-hour spans are counted.
  Run().Clock().Advance(2.5 * 24 * 3600);
  NewRun();
  Run().Clock().SetUtcOffset(lang::TimeSpan(2, 0, 0));
  DataManager::InitFirstOpen();
  EXPECT_EQ(DataManager::FirstOpenTicks(), local);
  EXPECT_EQ(DataManager::DaysFromFirstOpen(), 2);
}

TEST_F(QVDataManagerTest, FirstOpenIsMadeOnFirstReadWhenTheHookHasNotRun) {
  EXPECT_EQ(DataManager::FirstOpenTicks(), engine::Time::Now().Ticks());
  EXPECT_EQ(DataManager::DaysFromFirstOpen(), 0);
}

TEST_F(QVDataManagerTest, UnreadableFirstOpenIsKeptAsideAndStartsAgainNow) {
  Store().SetString("FirstOpenTicks", "yesterday");
  engine::LogCapture log;
  EXPECT_EQ(DataManager::FirstOpenTicks(), engine::Time::Now().Ticks());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "FirstOpenTicks"));
  EXPECT_EQ(Store().GetString("FirstOpenTicks_unreadable"), "yesterday");
  EXPECT_EQ(Store().GetString("FirstOpenTicks"), std::to_string(engine::Time::Now().Ticks()));
}

TEST_F(QVDataManagerTest, ConsentHasNoAnswerUntilOneIsStored) {
  EXPECT_FALSE(DataManager::HasGDPRConsent().has_value());
  DataManager::SetHasGDPRConsent(false);
  EXPECT_EQ(Store().GetInt("HasGDPRConsent", -1), 0);
  EXPECT_EQ(DataManager::HasGDPRConsent(), std::optional<bool>(false));

  DataManager::SetHasGDPRConsent(true);
  NewRun();
  EXPECT_EQ(Store().GetInt("HasGDPRConsent"), 1);
  EXPECT_EQ(DataManager::HasGDPRConsent(), std::optional<bool>(true));

  // The value is not read as a nonzero flag: 2 means no, and it still counts as an answer.
  Store().SetInt("HasGDPRConsent", 2);
  EXPECT_EQ(DataManager::HasGDPRConsent(), std::optional<bool>(false));
}

TEST_F(QVDataManagerTest, TrackingConsentStatusIsStoredAsItsInteger) {
  // Unavailable is stored as -1, so -1 is a real answer and cannot double as the mark for a
  // missing one.
  EXPECT_FALSE(DataManager::ATTConsentStatus().has_value());
  DataManager::SetATTConsentStatus(ATTiOSConsentStatus::Unavailable);
  EXPECT_EQ(Store().GetInt("ATTConsentStatus"), -1);
  DataManager::SetATTConsentStatus(ATTiOSConsentStatus::Authorized);
  NewRun();
  EXPECT_EQ(DataManager::ATTConsentStatus(), ATTiOSConsentStatus::Authorized);
}

TEST_F(QVDataManagerTest, FirstStartDateIsStoredOnceAsUtcTicks) {
  Run().Clock().SetUtcOffset(lang::TimeSpan(5, 0, 0));
  const lang::DateTime first(2024, 2, 3, 4, 5, 6);
  SetUtc(first);
  QVPrefsHandler::StartRegister();
  // These ticks stay in UTC despite the five-hour offset, while FirstOpenTicks holds local time,
  // so the two are not directly comparable.
  EXPECT_EQ(Store().GetLong("FIRST_START_DATE_KEY"), first.Ticks());

  Run().Clock().Advance(86400);
  NewRun();
  QVPrefsHandler::StartRegister();
  EXPECT_EQ(QVPrefsHandler::FirstStartDate(), first);
  // The stored number carries no kind, so the date comes back as Unspecified although it is UTC.
  EXPECT_EQ(QVPrefsHandler::FirstStartDate().Kind(), lang::DateTimeKind::Unspecified);
}

}  // namespace
