// The player's persistent values: the economy, the counters and flags of the features, settings, the
// profile, start-up and the day sequence, saved levels and pending deliveries. Every value lives in the
// settings store under its own key and is read from there on every access, so it is never out of date.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "lang/DateTime.h"
#include "shell/PlayerInfo.h"
#include "shell/ResourceItem.h"
#include "shell/SavedLevelProgress.h"

class LevelState;
class PlayedLevelData;

class DataManager {
 public:
  static constexpr int START_COINS = 100;
  static constexpr int START_OXYGENS = 100;
  // Coins of the daily gift sequence, by position.
  static constexpr std::array<int, 3> DAILY_REWARDS = {100, 180, 300};
  static constexpr bool IsTwoStepRateLogic = false;

  // Raised by the matching setter when the stored value changes.
  static engine::Event<>& CoinsAmountChangedEvent();
  static engine::Event<>& OxygenAmountChangedEvent();
  static engine::Event<>& WordHintAmountChangedEvent();
  static engine::Event<>& LetterAmountChangedEvent();
  static engine::Event<>& WordsCollectedCountChangedEvent();
  // (item, signed change): raised by ChangeQuantity unless the change is animated.
  static engine::Event<ResourceItem, int>& OnResourceQuantityChangedEvent();
  // Raised by every write of the profile.
  static engine::Event<>& PlayerInfoChanged();
  // Raised by every write of the music volume, with the new volume.
  static engine::Event<float>& MusicVolumeChangedEvent();

  // The economy write that analytics sees: adds `changeQuantity` to the item's quantity through its setter,
  // reports "resource_change" with the purpose and, unless animated, raises OnResourceQuantityChangedEvent.
  // No balance test. False, with an error logged and nothing stored, reported or raised, for None or a value
  // outside the enumeration.
  static bool ChangeQuantity(ResourceItem item, int changeQuantity, std::string_view purpose, bool animated);
  // Moves every level star to the bank (two changes, "stars_moved_to_bank"; the second one animated).
  static void MoveLevelStarsToBank();
  // Takes every banked and level star away ("tournament_finished").
  static void ResetStarsCount();
  // Takes every battle-pass badge away ("not_have_active_battle_passes").
  static void ResetBattlePassBadges();
  // Adds `count` letter hints and takes `totalPrice` coins, without a balance test; reports the spend.
  static void BuyLetterBonus(int count, int totalPrice);
  // 1, 3 and 9 letter hints for 1, 3 and 9 times the remote "letter_bonus_price".
  static void Buy1LetterBonus();
  static void Buy2LetterBonus();
  static void Buy3LetterBonus();
  // As BuyLetterBonus, for word hints and "word_bonus_price".
  static void BuyWordBonus(int count, int totalPrice);
  static void Buy1WordBonus();
  static void Buy2WordBonus();
  static void Buy3WordBonus();
  // Pays the rate reward ("rate_motivation_coins_number" coins) once when the player waits for it.
  static void RewardUserIfNeeded();

  // Economy quantities; a quantity may be negative.
  static int Coins();
  static void SetCoins(int value);
  static int LetterBonusAmount();
  static void SetLetterBonusAmount(int value);
  static int WordBonusAmount();
  static void SetWordBonusAmount(int value);
  static int Rockets();
  static void SetRockets(int value);
  static int SpecifiedLetters();
  static void SetSpecifiedLetters(int value);
  static int Oxygens();
  static void SetOxygens(int value);
  static int LevelStars();
  static void SetLevelStars(int value);
  static int StarsBank();
  static void SetStarsBank(int value);
  // Both piggy-bank setters store at most the remote "pig_coin_boarder".
  static int PiggyCoins();
  static void SetPiggyCoins(int value);
  static int PiggyBankDeposit();
  static void SetPiggyBankDeposit(int value);
  static int BattlePassBadges();
  static void SetBattlePassBadges(int value);
  static int WordsCollected();
  static void SetWordsCollected(int value);

  // Start-up and days.
  static int StartedAmount();
  static void SetStartedAmount(int value);
  // The version that last wrote the data; the running version while none is stored.
  static std::string DataVersion();
  static void SetDataVersion(std::string_view value);
  // Decimal local ticks of this run's start; the ticks of now while none is stored.
  static std::string GameSessionID();
  static void SetGameSessionID(std::string_view value);
  // Game day of the last start; the first read stores today.
  static int LastPlayedDay();
  static void SetLastPlayedDay(int value);
  static int DaysPlayedSequence();
  static void SetDaysPlayedSequence(int value);
  static int LastDailyRewardedDay();
  static void SetLastDailyRewardedDay(int value);
  static int DailyRewardedSequence();
  static void SetDailyRewardedSequence(int value);

  // Global levels from which the features open, fixed on the first read from the remote pair (level,
  // offset): the remote level, or the next level to play plus the offset when the player is already past it.
  static int PlantsStartLevel();
  static void SetPlantsStartLevel(int value);
  static int TournamentStartLevel();
  static void SetTournamentStartLevel(int value);
  static int BeeRaceStartLevel();
  static void SetBeeRaceStartLevel(int value);

  // Counters of the timed features.
  static int TournamentOffersShowed();
  static void SetTournamentOffersShowed(int value);
  static int TournamentAutoOffersShowed();
  static void SetTournamentAutoOffersShowed(int value);
  static int TournamentsPlayed();
  static void SetTournamentsPlayed(int value);
  static int BeeRaceOffersShowed();
  static void SetBeeRaceOffersShowed(int value);
  static int BeeRaceAutoOffersShowed();
  static void SetBeeRaceAutoOffersShowed(int value);
  static int BeeRacePlayed();
  static void SetBeeRacePlayed(int value);
  static int CalendarGamesPlayed();
  static void SetCalendarGamesPlayed(int value);
  static bool IsPiggyFullBankOfferShowed();
  static void SetIsPiggyFullBankOfferShowed(bool value);
  static int PiggyOfferLastShowedDayOfYear();
  static void SetPiggyOfferLastShowedDayOfYear(int value);
  static int PiggyOfferLastShowedLevel();
  static void SetPiggyOfferLastShowedLevel(int value);
  static int PiggyOfferShowed();
  static void SetPiggyOfferShowed(int value);
  static int PiggyOfferShowedAuto();
  static void SetPiggyOfferShowedAuto(int value);

  // Settings and answers of the player.
  // 0 to 1; a new player's first read stores the remote "start_music_volume".
  static float MusicVolume();
  static void SetMusicVolume(float value);
  static float SFXVolume();
  static void SetSFXVolume(float value);
  static bool NeedShowRateDialog();
  static void SetNeedShowRateDialog(bool value);
  static bool NeedShowPlantCollectionUnlockedPopup();
  static void SetNeedShowPlantCollectionUnlockedPopup(bool value);
  static bool OxygensIsEnoughForPlantBagTutorial();
  static void SetOxygensIsEnoughForPlantBagTutorial(bool value);
  static bool UserRatedApp();
  static void SetUserRatedApp(bool value);
  // Empty while the player has not answered.
  static std::optional<bool> UserLikeApp();
  static void SetUserLikeApp(bool value);
  static bool UserWaitForGiftCoins();
  static void SetUserWaitForGiftCoins(bool value);
  static bool UserProfileConfigured();
  static void SetUserProfileConfigured(bool value);
  static bool CalendarWasShownEarly();
  static void SetCalendarWasShownEarly(bool value);
  // The day selected on the calendar screen, kept as its ticks; now while none is stored.
  static lang::DateTime SelectedCalendarDate();
  static void SetSelectedCalendarDate(lang::DateTime value);
  // The device benchmark's result; empty while none is stored.
  static std::optional<std::int64_t> PerformanceIndex();
  static void SetPerformanceIndex(std::optional<std::int64_t> value);

  // The profile; the first read makes a random one ("player" translated, "-", 1234 to 9875, random avatar)
  // and stores it. An unreadable stored profile is kept aside and replaced the same way.
  static PlayerInfo GetPlayerInfo();
  static void SetPlayerInfo(const PlayerInfo& value);

  // Keyed values of the calendar and piggy-bank views.
  // Candies of the day; the first read stores 0.
  static int GetDailyCandiesCount(lang::DateTime day);
  static void SetDailyCandiesCount(lang::DateTime day, int count);
  // `month` is the text form of the calendar's month record.
  static float GetProgressBarFillLastShowedValue(std::string_view month);
  static void SetProgressBarFillLastShowedValue(std::string_view month, float value);
  static float GetPiggyBankProgressBarFilledLastShowedValue();
  static void SetPiggyBankProgressBarFilledLastShowedValue(float value);

  // Once per run: the session id, the upgrade of data written by older versions, the start count and the
  // day sequence. Later calls do nothing.
  static void Init();
  // True once Init has run in this run.
  static bool Initialized();
  // Keeps one played-level record per local level id: the first with the most tries.
  static void UpgradeDataFormatToVer146();
  // Derives the day sequence from the start count: half of it, at most 4.
  static void UpgradeDataFormatToVer150();
  // Grows the day sequence on the next game day, restarts it at 1 after a missed day.
  static void IncreaseDaysPlayedSequenceIfNeed();
  // The promotion banner's first-click coins, reported like every other economy change.
  static void OnRewardedActionPerformed(int coins, std::string_view placement, std::string_view bannerName);

  // The level in progress of a pack, as JSON under "LevelStateFor" + pack id; `calendarLevel` changes
  // nothing.
  static void SaveLevelState(std::string_view packId, const LevelState& state, bool calendarLevel);
  // The saved level, or empty when none is saved. An unreadable saved text is kept aside and reads as none.
  static std::optional<LevelState> LoadLevelState(std::string_view packId);
  // How far the saved level has come, counted from its text without reading the level; empty when none is
  // saved. An unreadable text is kept aside as LoadLevelState keeps it.
  static std::optional<SavedLevelProgress> LoadLevelStateProgress(std::string_view packId);
  static void ClearLevelState(std::string_view packId);
  // The store key of a pack's level in progress, for whoever must keep its text aside.
  static std::string LevelStateKey(std::string_view packId);

  // The stored play records, or empty when none are stored. An unreadable text is kept aside and reads as
  // none.
  static std::optional<std::vector<PlayedLevelData>> LoadPlayedLevelsData();
  static void SavePlayedLevelsData(const std::vector<PlayedLevelData>& records);

  // The daily-score report: when the last one was made, and whether it falls in the current leaderboard day.
  static void SaveScorePublishDate();
  static bool HasTodayScore();
  // The start of the leaderboard day: the last 07:00 UTC at or before UTC now.
  static lang::DateTime GetResetDateTimeInUtc();

  // Pending deliveries: a reward stored before it is earned, so that it is paid even across a restart.
  // At most one per item; a second call replaces the first.
  static void SetItemPendingDelivery(ResourceItem item, int changeQuantity, std::string_view purpose);
  // Pays the item's pending quantity (when not 0) through ChangeQuantity with its purpose, then forgets it.
  static void DeliverPendingItem(ResourceItem item);
  // DeliverPendingItem for every item in declaration order, Coin first.
  static void DeliverAllPendingItems();
  static void ResetItemPendingDelivery(ResourceItem item);
};
