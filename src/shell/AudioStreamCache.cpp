// Reading the sound list, loading and keeping clips, and scanning the sound folders.
#include "shell/AudioStreamCache.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "FileParser/FileLoader.h"
#include "core/Console.h"
#include "engine/Handle.h"
#include "engine/Json.h"
#include "engine/Paths.h"
#include "engine/Process.h"

namespace {

// Keeps a list of sound entries and hands out their clips, reading a file when an entry holds
// none. Awake records the component in per-process state, where the static Get finds it, and
// starts SetUp, which replaces the list with the parsed sounds.json and, if asked, loads it.
// Listen and LoadExt fill the same list from a folder scan without loading clips. LoadListBuiltIn
// fills a separate list, which Get and the index operator do not search.
struct AudioStreamCacheStatics {
  engine::Handle<AudioStreamCache> instance;
};

AudioStreamCacheStatics& Statics() {
  return engine::Process::Current().State<AudioStreamCacheStatics>();
}

// The regular files of `folder` (and below, when asked) with that extension, sorted so that every run sees
// the same order.
std::vector<std::filesystem::path> FilesWithExtension(const std::filesystem::path& folder,
                                                      std::string_view ext, bool recursive) {
  std::vector<std::filesystem::path> files;
  // Given an error code, the iterators start out empty for a missing folder instead of throwing,
  // so the result is then an empty list.
  std::error_code error;
  // The path's extension includes the dot, so "mp3" must become ".mp3" to match.
  const std::string suffix = "." + std::string(ext);
  auto take = [&](const std::filesystem::directory_entry& entry) {
    if (entry.is_regular_file(error) && entry.path().extension() == suffix) {
      files.push_back(entry.path());
    }
  };
  if (recursive) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
      take(entry);
    }
  } else {
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      take(entry);
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

void AudioStreamCache::Clip::GetFile(const ClipAction& action) {
  // BuiltInFile is tested on its own because LoadListBuiltIn sets no Ext from which the path below
  // could be built.
  if (BuiltInFile || Cache != nullptr) {
    if (action) {
      action(Cache);
    }
    return;
  }
  const std::filesystem::path path =
      engine::Paths::FilesDir() / std::string(kSoundsFolder) / (name + "." + Ext);
  Debugging::Console::Log("AudioStreamCache. GetFile (loading audio): " + path.string());
  std::shared_ptr<const engine::AudioClip> clip = engine::AudioClip::Load(path);
  if (clip == nullptr) {
    return;
  }
  // Without Caching the clip lives only as long as the action's side holds it, and the next
  // GetFile reads the file again.
  if (Caching) {
    Cache = clip;
  }
  if (action) {
    action(clip);
  }
}

void AudioStreamCache::Clip::ClearCash() {
  if (!BuiltInFile) {
    // Drops only this entry's reference; a clip that someone else still holds stays alive.
    Cache.reset();
  }
}

void AudioStreamCache::InstantiateAudioSteamCache() {
  Debugging::Console::Log("AudioStreamCache. InstantiateAudioSteamCache");
}

AudioStreamCache::Clip* AudioStreamCache::Get(std::string_view name) {
  AudioStreamCache* cache = Statics().instance.Get();
  if (cache == nullptr) {
    return nullptr;
  }
  // The result points into the vector, so Listen, LoadExt and the end of SetUp can invalidate it.
  for (Clip& clip : cache->infoList_) {
    if (clip.name == name) {
      return &clip;
    }
  }
  return nullptr;
}

std::shared_ptr<const engine::AudioClip> AudioStreamCache::operator[](std::size_t index) const {
  return index < infoList_.size() ? infoList_[index].Cache : nullptr;
}

void AudioStreamCache::Listen() {
  // LoadExt only appends, so the old entries must go first. With click.mp3 and click.ogg the list
  // gets two entries named click, and Get finds the mp3 one.
  infoList_.clear();
  LoadExt("mp3", engine::AudioType::MPEG);
  LoadExt("wav", engine::AudioType::WAV);
  LoadExt("ogg", engine::AudioType::OGGVORBIS);
}

void AudioStreamCache::LoadExt(std::string_view ext, engine::AudioType type) {
  const std::filesystem::path folder = engine::Paths::FilesDir() / std::string(kSoundsFolder);
  for (const std::filesystem::path& file : FilesWithExtension(folder, ext, false)) {
    Clip clip;
    clip.name = file.stem().string();
    clip.Ext = std::string(ext);
    clip.Type = static_cast<int>(type);
    // Either flag is enough for a scanned entry to keep its clip.
    clip.Caching = cache_ || dynamicCache_;
    infoList_.push_back(std::move(clip));
  }
}

void AudioStreamCache::LoadListBuiltIn() {
  for (const char* ext : {"mp3", "wav", "ogg"}) {
    for (const std::filesystem::path& file : FilesWithExtension(engine::Paths::ResourcesDir(), ext, true)) {
      std::shared_ptr<const engine::AudioClip> loaded = engine::AudioClip::Load(file);
      if (loaded == nullptr) {
        continue;
      }
      Clip clip;
      // Read before the move into Cache below, which leaves loaded null.
      clip.name = loaded->Name();
      clip.BuiltInFile = true;
      clip.Caching = true;
      clip.Cache = std::move(loaded);
      infoListBuiltIn_.push_back(std::move(clip));
    }
  }
}

void AudioStreamCache::LoadCache() {
  Debugging::Console::Log("AudioStreamCache. LoadCache");
  for (Clip& clip : infoList_) {
    clip.GetFile();
    Debugging::Console::Log("AudioStreamCache. cached: " + clip.name);
  }
}

void AudioStreamCache::Awake() {
  Debugging::Console::Log("AudioStreamCache. created");
  Statics().instance = this;
  StartCoroutine(SetUp());
}

engine::Routine AudioStreamCache::SetUp() {
  Debugging::Console::Log("AudioStreamCache. Init");
  // Stays without a value if the loader does not call keep, which tells a failed load from an
  // empty text.
  std::optional<std::string> text;
  // Named: g++ 12 destroys the captures of a lambda written inside a co_await expression twice.
  const auto keep = [&text](std::string loaded) { text = std::move(loaded); };
  co_await FileLoader::LoadFileAsync(FileLoader::GetAbsolutePathFromRelative(kListFile), keep, false);
  if (!text.has_value()) {
    co_return;
  }
  Debugging::Console::Log("AudioStreamCache. sounds.json:\n" + *text);
  std::string error;
  const std::optional<nlohmann::json> list = engine::ParseJson(*text, &error);
  if (!list.has_value() || !list->is_array()) {
    Debugging::Console::LogError("AudioStreamCache. sounds.json is not a list of sounds: " + error);
    co_return;
  }
  // Gathered aside, so a broken list leaves infoList_ as it was, and an entry that cannot be read
  // is skipped without losing the rest.
  std::vector<Clip> parsed;
  for (const nlohmann::json& entry : *list) {
    Clip clip;
    if (engine::FromJson(entry, clip)) {
      parsed.push_back(std::move(clip));
    }
  }
  infoList_ = std::move(parsed);
  // Tested only after the awaited load, so a SetCache call made in the meantime still counts.
  if (cache_) {
    LoadCache();
  }
}
