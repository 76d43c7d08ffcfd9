// One device model named by remote configuration as one on which ads are not wanted.
#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

class DeviceModel {
 public:
  explicit DeviceModel(std::string model) : Model(std::move(model)) {}

  // The element's member "model" as text (empty when it is missing or no text).
  static DeviceModel Parse(const nlohmann::json& element);

  std::string Model;
};
