// Internal: the SDL_mixer device, with decoded chunks kept per clip.
#include "engine/detail/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/detail/MixerLibrary.h"

namespace engine::detail {
namespace {

// Plays clips as numbered voices on a fixed set of mixer channels. Play gets the clip's chunk from
// Decode, which caches chunks by clip serial, starts it on a free channel and notes the new voice
// in channelVoice_. The other voice methods look the channel up there, so a voice whose channel
// has been reused is silently ignored. Voice 0 means that nothing was started.
constexpr int kChannels = 32;

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  return Open(MixerLibrary::Shared());
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(const MixerLibrary& mix) {
  if (!mix.Error().empty()) {
    Log::Warning("no sound library (" + mix.Error() + "); sounds stay silent");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no sound device (") + SDL_GetError() + "); sounds stay silent");
    return nullptr;
  }
  mix.Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (mix.OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("the sound device cannot be opened (") + Mix_GetError() +
                 "); sounds stay silent");
    // From here on a failure has to undo the mixer and subsystem start above; the earlier returns
    // have nothing to undo.
    mix.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  mix.AllocateChannels(kChannels);
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(mix));
  // 0 marks a channel that has played nothing yet; real voices count from 1.
  backend->channelVoice_.assign(kChannels, 0);
  return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
  // Channels stop before their chunks are freed, and the chunks go before the device and library
  // close.
  mix_.HaltChannel(-1);
  for (auto& [serial, decoded] : decoded_) {
    mix_.FreeChunk(decoded.chunk);
  }
  mix_.CloseAudio();
  mix_.Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::Decode(const AudioClip& clip) {
  // Chunks of clips nobody holds any more are freed here, when no channel plays them.
  std::erase_if(decoded_, [this](const auto& entry) {
    const Decoded& decoded = entry.second;
    if (!decoded.clip.expired()) {
      return false;
    }
    for (int channel = 0; channel < kChannels; ++channel) {
      // The mixer may still name a finished channel's last chunk, so the chunk counts as in use
      // only while the channel plays. One still in use is kept for the sweep of a later Decode.
      if (mix_.Playing(channel) != 0 && mix_.GetChunk(channel) == decoded.chunk) {
        return false;
      }
    }
    mix_.FreeChunk(decoded.chunk);
    return true;
  });
  if (auto found = decoded_.find(clip.Serial()); found != decoded_.end()) {
    return found->second.chunk;
  }
  // Wraps the clip's bytes without copying them; the 1 passed below makes the loader close this
  // stream, even when it fails.
  SDL_RWops* bytes = SDL_RWFromConstMem(clip.Data().data(), static_cast<int>(clip.Data().size()));
  Mix_Chunk* chunk = bytes != nullptr ? mix_.LoadWAV_RW(bytes, 1) : nullptr;
  if (chunk == nullptr) {
    Log::Error("the sound \"" + clip.Name() + "\" cannot be decoded (" + Mix_GetError() +
               "); it stays silent");
    return nullptr;
  }
  // The weak pointer lets the clip die while its chunk is cached, which is what the sweep above
  // looks for.
  decoded_.emplace(clip.Serial(), Decoded{clip.weak_from_this(), chunk});
  return chunk;
}

int SdlAudioBackend::Play(const AudioClip& clip, const AudioPlay& play) {
  Mix_Chunk* chunk = Decode(clip);
  if (chunk == nullptr) {
    return 0;
  }
  // -1 as the channel asks for any free one; -1 as the loop count repeats without end, 0 plays
  // once.
  const int channel = mix_.PlayChannel(-1, chunk, play.loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) {
    Log::Warning("the sound \"" + clip.Name() + "\" finds no free channel (" + Mix_GetError() + ")");
    return 0;
  }
  const int voice = next_++;
  // Replaces the channel's former voice: if voice 5 ended on channel 3 and voice 9 starts there,
  // Stop(5) no longer finds a channel.
  channelVoice_[static_cast<std::size_t>(channel)] = voice;
  // A channel keeps its volume from the sound before, so it is set for each new voice.
  SetVolume(voice, play.volume);
  return voice;
}

int SdlAudioBackend::ChannelOf(int voice) const {
  auto found = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
  // Without the test for 0, voice 0 would match a channel that has never played.
  if (voice == 0 || found == channelVoice_.end()) {
    return -1;
  }
  return static_cast<int>(found - channelVoice_.begin());
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) {
    // The mixer's scale ends at 128, so 0.5 becomes 64; values outside 0..1 are clamped first.
    mix_.Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  }
}

void SdlAudioBackend::Stop(int voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) {
    mix_.HaltChannel(channel);
  }
}

bool SdlAudioBackend::IsPlaying(int voice) const {
  const int channel = ChannelOf(voice);
  // A finished voice stays in the table until its channel is reused, so the mixer is asked too. A
  // paused voice still counts as playing.
  return channel >= 0 && mix_.Playing(channel) != 0;
}

void SdlAudioBackend::SetPaused(bool paused) {
  if (paused) {
    mix_.Pause(-1);
  } else {
    mix_.Resume(-1);
  }
}

}  // namespace engine::detail
