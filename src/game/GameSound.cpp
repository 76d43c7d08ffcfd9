// Clips loaded once per run and played on the owner's source.
#include "game/GameSound.h"

#include <map>
#include <memory>
#include <string>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Paths.h"
#include "engine/Process.h"

namespace {
struct ClipCache {
  std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> clips;
};
}  // namespace

void GameSound::Play(engine::GameObject& owner, std::string_view clip, float pitch) {
  auto& cache = engine::Process::Current().State<ClipCache>().clips;
  auto found = cache.find(clip);
  if (found == cache.end()) {
    found = cache
                .emplace(std::string(clip), engine::AudioClip::Load(engine::Paths::FilesDir() / "sounds" /
                                                                    (std::string(clip) + ".wav")))
                .first;
  }
  if (found->second == nullptr) {
    return;
  }
  auto* source = owner.GetComponent<engine::AudioSource>();
  if (source == nullptr) {
    source = &owner.AddComponent<engine::AudioSource>();
  }
  source->SetPitch(pitch);
  source->PlayOneShot(found->second);
}
