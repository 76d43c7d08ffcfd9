// The names of the words-selected file and of a found word's fields.
#pragma once

namespace Orvalle::BiAnalytics::WordSelectedTrackerConstants {

inline constexpr const char* FileName = "WordSelectedState";
inline constexpr const char* WordName = "word_name";
inline constexpr const char* WordNumber = "word_number";
inline constexpr const char* MistakesFromPrevious = "mistakes_from_previous";
inline constexpr const char* TimeFromPrevious = "time_from_previous";
inline constexpr const char* AnalyticsNodeName = "words_selected";

}  // namespace Orvalle::BiAnalytics::WordSelectedTrackerConstants
