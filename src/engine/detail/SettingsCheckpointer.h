// Internal: folds the settings database's write-ahead log into its file on a thread of its own.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace engine::detail {

// Checkpoints through a connection of its own, opened on its thread, so the thread that asks never waits for
// the disk. SQLite's file locks keep a checkpoint on one connection safe beside writes on another: a passive
// one copies only committed frames and never blocks a writer. Thread-safe.
class SettingsCheckpointer {
 public:
  // For the database `file`, which must exist; the thread starts with the first request.
  explicit SettingsCheckpointer(std::filesystem::path file);
  // Waits for a running checkpoint and drops a pending one: what the log holds stays in it for the next
  // connection.
  ~SettingsCheckpointer();
  SettingsCheckpointer(const SettingsCheckpointer&) = delete;
  SettingsCheckpointer& operator=(const SettingsCheckpointer&) = delete;

  // Asks for a passive checkpoint and returns at once; requests made before it starts are one checkpoint.
  void Request();
  // Returns once no checkpoint is pending or running, so that the caller may checkpoint itself.
  void Wait();

 private:
  void Run();

  std::filesystem::path file_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool requested_ = false;
  bool running_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine::detail
