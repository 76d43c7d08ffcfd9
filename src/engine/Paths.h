// Where the program's folders are: the read-only data folder (files, named resources, assets) and the
// writable user data folder (settings database, logs), with reading helpers that stay inside a folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

// Static facade set once by the program (--data-dir, --user-dir) or a test; safe to read from any thread.
class Paths {
 public:
  // The read-only data folder; by default the installed one beside the executable (../share/tamberlyn/data)
  // when it exists, else the source tree's data/.
  static std::filesystem::path DataDir();
  // An empty path returns to the default.
  static void SetDataDir(const std::filesystem::path& dir);

  // DataDir()/files, the application's data files.
  static std::filesystem::path FilesDir();
  // DataDir()/resources, the named resources.
  static std::filesystem::path ResourcesDir();
  // DataDir()/assets, the assets loaded by key.
  static std::filesystem::path AssetsDir();

  // The writable user data folder, created when missing; by default $XDG_DATA_HOME/tamberlyn, else
  // ~/.local/share/tamberlyn.
  static std::filesystem::path UserDir();
  // An empty path returns to the default.
  static void SetUserDir(const std::filesystem::path& dir);

  // `relative` joined to `folder`; empty, with a log line, when it is absolute or climbs out of the folder.
  static std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder,
                                                     std::string_view relative);

  // The whole file `relative` of `folder`; empty, with a log line, when it escapes the folder or cannot be
  // read.
  static std::optional<std::string> ReadText(const std::filesystem::path& folder, std::string_view relative);
  static std::optional<Bytes> ReadBytes(const std::filesystem::path& folder, std::string_view relative);

  // A data file (relative to FilesDir()), as text or raw bytes; empty, with a log line, when missing.
  static std::optional<std::string> ReadDataText(std::string_view relative);
  static std::optional<Bytes> ReadDataBytes(std::string_view relative);
};

}  // namespace engine
