// The player data's typed access to the settings store: integers with a change event, and flags, the
// integers that read as true exactly when they are 1. Internal to the player data.
#pragma once

#include <string_view>

#include "engine/Event.h"
#include "engine/Settings.h"

class DataManagerStore {
 public:
  static int Int(std::string_view key, int fallback) {
    return engine::Settings::Current().GetInt(key, fallback);
  }
  // Stores `value`; raises `changed` (when given) only when it differs from what was read before.
  static void SetInt(std::string_view key, int fallback, int value,
                     const engine::Event<>* changed = nullptr) {
    const bool differs = Int(key, fallback) != value;
    engine::Settings::Current().SetInt(key, value);
    if (differs && changed != nullptr) {
      changed->Invoke();
    }
  }
  static bool Flag(std::string_view key, bool fallback) {
    return engine::Settings::Current().GetInt(key, fallback ? 1 : 0) == 1;
  }
  static void SetFlag(std::string_view key, bool value) {
    engine::Settings::Current().SetInt(key, value ? 1 : 0);
  }
};
