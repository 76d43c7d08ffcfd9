// The event catalogue: each sender's name and payload in member order, the remembered ad information, the
// merged dictionaries, the revenue text, the enumeration texts and the order id read from a receipt.
#include "bianalytics/Events/BiEvents.h"

#include <gtest/gtest.h>

#include <vector>

#include "bianalytics/Facade/IBiAnalytics.h"
#include "bianalytics/Records/EventJsonConverter.h"

namespace Orvalle::BiAnalytics {
namespace {

// Keeps each event handed to the client as its name and payload text.
class RecordingAnalytics final : public IBiAnalytics {
 public:
  // Entries stand in call order, so a test can compare the whole vector or index one call. Each is
  // the event name, a space and the payload JSON, or the word null when no dictionary was given.
  std::vector<std::string> sent;

  // The tests construct their own BiEvents over this client, so this accessor has nothing to hand
  // out.
  BiEvents* Events() override { return nullptr; }
  IBiAnalytics& Init(PropertyList, std::optional<std::string>) override { return *this; }
  IBiAnalytics& SetConfig(const std::optional<std::string>&) override { return *this; }
  IBiAnalytics& SetAppmetricaId(std::optional<std::string>) override { return *this; }
  IBiAnalytics& SetIsTest(bool) override { return *this; }
  IBiAnalytics& SetAbTestGroup(std::optional<std::string>) override { return *this; }
  IBiAnalytics& SetLogFunc(DataStorage::IInternalLogger::FuncLog) override { return *this; }
  IBiAnalytics& SetExceptionFunc(DataStorage::IInternalLogger::FuncLogException) override { return *this; }
  // The record is made before the call returns and the task is already completed, so the tests
  // need no scenario and no frame steps before they read `sent`.
  engine::Task<void> SendEvent(std::string eventName, std::optional<BiDictionary> eventData) override {
    sent.push_back(eventName + " " +
                   (eventData ? EventJsonConverter::ConvertDataToJSon(BiValue(*eventData)) : "null"));
    return engine::Task<void>::CompletedTask();
  }
  // The returned function is empty; calling it would throw std::bad_function_call.
  std::function<std::string()> ActivateEventValidationFunc(bool) override { return {}; }
  // The callback is dropped and never runs.
  void ListenInitializeOrFire(std::function<void()>) override {}
};

// Builds a dictionary with a single entry, which keeps the payloads below short enough to pass
// inline.
BiDictionary Info(const char* key, BiValue value) {
  BiDictionary info;
  info.Set(key, std::move(value));
  return info;
}

// The order of the calls matters here: a freeze event takes no information of its own, so its
// additional_info shows what the earlier calls left behind for that ad type. The thirteen calls
// give fourteen events, because the successful banner finish sends two.
TEST(BiEventsTest, AdEventsCarryTheirPayloadsAndRememberTheInformationPerAdType) {
  RecordingAnalytics client;
  BiEvents events(client);
  // Nothing has been loaded for this type yet, so the freeze carries null; the same call after the
  // load below carries {"network":"a"}.
  events.SendAdFreezedEvent("rewarded", "shop", true);
  events.SendAdAvailable("rewarded", "shop", "success");
  events.SendAdLoadedEvent("rewarded", "success", 0.5F, Info("network", "a"));
  events.SendAdFreezedEvent("rewarded", "shop", false);
  // The rewarded information is already remembered at this point, so the null expected here proves
  // that one ad type does not see another's.
  events.SendAdFreezedEvent("interstitial", "level", false);
  events.SendAdLoadedEvent("interstitial", "success", 0.1F, "t-1", std::nullopt);
  // The empty substitution reason leaves its member out of the payload, while "cooldown" in the
  // next call adds it as the last member.
  events.SendAdStartedEvent("rewarded", "shop", 1.25F, "t-2", "", Info("n", 1));
  events.SendAdStartedEvent("rewarded", "shop", 0, "t-3", "cooldown", std::nullopt);
  // A successful finish sends ad_started with status success and then ad_finished with the
  // revenue. Both carry network b alone: the error dictionary is left out on success.
  events.SendAdFinishedEvent("banner", "menu", true, 0.002F, Info("network", "b"), Info("error", "x"));
  events.SendAdFreezedEvent("banner", "menu", true);
  // Both dictionaries hold the key network, so the merge has to choose: the error's "d" replaces
  // "c". A failure sends ad_started only, and the freeze after it still shows "b" from the
  // success.
  events.SendAdFinishedEvent("banner", "menu", false, 0, Info("network", "c"), Info("network", "d"));
  events.SendAdFreezedEvent("banner", "menu", true);
  // With neither dictionary given, the merged result is an empty object, not null.
  events.SendAdFinishedEvent("banner", "menu", false, 0, std::nullopt, std::nullopt);

  // The payloads are compared as text, so a change in member order fails the test as well as a
  // change in a value. Revenue is a string with eight decimals, which also hides the float error:
  // 0.1F is slightly above 0.1 but prints as 0.10000000.
  const std::vector<std::string> expected = {
      "ad_freezed "
      "{\"ad_type\":\"rewarded\",\"placement\":\"shop\",\"is_reward_received\":true,\"additional_info\":"
      "null}",
      "ad_available {\"ad_type\":\"rewarded\",\"placement\":\"shop\",\"status\":\"success\"}",
      "ad_loaded {\"ad_type\":\"rewarded\",\"status\":\"success\",\"revenue\":\"0.50000000\","
      "\"additional_info\":{\"network\":\"a\"}}",
      "ad_freezed {\"ad_type\":\"rewarded\",\"placement\":\"shop\",\"is_reward_received\":false,"
      "\"additional_info\":{\"network\":\"a\"}}",
      "ad_freezed {\"ad_type\":\"interstitial\",\"placement\":\"level\",\"is_reward_received\":false,"
      "\"additional_info\":null}",
      "ad_loaded {\"ad_type\":\"interstitial\",\"status\":\"success\",\"revenue\":\"0.10000000\","
      "\"additional_info\":null,\"tracking_id\":\"t-1\"}",
      "ad_started "
      "{\"ad_type\":\"rewarded\",\"placement\":\"shop\",\"revenue\":\"1.25000000\",\"tracking_id\":\"t-2\","
      "\"additional_info\":{\"n\":1}}",
      "ad_started "
      "{\"ad_type\":\"rewarded\",\"placement\":\"shop\",\"revenue\":\"0.00000000\",\"tracking_id\":\"t-3\","
      "\"additional_info\":null,\"substitution_reason\":\"cooldown\"}",
      "ad_started {\"ad_type\":\"banner\",\"placement\":\"menu\",\"status\":\"success\","
      "\"additional_info\":{\"network\":\"b\"}}",
      "ad_finished {\"ad_type\":\"banner\",\"placement\":\"menu\",\"revenue\":\"0.00200000\","
      "\"additional_info\":{\"network\":\"b\"}}",
      "ad_freezed {\"ad_type\":\"banner\",\"placement\":\"menu\",\"is_reward_received\":true,"
      "\"additional_info\":{\"network\":\"b\"}}",
      // A failed finish merges the error into the information, remembers nothing.
      "ad_started {\"ad_type\":\"banner\",\"placement\":\"menu\",\"status\":\"failed\","
      "\"additional_info\":{\"network\":\"d\"}}",
      "ad_freezed {\"ad_type\":\"banner\",\"placement\":\"menu\",\"is_reward_received\":true,"
      "\"additional_info\":{\"network\":\"b\"}}",
      "ad_started "
      "{\"ad_type\":\"banner\",\"placement\":\"menu\",\"status\":\"failed\",\"additional_info\":{}}",
  };
  EXPECT_EQ(client.sent, expected);
}

// Uses the overload that takes the status as text. Unlike the short form it sends one event per
// call, whatever the status, so the freeze at the end lands at index 2.
TEST(BiEventsTest, TheLongFinishedAdListsEveryMemberAndTheOptionalOnesOnlyWhenGiven) {
  RecordingAnalytics client;
  BiEvents events(client);
  // The error is merged in even though the status is success, giving network and then code. The
  // start time 1709632800000 does not fit in 32 bits, so this call also checks that it passes
  // through unshortened.
  events.SendAdFinishedEvent("rewarded", "shop", "success", "t-9", 30500, true, false, 0.75F, true, "",
                             1709632800000, Info("network", "a"), Info("code", 3), std::nullopt);
  // The counterpart with the optional members given: substitution_reason and crash_info come after
  // tracking_id. Without information or error, additional_info is {}.
  events.SendAdFinishedEvent("rewarded", "shop", "crash", "t-9", 0, false, false, 0, false, "timeout", 0,
                             std::nullopt, std::nullopt, Info("signal", 11));
  // Sent only to read the memory: the first long call carried network a for this same ad type, yet
  // the freeze must show null.
  events.SendAdFreezedEvent("rewarded", "shop", false);
  EXPECT_EQ(
      client.sent[0],
      "ad_finished {\"ad_type\":\"rewarded\",\"placement\":\"shop\",\"revenue\":\"0.75000000\","
      "\"additional_info\":{\"network\":\"a\",\"code\":3},\"display_duration\":30500,\"is_clicked\":true,"
      "\"is_reward_received\":false,\"is_user_returned\":true,\"start_watch_time\":1709632800000,"
      "\"status\":\"success\",\"tracking_id\":\"t-9\"}");
  // The signal stays in crash_info and is not merged into additional_info.
  EXPECT_EQ(client.sent[1],
            "ad_finished {\"ad_type\":\"rewarded\",\"placement\":\"shop\",\"revenue\":\"0.00000000\","
            "\"additional_info\":{},\"display_duration\":0,\"is_clicked\":false,\"is_reward_received\":false,"
            "\"is_user_returned\":false,\"start_watch_time\":0,\"status\":\"crash\",\"tracking_id\":\"t-9\","
            "\"substitution_reason\":\"timeout\",\"crash_info\":{\"signal\":11}}");
  // The long form remembers nothing.
  EXPECT_NE(client.sent[2].find("\"additional_info\":null"), std::string::npos);
}

// One call for each event shape, compared in order. The events are independent of each other, so a
// new one needs only its call and its expected text at the same position.
TEST(BiEventsTest, ScreenCurrencyShopAndPurchaseEvents) {
  RecordingAnalytics client;
  BiEvents events(client);
  // The flag selects the method text: true gives manual, false gives auto.
  events.SendScreenChanged(true, "menu", "game");
  events.SendScreenChanged(false, "game", "menu");
  // Enumerators are sent as lower-case words joined by underscores, so HintExtraSlot becomes
  // hint_extra_slot.
  events.SendCurrencyIncome(SourceTypes::DailyBonus, "day_3", CurrencyTypes::HintExtraSlot,
                            MonetizationTypes::Rewarded, 2, 150);
  // Values without a text of their own are sent as their number in quotes, here "42" and "20", so
  // an unknown value still gives a complete event. The amount keeps its sign, and an outcome has
  // no monetization_type member.
  events.SendCurrencyOutcome(static_cast<SourceTypes>(42), "x", static_cast<CurrencyTypes>(20), -5, 0);
  events.SendShopOpen("level_end", "coins");
  // Prices are JSON numbers in their short form, 4.99 and 5.4, unlike the ad revenue, which is
  // fixed-decimal text.
  events.SendIapStarted("pack_1", "EUR", 4.99, 5.4, 20, "shop");
  events.SendIapPurchaseFailed("pack_1", "EUR", 4.99, 5.4, 0, "shop", "cancelled");
  const std::vector<std::string> expected = {
      "screen_changed {\"method\":\"manual\",\"screen_from\":\"menu\",\"screen_to\":\"game\"}",
      "screen_changed {\"method\":\"auto\",\"screen_from\":\"game\",\"screen_to\":\"menu\"}",
      "currency_income "
      "{\"source_type\":\"daily_bonus\",\"source_name\":\"day_3\",\"currency\":\"hint_extra_slot\","
      "\"monetization_type\":\"rewarded\",\"amount\":2,\"value_in_coins\":150}",
      "currency_outcome {\"source_type\":\"42\",\"source_name\":\"x\",\"currency\":\"20\",\"amount\":-5,"
      "\"value_in_coins\":0}",
      "shop_opened {\"location_from\":\"level_end\",\"with_elements\":\"coins\"}",
      "iap_started "
      "{\"product_id\":\"pack_1\",\"currency\":\"EUR\",\"price_in_currency\":4.99,\"price_in_usd\":5.4,"
      "\"discount\":20,\"location\":\"shop\"}",
      "iap_purchase_failed {\"product_id\":\"pack_1\",\"currency\":\"EUR\",\"price_in_currency\":4.99,"
      "\"price_in_usd\":5.4,\"discount\":0,\"location\":\"shop\",\"reason\":\"cancelled\"}",
  };
  EXPECT_EQ(client.sent, expected);
}

// The order id lies three JSON texts deep: the receipt's Payload is a string holding JSON, and its
// json member is again a string holding JSON. Each row after the first breaks one step of that
// path and expects an empty id.
TEST(BiEventsTest, TheOrderIdIsReadThroughTheReceiptsNestedTexts) {
  // The rows after the first are, in order: an orderId that is a number, no orderId, an inner text
  // that is not JSON, a Payload that is an object and not a string, no Payload, a receipt that is
  // not JSON, and an empty receipt.
  const std::pair<const char*, const char*> receipts[] = {
      {R"({"Store":"GooglePlay","Payload":"{\"json\":\"{\\\"orderId\\\":\\\"GPA.1234\\\"}\",\"signature\":\"s\"}"})",
       "GPA.1234"},
      {R"({"Payload":"{\"json\":\"{\\\"orderId\\\":7}\"}"})", ""},
      {R"({"Payload":"{\"json\":\"{}\"}"})", ""},
      {R"({"Payload":"{\"json\":\"not json\"}"})", ""},
      {R"({"Payload":{"json":"{}"}})", ""},
      {R"({"Store":"x"})", ""},
      {"receipt", ""},
      {"", ""},
  };
  // Each row gets a fresh client, so index 0 is that row's event.
  for (const auto& [receipt, orderId] : receipts) {
    RecordingAnalytics client;
    BiEvents events(client);
    events.SendIapPurchaseCompleted("pack_2", receipt, "USD", 1.99, 1.99, 0, "offer");
    // The purchase event is sent even when the receipt cannot be read, and order_id is then
    // present but empty. The receipt is streamed so a failure names its row.
    EXPECT_EQ(client.sent.at(0),
              std::string("iap_purchase_completed {\"product_id\":\"pack_2\",\"order_id\":\"") + orderId +
                  "\",\"currency\":\"USD\",\"price_in_currency\":1.99,\"price_in_usd\":1.99,"
                  "\"discount\":0,\"location\":\"offer\"}")
        << receipt;
  }
}

}  // namespace
}  // namespace Orvalle::BiAnalytics
