// The clip cache: the sound list "sounds.json" of the data folder and the clips of its "sounds" folder,
// preloaded and kept by name.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioType.h"
#include "engine/Component.h"
#include "engine/JsonFields.h"
#include "engine/Routine.h"

// Exists only where a scene object carries it; the live one is the last made.
class AudioStreamCache : public engine::Component {
 public:
  using ClipAction = std::function<void(std::shared_ptr<const engine::AudioClip>)>;

  // One sound of the list: the file sounds/<name>.<Ext> of the data folder, or a built-in clip.
  struct Clip {
    std::string name;  // the file name without extension
    std::string Ext;   // the extension without the dot
    int Type = 0;      // an engine::AudioType number
    bool BuiltInFile = false;
    std::shared_ptr<const engine::AudioClip> Cache;
    bool Caching = false;  // keep the clip once loaded

    const std::string& Name() const { return name; }
    bool IsCashed() const { return Cache != nullptr; }
    // A file entry without a clip loads its file (kept when Caching) and calls `action` with it; a file that
    // cannot be read is logged and `action` is not called. A built-in or loaded entry calls `action` with its
    // clip at once. `action` may be empty.
    void GetFile(const ClipAction& action = {});
    // Drops the loaded clip of a file entry, which a later GetFile reads again; a built-in clip, which could
    // not be read again, is kept.
    void ClearCash();

    static constexpr auto Fields() {
      return std::tuple{engine::Field("name", &Clip::name), engine::Field("Ext", &Clip::Ext),
                        engine::Field("Type", &Clip::Type), engine::Field("Caching", &Clip::Caching)};
    }
  };

  // The sound list's file in the data folder, and the folder of the sound files beside it.
  static constexpr std::string_view kListFile = "sounds.json";
  static constexpr std::string_view kSoundsFolder = "sounds";

  // The start-up hook after the first scene: only logs that the cache is made by the scenes that carry it.
  static void InstantiateAudioSteamCache();

  // The first entry of the live cache's list with that name; nullptr when none or without a cache. Valid
  // until the list changes.
  static Clip* Get(std::string_view name);
  // The loaded clip of the entry at `index`; null when it has none or the index is out of range.
  std::shared_ptr<const engine::AudioClip> operator[](std::size_t index) const;

  // Preload every listed clip; true unless the scene clears it.
  bool Cache() const { return cache_; }
  void SetCache(bool cache) { cache_ = cache; }
  // Keep the clips found by a folder scan; true unless the scene clears it.
  bool DynamicCache() const { return dynamicCache_; }
  void SetDynamicCache(bool cache) { dynamicCache_ = cache; }
  const std::vector<Clip>& InfoList() const { return infoList_; }
  const std::vector<Clip>& InfoListBuiltIn() const { return infoListBuiltIn_; }

  // Replaces the list by a scan of the sounds folder: mp3, then wav, then ogg files, each by name.
  void Listen();
  // Adds an entry for every file of the sounds folder with that extension, by name.
  void LoadExt(std::string_view ext, engine::AudioType type);
  // Loads every sound file among the named resources into the built-in list.
  void LoadListBuiltIn();
  // Loads every entry of the list.
  void LoadCache();

 protected:
  // Logs its creation, becomes the live cache and starts the set-up: the sound list is read through the file
  // loader and, a frame later, replaces the list and is preloaded when Cache is set. A missing or broken list
  // leaves it empty.
  void Awake() override;

 private:
  engine::Routine SetUp();

  bool cache_ = true;
  bool dynamicCache_ = true;
  std::vector<Clip> infoList_;
  std::vector<Clip> infoListBuiltIn_;
};
