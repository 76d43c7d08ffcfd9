// The test validator: counting accepted and sent events per id, its report of waiting events and duplicates,
// the counts kept across runs, and counts that do not read.
#include "bianalytics/Validation/EventsReceiveAndSendValidator.h"

#include <gtest/gtest.h>

#include "bianalytics/Data/BiSavedKeys.h"
#include "bianalytics/ScriptedDevice.h"

namespace Orvalle::BiAnalytics {
namespace {

using bianalytics::testing::ScriptedDevice;

// Builds the smallest event the validator can read. The id is inserted without escaping, so it
// must not contain quotation marks or backslashes.
std::string Event(const std::string& id) {
  return "{\"main_data\":{\"event_id\":\"" + id + "\",\"platform\":\"android\"},\"state\":{}}";
}

// The report uses this same message when nothing has been counted yet and when each accepted event
// has been sent once.
constexpr const char* kAllSent =
    "Events validation info: Currently, all events accepted into BI have been sent to the server.";

TEST(EventsReceiveAndSendValidatorTest, SwitchedOffItCountsNothing) {
  ScriptedDevice device;
  EventsReceiveAndSendValidator validator(device.Data());
  validator.RegisterEventReceive(Event("a"));
  // While switched off, the validator must return before it parses anything. Once it is enabled,
  // unreadable text makes it throw.
  validator.RegisterSuccessfulEventSending("not even json");
  EXPECT_EQ(validator.GetCurrentValidationInfo(),
            "Cannot get events validation info: BI events validator is disabled.");
  // Switched off, it writes no counts either, so the key does not even exist in the storage.
  EXPECT_FALSE(device.Data()->Has(BiSavedKeys::TestValidatorReceivedEventsIdMap));
}

TEST(EventsReceiveAndSendValidatorTest, TheReportFollowsWaitingSentAndDuplicateEvents) {
  ScriptedDevice device;
  EventsReceiveAndSendValidator validator(device.Data());
  validator.SetEnabled(true);
  EXPECT_EQ(validator.GetCurrentValidationInfo(), kAllSent);

  validator.RegisterEventReceive(Event("a"));
  validator.RegisterEventReceive(Event("b"));
  validator.RegisterEventReceive(Event("c"));
  // The second "c" raises its received count to 2. The report then lists it as a duplicate and not
  // among the numbered waiting events, which are only "a" and "b".
  validator.RegisterEventReceive(Event("c"));
  // Asking for the report also has an effect: the events waiting now are what the next report
  // compares with under "After the last check".
  EXPECT_EQ(validator.GetCurrentValidationInfo(),
            "Events validation info:\n\n1. Waits for sending: a\n2. Waits for sending: b\n"
            "!! Received 2 duplicates for sending: c\n");

  // "a" now has one receipt and one sending, so it leaves the waiting list and is reported as the
  // one event sent since the last check.
  validator.RegisterSuccessfulEventSending(Event("a"));
  EXPECT_EQ(
      validator.GetCurrentValidationInfo(),
      "Events validation info:\n\nAfter the last check, 1 events were successfully sent from the events "
      "waiting to be sent.\n\n1. Waits for sending: b\n!! Received 2 duplicates for sending: c\n");

  // "b" is sent for the first time and "a" for the second. Only "b" was waiting at the last check,
  // so the report says 1 event, and "a" appears as a duplicate on the server.
  validator.RegisterSuccessfulEventsSending("[" + Event("b") + "," + Event("a") + "]");
  EXPECT_EQ(
      validator.GetCurrentValidationInfo(),
      "Events validation info:\n\nAfter the last check, 1 events were successfully sent from the events "
      "waiting to be sent.\n\n!! Received 2 duplicates for sending: c\n!! Has sent to server 2 duplicates: "
      "a\n");
  // The stored text holds totals over both calls: 1 + 1 = 2 for "a" and 1 for "b".
  EXPECT_EQ(device.Data()->GetString(BiSavedKeys::TestValidatorSentEventsIdMap, ""), "{\"a\":2,\"b\":1}");
}

TEST(EventsReceiveAndSendValidatorTest, EveryEventSentOnceGivesTheAllSentMessageAndTheCountsOutliveARun) {
  ScriptedDevice device;
  {
    // The scope ends the first validator before the restart, so whatever the second one knows has
    // come from the storage.
    EventsReceiveAndSendValidator validator(device.Data());
    validator.SetEnabled(true);
    validator.RegisterEventReceive(Event("a"));
    validator.RegisterEventReceive(Event("b"));
  }
  device.Restart();
  EventsReceiveAndSendValidator validator(device.Data());
  // The switch is stored along with the counts: this validator is enabled without a call to
  // SetEnabled.
  EXPECT_TRUE(validator.Enabled());
  validator.RegisterSuccessfulEventsSending("[" + Event("a") + "," + Event("b") + "]");
  EXPECT_EQ(validator.GetCurrentValidationInfo(), kAllSent);
}

TEST(EventsReceiveAndSendValidatorTest, AnEventWithoutAnIdIsTheCallersError) {
  ScriptedDevice device;
  EventsReceiveAndSendValidator validator(device.Data());
  validator.SetEnabled(true);
  // An event without an id cannot be counted, so the call throws. The event-id reader, in
  // contrast, returns an empty text for the same input.
  EXPECT_THROW(validator.RegisterEventReceive("{\"main_data\":{}}"), std::invalid_argument);
  EXPECT_THROW(validator.RegisterSuccessfulEventSending("{\"state\":{}}"), std::invalid_argument);
  // The plural call expects an array. A single event object is refused, even with a valid id.
  EXPECT_ANY_THROW(validator.RegisterSuccessfulEventsSending("{\"main_data\":{\"event_id\":\"a\"}}"));
  EXPECT_ANY_THROW(validator.RegisterEventReceive("{not json"));
}

TEST(EventsReceiveAndSendValidatorTest, CountsThatDoNotReadAreKeptAsideAndCountingStartsAgain) {
  ScriptedDevice device;
  // Three ways for stored counts to be unreadable: JSON that is cut off, an array in place of an
  // object, and a count that is not a number.
  for (const char* stored : {"{\"a\":", "[1]", "{\"a\":\"x\"}"}) {
    device.Data()->SetString(BiSavedKeys::TestValidatorReceivedEventsIdMap, stored);
    EventsReceiveAndSendValidator validator(device.Data());
    validator.SetEnabled(true);
    validator.RegisterEventReceive(Event("b"));
    // The old text is copied unchanged to a key with the suffix "_unreadable" before new counts
    // replace it. Each pass overwrites the copy left by the pass before.
    EXPECT_EQ(device.Data()->GetString(
                  std::string(BiSavedKeys::TestValidatorReceivedEventsIdMap) + "_unreadable", ""),
              stored);
    // Nothing is carried over from the unreadable text, so only the event registered in this pass
    // is counted.
    EXPECT_EQ(device.Data()->GetString(BiSavedKeys::TestValidatorReceivedEventsIdMap, ""), "{\"b\":1}");
  }
  // Counts written as texts read back as numbers.
  device.Data()->SetString(BiSavedKeys::TestValidatorReceivedEventsIdMap, "{\"a\":\"3\"}");
  EventsReceiveAndSendValidator validator(device.Data());
  EXPECT_EQ(validator.ReceivedEventsIdMap().at("a"), 3);
}

}  // namespace
}  // namespace Orvalle::BiAnalytics
