// Reading the excluded device models, bounded as every remote text.
#include "Ads/DeviceModelHelper.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/Console.h"
#include "core/RCManager.h"
#include "engine/Json.h"
#include "engine/Process.h"

namespace {

// Answers whether a device is on a remotely configured exclusion list. The first question parses
// the remote text into models and keeps them in this per-process state; later questions search
// that copy, so a configuration that arrives afterwards is not seen. An unset optional means not
// read yet, while an empty vector means read with nothing excluded, so a failed read is not
// repeated.
struct DeviceModelsState {
  std::optional<std::vector<DeviceModel>> deviceModels;
};

}  // namespace

DeviceModel DeviceModel::Parse(const nlohmann::json& element) {
  return DeviceModel(engine::JsonGet(element, "model", ""));
}

std::vector<DeviceModel> DeviceModelHelper::LoadDevicesListToExcludeFromAds() {
  std::vector<DeviceModel> models;
  const std::string text = RCManager::GetString(RCManager::DEVICES_TO_EXCLUDE_FROM_ADS);
  if (text.empty()) {
    return models;
  }
  std::string error;
  const std::optional<nlohmann::json> document = engine::ParseJson(text, &error, engine::kConfigJsonLimits);
  if (!document) {
    Debugging::Console::LogWarning("The excluded device list cannot be read (" + error +
                                   "); no device is excluded");
    return models;
  }
  // A root that is not an object takes end() at once, so the one check below covers both a wrong
  // root and a missing key.
  const auto devices = document->is_object() ? document->find("devices") : document->end();
  if (devices == document->end() || !devices->is_array()) {
    return models;
  }
  for (const nlohmann::json& element : *devices) {
    models.push_back(DeviceModel::Parse(element));
  }
  return models;
}

bool DeviceModelHelper::ContainsInDevicesList(std::string_view originModel) {
  auto& loaded = engine::Process::Current().State<DeviceModelsState>().deviceModels;
  if (!loaded) {
    loaded = LoadDevicesListToExcludeFromAds();
  }
  // Only the first space splits: "Maker Phone 5" is compared as "Phone 5", and a name without a
  // space is compared whole.
  const std::size_t space = originModel.find(' ');
  const std::string_view model =
      space == std::string_view::npos ? originModel : originModel.substr(space + 1);
  return std::any_of(loaded->begin(), loaded->end(),
                     [model](const DeviceModel& entry) { return entry.Model == model; });
}
