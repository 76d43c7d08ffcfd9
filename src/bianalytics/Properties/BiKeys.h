// The member names of a BI event record: its three parts, the event part's members and the system part's.
#pragma once

namespace Orvalle::BiAnalytics {

namespace BiContainerKeys {
// These texts are the names written into the record. Renaming a constant affects only the code,
// but changing a text changes the format that readers of the records see.
inline constexpr const char* System = "main_data";
inline constexpr const char* State = "state";
// The same text as BiEventKeys::EventData one level down: the record's "event_data" part holds the
// name and version, and the payload in a member again called "event_data".
inline constexpr const char* Event = "event_data";
}  // namespace BiContainerKeys

namespace BiEventKeys {
inline constexpr const char* EventName = "event_name";
// Missing from the part when the event has no payload, because EventDataProperty then skips its
// Fill.
inline constexpr const char* EventData = "event_data";
inline constexpr const char* EventVersion = "event_version";
}  // namespace BiEventKeys

namespace BiInternalKeys {
inline constexpr const char* EventId = "event_id";
inline constexpr const char* CurrentBuildVersion = "build_version";
inline constexpr const char* CurrentBuildNumber = "build_number";
inline constexpr const char* DeviceTime = "device_time";
inline constexpr const char* Platform = "platform";
inline constexpr const char* TimeZone = "time_zone";
inline constexpr const char* AppId = "app_id";
inline constexpr const char* InstallBuildVersion = "install_build_version";
inline constexpr const char* AbTestGroup = "ab_test_group";
inline constexpr const char* InstallBuildNumber = "install_build_number";
inline constexpr const char* ActiveDayNumber = "active_day";
inline constexpr const char* FirstLaunchTime = "first_launch";
inline constexpr const char* AppmetricaId = "appmetrica_id";
inline constexpr const char* AppsflyerId = "appsflyer_id";
inline constexpr const char* IsValidInstall = "is_valid_install";
inline constexpr const char* IsTest = "is_test";
inline constexpr const char* PlaytimeSeconds = "playtime";
inline constexpr const char* SessionNumber = "session_number";
// Holds "Unknown" rather than being left out when no country has been found.
inline constexpr const char* CountryCode = "country";
// The value is a nested dictionary with members such as "gpu" and "resolution", not a plain text.
inline constexpr const char* DeviceInfo = "device_info";
inline constexpr const char* InstallPackage = "install_package";
}  // namespace BiInternalKeys

}  // namespace Orvalle::BiAnalytics
