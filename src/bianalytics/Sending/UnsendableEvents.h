// Texts that cannot be BI events: they are never sent or queued, but kept in BI/Unreadable/events so that
// nothing the client was given is lost without trace.
#pragma once

#include <filesystem>
#include <string_view>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"

namespace Orvalle::BiAnalytics {

class UnsendableEvents {
 public:
  // A JSON object whose "main_data" object has a text "event_id": the server and the validator need both.
  static bool IsSendable(std::string_view eventJson);
  // Logs the text and appends it to BI/Unreadable/events.
  static void Keep(std::string_view eventJson, DataStorage::IInternalLogger& logger);
  static std::filesystem::path FilePath();
};

}  // namespace Orvalle::BiAnalytics
