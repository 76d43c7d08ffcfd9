// The device record.
#include "bianalytics/Properties/DeviceInfoProperty.h"

#include "engine/Screen.h"
#include "engine/SystemInfo.h"
#include "lang/TextCase.h"

namespace Orvalle::BiAnalytics {
namespace {

// Gathers the device's model, hardware, system version and screen size into one dictionary and
// cuts the operating system text down to its version. The constructor does all the reading, and
// each record gets a copy of that result, so a later change of resolution does not show.
void RemoveAll(std::string& text, const std::string& part) {
  // The search resumes at the cut, where the next match may now begin. The part must not be empty:
  // an empty text is found at every position and the loop would not end.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
    text.erase(at, part.size());
  }
}

}  // namespace

DeviceInfoProperty::DeviceInfoProperty() {
  _deviceInfo.Set("device_model", engine::SystemInfo::DeviceModel());
  _deviceInfo.Set("gpu", engine::SystemInfo::GraphicsDeviceName());
  _deviceInfo.Set("cpu_type", engine::SystemInfo::ProcessorType());
  _deviceInfo.Set("system_memory_size", engine::SystemInfo::SystemMemorySize());
  _deviceInfo.Set("graphics_memory_size", engine::SystemInfo::GraphicsMemorySize());
  _deviceInfo.Set("os_version", AndroidOsVersion(engine::SystemInfo::OperatingSystem()));
  _deviceInfo.Set("resolution",
                  std::to_string(engine::Screen::Width()) + "x" + std::to_string(engine::Screen::Height()));
}

std::string DeviceInfoProperty::AndroidOsVersion(const std::string& operatingSystem) {
  const std::size_t slash = operatingSystem.find('/');
  if (slash == std::string::npos) {
    return {};
  }
  std::string version = lang::TextCase::ToLower(operatingSystem.substr(0, slash));
  // Spaces go first, because only then does "android os" become the "androidos" removed next:
  // "Android OS 13 / API-33" gives "android os 13 ", then "androidos13", then "13".
  RemoveAll(version, " ");
  RemoveAll(version, "androidos");
  return version;
}

}  // namespace Orvalle::BiAnalytics
