// A sound entry set in a layout: a sound of the sound list by name, played once or looping.
#pragma once

#include <string>

struct SoundData {
  std::string name;   // empty for the empty entry, which is played as silence
  bool loop = false;  // plays until stopped
};
