// The BI event record: its three parts formed from properties on a scripted device and clock, the version
// table, the time-zone and system-version texts, the session and day counters across focus changes and
// runs, and the event-id readers.
#include <gtest/gtest.h>

#include <regex>

#include "bianalytics/Data/BiSavedKeys.h"
#include "bianalytics/Properties/BiEventVersionMapper.h"
#include "bianalytics/Properties/DeviceInfoProperty.h"
#include "bianalytics/Properties/EventProperties.h"
#include "bianalytics/Properties/PropertyBuilder.h"
#include "bianalytics/Properties/PropertyContainer.h"
#include "bianalytics/Properties/SystemProperties.h"
#include "bianalytics/Records/EventJsonConverter.h"
#include "bianalytics/ScriptedDevice.h"
#include "bianalytics/Utils/ObjectExtension.h"
#include "engine/Application.h"

namespace Orvalle::BiAnalytics {
namespace {

using bianalytics::testing::ScriptedDevice;

// A host's user property.
class StateProperty final : public BaseProperty<std::optional<std::string>> {
 public:
  // A value of std::nullopt stands for a property that cannot deliver: the container logs it and
  // leaves the key out.
  StateProperty(std::string key, std::optional<std::string> value)
      : _key(std::move(key)), _value(std::move(value)) {}
  std::string Key() override { return _key; }
  std::optional<std::string> Value() override { return _value; }

 private:
  std::string _key;
  std::optional<std::string> _value;
};

// The record's three parts, as the form handler joins them, in text form.
struct Record {
  // The system properties are built once here and serve each later Form call, so session, playtime
  // and day counters run on from event to event. The clock's time at this moment becomes the first
  // launch on a new device, so tests must set the clock before they create a Record.
  Record(ScriptedDevice& device, PropertyList userProperties)
      : system(
            BiContainerKeys::System,
            PropertyBuilder(device.Settings(), device.Data(), device.Log().Logger()).BuildSystemProperties(),
            device.Log().Logger()),
        state(BiContainerKeys::State, std::move(userProperties), device.Log().Logger()),
        logger(device.Log().Logger()) {}

  // Only the event part is made anew for each call; the system and state parts are read again from
  // the same properties. The order of the three Set calls is the order of the parts in the text,
  // which the exact comparisons rely on.
  std::string Form(const std::string& name, std::optional<BiDictionary> payload) {
    PropertyList eventProperties{std::make_shared<EventNameProperty>(name),
                                 std::make_shared<EventDataProperty>(std::move(payload))};
    std::int32_t version = 0;
    // A name that is not in the table, or has a version of zero or less, gets no version property,
    // so "event_version" is absent from the text instead of being written as 0.
    if (BiEventVersionMapper::TryGetValue(name, version) && version > 0) {
      eventProperties.push_back(std::make_shared<EventVersionProperty>(version));
    }
    PropertyContainer event(BiContainerKeys::Event, std::move(eventProperties), logger);
    BiDictionary record;
    record.Set(system.Key(), system.Aggregate());
    record.Set(state.Key(), state.Aggregate());
    record.Set(event.Key(), event.Aggregate());
    return EventJsonConverter::ConvertDataToJSon(BiValue(std::move(record)));
  }

  PropertyContainer system;
  PropertyContainer state;
  std::shared_ptr<DataStorage::IInternalLogger> logger;
};

// Accepts only lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12, which with the four
// hyphens make 36 characters.
const std::regex kEventId("\"event_id\":\"([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})\"");

// The id differs on each call, so it is replaced by a fixed mark before the comparison. An id of
// another shape is not replaced, and the comparison then fails.
std::string WithoutEventId(const std::string& json) {
  return std::regex_replace(json, kEventId, "\"event_id\":\"<id>\"");
}

// Returns the first whole number stored under the member name, wherever it stands in the text. If
// there is none, the failed expectation is recorded and std::stoll then throws on the empty match,
// which ends the test.
std::int64_t Number(const std::string& json, const std::string& member) {
  std::smatch match;
  EXPECT_TRUE(std::regex_search(json, match, std::regex("\"" + member + "\":(-?[0-9]+)"))) << member;
  return std::stoll(match[1]);
}

TEST(EventRecordTest, AGoldenRecordOnAScriptedDeviceAndClock) {
  ScriptedDevice device;
  device.Data()->SetString(BiSavedKeys::AppsflyerId, "af-7");
  device.Data()->SetBool(BiSavedKeys::IsValidInstall, true);
  device.Data()->SetString(BiSavedKeys::AbTestGroup, "b");
  // An earlier run's country, reported while this run's lookup is in flight.
  device.Data()->SetString(BiSavedKeys::CountryCode, "FR");
  Record record(device, {std::make_shared<StateProperty>("level", "12"),
                         std::make_shared<StateProperty>("coins", "340")});
  // These 30 seconds show up twice in the record: as a playtime of 30 and as the 30000
  // milliseconds between first_launch and device_time.
  device.Clock().Advance(30);

  BiDictionary payload;
  payload.Set("ad_type", "rewarded");
  payload.Set("revenue", "0.50000000");
  payload.Set("additional_info", BiDictionary());
  const std::string json = record.Form("ad_loaded", payload);

  // 2024-03-05 10:00:30 UTC; the first launch is the moment the properties were built.
  EXPECT_EQ(
      WithoutEventId(json),
      "{\"main_data\":{\"event_id\":\"<id>\",\"build_version\":\"0.1.0\",\"build_number\":100,"
      "\"device_time\":1709632830000,\"platform\":\"android\",\"time_zone\":\"+05:30\","
      "\"app_id\":\"tamberlyn-desktop\",\"install_build_version\":\"0.1.0\",\"ab_test_group\":\"b\","
      "\"install_build_number\":100,\"active_day\":1,\"first_launch\":1709632800000,\"appmetrica_id\":\"\","
      "\"appsflyer_id\":\"af-7\",\"is_valid_install\":true,\"is_test\":false,\"playtime\":30,"
      "\"session_number\":1,\"country\":\"FR\",\"device_info\":{\"device_model\":\"Pixel "
      "7\",\"gpu\":\"Mali-G710\","
      "\"cpu_type\":\"ARM64 FP ASIMD AES\",\"system_memory_size\":7642,\"graphics_memory_size\":2048,"
      "\"os_version\":\"13\",\"resolution\":\"1080x2400\"},\"install_package\":\"com.android.vending\"},"
      "\"state\":{\"level\":\"12\",\"coins\":\"340\"},"
      "\"event_data\":{\"event_name\":\"ad_loaded\",\"event_data\":{\"ad_type\":\"rewarded\","
      "\"revenue\":\"0.50000000\",\"additional_info\":{}},\"event_version\":1}}");
  EXPECT_TRUE(device.Log().Failures().empty());
}

TEST(EventRecordTest, TheVersionTableAndANullPayloadShapeTheEventPart) {
  ScriptedDevice device;
  Record record(device, {});
  struct Case {
    const char* name;
    bool withPayload;
    const char* eventPart;
  };
  // The two optional members vary independently: a missing payload drops "event_data", and a name
  // without a version drops "event_version". "first_launch" has neither, so only its name remains.
  const Case cases[] = {
      {"ad_loaded", false, "{\"event_name\":\"ad_loaded\",\"event_version\":1}"},
      {"currency_outcome", true,
       "{\"event_name\":\"currency_outcome\",\"event_data\":{\"amount\":5},\"event_version\":1}"},
      {"ad_available", true, "{\"event_name\":\"ad_available\",\"event_data\":{\"amount\":5}}"},
      {"first_launch", false, "{\"event_name\":\"first_launch\"}"},
      {"level_up", true, "{\"event_name\":\"level_up\",\"event_data\":{\"amount\":5}}"},
  };
  for (const Case& c : cases) {
    std::optional<BiDictionary> payload;
    if (c.withPayload) {
      payload.emplace().Set("amount", 5);
    }
    const std::string json = record.Form(c.name, payload);
    // The searched text runs from the state part to the closing brace of the record. It thereby
    // also shows that an empty state is written as {} and that no further member follows the event
    // part.
    EXPECT_NE(json.find(std::string("\"state\":{},\"event_data\":") + c.eventPart + "}"), std::string::npos)
        << c.name << ": " << json;
  }
}

TEST(EventRecordTest, AFailingPropertyIsLoggedAndLeftOutWhileTheOthersFill) {
  ScriptedDevice device;
  // The list mixes a null value, a null property pointer and a repeated key. The first two each
  // log "Value is null" and are skipped. The second "a" overwrites the first, so "a" ends as "2"
  // and keeps its place ahead of "c".
  PropertyContainer state(
      BiContainerKeys::State,
      {std::make_shared<StateProperty>("a", "1"), std::make_shared<StateProperty>("b", std::nullopt), nullptr,
       std::make_shared<StateProperty>("a", "2"), std::make_shared<StateProperty>("c", "3")},
      device.Log().Logger());
  EXPECT_EQ(EventJsonConverter::ConvertDataToJSon(state.Aggregate()), "{\"a\":\"2\",\"c\":\"3\"}");
  EXPECT_EQ(device.Log().Failures(), (std::vector<std::string>{"Value is null", "Value is null"}));

  // A settings record without an app id leaves "app_id" out of every record.
  PropertyContainer app(BiContainerKeys::System,
                        {std::make_shared<AppIdProperty>(std::make_shared<BiSettings>())},
                        device.Log().Logger());
  EXPECT_TRUE(app.Aggregate().Empty());
  // A container without a logger is refused on construction, since it would have nowhere to report
  // a failing property.
  EXPECT_THROW(PropertyContainer("x", {}, nullptr), std::invalid_argument);
}

TEST(EventRecordTest, TheTimeZoneIsWrittenWithOneSignBeforeTheHours) {
  // The plus sign appears only when there is at least one whole hour: 330 minutes give "+05:30",
  // but 30 give "00:30". A negative offset keeps its minus sign even with zero hours, so -30 gives
  // "-00:30".
  const std::pair<int, const char*> cases[] = {{330, "+05:30"},  {345, "+05:45"}, {-210, "-03:30"},
                                               {0, "00:00"},     {30, "00:30"},   {-30, "-00:30"},
                                               {-720, "-12:00"}, {840, "+14:00"}};
  for (const auto& [minutes, text] : cases) {
    EXPECT_EQ(TimeZoneProperty::Format(lang::TimeSpan::FromMinutes(minutes)), text) << minutes;
  }
}

TEST(EventRecordTest, TheSystemVersionIsThePartBeforeTheFirstSlash) {
  // In the first case the second slash, inside the brackets, has no effect. "go11" shows that the
  // remaining text is put in lower case and loses its spaces. Without a slash there is no version,
  // and the result is empty.
  const std::pair<const char*, const char*> cases[] = {
      {"Android OS 13 / API-33 (TQ3A/1)", "13"},
      {"Android OS 8.1.0 / API-27", "8.1.0"},
      {"AndroidOS Go 11 / API-30", "go11"},
      {"Android OS 13 API-33", ""},
      {"", ""},
  };
  for (const auto& [system, version] : cases) {
    EXPECT_EQ(DeviceInfoProperty::AndroidOsVersion(system), version) << system;
  }
}

// The scripted clock does not move between the two calls, so the ids cannot come from the time
// alone. Whoever tells events apart has to use the id and not device_time.
TEST(EventRecordTest, TwoEventsInOneMillisecondHaveTheSameTimeAndDifferentIds) {
  ScriptedDevice device;
  Record record(device, {});
  const std::string first = record.Form("a", std::nullopt);
  const std::string second = record.Form("b", std::nullopt);
  EXPECT_EQ(Number(first, "device_time"), Number(second, "device_time"));
  EXPECT_NE(ObjectExtension::GetEventIdFromEvent(first), ObjectExtension::GetEventIdFromEvent(second));
  EXPECT_EQ(ObjectExtension::GetEventIdFromEvent(first).size(), 36U);
}

TEST(EventRecordTest, SessionNumberAndPlaytimeFollowFocusAndTheTimeout) {
  ScriptedDevice device;
  {
    // The inner scope ends the first run's record before the device restarts, so the second run
    // starts from stored values only.
    Record record(device, {});
    device.Clock().Advance(20);
    device.Run().Focus(false);
    device.Clock().Advance(600);  // exactly the time-out: the same session
    device.Run().Focus(true);
    device.Clock().Advance(10);
    std::string json = record.Form("e", std::nullopt);
    EXPECT_EQ(Number(json, "session_number"), 1);
    // 20 seconds before losing focus and 10 after regaining it make 30. The 600 seconds in the
    // background do not count.
    EXPECT_EQ(Number(json, "playtime"), 30);

    device.Run().Focus(false);
    // One second over the time-out is enough for a new session. Playtime does not start again with
    // it: 30 + 5 = 35.
    device.Clock().Advance(601);
    device.Run().Focus(true);
    device.Clock().Advance(5);
    json = record.Form("e", std::nullopt);
    EXPECT_EQ(Number(json, "session_number"), 2);
    EXPECT_EQ(Number(json, "playtime"), 35);
    // No event is formed after these 4 seconds, so they reach the next run only if quitting stores
    // the playtime.
    device.Clock().Advance(4);
    device.Run().Quit();
  }
  device.Restart();
  device.Clock().Advance(100);
  Record record(device, {});
  device.Clock().Advance(1);
  const std::string json = record.Form("e", std::nullopt);
  // A new run opens a new session even though only 100 seconds were added, well below the
  // time-out.
  EXPECT_EQ(Number(json, "session_number"), 3);
  // The total is 35 before the last event, 4 until quitting and 1 in the new run. The 100 seconds
  // between the runs are left out.
  EXPECT_EQ(Number(json, "playtime"), 40);
  EXPECT_EQ(Number(json, "active_day"), 1);
  // The first launch and the install build stay those of the first run.
  EXPECT_EQ(Number(json, "first_launch"), 1709632800000);
}

TEST(EventRecordTest, PassingMidnightCountsTheNewDayWithinAFrame) {
  ScriptedDevice device;
  // 23:59:58 local (+05:30).
  device.Clock().SetUtcTicks(lang::DateTime(2024, 3, 5, 18, 29, 58).Ticks());
  Record record(device, {});
  EXPECT_EQ(Number(record.Form("e", std::nullopt), "active_day"), 1);
  // Sixty frames of 1/60 second take the local time to 23:59:59, still the first day.
  device.Run().Step(60, 1.0 / 60);
  EXPECT_EQ(Number(record.Form("e", std::nullopt), "active_day"), 1);
  // A single frame of one second reaches local midnight. In UTC it is only 18:30 on the same date,
  // so the day counter must follow the local date.
  device.Run().Step(1, 1.0);
  EXPECT_EQ(Number(record.Form("e", std::nullopt), "active_day"), 2);
  // More frames on the new day must not count it a second time.
  device.Run().Step(120);
  EXPECT_EQ(Number(record.Form("e", std::nullopt), "active_day"), 2);
}

// Returns the text up to the next quotation mark. Without a match, a failure is recorded and the
// result is empty, so the caller's comparison fails too.
std::string Country(const std::string& json) {
  std::smatch match;
  EXPECT_TRUE(std::regex_search(json, match, std::regex("\"country\":\"([^\"]*)\""))) << json;
  return match[1];
}

TEST(EventRecordTest, TheCountryIsLookedUpOneAtATimeUntilItIsKnown) {
  ScriptedDevice device;
  engine::HttpRouteTable::Route unknown;
  unknown.body = "{\"country\":\"Unknown\"}";
  device.Routes().Add(ScriptedDevice::kLookupUrl, unknown);
  device.Data()->SetString(BiSavedKeys::CountryCode, "FR");
  Record record(device, {});
  EXPECT_EQ(Country(record.Form("e", std::nullopt)), "FR");
  EXPECT_EQ(Country(record.Form("e", std::nullopt)), "FR");
  // Two events were formed but only one request exists: while a lookup is under way, a further
  // event does not start another.
  EXPECT_EQ(device.Routes().Requests().size(), 1U);
  // The lookup finishes only as frames pass, so the answer cannot be seen before these steps.
  device.Run().Step(3);
  // "Unknown" is no answer: the stored code stays, and the next event asks again.
  EXPECT_EQ(Country(record.Form("e", std::nullopt)), "FR");
  EXPECT_EQ(device.Routes().Requests().size(), 2U);

  engine::HttpRouteTable::Route known;
  known.body = "{\"country\":\"DE\"}";
  // Serves the same address with a real country from here on. A request is already under way at
  // this point, so another event and more frames follow before "DE" is expected.
  device.Routes().Add(ScriptedDevice::kLookupUrl, known);
  device.Run().Step(3);
  (void)record.Form("e", std::nullopt);
  device.Run().Step(3);
  EXPECT_EQ(Country(record.Form("e", std::nullopt)), "DE");
  // The answer also replaces the stored "FR", so a later run can report it before its own lookup
  // ends.
  EXPECT_EQ(device.Data()->GetString(BiSavedKeys::CountryCode, ""), "DE");
  // Read once the country is known. The unchanged count after one more event shows that a known
  // country ends the lookups.
  const std::size_t asked = device.Routes().Requests().size();
  (void)record.Form("e", std::nullopt);
  EXPECT_EQ(device.Routes().Requests().size(), asked);
}

TEST(EventRecordTest, WithoutAnyAnswerTheCountryIsUnknown) {
  ScriptedDevice device;
  Record record(device, {});
  device.Run().Step(3);
  // This device has neither a stored code nor a route for the lookup, so the property falls back
  // to this fixed text and the member stays in the record.
  EXPECT_EQ(Country(record.Form("e", std::nullopt)), "Unknown");
}

TEST(EventRecordTest, TheEventIdReaders) {
  EXPECT_EQ(ObjectExtension::GetEventIdFromEvent("{\"main_data\":{\"event_id\":\"x-1\"}}"), "x-1");
  // An id given as a number is accepted and returned as its digits.
  EXPECT_EQ(ObjectExtension::GetEventIdFromEvent("{\"main_data\":{\"event_id\":17}}"), "17");
  // The single-event reader answers with an empty text and does not throw, whether the id or its
  // part is missing, the JSON has another shape, or the text is not JSON at all.
  for (const char* bad :
       {"{\"main_data\":{}}", "{\"state\":{}}", "[1]", "{not json", "", "{\"main_data\":5}"}) {
    EXPECT_EQ(ObjectExtension::GetEventIdFromEvent(bad), "") << bad;
  }
  // Each element adds its id and a line break, the last one included. An element without an id
  // adds an empty line, so the number of lines still equals the number of events.
  EXPECT_EQ(ObjectExtension::GetEventIdFromEventsArray(
                "[{\"main_data\":{\"event_id\":\"a\"}},{\"main_data\":{\"event_id\":\"b\"}},{}]"),
            "a\nb\n\n");
  EXPECT_EQ(ObjectExtension::GetEventIdFromEventsArray("[]"), "");
  // Unlike the single-event reader, this one throws when the outer value is not an array.
  EXPECT_THROW(ObjectExtension::GetEventIdFromEventsArray("{\"main_data\":{}}"), std::invalid_argument);
}

}  // namespace
}  // namespace Orvalle::BiAnalytics
