// Internal: the SDL_mixer functions the sound device calls, loaded when the device first opens; a run that
// plays silently never maps SDL_mixer and its dozen codec libraries.
#pragma once

#include <SDL_mixer.h>

#include <string>

#include "engine/detail/SharedLibrary.h"

namespace engine::detail {

struct MixerLibrary {
  static constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

  // The process's table, loaded by the first caller.
  static const MixerLibrary& Shared() { return LoadOnce<MixerLibrary>(); }
  explicit MixerLibrary(const char* soname);

  // Empty when every function below is there.
  const std::string& Error() const { return library.Error(); }

  SharedLibrary library;
  decltype(&Mix_Init) Init = nullptr;
  decltype(&Mix_Quit) Quit = nullptr;
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_GetChunk) GetChunk = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_Pause) Pause = nullptr;
  decltype(&Mix_Resume) Resume = nullptr;
};

}  // namespace engine::detail
