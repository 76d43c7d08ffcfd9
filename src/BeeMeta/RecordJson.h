// Reading and writing the events' stored JSON records: members found by name whatever their case, missing
// ones defaulted, unknown ones skipped, date-times as ISO 8601 text that reads back to the same tick.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "lang/DateTime.h"
#include "shell/PlayerInfo.h"

namespace RecordJson {

// The member named `name` in any letter case, or nullptr when `object` is no object or has none.
const nlohmann::json* Find(const nlohmann::json& object, std::string_view name);

int Int(const nlohmann::json& object, std::string_view name, int fallback = 0);
float Float(const nlohmann::json& object, std::string_view name, float fallback = 0);
bool Bool(const nlohmann::json& object, std::string_view name, bool fallback = false);
std::string Text(const nlohmann::json& object, std::string_view name, std::string fallback = {});
// An ISO 8601 member; `fallback` when it is missing or does not parse.
lang::DateTime Date(const nlohmann::json& object, std::string_view name, lang::DateTime fallback = {});

std::string DateText(lang::DateTime value);

// The nested profile record; an empty profile when `json` is null.
::PlayerInfo ReadPlayerInfo(const nlohmann::json* json);

// The JSON object stored as text under `key`, or none. A stored text that is no object is kept under key +
// "_unreadable" with one error line naming `what`, and the key is deleted, so the record reads as none.
std::optional<nlohmann::json> ReadStoredObject(const std::string& key, std::string_view what);

}  // namespace RecordJson
