// The counters, flags and settings of the player data, the profile and the keyed values of the views.
#include <string>

#include "shell/DataManager.h"

#include "core/Console.h"
#include "core/QV/DateHelper.h"
#include "core/RCManager.h"
#include "core/UnreadableText.h"
#include "engine/JsonFields.h"
#include "engine/Localization.h"
#include "engine/Process.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "lang/NumberText.h"
#include "lang/Random.h"
#include "shell/DataManagerStore.h"
#include "shell/PlayerDataSources.h"
#include "shell/StoredRecord.h"
#include "shell/StoredValue.h"
#include "shell/pack/PacksDataManager.h"

namespace {

using Store = DataManagerStore;

// Reads and writes the player's values in the settings store, with each getter choosing what an
// unset key reads as. Some getters also write on first use: the start levels, the last played day,
// the music volume, the profile and a day's candies, so the moment of the first read can decide
// the value that stays. Changes of the profile and of the music volume are stored first and then
// announced through events held in the process state. The key strings are the saved format:
// renaming one cuts off the value already stored under it.
constexpr std::string_view kPlayerInfoKey = "playerInfo";
constexpr std::string_view kMusicVolumeKey = "MusicVolume";
// Returned while no volume is stored, but not written, so a later read can still take the remote
// start volume.
constexpr float kDefaultMusicVolume = 0.6f;

struct ProfileEvents {
  engine::Event<> playerInfoChanged;
  engine::Event<float> musicVolumeChanged;
};

// The events live in the current process's state rather than in a global, so subscribers and
// raisers must both come through here to meet on the same object.
ProfileEvents& Events() {
  return engine::Process::Current().State<ProfileEvents>();
}

engine::Settings& Settings() {
  return engine::Settings::Current();
}

// Fixed on the first read, so that a later change of the remote values does not move the feature.
int StartLevel(std::string_view key, std::string_view levelKey, std::string_view offsetKey) {
  // Works out the level only while the key is missing. With 12 as the last available level, a
  // remote level of 10 and an offset of 3, 10 < 12 stores 15; a remote level of 20 is stored as it
  // is, and the offset is not read. A remote level equal to the last available one also counts as
  // not passed and is kept.
  if (!Settings().HasKey(key)) {
    const int next = PacksDataManager::LastAvailableGlobalLevelNumber();
    const int level = RCManager::GetInt(levelKey, 0);
    Settings().SetInt(key, level < next ? next + RCManager::GetInt(offsetKey, 0) : level);
  }
  return Settings().GetInt(key);
}

// One key per calendar day, with no zero padding: 7 March 2024 gives "DailyCandyCount2024_3_7".
// The underscores keep 1_11 and 11_1 apart, and the time of day plays no part.
std::string DailyCandyKey(lang::DateTime day) {
  return "DailyCandyCount" + std::to_string(day.Year()) + "_" + std::to_string(day.Month()) + "_" +
         std::to_string(day.Day());
}

PlayerInfo NewPlayerInfo() {
  // Not the engine's shared generator: the word load seeds it with a fixed value, which gave every install
  // the same name and avatar.
  lang::Random random;
  const std::string number = std::to_string(random.Next(1234, 9876));
  const int symbol = random.Next(0, PlayerDataSources::Current().AvatarSymbolsCount());
  const int background = random.Next(0, PlayerDataSources::Current().AvatarBackgroundsCount());
  // The word for "player" is translated now and becomes part of the name, for example
  // "player-4821", so a later change of language leaves a stored name as it was.
  return PlayerInfo(engine::Localization::Translate("player") + "-" + number, symbol, background);
}

}  // namespace

int DataManager::StartedAmount() {
  return Store::Int("StartedAmount", 0);
}

// The fallback passed to Store::SetInt only serves its comparison for a change event. No event is
// given here or in the other integer setters of this class below, so the value is simply written,
// even when it is unchanged.
void DataManager::SetStartedAmount(int value) {
  Store::SetInt("StartedAmount", 0, value);
}

// The tick count used as a fallback is not stored, so until SetGameSessionID has run, calls at
// different moments can return different texts.
std::string DataManager::GameSessionID() {
  return Settings().GetString("GameSessionID", lang::NumberText::ToString(engine::Time::Now().Ticks()));
}

void DataManager::SetGameSessionID(std::string_view value) {
  Settings().SetString("GameSessionID", value);
}

// The first read records the current day number, so a new player starts with today as the last
// played day instead of day 0. Calling the setter first prevents that.
int DataManager::LastPlayedDay() {
  if (!Settings().HasKey("LastPlayedDay")) {
    Settings().SetInt("LastPlayedDay", DateHelper::BorderedDayNumberFrom1970());
  }
  return Settings().GetInt("LastPlayedDay");
}

void DataManager::SetLastPlayedDay(int value) {
  Store::SetInt("LastPlayedDay", 0, value);
}

// An unset key reads as 1, so the run of days starts at one rather than zero.
int DataManager::DaysPlayedSequence() {
  return Store::Int("DaysPlayedSequence", 1);
}

void DataManager::SetDaysPlayedSequence(int value) {
  Store::SetInt("DaysPlayedSequence", 1, value);
}

// Reads -2 when no gift day is stored; callers must treat that as "none yet" and not as a day
// number.
int DataManager::LastDailyRewardedDay() {
  return StoredValue::Int("LastDailyRewardedDay", -2, "day of the last daily gift");
}

void DataManager::SetLastDailyRewardedDay(int value) {
  Store::SetInt("LastDailyRewardedDay", -2, value);
}

int DataManager::DailyRewardedSequence() {
  return StoredValue::Int("DailyRewardedSequence", 0, "daily gift run");
}

void DataManager::SetDailyRewardedSequence(int value) {
  Store::SetInt("DailyRewardedSequence", 0, value);
}

// Reading this can fix the level for good, see StartLevel; the remote values are consulted only
// while "PlantsStartLevel" is missing.
int DataManager::PlantsStartLevel() {
  return StartLevel("PlantsStartLevel", "plants_mode_condition_level", "plants_mode_condition_level_offset");
}

// Creates the key as well, so a value set before the first read keeps StartLevel from ever using
// the remote values. The tournament and bee race setters work the same way.
void DataManager::SetPlantsStartLevel(int value) {
  Store::SetInt("PlantsStartLevel", 0, value);
}

int DataManager::TournamentStartLevel() {
  return StartLevel("TournamentStartLevel", "trnm_start_level", "trnm_start_level_offset");
}

void DataManager::SetTournamentStartLevel(int value) {
  Store::SetInt("TournamentStartLevel", 0, value);
}

int DataManager::BeeRaceStartLevel() {
  return StartLevel("BeeRaceStartLevel", "bee_race_start_level", "bee_race_start_level_offset");
}

void DataManager::SetBeeRaceStartLevel(int value) {
  Store::SetInt("BeeRaceStartLevel", 0, value);
}

int DataManager::TournamentOffersShowed() {
  return Store::Int("TournamentOffersShowed", 0);
}

// Replaces the count rather than adding to it, so a caller that counts one more offer has to read
// the old value first. The same holds for the other counters.
void DataManager::SetTournamentOffersShowed(int value) {
  Store::SetInt("TournamentOffersShowed", 0, value);
}

int DataManager::TournamentAutoOffersShowed() {
  return Store::Int("TournamentAutoOffersShowed", 0);
}

void DataManager::SetTournamentAutoOffersShowed(int value) {
  Store::SetInt("TournamentAutoOffersShowed", 0, value);
}

int DataManager::TournamentsPlayed() {
  return Store::Int("TournamentsPlayed", 0);
}

void DataManager::SetTournamentsPlayed(int value) {
  Store::SetInt("TournamentsPlayed", 0, value);
}

int DataManager::BeeRaceOffersShowed() {
  return Store::Int("BeeRaceOffersShowed", 0);
}

void DataManager::SetBeeRaceOffersShowed(int value) {
  Store::SetInt("BeeRaceOffersShowed", 0, value);
}

int DataManager::BeeRaceAutoOffersShowed() {
  return Store::Int("BeeRaceAutoOffersShowed", 0);
}

void DataManager::SetBeeRaceAutoOffersShowed(int value) {
  Store::SetInt("BeeRaceAutoOffersShowed", 0, value);
}

int DataManager::BeeRacePlayed() {
  return Store::Int("BeeRacePlayed", 0);
}

void DataManager::SetBeeRacePlayed(int value) {
  Store::SetInt("BeeRacePlayed", 0, value);
}

int DataManager::CalendarGamesPlayed() {
  return Store::Int("CalendarGamesPlayed", 0);
}

void DataManager::SetCalendarGamesPlayed(int value) {
  Store::SetInt("CalendarGamesPlayed", 0, value);
}

// Goes through StoredValue instead of Store::Flag but keeps the same rule: exactly 1 is true,
// matching the 1 or 0 that SetFlag writes, and another number reads as false.
bool DataManager::IsPiggyFullBankOfferShowed() {
  return StoredValue::Int("full_piggy_offer_showed", 0, "piggy full-offer mark") == 1;
}

void DataManager::SetIsPiggyFullBankOfferShowed(bool value) {
  Store::SetFlag("full_piggy_offer_showed", value);
}

// Days of the year start at 1, so the fallback of -1 cannot equal a real day and an offer never
// shown does not look as if it was shown today.
int DataManager::PiggyOfferLastShowedDayOfYear() {
  return StoredValue::Int("piggy_offer_showed_day_of_year", -1, "piggy offer day");
}

void DataManager::SetPiggyOfferLastShowedDayOfYear(int value) {
  Store::SetInt("piggy_offer_showed_day_of_year", -1, value);
}

int DataManager::PiggyOfferLastShowedLevel() {
  return StoredValue::Int("piggy_offer_showed_level", -1, "piggy offer level");
}

void DataManager::SetPiggyOfferLastShowedLevel(int value) {
  Store::SetInt("piggy_offer_showed_level", -1, value);
}

int DataManager::PiggyOfferShowed() {
  return StoredValue::Int("piggy_offer_showed", 0, "piggy offer count");
}

void DataManager::SetPiggyOfferShowed(int value) {
  Store::SetInt("piggy_offer_showed", 0, value);
}

int DataManager::PiggyOfferShowedAuto() {
  return StoredValue::Int("piggy_offer_showed_auto", 0, "piggy automatic offer count");
}

void DataManager::SetPiggyOfferShowedAuto(int value) {
  Store::SetInt("piggy_offer_showed_auto", 0, value);
}

engine::Event<float>& DataManager::MusicVolumeChangedEvent() {
  return Events().musicVolumeChanged;
}

// Takes the remote start volume only for a player whose last available level is still 0, and
// stores it so that later remote changes have no effect. The pack count is tested first, so that a
// level of 0 counts only once there are packs.
float DataManager::MusicVolume() {
  if (!Settings().HasKey(kMusicVolumeKey) && PacksDataManager::PacksNumber() > 0 &&
      PacksDataManager::LastAvailableGlobalLevelNumber() == 0) {
    // Written straight to the settings, not through SetMusicVolume, so that a plain read does not
    // raise the change event.
    Settings().SetFloat(kMusicVolumeKey, RCManager::GetFloat(RCManager::START_MUSIC_VOLUME));
  }
  return Settings().GetFloat(kMusicVolumeKey, kDefaultMusicVolume);
}

void DataManager::SetMusicVolume(float value) {
  Settings().SetFloat(kMusicVolumeKey, value);
  // Raised after the write, so a handler that calls MusicVolume gets the new value. It fires on
  // every call, even when the volume is the same.
  MusicVolumeChangedEvent().Invoke(value);
}

float DataManager::SFXVolume() {
  return Settings().GetFloat("SFXVolume", 1.0f);
}

// Only stores the number and raises no event. To hear the change at once, go through
// AudioMixerHelper::SetSFXVolume, which sets the mixer and then calls this.
void DataManager::SetSFXVolume(float value) {
  Settings().SetFloat("SFXVolume", value);
}

// True until something is stored, so the dialog is wanted by default; afterwards only a stored 1
// reads as true.
bool DataManager::NeedShowRateDialog() {
  return Store::Flag("NeedShowRateDialog", true);
}

void DataManager::SetNeedShowRateDialog(bool value) {
  Store::SetFlag("NeedShowRateDialog", value);
}

bool DataManager::NeedShowPlantCollectionUnlockedPopup() {
  return Store::Flag("NeedShowPlantCollectionUnlockedPopup", true);
}

void DataManager::SetNeedShowPlantCollectionUnlockedPopup(bool value) {
  Store::SetFlag("NeedShowPlantCollectionUnlockedPopup", value);
}

bool DataManager::OxygensIsEnoughForPlantBagTutorial() {
  return Store::Flag("OxygensIsEnoughForPlantBagTutorial", false);
}

void DataManager::SetOxygensIsEnoughForPlantBagTutorial(bool value) {
  Store::SetFlag("OxygensIsEnoughForPlantBagTutorial", value);
}

bool DataManager::UserRatedApp() {
  return Store::Flag("UserRatedApp", false);
}

void DataManager::SetUserRatedApp(bool value) {
  Store::SetFlag("UserRatedApp", value);
}

// Three states: no value when the player has never answered, otherwise the stored answer. The key
// test is what separates "not asked" from "no"; the false passed below cannot come into play,
// because the key is known to exist there.
std::optional<bool> DataManager::UserLikeApp() {
  if (!Settings().HasKey("UserLikeApp")) {
    return std::nullopt;
  }
  return Store::Flag("UserLikeApp", false);
}

void DataManager::SetUserLikeApp(bool value) {
  Store::SetFlag("UserLikeApp", value);
}

bool DataManager::UserWaitForGiftCoins() {
  return Store::Flag("UserWaitForGiftCoins", false);
}

void DataManager::SetUserWaitForGiftCoins(bool value) {
  Store::SetFlag("UserWaitForGiftCoins", value);
}

bool DataManager::UserProfileConfigured() {
  return Store::Flag("UserProfileConfigured", false);
}

void DataManager::SetUserProfileConfigured(bool value) {
  Store::SetFlag("UserProfileConfigured", value);
}

// Uses the settings' own boolean access, not the integer flags of Store, so reader and writer must
// be changed together.
bool DataManager::CalendarWasShownEarly() {
  return Settings().GetBool("CalendarWasShownEarly", false);
}

void DataManager::SetCalendarWasShownEarly(bool value) {
  Settings().SetBool("CalendarWasShownEarly", value);
}

// Falls back to the present moment both when no date is stored and when the stored ticks cannot
// form a date.
lang::DateTime DataManager::SelectedCalendarDate() {
  const lang::DateTime now = engine::Time::Now();
  const std::int64_t ticks = Settings().GetLong("selected_calendar_date", now.Ticks());
  // Checked before a DateTime is built from the number. Both ends, 0 and MaxTicks, are accepted;
  // the rejected number is handed to UnreadableText with its key and the reason.
  if (ticks < 0 || ticks > lang::DateTime::MaxTicks) {
    UnreadableText::Keep("selected_calendar_date", std::to_string(ticks), "The selected calendar date",
                         "the ticks are outside the calendar");
    return lang::DateTime(now.Ticks());
  }
  return lang::DateTime(ticks);
}

void DataManager::SetSelectedCalendarDate(lang::DateTime value) {
  Settings().SetLong("selected_calendar_date", value.Ticks());
}

std::optional<std::int64_t> DataManager::PerformanceIndex() {
  const std::string text = Settings().GetString("PerformanceIndex");
  if (text.empty()) {
    return std::nullopt;
  }
  // Text that is not a number gives 0 and not an empty result, so a caller can tell an unreadable
  // index from one that was not set.
  return lang::NumberText::TryParseInt64(text).value_or(0);
}

// No value is stored as an empty text, which PerformanceIndex reads back as no value.
void DataManager::SetPerformanceIndex(std::optional<std::int64_t> value) {
  Settings().SetString("PerformanceIndex", value ? lang::NumberText::ToString(*value) : std::string());
}

engine::Event<>& DataManager::PlayerInfoChanged() {
  return Events().playerInfoChanged;
}

// Returns the stored profile, or makes a random one and saves it at once, so that the next call
// finds the same name and avatar. This read can therefore raise PlayerInfoChanged.
PlayerInfo DataManager::GetPlayerInfo() {
  if (std::optional<PlayerInfo> stored =
          StoredRecord::Load<PlayerInfo>(kPlayerInfoKey, "The profile", StoredRecord::Members::Strict)) {
    return *stored;
  }
  PlayerInfo created = NewPlayerInfo();
  SetPlayerInfo(created);
  return created;
}

void DataManager::SetPlayerInfo(const PlayerInfo& value) {
  Settings().SetString(kPlayerInfoKey, engine::ToJsonText(value));
  // The record is written before the event, so a handler calling GetPlayerInfo reads the new
  // profile. Unlike Store::SetInt there is no comparison, and saving an equal profile still
  // notifies.
  PlayerInfoChanged().Invoke();
}

int DataManager::GetDailyCandiesCount(lang::DateTime day) {
  const std::string key = DailyCandyKey(day);
  // Leaves a stored 0 for a day that is merely looked at, so the presence of a key does not prove
  // that candies were collected.
  if (!Settings().HasKey(key)) {
    Settings().SetInt(key, 0);
  }
  const int count = Settings().GetInt(key);
  // Only the returned value is corrected. The negative number stays in the settings, and each read
  // warns again until SetDailyCandiesCount replaces it.
  if (count < 0) {
    Debugging::Console::LogWarning("The candies of " + key + " read " + std::to_string(count) +
                                   "; 0 is used");
    return 0;
  }
  return count;
}

void DataManager::SetDailyCandiesCount(lang::DateTime day, int count) {
  Settings().SetInt(DailyCandyKey(day), count);
}

float DataManager::GetProgressBarFillLastShowedValue(std::string_view month) {
  // The month text becomes part of the key, so reader and writer must spell it the same way. It is
  // copied into a string first, since a string_view cannot be appended with + to a literal.
  return StoredValue::Float("ProgressBarFillLastShowedValue" + std::string(month), 0.0f, "month bar width");
}

void DataManager::SetProgressBarFillLastShowedValue(std::string_view month, float value) {
  Settings().SetFloat("ProgressBarFillLastShowedValue" + std::string(month), value);
}

float DataManager::GetPiggyBankProgressBarFilledLastShowedValue() {
  // The key says "Fill" where the method says "Filled"; the setter uses the same spelling, and
  // correcting only one of them would separate the two.
  return StoredValue::Float("PiggyBankProgressBarFillLastShowedValue", 0.0f, "piggy bar width");
}

void DataManager::SetPiggyBankProgressBarFilledLastShowedValue(float value) {
  Settings().SetFloat("PiggyBankProgressBarFillLastShowedValue", value);
}
