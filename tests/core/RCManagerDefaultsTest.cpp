// The defaults table of remote configuration, checked key by key against the published key table.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/QVSettings.h"
#include "core/RCManager.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "lang/NumberText.h"

namespace {

// The test holds a hand-written table of keys, types and default texts against the table RCManager
// builds. Each row is checked twice: HasType looks at which alternative the stored default really
// holds, and the live getters then read the same key as text and in its own type. Matching sizes
// at the end rule out extra keys. Type says how a default is meant to be read, which is not the
// same as how it is stored, since Real and Text are both kept as strings. Adding, removing or
// retyping a default in RCManager therefore needs the same change in the table here.
enum class Type { Text, Int, Long, Bool, Real };

// One expected row. The value is held as text whatever its type, so a single list can cover all
// five types and the test parses the text only where a typed getter is compared.
struct Entry {
  // Keys are matched exactly, including case: most rows are lower case, but MAX_CANDIES_ON_MONTH
  // is not.
  std::string key;
  // Selects both the stored alternative to expect and the typed getter to call, so a wrong type
  // here can fail in two places.
  Type type;
  // The spelling matters, because this is compared character by character with what GetString
  // returns: 0.60 would not match 0.6, nor True match true. Int, Long and Real rows must also
  // parse as their type, since the parsed result is dereferenced without a check.
  std::string value;  // the default's text form
};

// Every key with a default, its type and its default; the asset-fed ones are filled from the settings asset.
std::vector<Entry> PublishedTable(const QVSettings& asset) {
  // Comma-separated pairs with a colon inside, the first numbers running from 3 to 9 while the
  // second fall from 29.27 to 1. The bee race and trnm rows both expect exactly this text, so an
  // edit here changes the expectation for two keys. If only one of them gets a new default, give
  // that row its own text.
  const std::string width = "3:29.27,4:9.34,5:4.72,6:2.97,7:1.81,8:1.23,9:1";
  return {
      {"applovin_max_sdk_key", Type::Text, asset.apiKeyMaxSDK},
      {"andr_ad_config", Type::Text, asset.AndroidMaxSDKjsonConfig()},
      {"ios_ad_config", Type::Text, asset.IOSMaxSDKjsonConfig()},
      {"web_ad_config", Type::Text, asset.WebGLADjsonConfig()},
      {"report_banner_c_ad_rev_appmetrica_days", Type::Int, "8"},
      {"mediation_avg_sma_length", Type::Int, "9"},
      {"promo_placements", Type::Text, ""},
      {"low_performance_promo_placements", Type::Text, ""},
      {"promo_disable_networks", Type::Text, ""},
      {"promo_show_interstitial_time_frequency", Type::Int, "100"},
      {"promo_show_first_interstitial_delay", Type::Int, "20"},
      {"request_gdpr_compliance", Type::Bool, "false"},
      {"disabled_placements", Type::Text, ""},
      {"take_break_after_rv", Type::Bool, "false"},
      {"reset_int_timer_after_rv_to", Type::Int, "40"},
      {"promo_show_max_videos_session", Type::Int, "1000000"},
      {"promo_show_max_videos_on_day", Type::Int, "1000000"},
      {"rate_starts_amount", Type::Int, "2"},
      {"rate_seconds_from_start", Type::Int, "0"},
      {"rate_only_if_like", Type::Bool, "false"},
      {"push_interval", Type::Int, "1440"},
      {"share_link", Type::Text, asset.universalGameUrl},
      {"support_email", Type::Text, asset.supportEmail},
      {"google_play_url", Type::Text, asset.androidGameUrl},
      {"app_store_url", Type::Text, asset.iOSGameUrl},
      {"privacy_policy_link", Type::Text, asset._privacyPolicyUrl},
      {"terms_of_use", Type::Text, asset._termsOfUseUrl},
      {"android_developer_url", Type::Text, asset.androidDeveloperUrl},
      {"ios_developer_url", Type::Text, asset.iOSDeveloperUrl},
      {"custom_settings_server_address", Type::Text, asset.CustomSettingsServerAddress},
      {"country_code", Type::Text, "Default"},
      {"name_of_segment", Type::Text, ""},
      {"analytic_events_black_list", Type::Text, asset.Analytic.BlackList()},
      {"analytic_events_white_list", Type::Text, asset.Analytic.WhiteList()},
      {"bi_analytics_config", Type::Text, ""},
      {"revenue_level_events_config", Type::Text, ""},
      {"debug_panel_advertising_ids", Type::Text, ""},
      {"af_media_source_config", Type::Text, ""},
      {"mediation_sma_interstitial_modifier_index", Type::Int, "50"},
      {"mediation_sma_interstitial_modifier_percent", Type::Real, "0.6"},
      {"mediation_sma_rewarded_video_modifier_index", Type::Int, "50"},
      {"mediation_sma_rewarded_video_modifier_percent", Type::Real, "0.6"},
      {"mediation_sma_banner_modifier_index", Type::Int, "100"},
      {"mediation_sma_banner_modifier_percent", Type::Real, "0.75"},
      {"mediation_sma_mrec_modifier_index", Type::Int, "100"},
      {"mediation_sma_mrec_modifier_percent", Type::Real, "0.65"},
      {"level_manager_id", Type::Text, "lm3"},
      {"static_descriptor_correction_exp", Type::Real, "0.4"},
      {"words_difficulty_correction_exp", Type::Real, "0.75"},
      {"explicit_level_data", Type::Text, ""},
      {"lm1_difficult_acceleration", Type::Real, "0.003"},
      {"lm2_difficulty_per_pack_acceleration", Type::Real, "0.0005"},
      {"lm2_difficulty_per_pack_level_acceleration", Type::Real, "0.1"},
      {"lm2_difficulty_per_pack_exp", Type::Real, "0.6"},
      {"lm2_difficulty_per_pack_low_restriction", Type::Real, "0.02"},
      {"lm2_difficulty_per_pack_inside_correction_exp", Type::Real, "0.6"},
      {"lm3_difficult_acceleration", Type::Real, "0.003"},
      {"lm3_downgrade_dimen_max_value", Type::Int, "2"},
      {"lm3_downgrade_dimen_levels_interval", Type::Int, "20"},
      {"lm3_growing_dimen_restriction_lvl", Type::Int, "100"},
      {"lm3_restriction_apply_from_dimen", Type::Int, "6"},
      {"lm3_level_time_threshold", Type::Int, "180"},
      {"lm3_level_time_downgrade_threshold", Type::Int, "280"},
      {"auto_hints_enabled", Type::Bool, "true"},
      {"auto_hints_level_start", Type::Int, "0"},
      {"auto_hints_level_end", Type::Int, "9999999"},
      {"auto_hints_level_min_percent", Type::Int, "4"},
      {"auto_hints_level_max_percent", Type::Int, "60"},
      {"auto_hints_percent_min_from", Type::Int, "58"},
      {"auto_hints_percent_min_to", Type::Int, "29"},
      {"auto_hints_percent_min_words", Type::Int, "51"},
      {"auto_hints_percent_max_from", Type::Int, "29"},
      {"auto_hints_percent_max_to", Type::Int, "18"},
      {"auto_hints_percent_max_words", Type::Int, "16"},
      {"rewarded_video_coins_number", Type::Int, "60"},
      {"letter_bonus_cooldown_time", Type::Int, "0"},
      {"word_bonus_cooldown_time", Type::Int, "0"},
      {"daily_game_letter_bonus_cooldown_time", Type::Int, "20"},
      {"daily_game_word_bonus_cooldown_time", Type::Int, "30"},
      {"start_music_volume", Type::Real, "0"},
      {"need_show_first_tutorial_on_first_start", Type::Bool, "false"},
      {"need_show_main_screen_tutorial_on_first_start", Type::Bool, "false"},
      {"exclude_duplicated_words_levels_number", Type::Int, "7"},
      {"standardul_performance_time", Type::Long, "1800000"},
      {"devices_to_exclude_from_ads", Type::Text, ""},
      {"rate_motivation_allowed", Type::Bool, "false"},
      {"rate_motivation_days_played_sequence", Type::Int, "3"},
      {"rate_motivation_solved_levels_number", Type::Int, "10"},
      {"rate_motivation_coins_number", Type::Int, "30"},
      {"native_rate_level", Type::Int, "19"},
      {"balance_en", Type::Text, "hard_3"},
      {"dm_average_word_times", Type::Text, "{}"},
      {"dm_coefficient_range", Type::Real, "2"},
      {"dm_slow_letter_input_speed", Type::Real, "0.35"},
      {"dm_fast_letter_input_speed", Type::Real, "0.2"},
      {"enable_target_fps", Type::Bool, "true"},
      {"target_fps_value", Type::Int, "45"},
      {"cooldown_lvls_time", Type::Int, "1"},
      {"cooldown_trnm_time", Type::Int, "30"},
      {"cooldown_mlt_time", Type::Int, "30"},
      {"energy_max_number", Type::Int, "10"},
      {"energy_recovery_time", Type::Int, "900"},
      {"energy_premium_recovery_time", Type::Int, "600"},
      {"multiplayer_games_for_season_reward", Type::Int, "3"},
      {"multiplayer_winning_streak", Type::Int, "3"},
      {"intrigue_length", Type::Int, "15"},
      {"duel_mode_energy_price", Type::Int, "2"},
      {"duel_lock_letters", Type::Bool, "true"},
      {"duel_round_time", Type::Int, "120"},
      {"duel_words_number_avg", Type::Int, "12"},
      {"duel_words_number_plus", Type::Int, "5"},
      {"duel_words_number_rank_factor", Type::Real, "1.7"},
      {"difficulty_min_rank_factor", Type::Real, "0.85"},
      {"difficulty_first_game_factor", Type::Real, "0.75"},
      {"difficulty_second_game_factor", Type::Real, "0.92"},
      {"letter_bonus_price", Type::Int, "100"},
      {"word_bonus_price", Type::Int, "250"},
      {"rocket_bonus_price", Type::Int, "250"},
      {"specified_letter_bonus_price", Type::Int, "100"},
      {"plants_mode_condition_level", Type::Int, "10"},
      {"plants_mode_condition_level_offset", Type::Int, "0"},
      {"plants_collection_condition_oxygens", Type::Int, "350"},
      {"plants_collection_condition_unlocks", Type::Int, "2"},
      {"plants_oxygens_for_level_complete", Type::Int, "15"},
      {"plants_min_number_in_bag", Type::Int, "2"},
      {"plants_max_number_in_bag", Type::Int, "3"},
      {"default_plant_id", Type::Text, "plant_7"},
      {"plant_tutorial_bag_id", Type::Text, "tutorial_bag"},
      {"plant_min_experience_in_bag", Type::Int, "2"},
      {"plant_max_experience_in_bag", Type::Int, "8"},
      {"plant_bag_tutorial_condition_oxygens", Type::Int, "350"},
      {"plant_level_max", Type::Int, "7"},
      {"plant_interact_modify_view_enable_level", Type::Int, "4"},
      {"plant_interact_skip_rewarded_video_max_number", Type::Int, "5"},
      {"time_in_minutes_skip_plant_interact_for_rewarded_video", Type::Long, "30"},
      {"time_in_minutes_before_plant_bag_changes", Type::Long, "2880"},
      {"time_in_minutes_before_plant_offer_changes", Type::Long, "1440"},
      {"time_in_minutes_before_plant_offer_auto_show", Type::Long, "1200"},
      {"battle_pass_condition_level", Type::Int, "10"},
      {"battle_pass_premium_coins_number", Type::Int, "250"},
      {"battle_pass_premium_product_id", Type::Text, "battle_pass_premium"},
      {"adaptation_to_player_percent", Type::Real, "1"},
      {"reward_button_start_delay", Type::Int, "20"},
      {"reward_button_interval", Type::Int, "120"},
      {"reward_button_duration", Type::Int, "45"},
      {"reward_button_reward", Type::Int, "60"},
      {"show_top_banner_game", Type::Bool, "false"},
      {"show_top_banner_tournament", Type::Bool, "false"},
      {"show_top_banner_duel", Type::Bool, "false"},
      {"show_banner_only_for_new_users", Type::Bool, "true"},
      {"log_ping", Type::Bool, "false"},
      {"ping_interval", Type::Real, "2"},
      {"connection_timeout_seconds", Type::Real, "7"},
      {"func_server_url_template", Type::Text, "https://tamberlyn.example/functions/{0}"},
      {"battery_examinator_limit", Type::Int, "1200"},
      {"bee_race_slow_player_low", Type::Real, "0.25"},
      {"bee_race_slow_player_high", Type::Real, "0.7"},
      {"bee_race_fast_player_low", Type::Real, "0.6"},
      {"bee_race_fast_player_high", Type::Real, "1.4"},
      {"bee_race_start_level", Type::Int, "20"},
      {"bee_race_levels_count", Type::Int, "5"},
      {"bee_race_timer_minutes", Type::Int, "840"},
      {"bee_race_start_level_offset", Type::Int, "5"},
      {"bee_race_width_compensation", Type::Text, width},
      {"bee_race_offer_show_interval", Type::Int, "15"},
      {"bee_race_intermediate_time", Type::Int, "10"},
      {"first_candies_month_point", Type::Int, "5"},
      {"second_candies_month_point", Type::Int, "25"},
      {"third_candies_month_point", Type::Int, "55"},
      {"MAX_CANDIES_ON_MONTH", Type::Int, "100"},
      {"first_candies_coins_month_point", Type::Int, "100"},
      {"second_candies_coins_month_point", Type::Int, "500"},
      {"third_candies_coins_month_point", Type::Int, "1000"},
      {"MAX_CANDIES_COINS_ON_MONTH", Type::Int, "2000"},
      {"calendar_available_after_level", Type::Int, "12"},
      {"calendar_game_width_range", Type::Text, "4,6"},
      {"trnm_slow_player_low", Type::Real, "0.25"},
      {"trnm_slow_player_high", Type::Real, "0.7"},
      {"trnm_fast_player_low", Type::Real, "0.6"},
      {"trnm_fast_player_high", Type::Real, "1.4"},
      {"trnm_width_compensation", Type::Text, width},
      {"trnm_start_level", Type::Int, "30"},
      {"trnm_start_level_offset", Type::Int, "10"},
      {"trnm_week_days", Type::Text, "sun,tue,thu,sat"},
      {"trnm_timer_days", Type::Int, "2"},
      {"trnm_bot_sessions_per_day_range", Type::Text, "1,3"},
      {"trnm_bot_sessions_length_range", Type::Text, "10,30"},
      {"trnm_reward", Type::Text, "1000,500,250,150,100,50"},
      {"trnm_bot_head_start_seconds", Type::Int, "60"},
      {"trnm_nonlinearity_coeff", Type::Real, "3.2"},
      {"trnm_intermediate_time", Type::Int, "20"},
      {"daily_bundle_skus", Type::Text, "letter_35_5,word_35_5"},
      {"daily_bundle_skus_kvxc", Type::Text, "letter_35_5,rocket_35_5"},
      {"daily_bundle_rewarded_videos_count", Type::Int, "5"},
      {"daily_bundle_free_coins_count", Type::Int, "50"},
      {"daily_bundle_period", Type::Int, "24"},
      {"daily_bundle_lamps_count", Type::Int, "6"},
      {"daily_bundle_lamps_discount", Type::Int, "15"},
      {"daily_bundle_wands_count", Type::Int, "2"},
      {"daily_bundle_wands_discount", Type::Int, "10"},
      {"daily_bundle_rockets_count", Type::Int, "2"},
      {"daily_bundle_rockets_discount", Type::Int, "10"},
      {"daily_bundle_keys_count", Type::Int, "2"},
      {"daily_bundle_keys_discount", Type::Int, "10"},
      {"crossword_exception_list", Type::Text, ""},
      {"collector_words_max_count", Type::Int, "25"},
      {"collector_words_min_count", Type::Int, "10"},
      {"collector_words_step", Type::Int, "5"},
      {"collector_reward_count", Type::Int, "25"},
      {"random_hint_level", Type::Int, "2"},
      {"specified_hint_level", Type::Int, "7"},
      {"rocket_hint_level", Type::Int, "13"},
      {"in_hint_rocket_count", Type::Int, "5"},
      {"random_hint_price", Type::Int, "100"},
      {"specified_hint_price", Type::Int, "200"},
      {"rocket_hint_price", Type::Int, "300"},
      {"additional_word_coins_cost", Type::Int, "5"},
      {"pig_coin_boarder", Type::Int, "1500"},
      {"pig_show_interval", Type::Int, "10"},
      {"pig_level_reward", Type::Int, "25"},
      {"screenshot_can_create", Type::Bool, "false"},
      {"screenshot_upload_url", Type::Text, ""},
  };
}

// Tests which alternative the variant holds, without any conversion. This catches what the getters
// might hide: a default of 30 stored as a 32-bit integer under a Long key could still read as 30,
// but it fails here.
bool HasType(const RCManager::DefaultValue& value, Type type) {
  switch (type) {
    // Text and Real share one answer because real defaults are stored as their text, for example
    // "0.6", and only turned into a number when read. A default stored as a float or double would
    // be reported as the wrong type.
    case Type::Text:
    case Type::Real:
      return std::holds_alternative<std::string>(value);
    case Type::Int:
      // The 32-bit and 64-bit integers are separate alternatives, so the literal type used where
      // the default is declared decides between Int and Long, not the size of the number.
      return std::holds_alternative<std::int32_t>(value);
    case Type::Long:
      return std::holds_alternative<std::int64_t>(value);
    case Type::Bool:
      return std::holds_alternative<bool>(value);
  }
  // Each enumerator returns inside the switch, so only a value outside the enum gets here. Without
  // this line such a value would run off the end of a non-void function, which is undefined
  // behaviour. A new enumerator without a case would also end here and make its rows fail.
  return false;
}

// The two tables are shown to be equal in three steps: no key is listed twice, each listed key
// exists among the defaults, and both tables have the same size. Dropping any one of these would
// let a difference through. Within the loop most checks are EXPECT, so one run reports as many
// differing keys as possible, each named in its message.
TEST(RCManagerDefaultsTest, EveryPublishedKeyHasItsDefaultOfItsTypeAndNothingElseIsInTheTable) {
  // Declared first and therefore destroyed last, so the scenario is in place for the settings and
  // for each RCManager call below.
  engine::Scenario scenario;
  // The rows fed by the asset take their expected value from the settings object itself. They
  // check that a key is wired to the right field, not what the field contains. InstanceOrDefaults
  // also gives an object when no asset can be loaded, so building the table never dereferences
  // null.
  const std::vector<Entry> table = PublishedTable(QVSettings::InstanceOrDefaults());
  const RCManager::DefaultsTable& defaults = RCManager::Defaults();

  // Collects the keys seen so far. A key listed twice would inflate the table's size and could
  // make up for a default that nobody listed, so the final size comparison depends on this check.
  std::set<std::string> published;
  for (const Entry& entry : table) {
    // The second member of insert's result is false when the key was already there. The message
    // then names the key, which a bare size mismatch could not do.
    EXPECT_TRUE(published.insert(entry.key).second) << entry.key << " is listed twice";
    auto it = defaults.find(entry.key);
    // This one is an ASSERT because the next line dereferences the iterator, and doing that with
    // end() is undefined. A missing key therefore stops the test, and later rows are not reported
    // in that run.
    ASSERT_NE(it, defaults.end()) << entry.key;
    EXPECT_TRUE(HasType(it->second, entry.type)) << entry.key;
    // The live getters read the default before any fetch, each in its own view.
    EXPECT_EQ(RCManager::GetString(entry.key), entry.value) << entry.key;
    // The text view above was compared for each type; this adds the typed view. Both are needed,
    // as a default may print correctly and still be read wrongly by its own getter.
    switch (entry.type) {
      case Type::Int:
        // The fallback of -1 differs from every Int default in the table, so a getter that misses
        // the default and returns its fallback cannot pass by accident. Reusing a plausible number
        // such as 0 would hide that for the rows that expect 0.
        EXPECT_EQ(RCManager::GetInt(entry.key, -1), *lang::NumberText::TryParseInt32(entry.value))
            << entry.key;
        break;
      case Type::Long:
        // The Long defaults listed so far, the largest being 1800000, would all fit in 32 bits.
        // The values alone thus cannot show that the key is a 64-bit one; the type check above
        // does that.
        EXPECT_EQ(RCManager::GetLong(entry.key), *lang::NumberText::TryParseInt64(entry.value)) << entry.key;
        break;
      case Type::Bool:
        // Any text other than lower-case true counts as false here. A misspelt row is still
        // caught, because the text comparison above has already failed for it.
        EXPECT_EQ(RCManager::GetBool(entry.key), entry.value == "true") << entry.key;
        break;
      case Type::Real:
        // Exact comparison is fine because both sides are the nearest single-precision value to
        // the same text. Writing the expected number as a double would break it: 0.6 as a float is
        // not equal to 0.6 as a double.
        EXPECT_EQ(RCManager::GetFloat(entry.key), *lang::NumberText::TryParseSingle(entry.value))
            << entry.key;
        break;
      // Nothing is left to compare, since GetString has already checked the text. The case is kept
      // so that the switch names each enumerator.
      case Type::Text:
        break;
    }
  }
  // The loop only walks the expected rows, so it cannot notice a default that has no row. Since
  // the rows are unique and each was found, equal sizes leave no room for an additional key. After
  // adding a default without a row, this is the check that fails, and it gives only the two
  // counts.
  EXPECT_EQ(defaults.size(), table.size());
  // Keeps the comparison from becoming trivial: two empty or badly truncated tables would agree
  // with each other and pass the checks above.
  EXPECT_GT(table.size(), 200u);
}

// The constants are checked through the values they lead to, the key builders through the exact
// key they return. A typo in either would otherwise surface only as a lookup that finds no
// default.
TEST(RCManagerDefaultsTest, TheKeyConstantsNameTheTableKeysAndTheTemplatesLowerTheAdTypeName) {
  engine::Scenario scenario;
  EXPECT_EQ(RCManager::GetString(RCManager::LEVEL_MANAGER_ID), "lm3");
  // This default comes from the settings asset and has no fixed text to compare with, so it is
  // held against the value of the Android key.
  EXPECT_EQ(RCManager::GetString(RCManager::AD_CONFIG), RCManager::GetString("andr_ad_config"));
  // The fallback 0 differs from the default 100, so the constant must really reach its row.
  EXPECT_EQ(RCManager::GetInt(RCManager::MAX_CANDIES_ON_MONTH, 0), 100);
  // The ad type's name is lowered and placed inside a fixed pattern: REWARDED_VIDEO becomes
  // rewarded_video between mediation_sma_ and _modifier_index. The result is a key of the table
  // above, where its default is 50.
  EXPECT_EQ(RCManager::GetMediationSMAModifierIndexKey("REWARDED_VIDEO"),
            "mediation_sma_rewarded_video_modifier_index");
  EXPECT_EQ(RCManager::GetMediationSMAModifierPercentKey("MREC"), "mediation_sma_mrec_modifier_percent");
  // What comes back is the key, not the placements stored under it. Both keys have an empty
  // default, so comparing the values could not tell the two branches apart.
  EXPECT_EQ(RCManager::GetPromoPlacements(true), "promo_placements");
  EXPECT_EQ(RCManager::GetPromoPlacements(false), "low_performance_promo_placements");
}

}  // namespace
