// The key-value settings store: int, float, 64-bit, text and bool values by text key, kept in one SQLite
// file of the user data folder with every value cached in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/detail/SettingsDatabase.h"

namespace engine {

// Every Set is written to the file before it returns, so a crash right after it loses nothing. A value is
// read only as the type it was stored as: any other getter returns its fallback. Thread-safe.
class Settings {
 public:
  // The database file's name inside the user data folder.
  static constexpr std::string_view kFileName = "settings.sqlite";

  // The store kept in `file`, created when missing; a broken file is moved aside and a fresh store made. When
  // no file can be used at all, the store works in memory for this run (logged).
  static std::shared_ptr<Settings> Open(const std::filesystem::path& file);
  // A store without a file (tests).
  static std::shared_ptr<Settings> InMemory();
  // The file Open was given when it could not keep the values there, so they live in memory for this run (the
  // player should be told); empty for a store that uses its file or was made in memory.
  const std::filesystem::path& UnusableFile() const { return unusableFile_; }

  // The store the game uses; until Use sets one, an in-memory store made with a warning on first need. The
  // reference is valid until the next Use.
  static Settings& Current();
  // Makes `settings` the current store; null returns to the fallback in-memory store.
  static void Use(std::shared_ptr<Settings> settings);

  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool GetBool(std::string_view key, bool fallback = false) const;

  // Each replaces whatever the key held, whatever its type.
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetLong(std::string_view key, std::int64_t value);
  void SetString(std::string_view key, std::string_view value);
  void SetBool(std::string_view key, bool value);

  // True when the key holds a value of any type.
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Makes the stored values safe against a power loss too (a set already survives the process dying).
  void Save();
  // Has a background thread copy the write-ahead log into the database file as far as it can without
  // waiting, so that a long session does not live in the log alone; returns at once, safe beside writes.
  void Checkpoint();

  // Every set and delete while a Batch lives is written in one transaction when the outermost Batch ends: a
  // process killed before that keeps none of them. Batches nest; the values read back at once as usual.
  class Batch {
   public:
    explicit Batch(Settings& settings);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Settings& settings_;
  };

  // Made through Open or InMemory; `database` null keeps the values in memory only.
  explicit Settings(std::unique_ptr<detail::SettingsDatabase> database, detail::SettingsEntries entries = {});
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
  };

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, detail::SettingsValue value);

  mutable std::mutex mutex_;
  std::unordered_map<std::string, detail::SettingsValue, KeyHash, std::equal_to<>> values_;
  std::unique_ptr<detail::SettingsDatabase> database_;
  std::filesystem::path unusableFile_;
  int batchDepth_ = 0;
  bool batchOpen_ = false;
};

}  // namespace engine
