// Internal: resolves the SDL_mixer table.
#include "engine/detail/MixerLibrary.h"

namespace engine::detail {

// Fills the table by pairing each pointer with its exported name. The calls run after the members'
// null initialisers, so the results are not overwritten. A function added to the struct needs its
// own line here, or its pointer stays null.
MixerLibrary::MixerLibrary(const char* soname) : library(soname) {
  library.Resolve(Init, "Mix_Init");
  library.Resolve(Quit, "Mix_Quit");
  library.Resolve(OpenAudio, "Mix_OpenAudio");
  library.Resolve(CloseAudio, "Mix_CloseAudio");
  library.Resolve(AllocateChannels, "Mix_AllocateChannels");
  library.Resolve(LoadWAV_RW, "Mix_LoadWAV_RW");
  library.Resolve(FreeChunk, "Mix_FreeChunk");
  library.Resolve(PlayChannel, "Mix_PlayChannel");
  library.Resolve(HaltChannel, "Mix_HaltChannel");
  library.Resolve(Playing, "Mix_Playing");
  library.Resolve(GetChunk, "Mix_GetChunk");
  library.Resolve(Volume, "Mix_Volume");
  library.Resolve(Pause, "Mix_Pause");
  library.Resolve(Resume, "Mix_Resume");
}

}  // namespace engine::detail
