// A host's user property of the BI record with a fixed text, for the tools that play a host.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "bianalytics/Properties/IProperty.h"

class BiTextProperty final : public Orvalle::BiAnalytics::BaseProperty<std::optional<std::string>> {
 public:
  BiTextProperty(std::string key, std::string value) : _key(std::move(key)), _value(std::move(value)) {}
  std::string Key() override { return _key; }
  std::optional<std::string> Value() override { return _value; }

 private:
  std::string _key;
  std::string _value;
};
