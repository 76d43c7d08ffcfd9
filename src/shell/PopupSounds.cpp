// Finding a sound entry's clip and giving each played entry its own player.
#include "shell/PopupSounds.h"

#include <map>
#include <string>

#include "core/Console.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Paths.h"
#include "engine/Process.h"
#include "engine/SceneManager.h"
#include "shell/AudioStreamCache.h"
#include "shell/DialogUtil/AudioMixerHelper.h"

namespace {

// A missing file is remembered as null, so it is logged once and not read again.
struct ClipFiles {
  std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> clips;
};

// Lets a played entry's object go once nothing of it is heard, so that clicks leave no objects behind.
class PlayingSound : public engine::Component {
 protected:
  void LateUpdate() override {
    const engine::AudioSource* source = gameObject().GetComponent<engine::AudioSource>();
    if (source == nullptr || !source->IsPlaying()) {
      engine::Destroy(gameObject());
    }
  }
};

}  // namespace

SoundController PopupSounds::Play(const SoundData& entry) {
  if (entry.name.empty()) {
    return {};
  }
  std::shared_ptr<const engine::AudioClip> clip = GetClip(entry.name);
  if (clip == nullptr) {
    return {};
  }
  // Sound is not heard on every machine; the line shows what played.
  Debugging::Console::Log("PopupSounds. Play: " + entry.name + (entry.loop ? " (looping)" : ""));
  engine::GameObject& player = engine::GameObject::Create("Sound " + entry.name);
  engine::DontDestroyOnLoad(player);
  engine::AudioSource& source = player.AddComponent<engine::AudioSource>();
  source.SetOutput(&DialogUtil::AudioMixerHelper::Instance().generalMixer());
  source.SetClip(std::move(clip));
  source.SetLoop(entry.loop);
  source.Play();
  player.AddComponent<PlayingSound>();
  return SoundController(source);
}

std::shared_ptr<const engine::AudioClip> PopupSounds::GetClip(std::string_view name) {
  if (AudioStreamCache::Clip* listed = AudioStreamCache::Get(name)) {
    std::shared_ptr<const engine::AudioClip> clip;
    listed->GetFile([&clip](std::shared_ptr<const engine::AudioClip> loaded) { clip = std::move(loaded); });
    return clip;
  }
  auto& files = engine::Process::Current().State<ClipFiles>().clips;
  auto found = files.find(name);
  if (found == files.end()) {
    const std::string file = std::string(name) + ".wav";
    found = files
                .emplace(std::string(name),
                         engine::AudioClip::Load(engine::Paths::FilesDir() /
                                                 std::string(AudioStreamCache::kSoundsFolder) / file))
                .first;
  }
  return found->second;
}
