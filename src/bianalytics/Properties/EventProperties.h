// The members of a record's event part, made for each event: its name, its payload and its version.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "bianalytics/Properties/BiKeys.h"
#include "bianalytics/Properties/IProperty.h"

namespace Orvalle::BiAnalytics {

class EventNameProperty final : public BaseProperty<std::string> {
 public:
  explicit EventNameProperty(std::string name) : _name(std::move(name)) {}
  std::string Key() override { return BiEventKeys::EventName; }
  std::string Value() override { return _name; }

 private:
  std::string _name;
};

// A null payload adds nothing: the part then has no "event_data".
class EventDataProperty final : public BaseProperty<std::optional<BiDictionary>> {
 public:
  explicit EventDataProperty(std::optional<BiDictionary> payload) : _payload(std::move(payload)) {}
  std::string Key() override { return BiEventKeys::EventData; }
  std::optional<BiDictionary> Value() override { return _payload; }
  void Fill(BiDictionary& state) override {
    if (_payload) {
      BaseProperty::Fill(state);
    }
  }

 private:
  std::optional<BiDictionary> _payload;
};

class EventVersionProperty final : public BaseProperty<std::int32_t> {
 public:
  explicit EventVersionProperty(std::int32_t version) : _version(version) {}
  std::string Key() override { return BiEventKeys::EventVersion; }
  std::int32_t Value() override { return _version; }

 private:
  std::int32_t _version;
};

}  // namespace Orvalle::BiAnalytics
