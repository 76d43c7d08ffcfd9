// Internal: the SQLite file behind Settings; game code includes Settings.h.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::detail {

// One stored value; the alternative is its type, so a read of another type is told apart.
using SettingsValue = std::variant<std::int32_t, float, std::int64_t, std::string, bool>;
using SettingsEntries = std::vector<std::pair<std::string, SettingsValue>>;

struct SqliteClose {
  void operator()(sqlite3* db) const;
};
struct SqliteFinalize {
  void operator()(sqlite3_stmt* statement) const;
};
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalize>;

class SettingsCheckpointer;

// One open database file with the settings table. Not thread-safe: Settings serialises the calls.
class SettingsDatabase {
 public:
  // Opens or creates the file and reads every entry into `entries`. A file that is not a database, is
  // malformed or has another settings table is moved aside (".corrupt-<n>") with a log line and a fresh one
  // made; null, with an error line, when even that fails or the file may not be opened (it is left as it
  // is). A write-ahead log SQLite ignored is kept as "-wal.ignored-<n>" with a log line.
  static std::unique_ptr<SettingsDatabase> Open(const std::filesystem::path& file, SettingsEntries& entries);
  ~SettingsDatabase();

  // Each write is its own transaction; a failure is logged and leaves the file as it was.
  void Write(std::string_view key, const SettingsValue& value);
  void Erase(std::string_view key);
  void EraseAll();
  // Between Begin and Commit the writes are one transaction: a process killed before Commit keeps none.
  // False (logged) when no transaction could be started.
  bool Begin();
  void Commit();
  // Moves the write-ahead log into the database file and syncs it, so the values also survive a power loss.
  // Waits for a background checkpoint first.
  void Checkpoint();
  // Has the background thread copy what the write-ahead log holds into the database file as far as no reader
  // stands in the way, so the log stays short; returns at once.
  void RequestCheckpoint();

 private:
  struct Attempt;
  static Attempt TryOpen(const std::filesystem::path& file, SettingsEntries& entries);
  SettingsDatabase() = default;
  void Run(sqlite3_stmt* statement, std::string_view what, std::string_view key);
  // The frames in the write-ahead log after a passive checkpoint, or -1 when it failed.
  int WalFrames();

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, SqliteClose> db_;
  SqliteStatement write_;
  SqliteStatement erase_;
  SqliteStatement eraseAll_;
  SqliteStatement begin_;
  SqliteStatement commit_;
  // Declared after the connection so that its own connection closes first.
  std::unique_ptr<SettingsCheckpointer> checkpointer_;
};

}  // namespace engine::detail
