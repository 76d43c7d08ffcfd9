// The settings table in SQLite: opening with recovery from a broken file, and one transaction per write.
#include "engine/detail/SettingsDatabase.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>

#include "engine/Log.h"
#include "engine/detail/SettingsCheckpointer.h"

namespace engine::detail {
namespace {

namespace fs = std::filesystem;

// Stable type tags of the table, equal to the SettingsValue alternatives; a value is read back only as the
// type it was written as.
enum class StoredType : int { Int = 0, Float = 1, Long = 2, Text = 3, Bool = 4 };
static_assert(std::is_same_v<std::variant_alternative_t<2, SettingsValue>, std::int64_t> &&
              std::is_same_v<std::variant_alternative_t<4, SettingsValue>, bool>);

// How long a write waits for another connection holding the file before it counts as failed.
constexpr int kBusyTimeoutMs = 100;

// Only a file SQLite itself finds damaged is moved aside: one it may not open or write (permissions, a
// read-only medium, a folder in its place) still holds the player's progress and is left as it is.
bool IsBrokenFile(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// SQLite's own bound for its automatic checkpoint, in pages.
constexpr int kCheckpointFrames = 1000;

// A write-ahead log this long holds at least its header and one frame.
constexpr std::uintmax_t kWalHeaderBytes = 32;

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += std::string(suffix);
  return result;
}

// The first free "<file><infix><n>".
fs::path FreeNumbered(const fs::path& file, std::string_view infix) {
  std::error_code ignored;
  for (int n = 1;; ++n) {
    fs::path aside = WithSuffix(file, std::string(infix) + std::to_string(n));
    if (!fs::exists(aside, ignored)) {
      return aside;
    }
  }
}

std::string ErrorText(sqlite3* db, int code) {
  return db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
}

SqliteStatement Prepare(sqlite3* db, const char* sql, int& code) {
  sqlite3_stmt* statement = nullptr;
  code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  return SqliteStatement(statement);
}

// Runs a statement whose first result row must be the text `expected` (pragmas answer this way); another
// answer is kept in `answer` and counts as a corrupt file.
int ExpectRow(sqlite3* db, const char* sql, std::string_view expected, std::string& answer) {
  answer.clear();
  int code = SQLITE_OK;
  SqliteStatement statement = Prepare(db, sql, code);
  if (code != SQLITE_OK) {
    return code;
  }
  code = sqlite3_step(statement.get());
  if (code != SQLITE_ROW) {
    return code;
  }
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  answer = text != nullptr ? text : "";
  return answer == expected ? SQLITE_OK : SQLITE_CORRUPT;
}

// The settings table as this store writes it: a table of exactly the columns key, type and value.
int CheckSchema(sqlite3* db, std::string& error) {
  int code = SQLITE_OK;
  SqliteStatement kind = Prepare(db, "SELECT type FROM sqlite_schema WHERE name = 'settings'", code);
  if (code != SQLITE_OK) {
    return code;
  }
  if (sqlite3_step(kind.get()) == SQLITE_ROW) {
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(kind.get(), 0));
    if (type == nullptr || std::string_view(type) != "table") {
      error = std::string("\"settings\" is a ") + (type != nullptr ? type : "schema entry") + ", not a table";
      return SQLITE_CORRUPT;
    }
  }
  SqliteStatement columns = Prepare(db, "SELECT name FROM pragma_table_info('settings')", code);
  if (code != SQLITE_OK) {
    return code;
  }
  std::string names;
  while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0));
    names += (names.empty() ? "" : ",") + std::string(name != nullptr ? name : "");
  }
  if (code != SQLITE_DONE) {
    return code;
  }
  if (!names.empty() && names != "key,type,value") {
    error = "the settings table has the columns " + names + ", not key,type,value";
    return SQLITE_CORRUPT;
  }
  return SQLITE_OK;
}

// The integrity check lists every bad page on its own line; a log line keeps the first few.
std::string OneLine(std::string text) {
  constexpr std::size_t kLimit = 160;
  for (char& c : text) {
    c = c == '\n' ? ' ' : c;
  }
  if (text.size() > kLimit) {
    text.resize(kLimit);
    text += "...";
  }
  return text;
}

bool ReadValue(sqlite3_stmt* row, SettingsValue& value) {
  int storage = sqlite3_column_type(row, 2);
  switch (static_cast<StoredType>(sqlite3_column_int(row, 1))) {
    case StoredType::Int: {
      sqlite3_int64 number = sqlite3_column_int64(row, 2);
      if (storage != SQLITE_INTEGER || !std::in_range<std::int32_t>(number)) {
        return false;
      }
      value = static_cast<std::int32_t>(number);
      return true;
    }
    case StoredType::Float:
      if (storage != SQLITE_FLOAT) {
        return false;
      }
      value = static_cast<float>(sqlite3_column_double(row, 2));
      return true;
    case StoredType::Long:
      if (storage != SQLITE_INTEGER) {
        return false;
      }
      value = static_cast<std::int64_t>(sqlite3_column_int64(row, 2));
      return true;
    case StoredType::Text: {
      if (storage != SQLITE_TEXT) {
        return false;
      }
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
      value = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
      return true;
    }
    case StoredType::Bool:
      if (storage != SQLITE_INTEGER) {
        return false;
      }
      value = sqlite3_column_int64(row, 2) != 0;
      return true;
  }
  return false;
}

int ReadEntries(sqlite3* db, const fs::path& file, SettingsEntries& entries) {
  int code = SQLITE_OK;
  SqliteStatement select = Prepare(db, "SELECT key, type, value FROM settings", code);
  if (code != SQLITE_OK) {
    return code;
  }
  entries.clear();
  while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    std::string keyText(key != nullptr ? key : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
    SettingsValue value;
    if (!ReadValue(select.get(), value)) {
      Log::Warning("Skipped the setting \"" + keyText + "\" of " + file.string() +
                   ": its stored type tag does not match its value");
      continue;
    }
    entries.emplace_back(std::move(keyText), std::move(value));
  }
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

void MoveAside(const fs::path& file, const std::string& reason) {
  fs::path aside = FreeNumbered(file, ".corrupt-");
  std::error_code error;
  fs::rename(file, aside, error);
  for (const char* side : {"-wal", "-shm"}) {
    fs::path from = file;
    from += side;
    fs::path to = aside;
    to += side;
    std::error_code ignored;
    fs::rename(from, to, ignored);
  }
  if (error) {
    Log::Error("The settings database " + file.string() + " is unreadable (" + reason +
               ") and could not be moved aside: " + error.message());
    return;
  }
  Log::Error("The settings database " + file.string() + " is unreadable (" + reason + "); moved it to " +
             aside.string() + " and started a fresh one");
}

}  // namespace

void SqliteClose::operator()(sqlite3* db) const {
  sqlite3_close_v2(db);
}
void SqliteFinalize::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SettingsDatabase::~SettingsDatabase() = default;

struct SettingsDatabase::Attempt {
  std::unique_ptr<SettingsDatabase> database;
  int code = SQLITE_OK;
  std::string error;
};

SettingsDatabase::Attempt SettingsDatabase::TryOpen(const fs::path& file, SettingsEntries& entries) {
  Attempt attempt;
  std::unique_ptr<SettingsDatabase> database(new SettingsDatabase());
  database->file_ = file;
  sqlite3* raw = nullptr;
  attempt.code = sqlite3_open_v2(file.c_str(), &raw,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  database->db_.reset(raw);
  sqlite3* db = raw;
  auto failed = [&](int code) {
    attempt.code = code;
    attempt.error = ErrorText(db, code);
    return std::move(attempt);
  };
  if (attempt.code != SQLITE_OK) {
    return failed(attempt.code);
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  std::string answer;
  // WAL with synchronous=NORMAL: a committed write is in the log file before the call returns, so it survives
  // the process being killed; only a power loss or OS crash can drop the last commits (Save checkpoints and
  // syncs to cover that). Full sync on every write would cost a disk flush per set.
  if (int code = ExpectRow(db, "PRAGMA journal_mode=WAL", "wal", answer); code != SQLITE_OK) {
    attempt = failed(answer.empty() ? code : SQLITE_ERROR);
    if (!answer.empty()) {
      attempt.error = "the file system cannot keep a write-ahead log (journal mode " + answer + ")";
    }
    return attempt;
  }
  if (int code = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
      code != SQLITE_OK) {
    return failed(code);
  }
  if (int code = ExpectRow(db, "PRAGMA quick_check", "ok", answer); code != SQLITE_OK) {
    attempt = failed(code);
    if (!answer.empty()) {
      attempt.error = "integrity check: " + OneLine(answer);
    }
    return attempt;
  }
  if (int code = CheckSchema(db, attempt.error); code != SQLITE_OK) {
    std::string error = std::move(attempt.error);
    attempt = failed(code);
    if (!error.empty()) {
      attempt.error = std::move(error);
    }
    return attempt;
  }
  const char* schema =
      "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
      "WITHOUT ROWID";
  if (int code = sqlite3_exec(db, schema, nullptr, nullptr, nullptr); code != SQLITE_OK) {
    return failed(code);
  }
  if (int code = ReadEntries(db, file, entries); code != SQLITE_OK) {
    return failed(code);
  }
  int code = SQLITE_OK;
  database->write_ = Prepare(db,
                             "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
                             "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                             code);
  if (code == SQLITE_OK) {
    database->erase_ = Prepare(db, "DELETE FROM settings WHERE key = ?1", code);
  }
  if (code == SQLITE_OK) {
    database->eraseAll_ = Prepare(db, "DELETE FROM settings", code);
  }
  if (code == SQLITE_OK) {
    database->begin_ = Prepare(db, "BEGIN IMMEDIATE", code);
  }
  if (code == SQLITE_OK) {
    database->commit_ = Prepare(db, "COMMIT", code);
  }
  if (code != SQLITE_OK) {
    return failed(code);
  }
  database->checkpointer_ = std::make_unique<SettingsCheckpointer>(file);
  // In place of SQLite's own checkpoint after a commit that grows the log past its bound, which would run on
  // the writing thread in the middle of a frame.
  sqlite3_wal_hook(
      db,
      [](void* checkpointer, sqlite3*, const char*, int frames) {
        if (frames >= kCheckpointFrames) {
          static_cast<SettingsCheckpointer*>(checkpointer)->Request();
        }
        return SQLITE_OK;
      },
      database->checkpointer_.get());
  attempt.database = std::move(database);
  return attempt;
}

std::unique_ptr<SettingsDatabase> SettingsDatabase::Open(const fs::path& file, SettingsEntries& entries) {
  std::error_code ignored;
  if (file.has_parent_path()) {
    fs::create_directories(file.parent_path(), ignored);
  }
  // SQLite drops a write-ahead log whose header or first frame does not check out, and with it every commit
  // since the last checkpoint; a copy taken before opening keeps them for inspection.
  const fs::path wal = WithSuffix(file, "-wal");
  const fs::path walCopy = WithSuffix(file, "-wal.before-open");
  fs::remove(walCopy, ignored);
  const std::uintmax_t walBytes = fs::exists(wal, ignored) ? fs::file_size(wal, ignored) : 0;
  const bool walCopied = walBytes > kWalHeaderBytes && fs::copy_file(wal, walCopy, ignored);
  Attempt attempt = TryOpen(file, entries);
  if (!attempt.database && IsBrokenFile(attempt.code) && fs::exists(file, ignored)) {
    MoveAside(file, attempt.error);
    attempt = TryOpen(file, entries);
  }
  if (!attempt.database) {
    entries.clear();
    Log::Error(
        "Cannot open the settings database " + file.string() + " (" + attempt.error +
        "); progress cannot be saved and is kept in memory for this run only; the file is left as it is");
  } else if (walCopied && attempt.database->WalFrames() == 0) {
    const fs::path aside = FreeNumbered(file, "-wal.ignored-");
    fs::rename(walCopy, aside, ignored);
    Log::Error("The write-ahead log of " + file.string() + " held " + std::to_string(walBytes) +
               " bytes that SQLite could not apply, so the latest changes are lost; it is kept as " +
               aside.string());
  }
  fs::remove(walCopy, ignored);
  return std::move(attempt.database);
}

void SettingsDatabase::Run(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
  int code = sqlite3_step(statement);
  if (code != SQLITE_DONE) {
    Log::Error(std::string(what) + " \"" + std::string(key) + "\" in " + file_.string() +
               " failed: " + sqlite3_errmsg(db_.get()) + "; the change holds for this run only");
  }
  sqlite3_reset(statement);
}

void SettingsDatabase::Write(std::string_view key, const SettingsValue& value) {
  sqlite3_stmt* statement = write_.get();
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          sqlite3_bind_text(statement, 3, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
        } else if constexpr (std::is_same_v<T, float>) {
          sqlite3_bind_double(statement, 3, static_cast<double>(v));
        } else {
          sqlite3_bind_int64(statement, 3, static_cast<sqlite3_int64>(v));
        }
      },
      value);
  Run(statement, "Writing the setting", key);
}

void SettingsDatabase::Erase(std::string_view key) {
  sqlite3_bind_text(erase_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  Run(erase_.get(), "Deleting the setting", key);
}

void SettingsDatabase::EraseAll() {
  Run(eraseAll_.get(), "Deleting", "every setting");
}

int SettingsDatabase::WalFrames() {
  int frames = 0;
  int done = 0;
  if (sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &done) != SQLITE_OK) {
    return -1;
  }
  return frames;
}

bool SettingsDatabase::Begin() {
  const int code = sqlite3_step(begin_.get());
  sqlite3_reset(begin_.get());
  if (code != SQLITE_DONE) {
    Log::Error("Starting a batch of settings in " + file_.string() + " failed: " + sqlite3_errmsg(db_.get()) +
               "; its changes are written one by one");
    return false;
  }
  return true;
}

void SettingsDatabase::Commit() {
  if (sqlite3_step(commit_.get()) != SQLITE_DONE) {
    Log::Error("Writing a batch of settings to " + file_.string() + " failed: " + sqlite3_errmsg(db_.get()) +
               "; its changes hold for this run only");
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
  sqlite3_reset(commit_.get());
}

void SettingsDatabase::RequestCheckpoint() {
  checkpointer_->Request();
}

void SettingsDatabase::Checkpoint() {
  // The checkpointer's lock is not waited for, so a background checkpoint would make this one fail.
  checkpointer_->Wait();
  int code = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (code != SQLITE_OK) {
    Log::Warning("Saving the settings database " + file_.string() + " failed: " + sqlite3_errmsg(db_.get()) +
                 "; the values are still in its write-ahead log");
  }
}

}  // namespace engine::detail
