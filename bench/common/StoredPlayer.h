// The diagnostic tools' way to a stored player: a copy of its settings database, so the player is left as
// found and two runs see the same store, and the remote values as the game's first fetch brings them.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/Scenario.h"
#include "engine/Settings.h"

namespace StoredPlayer {

// A copy of the settings of the player in `userDir`, made in `scratch`; an empty store (with a note on
// standard error naming `tool`) when there is no folder or no database in it.
std::shared_ptr<engine::Settings> SettingsCopy(std::string_view tool,
                                               const std::optional<std::filesystem::path>& userDir,
                                               const std::filesystem::path& scratch);

// The user folder's remote_config.json over the defaults table, fetched and activated on `run`; without a
// user folder only the defaults. False when the fetch did not end.
bool FetchRemoteValues(engine::Scenario& run, const std::optional<std::filesystem::path>& userDir);

}  // namespace StoredPlayer
