// Setting aside texts that cannot be BI events.
#include "bianalytics/Sending/UnsendableEvents.h"

#include <stdexcept>
#include <string>

#include "bianalytics/Settings/BiSettings.h"
#include "engine/Files.h"
#include "engine/Json.h"

namespace Orvalle::BiAnalytics {

// Tests event texts by parsing them and sets the rejected ones aside; callers ask IsSendable first
// and pass a refused text to Keep. {"main_data":{"event_id":"a"}} passes, while a numeric
// event_id, an array or a text that does not parse is refused.
bool UnsendableEvents::IsSendable(std::string_view eventJson) {
  std::optional<nlohmann::json> event = engine::ParseJson(eventJson);
  if (!event || !event->is_object()) {
    return false;
  }
  auto mainData = event->find("main_data");
  if (mainData == event->end() || !mainData->is_object()) {
    return false;
  }
  auto id = mainData->find("event_id");
  return id != mainData->end() && id->is_string();
}

std::filesystem::path UnsendableEvents::FilePath() {
  return BiSettings::FilePath::ApplicationPath() / BiSettings::FilePath::ModuleRootFolderName / "Unreadable" /
         "events";
}

void UnsendableEvents::Keep(std::string_view eventJson, DataStorage::IInternalLogger& logger) {
  // Logged before the file is touched, so the text is in the log even if the append fails.
  logger.Log(
      DataStorage::LogTag::System,
      "An event text without \"main_data\".\"event_id\" is not sent; it is kept in BI/Unreadable/events: " +
          std::string(eventJson));
  // A file error ends as a log entry, so it does not interrupt RestoreEventsFromCache halfway
  // through its lines.
  try {
    engine::Files::CreateDirectory(FilePath().parent_path());
    engine::Files::AppendLine(FilePath(), eventJson);
  } catch (...) {
    logger.LogException(std::current_exception());
  }
}

}  // namespace Orvalle::BiAnalytics
