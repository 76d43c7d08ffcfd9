// The popup manager's sound entries: an entry set in a layout played through the interface's effects group,
// returning its controller.
#pragma once

#include <memory>
#include <string_view>

#include "engine/AudioClip.h"
#include "shell/SoundController.h"
#include "shell/SoundData.h"

class PopupSounds {
 public:
  // Plays `entry` on a player of its own (gone once nothing of it is heard) and returns the controller. The
  // empty entry, and an entry whose sound cannot be read (logged once per run), play nothing and still return
  // a usable controller.
  static SoundController Play(const SoundData& entry);
  // The clip of the sound list's `name`: the live sound cache's entry when it lists one, else the file
  // sounds/<name>.wav of the data folder, read once per run; null when neither can be read.
  static std::shared_ptr<const engine::AudioClip> GetClip(std::string_view name);
};
