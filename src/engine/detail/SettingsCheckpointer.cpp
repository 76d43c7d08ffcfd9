// The settings database's checkpoint thread and its own connection.
#include "engine/detail/SettingsCheckpointer.h"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <system_error>

#include "engine/Log.h"
#include "engine/detail/SettingsDatabase.h"

namespace engine::detail {

// Runs passive checkpoints on one background thread, started by the first Request. Request sets
// requested_; Run trades it for running_, works with the mutex released, then clears running_.
// Wait sleeps until both flags are down. Both directions share one condition variable, hence
// notify_all.
SettingsCheckpointer::SettingsCheckpointer(std::filesystem::path file) : file_(std::move(file)) {}

SettingsCheckpointer::~SettingsCheckpointer() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so Run cannot miss it between testing its condition and going to sleep.
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) {
    thread_.join();
  }
}

void SettingsCheckpointer::Request() {
  {
    std::lock_guard lock(mutex_);
    // Checked under the lock, so simultaneous requests start one thread.
    if (!thread_.joinable()) {
      try {
        thread_ = std::thread([this] { Run(); });
      } catch (const std::system_error& error) {
        Log::Warning("No thread could be started to checkpoint the settings database " + file_.string() +
                     " (" + error.what() + "); its write-ahead log is folded in when the game closes");
        // Leaves requested_ unset: with no thread to clear it, Wait would block forever.
        return;
      }
    }
    requested_ = true;
  }
  changed_.notify_all();
}

void SettingsCheckpointer::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !requested_ && !running_; });
}

void SettingsCheckpointer::Run() {
  sqlite3* raw = nullptr;
  const int opened =
      sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  // SQLite can hand out a connection even when opening fails, and it must be closed all the same.
  const std::unique_ptr<sqlite3, SqliteClose> db(raw);
  if (opened != SQLITE_OK) {
    Log::Warning("The settings database " + file_.string() + " cannot be checkpointed in the background (" +
                 (raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(opened)) +
                 "); its write-ahead log is folded in when the game closes");
  }
  // Entered even after a failed open, so that requests are still cleared and Wait returns.
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return requested_ || stopping_; });
    if (stopping_) {
      // Stopping wins over a pending request; clearing it releases a waiting caller.
      requested_ = false;
      changed_.notify_all();
      return;
    }
    requested_ = false;
    // Raised in the same locked section that clears requested_, so Wait never sees both down
    // before the work is done.
    running_ = true;
    lock.unlock();
    int code = SQLITE_OK;
    if (opened == SQLITE_OK) {
      // A connection finds the file in WAL mode only once it has read it; before that a checkpoint does
      // nothing.
      code = sqlite3_exec(db.get(), "PRAGMA schema_version", nullptr, nullptr, nullptr);
      if (code == SQLITE_OK) {
        code = sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      }
    }
    // Busy only means that another connection is checkpointing right now, which does the same work.
    if (code != SQLITE_OK && code != SQLITE_BUSY) {
      Log::Warning("Checkpointing the settings database " + file_.string() +
                   " failed: " + sqlite3_errmsg(db.get()));
    }
    lock.lock();
    running_ = false;
    changed_.notify_all();
  }
}

}  // namespace engine::detail
