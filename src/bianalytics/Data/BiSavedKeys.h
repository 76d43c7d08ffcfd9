// The keys of the BI client's persistent record.
#pragma once

namespace Orvalle::BiAnalytics::BiSavedKeys {

// Names the entries of the BI client's record. The texts become member names in the stored JSON,
// so a changed text no longer finds a value saved under the old one, and a typed read then answers
// its default. The record compares keys exactly, letter case included.
inline constexpr const char* Config = "config";
// From here down each text equals the name of its constant; only "config" above differs, by its
// small first letter. Two constants with one text would share a single entry of the record.
inline constexpr const char* ActiveDay = "ActiveDay";
inline constexpr const char* LastSessionDate = "LastSessionDate";
inline constexpr const char* AppsflyerId = "AppsflyerId";
inline constexpr const char* AppmetricaId = "AppmetricaId";
inline constexpr const char* CountryCode = "CountryCode";
inline constexpr const char* FirstLaunchDate = "FirstLaunchDate";
inline constexpr const char* InstallBuildNumber = "InstallBuildNumber";
inline constexpr const char* InstallBuildVersion = "InstallBuildVersion";
inline constexpr const char* SessionNumber = "SessionNumber";
inline constexpr const char* TotalPlayTimeSeconds = "TotalPlayTimeSeconds";
inline constexpr const char* LastSessionPlayTimeSeconds = "LastSessionPlayTimeSeconds";
inline constexpr const char* NeedTrackFirstLaunch = "NeedTrackFirstLaunch";
inline constexpr const char* NeedTrackNewSession = "NeedTrackNewSession";
inline constexpr const char* NeedTrackLastSession = "NeedTrackLastSession";
inline constexpr const char* LastSessionTrackedTime = "LastSessionTrackedTime";
inline constexpr const char* EndSessionEventData = "EndSessionEventData";
inline constexpr const char* IsValidInstall = "IsValidInstall";
inline constexpr const char* IsTest = "IsTest";
inline constexpr const char* AbTestGroup = "AbTestGroup";
inline constexpr const char* TestValidatorEnabled = "TestValidatorEnabled";
inline constexpr const char* TestValidatorReceivedEventsIdMap = "TestValidatorReceivedEventsIdMap";
inline constexpr const char* TestValidatorSentEventsIdMap = "TestValidatorSentEventsIdMap";

}  // namespace Orvalle::BiAnalytics::BiSavedKeys
