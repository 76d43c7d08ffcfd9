// Tests of DataManagerKeys.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "shell/DataManager.h"
#include "shell/PlayerDataFixture.h"

namespace {

using DM = DataManager;

// Checks how single values are kept in the store. Three tables list a key, its accessors and the
// value read while the key is absent, and one test walks them all through default, write, raw
// stored form and a new run. The remaining tests cover reads that write, and stored contents that
// do not fit. The key texts matter as much as the values, since a renamed key would leave a
// player's saved value unread.
class DataManagerKeysTest : public shelltest::PlayerDataFixture {};

// One integer value: its key in the store, its accessors as plain function pointers, and what the
// getter returns while the key is absent.
struct IntKey {
  const char* key;
  int (*get)();
  void (*set)(int);
  int absent;
};

// A value belongs here if reading it leaves the store untouched, because the test checks that the
// key is still missing after the first read. LastPlayedDay stores its default on that read and has
// a test of its own.
const std::vector<IntKey>& IntKeys() {
  static const std::vector<IntKey> keys = {
      {"COINS", DM::Coins, DM::SetCoins, 100},
      {"LetterBonusAmount", DM::LetterBonusAmount, DM::SetLetterBonusAmount, 3},
      {"WordBonusAmount", DM::WordBonusAmount, DM::SetWordBonusAmount, 2},
      {"ROCKETS", DM::Rockets, DM::SetRockets, 2},
      {"SPECIFIED_LETTERS", DM::SpecifiedLetters, DM::SetSpecifiedLetters, 2},
      {"OXYGENS", DM::Oxygens, DM::SetOxygens, 100},
      {"STARS", DM::LevelStars, DM::SetLevelStars, 0},
      {"STARSBANK", DM::StarsBank, DM::SetStarsBank, 0},
      {"piggy_bank", DM::PiggyCoins, DM::SetPiggyCoins, 0},
      {"piggy_bank_deposit", DM::PiggyBankDeposit, DM::SetPiggyBankDeposit, 0},
      {"BATTLE_PASS_BADGES", DM::BattlePassBadges, DM::SetBattlePassBadges, 0},
      {"WordsCollected", DM::WordsCollected, DM::SetWordsCollected, 0},
      {"StartedAmount", DM::StartedAmount, DM::SetStartedAmount, 0},
      {"DaysPlayedSequence", DM::DaysPlayedSequence, DM::SetDaysPlayedSequence, 1},
      {"LastDailyRewardedDay", DM::LastDailyRewardedDay, DM::SetLastDailyRewardedDay, -2},
      {"DailyRewardedSequence", DM::DailyRewardedSequence, DM::SetDailyRewardedSequence, 0},
      {"TournamentOffersShowed", DM::TournamentOffersShowed, DM::SetTournamentOffersShowed, 0},
      {"TournamentAutoOffersShowed", DM::TournamentAutoOffersShowed, DM::SetTournamentAutoOffersShowed, 0},
      {"TournamentsPlayed", DM::TournamentsPlayed, DM::SetTournamentsPlayed, 0},
      {"BeeRaceOffersShowed", DM::BeeRaceOffersShowed, DM::SetBeeRaceOffersShowed, 0},
      {"BeeRaceAutoOffersShowed", DM::BeeRaceAutoOffersShowed, DM::SetBeeRaceAutoOffersShowed, 0},
      {"BeeRacePlayed", DM::BeeRacePlayed, DM::SetBeeRacePlayed, 0},
      {"CalendarGamesPlayed", DM::CalendarGamesPlayed, DM::SetCalendarGamesPlayed, 0},
      {"piggy_offer_showed_day_of_year", DM::PiggyOfferLastShowedDayOfYear,
       DM::SetPiggyOfferLastShowedDayOfYear, -1},
      {"piggy_offer_showed_level", DM::PiggyOfferLastShowedLevel, DM::SetPiggyOfferLastShowedLevel, -1},
      {"piggy_offer_showed", DM::PiggyOfferShowed, DM::SetPiggyOfferShowed, 0},
      {"piggy_offer_showed_auto", DM::PiggyOfferShowedAuto, DM::SetPiggyOfferShowedAuto, 0},
  };
  return keys;
}

// Like IntKey, but for booleans, which the store keeps as the integers 1 and 0.
struct FlagKey {
  const char* key;
  bool (*get)();
  void (*set)(bool);
  bool absent;
};

// The defaults differ between rows, so the test writes the opposite of each row's default instead
// of a fixed value.
const std::vector<FlagKey>& FlagKeys() {
  static const std::vector<FlagKey> keys = {
      {"full_piggy_offer_showed", DM::IsPiggyFullBankOfferShowed, DM::SetIsPiggyFullBankOfferShowed, false},
      {"NeedShowRateDialog", DM::NeedShowRateDialog, DM::SetNeedShowRateDialog, true},
      {"NeedShowPlantCollectionUnlockedPopup", DM::NeedShowPlantCollectionUnlockedPopup,
       DM::SetNeedShowPlantCollectionUnlockedPopup, true},
      {"OxygensIsEnoughForPlantBagTutorial", DM::OxygensIsEnoughForPlantBagTutorial,
       DM::SetOxygensIsEnoughForPlantBagTutorial, false},
      {"UserRatedApp", DM::UserRatedApp, DM::SetUserRatedApp, false},
      {"UserWaitForGiftCoins", DM::UserWaitForGiftCoins, DM::SetUserWaitForGiftCoins, false},
      {"UserProfileConfigured", DM::UserProfileConfigured, DM::SetUserProfileConfigured, false},
  };
  return keys;
}

// For values that are neither plain integers nor plain flags. Reading gives text, so floats,
// dates, strings and optionals can share one comparison, while storedAsWritten looks at the raw
// setting with the getter of its real type.
struct OtherKey {
  const char* key;
  std::function<std::string()> read;  // the value as text, for comparing
  std::string absent;
  std::function<void()> write;
  std::function<bool(const engine::Settings&)> storedAsWritten;
};

// A day and a month record text for the keyed values.
const lang::DateTime kCandyDay(2024, 3, 7);

std::vector<OtherKey> OtherKeys() {
  // Two defaults, the session id and the selected date, are the current time in ticks. The table
  // is therefore built anew on each call, and comparing against it relies on the engine clock
  // standing still between this line and the read.
  const std::string now = std::to_string(engine::Time::Now().Ticks());
  // UserLikeApp and PerformanceIndex are optional, so their readers turn an absent value into
  // words that no number can match. That keeps "no answer" apart from a stored false, which reads
  // as "0". The index written, 5000000000, does not fit in 32 bits and is stored as a string.
  return {
      {"MusicVolume", [] { return std::to_string(DM::MusicVolume()); }, std::to_string(0.6f),
       [] { DM::SetMusicVolume(0.25f); },
       [](const engine::Settings& s) { return s.GetFloat("MusicVolume") == 0.25f; }},
      {"SFXVolume", [] { return std::to_string(DM::SFXVolume()); }, std::to_string(1.0f),
       [] { DM::SetSFXVolume(0.5f); },
       [](const engine::Settings& s) { return s.GetFloat("SFXVolume") == 0.5f; }},
      {"DataVersion", [] { return DM::DataVersion(); }, "0.1.0", [] { DM::SetDataVersion("1.4.0"); },
       [](const engine::Settings& s) { return s.GetString("DataVersion") == "1.4.0"; }},
      {"GameSessionID", [] { return DM::GameSessionID(); }, now, [] { DM::SetGameSessionID("42"); },
       [](const engine::Settings& s) { return s.GetString("GameSessionID") == "42"; }},
      {"UserLikeApp", [] { return DM::UserLikeApp() ? std::to_string(*DM::UserLikeApp()) : "no answer"; },
       "no answer", [] { DM::SetUserLikeApp(false); },
       [](const engine::Settings& s) { return s.GetInt("UserLikeApp", -1) == 0; }},
      {"CalendarWasShownEarly", [] { return std::to_string(DM::CalendarWasShownEarly()); }, "0",
       [] { DM::SetCalendarWasShownEarly(true); },
       [](const engine::Settings& s) { return s.GetBool("CalendarWasShownEarly"); }},
      {"selected_calendar_date", [] { return std::to_string(DM::SelectedCalendarDate().Ticks()); }, now,
       [] { DM::SetSelectedCalendarDate(kCandyDay); },
       [](const engine::Settings& s) { return s.GetLong("selected_calendar_date") == kCandyDay.Ticks(); }},
      {"PerformanceIndex",
       [] { return DM::PerformanceIndex() ? std::to_string(*DM::PerformanceIndex()) : "no value"; },
       "no value", [] { DM::SetPerformanceIndex(5000000000); },
       [](const engine::Settings& s) { return s.GetString("PerformanceIndex") == "5000000000"; }},
      {"PiggyBankProgressBarFillLastShowedValue",
       [] { return std::to_string(DM::GetPiggyBankProgressBarFilledLastShowedValue()); },
       std::to_string(0.0f), [] { DM::SetPiggyBankProgressBarFilledLastShowedValue(0.75f); },
       [](const engine::Settings& s) {
         // 0.75, like the 0.25 and 0.5 written by other rows, has an exact binary form, so == is a
         // sound comparison here.
         return s.GetFloat("PiggyBankProgressBarFillLastShowedValue") == 0.75f;
       }},
      {"ProgressBarFillLastShowedValue2024_3",
       [] { return std::to_string(DM::GetProgressBarFillLastShowedValue("2024_3")); }, std::to_string(0.0f),
       [] { DM::SetProgressBarFillLastShowedValue("2024_3", 0.5f); },
       [](const engine::Settings& s) { return s.GetFloat("ProgressBarFillLastShowedValue2024_3") == 0.5f; }},
      {"DailyCandyCount2024_3_7", [] { return std::to_string(DM::GetDailyCandiesCount(kCandyDay)); }, "0",
       [] { DM::SetDailyCandiesCount(kCandyDay, 4); },
       [](const engine::Settings& s) { return s.GetInt("DailyCandyCount2024_3_7") == 4; }},
  };
}

// The order within a row matters: the default can be seen only before the write. The new run comes
// after all the writes, so the second half shows that the values came back from the store.
TEST_F(DataManagerKeysTest, EveryValueHasItsDefaultItsKeyAndSurvivesANewRun) {
  for (const IntKey& row : IntKeys()) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(row.get(), row.absent);
    // Reading must not store the default, otherwise a later change of that default would not reach
    // players who had already read it.
    EXPECT_FALSE(Store().HasKey(row.key));
    // Adding 7 makes the written value differ from the default, for example 107 for COINS and 5
    // for LastDailyRewardedDay, so a getter that fell back to its default would be noticed.
    row.set(row.absent + 7);
    EXPECT_EQ(Store().GetInt(row.key, -1000), row.absent + 7);
  }
  for (const FlagKey& row : FlagKeys()) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(row.get(), row.absent);
    row.set(!row.absent);
    // The fallback of -1 is neither stored form, so a missing key cannot pass for false.
    EXPECT_EQ(Store().GetInt(row.key, -1), row.absent ? 0 : 1);
  }
  // There is no check here that reading leaves the key absent, because the daily candy count
  // stores its zero on the first read.
  for (const OtherKey& row : OtherKeys()) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(row.read(), row.absent);
    row.write();
    EXPECT_TRUE(row.storedAsWritten(Store()));
  }
  std::vector<std::string> written;
  // The texts read in this run become the expected values for the next one.
  for (const OtherKey& row : OtherKeys()) {
    written.push_back(row.read());
  }

  NewRun();
  for (const IntKey& row : IntKeys()) {
    EXPECT_EQ(row.get(), row.absent + 7) << row.key;
  }
  for (const FlagKey& row : FlagKeys()) {
    EXPECT_EQ(row.get(), !row.absent) << row.key;
  }
  // A rebuilt table lists its rows in the same order, so index i still pairs a row with its entry
  // in written.
  const std::vector<OtherKey> others = OtherKeys();
  for (std::size_t i = 0; i < others.size(); ++i) {
    EXPECT_EQ(others[i].read(), written[i]) << others[i].key;
  }
}

TEST_F(DataManagerKeysTest, FlagsReadTrueOnlyWhenTheStoredIntegerIsOne) {
  // This flag defaults to true, so a false result must come from the stored integer. 2 and -1
  // matter because an ordinary conversion to bool would make them true.
  for (int stored : {0, 2, -1}) {
    Store().SetInt("NeedShowRateDialog", stored);
    EXPECT_FALSE(DM::NeedShowRateDialog()) << stored;
  }
  Store().SetInt("UserRatedApp", 1);
  EXPECT_TRUE(DM::UserRatedApp());
}

TEST_F(DataManagerKeysTest, FirstReadsStoreTheirDefault) {
  // 10 March 2024 is day 19792 counted from 1 January 1970, so the expected 19791 is 9 March: at
  // 2:59 local time the previous day still counts.
  SetLocal(lang::DateTime(2024, 3, 10, 2, 59, 0));
  EXPECT_EQ(DM::LastPlayedDay(), 19791);
  EXPECT_EQ(Store().GetInt("LastPlayedDay"), 19791);
  SetLocal(lang::DateTime(2024, 3, 12, 12, 0, 0));
  // Two days later the answer is unchanged, because the first read stored its result and later
  // reads return that.
  EXPECT_EQ(DM::LastPlayedDay(), 19791);

  // A zero count is written on reading as well, unlike the integers in IntKeys().
  EXPECT_EQ(DM::GetDailyCandiesCount(kCandyDay), 0);
  EXPECT_TRUE(Store().HasKey("DailyCandyCount2024_3_7"));
}

TEST_F(DataManagerKeysTest, PerformanceIndexThatIsNoNumberReadsAsZero) {
  // Text that is present but not a number gives 0, not an empty optional. Writing nullopt is what
  // brings the empty state back.
  Store().SetString("PerformanceIndex", "fast");
  EXPECT_EQ(DM::PerformanceIndex(), std::optional<std::int64_t>(0));
  DM::SetPerformanceIndex(std::nullopt);
  EXPECT_EQ(DM::PerformanceIndex(), std::nullopt);
}

TEST_F(DataManagerKeysTest, ValuesOfAnotherTypeReadAsTheirDefault) {
  // Each setting is stored with a type its getter does not expect. The value is not converted: the
  // integer 3 under SFXVolume reads as the default 1.0, not as 3.0.
  Store().SetString("COINS", "lots");
  Store().SetInt("SFXVolume", 3);
  Store().SetString("selected_calendar_date", "yesterday");
  EXPECT_EQ(DM::Coins(), 100);
  EXPECT_EQ(DM::SFXVolume(), 1.0f);
  // The default date is the current time, so this comparison too needs a clock that does not move
  // between the two calls.
  EXPECT_EQ(DM::SelectedCalendarDate(), engine::Time::Now());
}

}  // namespace
