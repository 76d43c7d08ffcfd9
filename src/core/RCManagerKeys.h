// The key texts of every remote-configuration value, as constants that readers and the defaults table share.
#pragma once

#include <string_view>

// RCManager inherits these, so a reader writes RCManager::LEVEL_MANAGER_ID.
struct RCManagerKeys {
  // The ad configuration key is a platform prefix followed by AD_CONFIG_SUFFIX; Android's is AD_CONFIG.
  static constexpr std::string_view ANDROID_PREFIX = "andr";
  // Joined with AD_CONFIG_SUFFIX this gives "ios_ad_config". The prefix carries no underscore
  // because the suffix starts with one; adding it here would give "ios__ad_config", which is a
  // different key.
  static constexpr std::string_view IOS_PREFIX = "ios";
  // Gives "web_ad_config" once joined. Two std::string_view values cannot be joined with +, so
  // building the key needs a std::string, and that string must outlive any view taken of it.
  static constexpr std::string_view WEBGL_PREFIX = "web";
  // Changing this text moves the ad configuration key of every platform that is built from a
  // prefix, but not AD_CONFIG, which spells its key out in full.
  static constexpr std::string_view AD_CONFIG_SUFFIX = "_ad_config";
  // Nothing ties this literal to its two parts, so the three must be changed together: "andr" (4
  // characters) plus "_ad_config" (10) has to stay equal to these 14 characters.
  static constexpr std::string_view AD_CONFIG = "andr_ad_config";
  // Followed by a language code; only "en" has a default.
  static constexpr std::string_view BALANCE = "balance_";
  // The two key templates take the lower-cased name of an advertising unit type in place of {0}.
  static constexpr std::string_view MEDIATION_SMA_MODIFIER_INDEX_TEMPLATE =
      "mediation_sma_{0}_modifier_index";
  // Filled in separately from the index template. For a unit type whose lower-cased name is
  // "banner" the pair becomes "mediation_sma_banner_modifier_index" and
  // "mediation_sma_banner_modifier_percent". Lower-casing matters because texts compare
  // case-sensitively, so "Banner" left as it is would form another key.
  static constexpr std::string_view MEDIATION_SMA_MODIFIER_PERCENT_TEMPLATE =
      "mediation_sma_{0}_modifier_percent";
  // This is the name the value is looked up under, not the SDK key itself; the value does not
  // belong in this struct.
  static constexpr std::string_view APPLOVIN_MAX_SDK_KEY = "applovin_max_sdk_key";
  static constexpr std::string_view REPORT_BANNER_C_AD_REV_APPMETRICA_DAYS =
      "report_banner_c_ad_rev_appmetrica_days";
  // Has no {0}, unlike the two modifier templates, so there is one key here rather than one per
  // advertising unit type.
  static constexpr std::string_view MEDIATION_AVG_SMA_LENGTH = "mediation_avg_sma_length";
  // This whole text is also the tail of "low_performance_promo_placements", and its first 15
  // characters open the banner template "promo_placement_banners_{0}". Keys therefore have to be
  // compared whole; a match on a part would mix them up.
  static constexpr std::string_view PROMO_PLACEMENTS = "promo_placements";
  static constexpr std::string_view LOW_PERFORMANCE_PROMO_PLACEMENTS = "low_performance_promo_placements";
  static constexpr std::string_view PROMO_DISABLE_NETWORKS = "promo_disable_networks";
  static constexpr std::string_view PROMO_SHOW_INTERSTITIAL_TIME_FREQUENCY =
      "promo_show_interstitial_time_frequency";
  static constexpr std::string_view PROMO_SHOW_FIRST_INTERSTITIAL_DELAY =
      "promo_show_first_interstitial_delay";
  static constexpr std::string_view REQUEST_GDPR_COMPLIANCE = "request_gdpr_compliance";
  static constexpr std::string_view DISABLED_PLACEMENTS = "disabled_placements";
  // The cross-promotion banners of a placement ({0}); none of these keys has a default.
  static constexpr std::string_view PROMO_PLACEMENT_BANNERS_TEMPLATE = "promo_placement_banners_{0}";
  static constexpr std::string_view TAKE_BREAK_AFTER_RV = "take_break_after_rv";
  static constexpr std::string_view RESET_INT_TIMER_AFTER_RV_TO = "reset_int_timer_after_rv_to";
  static constexpr std::string_view PROMO_SHOW_MAX_VIDEOS_SESSION = "promo_show_max_videos_session";
  static constexpr std::string_view PROMO_SHOW_MAX_VIDEOS_ON_DAY = "promo_show_max_videos_on_day";
  static constexpr std::string_view RATE_STARTS_AMOUNT = "rate_starts_amount";
  // The unit is part of the text. Keep it when changing how the value is used: installed builds go
  // on reading this key as seconds, so a different unit calls for a new key rather than a new
  // meaning.
  static constexpr std::string_view RATE_SECONDS_FROM_START = "rate_seconds_from_start";
  static constexpr std::string_view RATE_ONLY_IF_LIKE = "rate_only_if_like";
  // The text names no unit, unlike "rate_seconds_from_start", so look at the default and the
  // reader before changing a value.
  static constexpr std::string_view PUSH_INTERVAL = "push_interval";
  static constexpr std::string_view SHARE_LINK = "share_link";
  static constexpr std::string_view SUPPORT_EMAIL = "support_email";
  static constexpr std::string_view GOOGLE_PLAY_URL = "google_play_url";
  static constexpr std::string_view APP_STORE_URL = "app_store_url";
  static constexpr std::string_view PRIVACY_POLICY_LINK = "privacy_policy_link";
  static constexpr std::string_view TERMS_OF_USE = "terms_of_use";
  // The platform word here is fixed text and not ANDROID_PREFIX: joining that prefix with
  // "_developer_url" would give "andr_developer_url", which is not this key. Use the constant as
  // it stands.
  static constexpr std::string_view ANDROID_DEVELOPER_URL = "android_developer_url";
  static constexpr std::string_view IOS_DEVELOPER_URL = "ios_developer_url";
  static constexpr std::string_view CUSTOM_SETTINGS_SERVER_ADDRESS = "custom_settings_server_address";
  static constexpr std::string_view COUNTRY_CODE = "country_code";
  static constexpr std::string_view NAME_OF_SEGMENT = "name_of_segment";
  // This and the next key name the block and allow lists that RCManagerDependents::UpdateFilters
  // is there to re-read. Until the wiring installs that call it does nothing, so a new list does
  // not reach the filters through it.
  static constexpr std::string_view ANALYTIC_EVENTS_BLACK_LIST = "analytic_events_black_list";
  static constexpr std::string_view ANALYTIC_EVENTS_WHITE_LIST = "analytic_events_white_list";
  static constexpr std::string_view BI_ANALYTICS_CONFIG = "bi_analytics_config";
  static constexpr std::string_view REVENUE_LEVEL_EVENTS_CONFIG = "revenue_level_events_config";
  static constexpr std::string_view DEBUG_PANEL_ADVERTISING_IDS = "debug_panel_advertising_ids";
  // The constant and its text differ, so a search for "install_referrer_media_sources" finds no
  // key. The text is what has to match the remote side; the constant can be renamed without
  // touching any stored value.
  static constexpr std::string_view INSTALL_REFERRER_MEDIA_SOURCES = "af_media_source_config";
  // RCManagerDependents::LogUndedAB reports the keys tied to this one as text, string, float and
  // int together. The constants in this struct hold names only and say nothing of a value's type,
  // so the reader chooses it.
  static constexpr std::string_view UNDER_AB = "under_ab";
  // Inheritance makes RCManager::LEVEL_MANAGER_ID and RCManagerKeys::LEVEL_MANAGER_ID the same
  // object, not two copies. Static constexpr members are implicitly inline since C++17, so a new
  // key needs no definition in a .cpp file, and the views point at literals that live as long as
  // the program.
  static constexpr std::string_view LEVEL_MANAGER_ID = "level_manager_id";
  static constexpr std::string_view STATIC_DESCRIPTOR_CORRECTION_EXP = "static_descriptor_correction_exp";
  static constexpr std::string_view WORDS_DIFFICULTY_CORRECTION_EXP = "words_difficulty_correction_exp";
  static constexpr std::string_view EXPLICIT_LEVEL_DATA = "explicit_level_data";
  // Only the digit separates this from "lm3_difficult_acceleration", yet the number cannot simply
  // be swapped in: "lm2_difficult_acceleration" is not among these keys, whose lm2 group starts
  // with "lm2_difficulty_per_pack_" instead.
  static constexpr std::string_view LM1_DIFFICULT_ACCELERATION = "lm1_difficult_acceleration";
  static constexpr std::string_view LM2_DIFFICULTY_PER_PACK_ACCELERATION =
      "lm2_difficulty_per_pack_acceleration";
  static constexpr std::string_view LM2_DIFFICULTY_PER_PACK_LEVEL_ACCELERATION =
      "lm2_difficulty_per_pack_level_acceleration";
  static constexpr std::string_view LM2_DIFFICULTY_PER_PACK_EXP = "lm2_difficulty_per_pack_exp";
  static constexpr std::string_view LM2_DIFFICULTY_PER_PACK_LOW_RESTRICTION =
      "lm2_difficulty_per_pack_low_restriction";
  static constexpr std::string_view LM2_DIFFICULTY_PER_PACK_INSIDE_CORRECTION_EXP =
      "lm2_difficulty_per_pack_inside_correction_exp";
  static constexpr std::string_view LM3_DIFFICULT_ACCELERATION = "lm3_difficult_acceleration";
  static constexpr std::string_view LM3_DOWNGRADE_DIMEN_MAX_VALUE = "lm3_downgrade_dimen_max_value";
  static constexpr std::string_view LM3_DOWNGRADE_DIMEN_LEVELS_INTERVAL =
      "lm3_downgrade_dimen_levels_interval";
  static constexpr std::string_view LM3_GROWING_DIMEN_RESTRICTION_LVL = "lm3_growing_dimen_restriction_lvl";
  static constexpr std::string_view LM3_RESTRICTION_APPLY_FROM_DIMEN = "lm3_restriction_apply_from_dimen";
  static constexpr std::string_view LM3_LEVEL_TIME_THRESHOLD = "lm3_level_time_threshold";
  // Differs from the key above by one word. Both are std::string_view, so passing one for the
  // other compiles and quietly reads a different setting.
  static constexpr std::string_view LM3_LEVEL_TIME_DOWNGRADE_THRESHOLD = "lm3_level_time_downgrade_threshold";
  static constexpr std::string_view AUTO_HINTS_ENABLED = "auto_hints_enabled";
  // Start and end are independent keys, and a configuration can change one and leave the other. A
  // reader that needs start to be no greater than end has to check it after reading both; the same
  // goes for the other minimum and maximum pairs below.
  static constexpr std::string_view AUTO_HINTS_LEVEL_START = "auto_hints_level_start";
  static constexpr std::string_view AUTO_HINTS_LEVEL_END = "auto_hints_level_end";
  static constexpr std::string_view AUTO_HINTS_LEVEL_MIN_PERCENT = "auto_hints_level_min_percent";
  static constexpr std::string_view AUTO_HINTS_LEVEL_MAX_PERCENT = "auto_hints_level_max_percent";
  // The minimum and the maximum each have their own from, to and words keys. Mind the word order:
  // "percent_min" opens these three, while the pair above ends in "min_percent" and "max_percent".
  static constexpr std::string_view AUTO_HINTS_PERCENT_MIN_FROM = "auto_hints_percent_min_from";
  static constexpr std::string_view AUTO_HINTS_PERCENT_MIN_TO = "auto_hints_percent_min_to";
  static constexpr std::string_view AUTO_HINTS_PERCENT_MIN_WORDS = "auto_hints_percent_min_words";
  static constexpr std::string_view AUTO_HINTS_PERCENT_MAX_FROM = "auto_hints_percent_max_from";
  static constexpr std::string_view AUTO_HINTS_PERCENT_MAX_TO = "auto_hints_percent_max_to";
  static constexpr std::string_view AUTO_HINTS_PERCENT_MAX_WORDS = "auto_hints_percent_max_words";
  static constexpr std::string_view REWARDED_VIDEO_COINS_NUMBER = "rewarded_video_coins_number";
  static constexpr std::string_view LETTER_BONUS_COOLDOWN_TIME = "letter_bonus_cooldown_time";
  static constexpr std::string_view WORD_BONUS_COOLDOWN_TIME = "word_bonus_cooldown_time";
  // The text is "daily_game_" followed by the whole of LETTER_BONUS_COOLDOWN_TIME's text, but the
  // two are separate keys. Nothing here makes the shorter one a fallback for the longer, so
  // changing one value leaves the other alone.
  static constexpr std::string_view DAILY_GAME_LETTER_BONUS_COOLDOWN_TIME =
      "daily_game_letter_bonus_cooldown_time";
  static constexpr std::string_view DAILY_GAME_WORD_BONUS_COOLDOWN_TIME =
      "daily_game_word_bonus_cooldown_time";
  static constexpr std::string_view START_MUSIC_VOLUME = "start_music_volume";
  static constexpr std::string_view NEED_SHOW_FIRST_TUTORIAL_ON_FIRST_START =
      "need_show_first_tutorial_on_first_start";
  static constexpr std::string_view NEED_SHOW_MAIN_SCREEN_TUTORIAL_ON_FIRST_START =
      "need_show_main_screen_tutorial_on_first_start";
  static constexpr std::string_view EXCLUDE_DUPLICATED_WORDS_LEVELS_NUMBER =
      "exclude_duplicated_words_levels_number";
  // The text must stay letter for letter as it is, because a value stored under this spelling is
  // not found under another.
  static constexpr std::string_view STANDARDUL_PERFORMANCE_TIME = "standardul_performance_time";
  static constexpr std::string_view DEVICES_TO_EXCLUDE_FROM_ADS = "devices_to_exclude_from_ads";
  static constexpr std::string_view RATE_MOTIVATION_ALLOWED = "rate_motivation_allowed";
  static constexpr std::string_view RATE_MOTIVATION_DAYS_PLAYED_SEQUENCE =
      "rate_motivation_days_played_sequence";
  // The counterpart that counts packs, RATE_MOTIVATION_SOLVED_PACKS_NUMBER, is declared at the end
  // of the struct, away from this group.
  static constexpr std::string_view RATE_MOTIVATION_SOLVED_LEVELS_NUMBER =
      "rate_motivation_solved_levels_number";
  static constexpr std::string_view RATE_MOTIVATION_COINS_NUMBER = "rate_motivation_coins_number";
  static constexpr std::string_view NATIVE_RATE_LEVEL = "native_rate_level";
  static constexpr std::string_view DM_AVERAGE_WORD_TIMES = "dm_average_word_times";
  static constexpr std::string_view DM_COEFFICIENT_RANGE = "dm_coefficient_range";
  static constexpr std::string_view DM_SLOW_LETTER_INPUT_SPEED = "dm_slow_letter_input_speed";
  static constexpr std::string_view DM_FAST_LETTER_INPUT_SPEED = "dm_fast_letter_input_speed";
  // The switch and the number are separate keys, so a number can be present while the switch is
  // off. Reading TARGET_FPS_VALUE alone does not tell whether it applies.
  static constexpr std::string_view ENABLE_TARGET_FPS = "enable_target_fps";
  static constexpr std::string_view TARGET_FPS_VALUE = "target_fps_value";
  static constexpr std::string_view COOLDOWN_LVLS_TIME = "cooldown_lvls_time";
  // Sits with the cooldowns and not under the "trnm_" prefix, so a search for keys starting with
  // "trnm_" misses it.
  static constexpr std::string_view COOLDOWN_TRNM_TIME = "cooldown_trnm_time";
  static constexpr std::string_view COOLDOWN_MLT_TIME = "cooldown_mlt_time";
  static constexpr std::string_view ENERGY_MAX_NUMBER = "energy_max_number";
  static constexpr std::string_view ENERGY_RECOVERY_TIME = "energy_recovery_time";
  static constexpr std::string_view ENERGY_PREMIUM_RECOVERY_TIME = "energy_premium_recovery_time";
  static constexpr std::string_view MULTIPLAYER_GAMES_FOR_SEASON_REWARD =
      "multiplayer_games_for_season_reward";
  static constexpr std::string_view MULTIPLAYER_WINNING_STREAK = "multiplayer_winning_streak";
  static constexpr std::string_view INTRIGUE_LENGTH = "intrigue_length";
  static constexpr std::string_view DUEL_MODE_ENERGY_PRICE = "duel_mode_energy_price";
  static constexpr std::string_view DUEL_LOCK_LETTERS = "duel_lock_letters";
  static constexpr std::string_view DUEL_ROUND_TIME = "duel_round_time";
  static constexpr std::string_view DUEL_WORDS_NUMBER_AVG = "duel_words_number_avg";
  static constexpr std::string_view DUEL_WORDS_NUMBER_PLUS = "duel_words_number_plus";
  static constexpr std::string_view DUEL_WORDS_NUMBER_RANK_FACTOR = "duel_words_number_rank_factor";
  static constexpr std::string_view DIFFICULTY_MIN_RANK_FACTOR = "difficulty_min_rank_factor";
  static constexpr std::string_view DIFFICULTY_FIRST_GAME_FACTOR = "difficulty_first_game_factor";
  static constexpr std::string_view DIFFICULTY_SECOND_GAME_FACTOR = "difficulty_second_game_factor";
  static constexpr std::string_view LETTER_BONUS_PRICE = "letter_bonus_price";
  static constexpr std::string_view WORD_BONUS_PRICE = "word_bonus_price";
  static constexpr std::string_view ROCKET_BONUS_PRICE = "rocket_bonus_price";
  static constexpr std::string_view SPECIFIED_LETTER_BONUS_PRICE = "specified_letter_bonus_price";
  static constexpr std::string_view PLANTS_MODE_CONDITION_LEVEL = "plants_mode_condition_level";
  // Extends the text above by "_offset", so a starts-with test for "plants_mode_condition_level"
  // would accept both keys. The start-level keys of the "bee_race_" and "trnm_" groups are paired
  // the same way.
  static constexpr std::string_view PLANTS_MODE_CONDITION_LEVEL_OFFSET = "plants_mode_condition_level_offset";
  static constexpr std::string_view PLANTS_COLLECTION_CONDITION_OXYGENS =
      "plants_collection_condition_oxygens";
  static constexpr std::string_view PLANTS_COLLECTION_CONDITION_UNLOCKS =
      "plants_collection_condition_unlocks";
  static constexpr std::string_view PLANTS_OXYGENS_FOR_LEVEL_COMPLETE = "plants_oxygens_for_level_complete";
  static constexpr std::string_view PLANTS_MIN_NUMBER_IN_BAG = "plants_min_number_in_bag";
  static constexpr std::string_view PLANTS_MAX_NUMBER_IN_BAG = "plants_max_number_in_bag";
  static constexpr std::string_view DEFAULT_PLANT_ID = "default_plant_id";
  static constexpr std::string_view PLANT_TUTORIAL_BAG_ID = "plant_tutorial_bag_id";
  // Starts with "plant_", while the number-in-bag keys start with "plants_". The two prefixes are
  // not interchangeable: "plants_min_experience_in_bag" is no key here.
  static constexpr std::string_view PLANT_MIN_EXPERIENCE_IN_BAG = "plant_min_experience_in_bag";
  static constexpr std::string_view PLANT_MAX_EXPERIENCE_IN_BAG = "plant_max_experience_in_bag";
  static constexpr std::string_view PLANT_BAG_TUTORIAL_CONDITION_OXYGENS =
      "plant_bag_tutorial_condition_oxygens";
  static constexpr std::string_view PLANT_LEVEL_MAX = "plant_level_max";
  static constexpr std::string_view PLANT_INTERACT_MODIFY_VIEW_ENABLE_LEVEL =
      "plant_interact_modify_view_enable_level";
  static constexpr std::string_view PLANT_INTERACT_SKIP_REWARDED_VIDEO_MAX_NUMBER =
      "plant_interact_skip_rewarded_video_max_number";
  // Minutes are named in the text, so a caller that counts in seconds multiplies by 60: a value of
  // 5 becomes 300.
  static constexpr std::string_view TIME_IN_MINUTES_SKIP_PLANT_INTERACT_FOR_REWARDED_VIDEO =
      "time_in_minutes_skip_plant_interact_for_rewarded_video";
  static constexpr std::string_view TIME_IN_MINUTES_BEFORE_PLANT_BAG_CHANGES =
      "time_in_minutes_before_plant_bag_changes";
  static constexpr std::string_view TIME_IN_MINUTES_BEFORE_PLANT_OFFER_CHANGES =
      "time_in_minutes_before_plant_offer_changes";
  static constexpr std::string_view TIME_IN_MINUTES_BEFORE_PLANT_OFFER_AUTO_SHOW =
      "time_in_minutes_before_plant_offer_auto_show";
  static constexpr std::string_view BATTLE_PASS_CONDITION_LEVEL = "battle_pass_condition_level";
  static constexpr std::string_view BATTLE_PASS_PREMIUM_COINS_NUMBER = "battle_pass_premium_coins_number";
  static constexpr std::string_view BATTLE_PASS_PREMIUM_PRODUCT_ID = "battle_pass_premium_product_id";
  static constexpr std::string_view ADAPTATION_TO_PLAYER_PERCENT = "adaptation_to_player_percent";
  static constexpr std::string_view REWARD_BUTTON_START_DELAY = "reward_button_start_delay";
  static constexpr std::string_view REWARD_BUTTON_INTERVAL = "reward_button_interval";
  static constexpr std::string_view REWARD_BUTTON_DURATION = "reward_button_duration";
  static constexpr std::string_view REWARD_BUTTON_REWARD = "reward_button_reward";
  static constexpr std::string_view SHOW_TOP_BANNER_GAME = "show_top_banner_game";
  static constexpr std::string_view SHOW_TOP_BANNER_TOURNAMENT = "show_top_banner_tournament";
  static constexpr std::string_view SHOW_TOP_BANNER_DUEL = "show_top_banner_duel";
  static constexpr std::string_view SHOW_BANNER_ONLY_FOR_NEW_USERS = "show_banner_only_for_new_users";
  static constexpr std::string_view LOG_PING = "log_ping";
  static constexpr std::string_view PING_INTERVAL = "ping_interval";
  static constexpr std::string_view CONNECTION_TIMEOUT_SECONDS = "connection_timeout_seconds";
  // TEMPLATE is part of the key text here. Unlike the constants that contain {0}, this one is
  // looked up exactly as written, and nothing is to be filled into the key.
  static constexpr std::string_view FUNC_SERVER_URL_TEMPLATE = "func_server_url_template";
  static constexpr std::string_view BATTERY_EXAMINATOR_LIMIT = "battery_examinator_limit";
  // The slow and the fast player each have a low and a high key, and TRNM_SLOW_PLAYER_LOW starts a
  // matching set of four. The sets are independent, so tuning one does not tune the other.
  static constexpr std::string_view BEE_RACE_SLOW_PLAYER_LOW = "bee_race_slow_player_low";
  static constexpr std::string_view BEE_RACE_SLOW_PLAYER_HIGH = "bee_race_slow_player_high";
  static constexpr std::string_view BEE_RACE_FAST_PLAYER_LOW = "bee_race_fast_player_low";
  static constexpr std::string_view BEE_RACE_FAST_PLAYER_HIGH = "bee_race_fast_player_high";
  static constexpr std::string_view BEE_RACE_START_LEVEL = "bee_race_start_level";
  static constexpr std::string_view BEE_RACE_LEVELS_COUNT = "bee_race_levels_count";
  static constexpr std::string_view BEE_RACE_TIMER_MINUTES = "bee_race_timer_minutes";
  static constexpr std::string_view BEE_RACE_START_LEVEL_OFFSET = "bee_race_start_level_offset";
  static constexpr std::string_view BEE_RACE_WIDTH_COMPENSATION = "bee_race_width_compensation";
  static constexpr std::string_view BEE_RACE_OFFER_SHOW_INTERVAL = "bee_race_offer_show_interval";
  static constexpr std::string_view BEE_RACE_INTERMEDIATE_TIME = "bee_race_intermediate_time";
  static constexpr std::string_view FIRST_CANDIES_MONTH_POINT = "first_candies_month_point";
  static constexpr std::string_view SECOND_CANDIES_MONTH_POINT = "second_candies_month_point";
  static constexpr std::string_view THIRD_CANDIES_MONTH_POINT = "third_candies_month_point";
  // The text is upper-case, unlike the month point keys around it. Comparison is case-sensitive,
  // so "max_candies_on_month" would not find this value.
  static constexpr std::string_view MAX_CANDIES_ON_MONTH = "MAX_CANDIES_ON_MONTH";
  static constexpr std::string_view FIRST_CANDIES_COINS_MONTH_POINT = "first_candies_coins_month_point";
  static constexpr std::string_view SECOND_CANDIES_COINS_MONTH_POINT = "second_candies_coins_month_point";
  static constexpr std::string_view THIRD_CANDIES_COINS_MONTH_POINT = "third_candies_coins_month_point";
  // Upper-case in the text too, and it must be kept that way for the same reason as
  // MAX_CANDIES_ON_MONTH.
  static constexpr std::string_view MAX_CANDIES_COINS_ON_MONTH = "MAX_CANDIES_COINS_ON_MONTH";
  static constexpr std::string_view CALENDAR_AVAILABLE_AFTER_LEVEL = "calendar_available_after_level";
  // One key names a whole range, where other groups split it into LOW and HIGH. Both ends thus
  // arrive in a single value, and its format has to agree between the configuration and the
  // reader.
  static constexpr std::string_view CALENDAR_GAME_WIDTH_RANGE = "calendar_game_width_range";
  static constexpr std::string_view TRNM_SLOW_PLAYER_LOW = "trnm_slow_player_low";
  static constexpr std::string_view TRNM_SLOW_PLAYER_HIGH = "trnm_slow_player_high";
  static constexpr std::string_view TRNM_FAST_PLAYER_LOW = "trnm_fast_player_low";
  static constexpr std::string_view TRNM_FAST_PLAYER_HIGH = "trnm_fast_player_high";
  static constexpr std::string_view TRNM_WIDTH_COMPENSATION = "trnm_width_compensation";
  static constexpr std::string_view TRNM_START_LEVEL = "trnm_start_level";
  static constexpr std::string_view TRNM_START_LEVEL_OFFSET = "trnm_start_level_offset";
  static constexpr std::string_view TRNM_WEEK_DAYS = "trnm_week_days";
  // Counted in days, while BEE_RACE_TIMER_MINUTES is counted in minutes. A value cannot be carried
  // from one to the other unchanged: 2 days are 2880 minutes.
  static constexpr std::string_view TRNM_TIMER_DAYS = "trnm_timer_days";
  static constexpr std::string_view TRNM_BOT_SESSIONS_PER_DAY_RANGE = "trnm_bot_sessions_per_day_range";
  static constexpr std::string_view TRNM_BOT_SESSIONS_LENGTH_RANGE = "trnm_bot_sessions_length_range";
  static constexpr std::string_view TRNM_REWARD = "trnm_reward";
  static constexpr std::string_view TRNM_BOT_HEAD_START_SECONDS = "trnm_bot_head_start_seconds";
  static constexpr std::string_view TRNM_NONLINEARITY_COEFF = "trnm_nonlinearity_coeff";
  static constexpr std::string_view TRNM_INTERMEDIATE_TIME = "trnm_intermediate_time";
  static constexpr std::string_view DAILY_BUNDLE_SKUS = "daily_bundle_skus";
  // A key of its own and not a variant derived from DAILY_BUNDLE_SKUS; a change to the list under
  // one leaves the other as it was.
  static constexpr std::string_view DAILY_BUNDLE_SKUS_KVXC = "daily_bundle_skus_kvxc";
  static constexpr std::string_view DAILY_BUNDLE_REWARDED_VIDEOS_COUNT = "daily_bundle_rewarded_videos_count";
  static constexpr std::string_view DAILY_BUNDLE_FREE_COINS_COUNT = "daily_bundle_free_coins_count";
  static constexpr std::string_view DAILY_BUNDLE_PERIOD = "daily_bundle_period";
  // Lamps, wands, rockets and keys each have a count key and a discount key, whereas the rewarded
  // videos and free coins above have a count only.
  static constexpr std::string_view DAILY_BUNDLE_LAMPS_COUNT = "daily_bundle_lamps_count";
  static constexpr std::string_view DAILY_BUNDLE_LAMPS_DISCOUNT = "daily_bundle_lamps_discount";
  static constexpr std::string_view DAILY_BUNDLE_WANDS_COUNT = "daily_bundle_wands_count";
  static constexpr std::string_view DAILY_BUNDLE_WANDS_DISCOUNT = "daily_bundle_wands_discount";
  static constexpr std::string_view DAILY_BUNDLE_ROCKETS_COUNT = "daily_bundle_rockets_count";
  static constexpr std::string_view DAILY_BUNDLE_ROCKETS_DISCOUNT = "daily_bundle_rockets_discount";
  static constexpr std::string_view DAILY_BUNDLE_KEYS_COUNT = "daily_bundle_keys_count";
  static constexpr std::string_view DAILY_BUNDLE_KEYS_DISCOUNT = "daily_bundle_keys_discount";
  static constexpr std::string_view CROSSWORD_EXCEPTION_LIST = "crossword_exception_list";
  static constexpr std::string_view COLLECTOR_WORDS_MAX_COUNT = "collector_words_max_count";
  static constexpr std::string_view COLLECTOR_WORDS_MIN_COUNT = "collector_words_min_count";
  // Independent of the minimum and maximum above. A reader that climbs from one to the other by
  // this step has to handle zero itself, since adding zero never reaches the maximum.
  static constexpr std::string_view COLLECTOR_WORDS_STEP = "collector_words_step";
  static constexpr std::string_view COLLECTOR_REWARD_COUNT = "collector_reward_count";
  static constexpr std::string_view RANDOM_HINT_LEVEL = "random_hint_level";
  static constexpr std::string_view SPECIFIED_HINT_LEVEL = "specified_hint_level";
  static constexpr std::string_view ROCKET_HINT_LEVEL = "rocket_hint_level";
  static constexpr std::string_view IN_HINT_ROCKET_COUNT = "in_hint_rocket_count";
  static constexpr std::string_view RANDOM_HINT_PRICE = "random_hint_price";
  static constexpr std::string_view SPECIFIED_HINT_PRICE = "specified_hint_price";
  // Separate from ROCKET_BONUS_PRICE: "rocket_hint_price" and "rocket_bonus_price" are two keys,
  // so a new price under one does not change the other.
  static constexpr std::string_view ROCKET_HINT_PRICE = "rocket_hint_price";
  static constexpr std::string_view ADDITIONAL_WORD_COINS_COST = "additional_word_coins_cost";
  static constexpr std::string_view PIG_COIN_BOARDER = "pig_coin_boarder";
  static constexpr std::string_view PIG_SHOW_INTERVAL = "pig_show_interval";
  static constexpr std::string_view PIG_LEVEL_REWARD = "pig_level_reward";
  static constexpr std::string_view SCREENSHOT_CAN_CREATE = "screenshot_can_create";
  static constexpr std::string_view SCREENSHOT_UPLOAD_URL = "screenshot_upload_url";
  // Ends in an underscore, as "balance_" does, so whatever is appended follows directly: adding
  // "x" gives "ab_dialog_x", and adding "_x" would double the underscore.
  static constexpr std::string_view AB_DIALOG_ = "ab_dialog_";
  static constexpr std::string_view DM_ID = "dm_id";
  static constexpr std::string_view NEW_USERS_SOUND_DEFAULT_MUTED = "new_users_sound_default_muted";
  static constexpr std::string_view OLD_USERS_SOUND_DEFAULT_MUTED = "old_users_sound_default_muted";
  // Goes with the other "rate_motivation_" keys by its text. Its place at the end has no effect,
  // since no constant here is built from another and the declarations can stand in any order.
  static constexpr std::string_view RATE_MOTIVATION_SOLVED_PACKS_NUMBER =
      "rate_motivation_solved_packs_number";
};
