// The encodings a sound file may have, by the numbers game data stores for them.
#pragma once

namespace engine {

enum class AudioType {
  UNKNOWN = 0,
  MPEG = 13,       // .mp3
  OGGVORBIS = 14,  // .ogg
  WAV = 20,        // .wav
};

}  // namespace engine
