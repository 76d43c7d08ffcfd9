// The record of texts by key, stored as the JSON object {"Data": {key: text or null, ...}}.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "bianalytics/Data/IData.h"

namespace Orvalle::BiAnalytics {

class InternalData final : public IData {
 public:
  std::optional<std::string> Get(const std::string& key) override {
    auto found = Data.find(key);
    return found == Data.end() ? std::optional<std::string>("") : found->second;
  }
  void Set(const std::string& key, std::optional<std::string> value) override {
    Data[key] = std::move(value);
  }
  bool Has(const std::string& key) override { return Data.contains(key); }
  void Delete(const std::string& key) override { Data.erase(key); }

  std::map<std::string, std::optional<std::string>> Data;
};

inline void to_json(nlohmann::json& json, const InternalData& data) {
  nlohmann::json entries = nlohmann::json::object();
  for (const auto& [key, value] : data.Data) {
    entries[key] = value ? nlohmann::json(*value) : nlohmann::json();
  }
  json = nlohmann::json{{"Data", entries}};
}

// A record of another shape throws nlohmann's type error; a null "Data" is an empty record.
inline void from_json(const nlohmann::json& json, InternalData& data) {
  data.Data.clear();
  const nlohmann::json& entries = json.at("Data");
  if (entries.is_null()) {
    return;
  }
  for (const auto& [key, value] : entries.items()) {
    data.Data[key] = value.is_null() ? std::nullopt : std::optional<std::string>(value.get<std::string>());
  }
}

}  // namespace Orvalle::BiAnalytics
