// The avatar pictures: hexagon backgrounds and the symbols drawn on them, as sprite names.
#include "shell/PlayerIcons.h"

#include <memory>
#include <optional>

#include "core/Console.h"
#include "engine/Process.h"
#include "engine/Resources.h"

namespace {

// Holds the avatar picture lists in the process state, where Instance loads them on first use and
// returns the same object afterwards.
struct PlayerIconsState {
  std::optional<PlayerIcons> icons;
};

PlayerIcons LoadIcons() {
  PlayerIcons icons;
  const std::shared_ptr<const nlohmann::json> json = engine::Resources::Load(PlayerIcons::kResourceName);
  if (json == nullptr || !engine::FromJson(*json, icons)) {
    Debugging::Console::LogError("The avatar pictures (" + std::string(PlayerIcons::kResourceName) +
                                 ") could not be read; avatars are drawn without pictures");
  }
  return icons;
}

}  // namespace

const PlayerIcons& PlayerIcons::Instance() {
  std::optional<PlayerIcons>& icons = engine::Process::Current().State<PlayerIconsState>().icons;
  // The optional is filled even when loading fails, so a bad resource is logged once and not read
  // again at each call.
  if (!icons) {
    icons = LoadIcons();
  }
  return *icons;
}
