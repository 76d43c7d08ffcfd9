// The board's sound entries: a clip of the data folder's sound list, played once on an object's source.
#pragma once

#include <string_view>

#include "engine/GameObject.h"

class GameSound {
 public:
  // Plays the sound list's <clip> (PopupSounds::GetClip) once through `owner`'s audio source (added when
  // missing), at `pitch`. A missing file is logged once by the clip loader and stays silent.
  static void Play(engine::GameObject& owner, std::string_view clip, float pitch = 1);
};
