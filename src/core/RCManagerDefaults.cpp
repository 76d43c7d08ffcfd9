// The defaults table of remote configuration, in building order: the service-layer block, then the game's.
#include <cstdint>
#include <string>

#include "core/Console.h"
#include "core/QVSettings.h"
#include "core/RCManager.h"
#include "services/local/LocalEndpoints.h"

namespace {

// The cloud-functions base address the server clock calls when no local service host runs.
constexpr std::string_view kCloudFunctionsAddress = "https://tamberlyn.example/functions";

// The copy into std::string makes the table own its text, so a view into settings or a literal
// need not outlive the call. The helper chosen for an entry fixes the type it is boxed as, and
// GetCachedAbValueSnapshot later picks its getter by that type.
RCManager::DefaultValue Text(std::string_view value) {
  return std::string(value);
}
// Real defaults are kept as invariant texts, which GetFloat reads back to the same number.
RCManager::DefaultValue Real(std::string_view value) {
  return std::string(value);
}
// Boxes a 32-bit integer; the fixed-width parameter keeps the choice of type out of the caller's
// hands.
RCManager::DefaultValue Int(std::int32_t value) {
  return value;
}
// Boxes a 64-bit integer even when the number is small, as with the 30 used further down.
RCManager::DefaultValue Long(std::int64_t value) {
  return value;
}
// Kept apart from Int because a boxed bool is pinned through GetCachedBool, while an Int of 0 or 1
// would go through GetCachedInt.
RCManager::DefaultValue Bool(bool value) {
  return value;
}

// A configured address wins over the local one. If both are empty the default is empty text, and
// the custom settings step then ends without sending a request.
std::string CustomSettingsServerAddress(const QVSettings& settings) {
  if (!settings.CustomSettingsServerAddress.empty()) {
    return settings.CustomSettingsServerAddress;
  }
  return services::LocalEndpoints::CustomSettingsUrl();
}

std::string FuncServerUrlTemplate() {
  const std::string local = services::LocalEndpoints::BaseUrl();
  // The literal "{0}" stays in the stored text as a placeholder for whoever formats it. The base
  // should not end in a slash, or the result would contain two in a row.
  return (local.empty() ? std::string(kCloudFunctionsAddress) : local) + "/{0}";
}

}  // namespace

// The first entry for a key wins: emplace leaves an existing one untouched, the repeat is logged
// as an error and building goes on. A later line therefore cannot be used to override an earlier
// one.
void RCManager::SaveAddDefault(DefaultsTable& defaults, std::string_view key, DefaultValue defaultValue) {
  if (!defaults.emplace(std::string(key), std::move(defaultValue)).second) {
    Debugging::Console::LogError("RC defaults: key " + std::string(key) + " already exist");
  }
}

// Builds the table from scratch, here for the first block and in AddOtherDependencies for the
// second. Values taken from the settings object are copied in at this moment, so a later change to
// the settings shows up only after another rebuild.
void RCManager::FillDefaults(DefaultsTable& defaults) {
  // Needed on a rebuild: with the old entries still there, SaveAddDefault would reject each key as
  // a duplicate and keep the stale values.
  defaults.clear();
  const QVSettings& settings = QVSettings::InstanceOrDefaults();
  auto add = [&defaults](std::string_view key, DefaultValue value) { SaveAddDefault(defaults, key, value); };
  // A platform prefix and this suffix make up the key. All three platform keys are registered on
  // each platform, so a lookup finds a default whichever prefix it uses.
  const std::string adConfig(AD_CONFIG_SUFFIX);

  add(APPLOVIN_MAX_SDK_KEY, Text(settings.apiKeyMaxSDK));
  add(std::string(ANDROID_PREFIX) + adConfig, Text(settings.AndroidMaxSDKjsonConfig()));
  add(std::string(IOS_PREFIX) + adConfig, Text(settings.IOSMaxSDKjsonConfig()));
  add(std::string(WEBGL_PREFIX) + adConfig, Text(settings.WebGLADjsonConfig()));
  add(REPORT_BANNER_C_AD_REV_APPMETRICA_DAYS, Int(8));
  add(MEDIATION_AVG_SMA_LENGTH, Int(9));
  // Both variants are registered because the device class is chosen when GetPromoPlacements is
  // called, not when the table is built.
  add(GetPromoPlacements(true), Text(""));
  add(GetPromoPlacements(false), Text(""));
  add(PROMO_DISABLE_NETWORKS, Text(""));
  add(PROMO_SHOW_INTERSTITIAL_TIME_FREQUENCY, Int(100));
  add(PROMO_SHOW_FIRST_INTERSTITIAL_DELAY, Int(20));
  add(REQUEST_GDPR_COMPLIANCE, Bool(false));
  add(DISABLED_PLACEMENTS, Text(""));
  add(TAKE_BREAK_AFTER_RV, Bool(false));
  add(RESET_INT_TIMER_AFTER_RV_TO, Int(40));
  add(PROMO_SHOW_MAX_VIDEOS_SESSION, Int(1000000));
  add(PROMO_SHOW_MAX_VIDEOS_ON_DAY, Int(1000000));
  add(RATE_STARTS_AMOUNT, Int(2));
  add(RATE_SECONDS_FROM_START, Int(0));
  add(RATE_ONLY_IF_LIKE, Bool(false));
  add(PUSH_INTERVAL, Int(1440));
  add(SHARE_LINK, Text(settings.universalGameUrl));
  add(SUPPORT_EMAIL, Text(settings.supportEmail));
  add(GOOGLE_PLAY_URL, Text(settings.androidGameUrl));
  add(APP_STORE_URL, Text(settings.iOSGameUrl));
  add(PRIVACY_POLICY_LINK, Text(settings._privacyPolicyUrl));
  add(TERMS_OF_USE, Text(settings._termsOfUseUrl));
  add(ANDROID_DEVELOPER_URL, Text(settings.androidDeveloperUrl));
  add(IOS_DEVELOPER_URL, Text(settings.iOSDeveloperUrl));
  // StartCustomSettingsDataUpdating reads this key after each successful fetch, so a remote value
  // can redirect or switch off that step.
  add(CUSTOM_SETTINGS_SERVER_ADDRESS, Text(CustomSettingsServerAddress(settings)));
  // Sent to the custom settings server as the country until a remote value replaces it.
  add(COUNTRY_CODE, Text("Default"));
  // Empty text equals what the store returns when nothing is saved, so TrySendAbSegmentEvent stays
  // silent until a segment is assigned.
  add(NAME_OF_SEGMENT, Text(""));
  add(ANALYTIC_EVENTS_BLACK_LIST, Text(settings.Analytic.BlackList()));
  add(ANALYTIC_EVENTS_WHITE_LIST, Text(settings.Analytic.WhiteList()));
  add(BI_ANALYTICS_CONFIG, Text(""));
  add(REVENUE_LEVEL_EVENTS_CONFIG, Text(""));
  add(DEBUG_PANEL_ADVERTISING_IDS, Text(""));
  add(INSTALL_REFERRER_MEDIA_SOURCES, Text(""));

  // Runs last, so a key that appears in both blocks keeps the value given above and logs an error.
  AddOtherDependencies(defaults);
}

void RCManager::AddOtherDependencies(DefaultsTable& defaults) {
  auto add = [&defaults](std::string_view key, DefaultValue value) { SaveAddDefault(defaults, key, value); };

  // One row per ad type; each row yields two keys. The percent is held as text so that it reaches
  // the table exactly as written.
  struct SmaDefaults {
    std::string_view adType;
    std::int32_t index;
    std::string_view percent;
  };
  for (const SmaDefaults& sma :
       {SmaDefaults{"INTERSTITIAL", 50, "0.6"}, SmaDefaults{"REWARDED_VIDEO", 50, "0.6"},
        SmaDefaults{"BANNER", 100, "0.75"}, SmaDefaults{"MREC", 100, "0.65"}}) {
    // The keys come from the same functions that readers call, which keeps the spelling in step.
    // The BANNER row, for example, gives "mediation_sma_banner_modifier_index" with 100 and the
    // matching percent key with "0.75".
    add(GetMediationSMAModifierIndexKey(sma.adType), Int(sma.index));
    add(GetMediationSMAModifierPercentKey(sma.adType), Real(sma.percent));
  }

  // Level generation.
  add(LEVEL_MANAGER_ID, Text("lm3"));
  // Fractions go in as text because a value such as 0.4 has no exact binary form; the service then
  // sees "0.4" and not a rounded expansion of it.
  add(STATIC_DESCRIPTOR_CORRECTION_EXP, Real("0.4"));
  add(WORDS_DIFFICULTY_CORRECTION_EXP, Real("0.75"));
  add(EXPLICIT_LEVEL_DATA, Text(""));
  add(LM1_DIFFICULT_ACCELERATION, Real("0.003"));
  add(LM2_DIFFICULTY_PER_PACK_ACCELERATION, Real("0.0005"));
  add(LM2_DIFFICULTY_PER_PACK_LEVEL_ACCELERATION, Real("0.1"));
  add(LM2_DIFFICULTY_PER_PACK_EXP, Real("0.6"));
  add(LM2_DIFFICULTY_PER_PACK_LOW_RESTRICTION, Real("0.02"));
  add(LM2_DIFFICULTY_PER_PACK_INSIDE_CORRECTION_EXP, Real("0.6"));
  add(LM3_DIFFICULT_ACCELERATION, Real("0.003"));
  add(LM3_DOWNGRADE_DIMEN_MAX_VALUE, Int(2));
  add(LM3_DOWNGRADE_DIMEN_LEVELS_INTERVAL, Int(20));
  add(LM3_GROWING_DIMEN_RESTRICTION_LVL, Int(100));
  add(LM3_RESTRICTION_APPLY_FROM_DIMEN, Int(6));
  add(LM3_LEVEL_TIME_THRESHOLD, Int(180));
  add(LM3_LEVEL_TIME_DOWNGRADE_THRESHOLD, Int(280));

  // Hints and bonuses.
  add(AUTO_HINTS_ENABLED, Bool(true));
  add(AUTO_HINTS_LEVEL_START, Int(0));
  add(AUTO_HINTS_LEVEL_END, Int(9999999));
  add(AUTO_HINTS_LEVEL_MIN_PERCENT, Int(4));
  add(AUTO_HINTS_LEVEL_MAX_PERCENT, Int(60));
  // FROM is the larger number in both of these groups, 58 down to 29 here and 29 down to 18 below,
  // so do not reorder them as if they were low-to-high ranges.
  add(AUTO_HINTS_PERCENT_MIN_FROM, Int(58));
  add(AUTO_HINTS_PERCENT_MIN_TO, Int(29));
  add(AUTO_HINTS_PERCENT_MIN_WORDS, Int(51));
  add(AUTO_HINTS_PERCENT_MAX_FROM, Int(29));
  add(AUTO_HINTS_PERCENT_MAX_TO, Int(18));
  add(AUTO_HINTS_PERCENT_MAX_WORDS, Int(16));
  add(REWARDED_VIDEO_COINS_NUMBER, Int(60));
  add(LETTER_BONUS_COOLDOWN_TIME, Int(0));
  add(WORD_BONUS_COOLDOWN_TIME, Int(0));
  add(DAILY_GAME_LETTER_BONUS_COOLDOWN_TIME, Int(20));
  add(DAILY_GAME_WORD_BONUS_COOLDOWN_TIME, Int(30));

  // Start-up and device.
  add(START_MUSIC_VOLUME, Real("0"));
  add(NEED_SHOW_FIRST_TUTORIAL_ON_FIRST_START, Bool(false));
  add(NEED_SHOW_MAIN_SCREEN_TUTORIAL_ON_FIRST_START, Bool(false));
  add(EXCLUDE_DUPLICATED_WORDS_LEVELS_NUMBER, Int(7));
  // Boxed as 64-bit, yet the A/B snapshot reads it through GetCachedInt. A value above 2147483647
  // does not parse there and would come out as 0.
  add(STANDARDUL_PERFORMANCE_TIME, Long(1800000));
  add(DEVICES_TO_EXCLUDE_FROM_ADS, Text(""));

  // Rating and balance.
  add(RATE_MOTIVATION_ALLOWED, Bool(false));
  add(RATE_MOTIVATION_DAYS_PLAYED_SEQUENCE, Int(3));
  add(RATE_MOTIVATION_SOLVED_LEVELS_NUMBER, Int(10));
  add(RATE_MOTIVATION_COINS_NUMBER, Int(30));
  add(NATIVE_RATE_LEVEL, Int(19));
  // The key is the prefix plus a suffix, and "en" is the one suffix with a default here. Another
  // suffix reads as empty text unless the service supplies a value.
  add(std::string(BALANCE) + "en", Text("hard_3"));
  // An empty JSON object and not empty text, which would fail to parse as JSON.
  add(DM_AVERAGE_WORD_TIMES, Text("{}"));
  // A whole number that is still boxed as Real, because a remote value may be fractional. Read it
  // with GetFloat: GetInt would fall back to its default on a text like "2.5".
  add(DM_COEFFICIENT_RANGE, Real("2"));
  add(DM_SLOW_LETTER_INPUT_SPEED, Real("0.35"));
  add(DM_FAST_LETTER_INPUT_SPEED, Real("0.2"));
  add(ENABLE_TARGET_FPS, Bool(true));
  add(TARGET_FPS_VALUE, Int(45));

  // Multiplayer and duels.
  add(COOLDOWN_LVLS_TIME, Int(1));
  add(COOLDOWN_TRNM_TIME, Int(30));
  add(COOLDOWN_MLT_TIME, Int(30));
  add(ENERGY_MAX_NUMBER, Int(10));
  add(ENERGY_RECOVERY_TIME, Int(900));
  // Lower than the ordinary 900 above, and a separate key, so changing one does not scale the
  // other.
  add(ENERGY_PREMIUM_RECOVERY_TIME, Int(600));
  add(MULTIPLAYER_GAMES_FOR_SEASON_REWARD, Int(3));
  add(MULTIPLAYER_WINNING_STREAK, Int(3));
  add(INTRIGUE_LENGTH, Int(15));
  add(DUEL_MODE_ENERGY_PRICE, Int(2));
  add(DUEL_LOCK_LETTERS, Bool(true));
  add(DUEL_ROUND_TIME, Int(120));
  add(DUEL_WORDS_NUMBER_AVG, Int(12));
  add(DUEL_WORDS_NUMBER_PLUS, Int(5));
  add(DUEL_WORDS_NUMBER_RANK_FACTOR, Real("1.7"));
  add(DIFFICULTY_MIN_RANK_FACTOR, Real("0.85"));
  add(DIFFICULTY_FIRST_GAME_FACTOR, Real("0.75"));
  add(DIFFICULTY_SECOND_GAME_FACTOR, Real("0.92"));

  // Prices in coins.
  add(LETTER_BONUS_PRICE, Int(100));
  add(WORD_BONUS_PRICE, Int(250));
  // Independent of the hint prices in the crossword block: this one is 250, while
  // ROCKET_HINT_PRICE is 300.
  add(ROCKET_BONUS_PRICE, Int(250));
  add(SPECIFIED_LETTER_BONUS_PRICE, Int(100));

  // Plants.
  add(PLANTS_MODE_CONDITION_LEVEL, Int(10));
  add(PLANTS_MODE_CONDITION_LEVEL_OFFSET, Int(0));
  // The same 350 stands under PLANT_BAG_TUTORIAL_CONDITION_OXYGENS further down. Nothing links the
  // two, so a change meant for both has to be made twice.
  add(PLANTS_COLLECTION_CONDITION_OXYGENS, Int(350));
  add(PLANTS_COLLECTION_CONDITION_UNLOCKS, Int(2));
  add(PLANTS_OXYGENS_FOR_LEVEL_COMPLETE, Int(15));
  // Nothing here checks that the minimum stays at or below the maximum, so edit this and the next
  // line together. The experience pair below, 2 and 8, needs the same care.
  add(PLANTS_MIN_NUMBER_IN_BAG, Int(2));
  add(PLANTS_MAX_NUMBER_IN_BAG, Int(3));
  add(DEFAULT_PLANT_ID, Text("plant_7"));
  add(PLANT_TUTORIAL_BAG_ID, Text("tutorial_bag"));
  add(PLANT_MIN_EXPERIENCE_IN_BAG, Int(2));
  add(PLANT_MAX_EXPERIENCE_IN_BAG, Int(8));
  add(PLANT_BAG_TUTORIAL_CONDITION_OXYGENS, Int(350));
  add(PLANT_LEVEL_MAX, Int(7));
  add(PLANT_INTERACT_MODIFY_VIEW_ENABLE_LEVEL, Int(4));
  add(PLANT_INTERACT_SKIP_REWARDED_VIDEO_MAX_NUMBER, Int(5));
  add(TIME_IN_MINUTES_SKIP_PLANT_INTERACT_FOR_REWARDED_VIDEO, Long(30));
  // In minutes, as the key says: 2880 is two days, and the 1440 on the next line is one day.
  add(TIME_IN_MINUTES_BEFORE_PLANT_BAG_CHANGES, Long(2880));
  add(TIME_IN_MINUTES_BEFORE_PLANT_OFFER_CHANGES, Long(1440));
  // 1200 minutes is 20 hours, which is shorter than the 1440 minutes between offer changes.
  add(TIME_IN_MINUTES_BEFORE_PLANT_OFFER_AUTO_SHOW, Long(1200));

  // Battle pass and rewards.
  add(BATTLE_PASS_CONDITION_LEVEL, Int(10));
  add(BATTLE_PASS_PREMIUM_COINS_NUMBER, Int(250));
  add(BATTLE_PASS_PREMIUM_PRODUCT_ID, Text("battle_pass_premium"));
  add(ADAPTATION_TO_PLAYER_PERCENT, Real("1"));
  add(REWARD_BUTTON_START_DELAY, Int(20));
  add(REWARD_BUTTON_INTERVAL, Int(120));
  add(REWARD_BUTTON_DURATION, Int(45));
  add(REWARD_BUTTON_REWARD, Int(60));
  add(SHOW_TOP_BANNER_GAME, Bool(false));
  add(SHOW_TOP_BANNER_TOURNAMENT, Bool(false));
  add(SHOW_TOP_BANNER_DUEL, Bool(false));
  add(SHOW_BANNER_ONLY_FOR_NEW_USERS, Bool(true));

  // Clock and pings.
  add(LOG_PING, Bool(false));
  add(PING_INTERVAL, Real("2"));
  add(CONNECTION_TIMEOUT_SECONDS, Real("7"));
  // Resolved while the table is built, so a local service host that starts later is not picked up
  // until Initialize rebuilds the table.
  add(FUNC_SERVER_URL_TEMPLATE, Text(FuncServerUrlTemplate()));
  add(BATTERY_EXAMINATOR_LIMIT, Int(1200));

  // Bee race.
  constexpr std::string_view widthCompensation = "3:29.27,4:9.34,5:4.72,6:2.97,7:1.81,8:1.23,9:1";
  // The slow band, 0.25 to 0.7, and the fast band, 0.6 to 1.4, overlap between 0.6 and 0.7.
  add(BEE_RACE_SLOW_PLAYER_LOW, Real("0.25"));
  add(BEE_RACE_SLOW_PLAYER_HIGH, Real("0.7"));
  add(BEE_RACE_FAST_PLAYER_LOW, Real("0.6"));
  add(BEE_RACE_FAST_PLAYER_HIGH, Real("1.4"));
  add(BEE_RACE_START_LEVEL, Int(20));
  add(BEE_RACE_LEVELS_COUNT, Int(5));
  // 840 minutes is 14 hours.
  add(BEE_RACE_TIMER_MINUTES, Int(840));
  add(BEE_RACE_START_LEVEL_OFFSET, Int(5));
  // The tournament block uses the same constant, so editing the text changes the default of both
  // modes. It packs pairs of a width and a factor, and the factor falls from 29.27 at width 3 to 1
  // at width 9.
  add(BEE_RACE_WIDTH_COMPENSATION, Text(widthCompensation));
  add(BEE_RACE_OFFER_SHOW_INTERVAL, Int(15));
  add(BEE_RACE_INTERMEDIATE_TIME, Int(10));

  // Calendar month bar.
  add(FIRST_CANDIES_MONTH_POINT, Int(5));
  add(SECOND_CANDIES_MONTH_POINT, Int(25));
  add(THIRD_CANDIES_MONTH_POINT, Int(55));
  add(MAX_CANDIES_ON_MONTH, Int(100));
  // The coin entries pair with the points above by position: 5 with 100, 25 with 500, 55 with 1000
  // and 100 with 2000. They are separate keys, so a remote change to one side leaves the other as
  // it was.
  add(FIRST_CANDIES_COINS_MONTH_POINT, Int(100));
  add(SECOND_CANDIES_COINS_MONTH_POINT, Int(500));
  add(THIRD_CANDIES_COINS_MONTH_POINT, Int(1000));
  add(MAX_CANDIES_COINS_ON_MONTH, Int(2000));
  add(CALENDAR_AVAILABLE_AFTER_LEVEL, Int(12));
  // The table has no list type, so ranges and lists are packed into comma-separated text that the
  // reader has to split.
  add(CALENDAR_GAME_WIDTH_RANGE, Text("4,6"));

  // Tournament.
  add(TRNM_SLOW_PLAYER_LOW, Real("0.25"));
  add(TRNM_SLOW_PLAYER_HIGH, Real("0.7"));
  // The four speed bounds repeat the bee race numbers as literals of their own, so unlike the
  // shared width text they have to be changed in both places.
  add(TRNM_FAST_PLAYER_LOW, Real("0.6"));
  add(TRNM_FAST_PLAYER_HIGH, Real("1.4"));
  add(TRNM_WIDTH_COMPENSATION, Text(widthCompensation));
  add(TRNM_START_LEVEL, Int(30));
  add(TRNM_START_LEVEL_OFFSET, Int(10));
  add(TRNM_WEEK_DAYS, Text("sun,tue,thu,sat"));
  add(TRNM_TIMER_DAYS, Int(2));
  add(TRNM_BOT_SESSIONS_PER_DAY_RANGE, Text("1,3"));
  add(TRNM_BOT_SESSIONS_LENGTH_RANGE, Text("10,30"));
  // Six amounts in falling order; their position in the list carries the meaning, so inserting one
  // shifts those after it.
  add(TRNM_REWARD, Text("1000,500,250,150,100,50"));
  add(TRNM_BOT_HEAD_START_SECONDS, Int(60));
  add(TRNM_NONLINEARITY_COEFF, Real("3.2"));
  add(TRNM_INTERMEDIATE_TIME, Int(20));

  // Daily shop bundle.
  add(DAILY_BUNDLE_SKUS, Text("letter_35_5,word_35_5"));
  // A separate key from DAILY_BUNDLE_SKUS, with a rocket item where that one has a word item.
  add(DAILY_BUNDLE_SKUS_KVXC, Text("letter_35_5,rocket_35_5"));
  add(DAILY_BUNDLE_REWARDED_VIDEOS_COUNT, Int(5));
  add(DAILY_BUNDLE_FREE_COINS_COUNT, Int(50));
  add(DAILY_BUNDLE_PERIOD, Int(24));
  add(DAILY_BUNDLE_LAMPS_COUNT, Int(6));
  add(DAILY_BUNDLE_LAMPS_DISCOUNT, Int(15));
  add(DAILY_BUNDLE_WANDS_COUNT, Int(2));
  add(DAILY_BUNDLE_WANDS_DISCOUNT, Int(10));
  add(DAILY_BUNDLE_ROCKETS_COUNT, Int(2));
  add(DAILY_BUNDLE_ROCKETS_DISCOUNT, Int(10));
  add(DAILY_BUNDLE_KEYS_COUNT, Int(2));
  add(DAILY_BUNDLE_KEYS_DISCOUNT, Int(10));

  // Circle crossword.
  add(CROSSWORD_EXCEPTION_LIST, Text(""));
  add(COLLECTOR_WORDS_MAX_COUNT, Int(25));
  // Going from 10 to 25 in steps of 5 gives 10, 15, 20 and 25. Other numbers should keep the span
  // divisible by the step if the maximum is to be hit exactly.
  add(COLLECTOR_WORDS_MIN_COUNT, Int(10));
  add(COLLECTOR_WORDS_STEP, Int(5));
  add(COLLECTOR_REWARD_COUNT, Int(25));
  // The three hint levels rise in the order random, specified, rocket (2, 7, 13), and the prices
  // below rise in the same order (100, 200, 300).
  add(RANDOM_HINT_LEVEL, Int(2));
  add(SPECIFIED_HINT_LEVEL, Int(7));
  add(ROCKET_HINT_LEVEL, Int(13));
  add(IN_HINT_ROCKET_COUNT, Int(5));
  add(RANDOM_HINT_PRICE, Int(100));
  add(SPECIFIED_HINT_PRICE, Int(200));
  add(ROCKET_HINT_PRICE, Int(300));
  add(ADDITIONAL_WORD_COINS_COST, Int(5));

  // Piggy bank and screenshots.
  add(PIG_COIN_BOARDER, Int(1500));
  add(PIG_SHOW_INTERVAL, Int(10));
  add(PIG_LEVEL_REWARD, Int(25));
  // Off by default, and the upload address below is empty, so a remote configuration that turns
  // this on should supply the address as well.
  add(SCREENSHOT_CAN_CREATE, Bool(false));
  add(SCREENSHOT_UPLOAD_URL, Text(""));
}
