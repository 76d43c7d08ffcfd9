// The run's sound output: the SDL_mixer device when the program opens it, else a silent backend that records
// every play (what tests and headless runs read).
#pragma once

#include <string>
#include <vector>

namespace engine {

// One voice started: the clip's name, the volume it was started at (the source's volume times its mixer
// group's gain), its pitch and whether it loops.
struct AudioPlay {
  std::string clip;
  std::string group;
  float volume = 1;
  float pitch = 1;
  bool loop = false;

  friend bool operator==(const AudioPlay&, const AudioPlay&) = default;
};

// Runs start silent; main thread only.
class Audio {
 public:
  // Plays through the sound device from now on in this run (SDL_AUDIODRIVER=dummy works without hardware);
  // false, with a log line, when no device opens, and the run stays silent.
  static bool OpenDevice();
  // True when sound goes to the device.
  static bool IsAudible();
  // Holds every voice (a full-screen ad plays), or lets them go on; sounds started meanwhile wait too.
  static void SetPaused(bool paused);
  static bool IsPaused();
  // What the silent backend was asked to play in this run, in order; valid until the next play. Empty once
  // the device is open.
  static const std::vector<AudioPlay>& SilentPlays();
};

}  // namespace engine
