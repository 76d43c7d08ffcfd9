// The folder settings and the bounded file reads.
#include "engine/Paths.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Holds the two folder settings under one mutex; an empty path means not yet chosen, and the
// getters then work out the default and keep it. File reads go through Inside, which checks the
// relative path, and then ReadWhole, which loads the file. Failures are logged and come back as an
// empty optional.
struct PathsState {
  std::mutex mutex;
  fs::path dataDir;
  fs::path userDir;
};

PathsState& State() {
  // Made on first use, so code running during static initialisation can already call Paths; the
  // language makes this initialisation thread-safe.
  static PathsState state;
  return state;
}

fs::path DefaultDataDir() {
  std::error_code error;
  // On Linux this link names the running executable. A program in /usr/bin looks in /usr/share;
  // where the link cannot be read or that folder is missing, the source tree's data serves.
  fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    fs::path installed = executable.parent_path() / ".." / "share" / "tamberlyn" / "data";
    if (fs::is_directory(installed, error)) {
      return installed.lexically_normal();
    }
  }
  return TAMBERLYN_SOURCE_DATA_DIR;
}

fs::path DefaultUserDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A variable set to an empty string counts as unset.
  if (xdg != nullptr && *xdg != '\0') {
    return fs::path(xdg) / "tamberlyn";
  }
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') {
    return fs::path(home) / ".local" / "share" / "tamberlyn";
  }
  Log::Warning(
      "Neither XDG_DATA_HOME nor HOME is set; the user data folder is ./tamberlyn-user; pass --user-dir");
  return fs::path("tamberlyn-user");
}

template <class Contents>
std::optional<Contents> ReadWhole(const fs::path& folder, std::string_view relative) {
  auto path = Paths::Inside(folder, relative);
  if (!path) {
    return std::nullopt;
  }
  std::ifstream in(*path, std::ios::binary);
  std::error_code error;
  // Opening a directory as a stream can succeed on Linux, so it is ruled out separately. An empty
  // file is no error and gives empty contents.
  if (!in || fs::is_directory(*path, error)) {
    Log::Error("Cannot read the file " + path->string() + ": it is missing or unreadable");
    return std::nullopt;
  }
  Contents contents{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    Log::Error("Reading the file " + path->string() + " failed part way");
    return std::nullopt;
  }
  return contents;
}

}  // namespace

fs::path Paths::DataDir() {
  PathsState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.dataDir.empty()) {
    state.dataDir = DefaultDataDir();
  }
  // Returned as a copy, made under the lock, because another thread may set the folder at the same
  // time.
  return state.dataDir;
}

void Paths::SetDataDir(const fs::path& dir) {
  PathsState& state = State();
  std::lock_guard lock(state.mutex);
  state.dataDir = dir;
}

fs::path Paths::FilesDir() {
  return DataDir() / "files";
}
fs::path Paths::ResourcesDir() {
  return DataDir() / "resources";
}
fs::path Paths::AssetsDir() {
  return DataDir() / "assets";
}

fs::path Paths::UserDir() {
  PathsState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.userDir.empty()) {
    state.userDir = DefaultUserDir();
  }
  std::error_code error;
  // Checked on each call, so a folder removed while the program runs is made again. The path is
  // returned even when creating it fails.
  if (!fs::is_directory(state.userDir, error)) {
    fs::create_directories(state.userDir, error);
    if (error) {
      Log::Error("Cannot create the user data folder " + state.userDir.string() + ": " + error.message() +
                 "; pass a writable --user-dir");
    }
  }
  return state.userDir;
}

void Paths::SetUserDir(const fs::path& dir) {
  PathsState& state = State();
  std::lock_guard lock(state.mutex);
  state.userDir = dir;
}

std::optional<fs::path> Paths::Inside(const fs::path& folder, std::string_view relative) {
  // Normalising first leaves ".." only at the front: "a/../b" becomes "b" and passes, while
  // "a/../../b" becomes "../b" and is refused below.
  fs::path path = fs::path(relative).lexically_normal();
  // Joining an absolute path with / would discard the folder and yield that path alone.
  if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
    Log::Error("Rejected the absolute path \"" + std::string(relative) + "\"; paths are relative to " +
               folder.string());
    return std::nullopt;
  }
  // An empty path has no first element to look at, so emptiness is tested first.
  if (!path.empty() && *path.begin() == "..") {
    Log::Error("Rejected the path \"" + std::string(relative) + "\": it leaves the folder " +
               folder.string());
    return std::nullopt;
  }
  return folder / path;
}

std::optional<std::string> Paths::ReadText(const fs::path& folder, std::string_view relative) {
  return ReadWhole<std::string>(folder, relative);
}

std::optional<Bytes> Paths::ReadBytes(const fs::path& folder, std::string_view relative) {
  return ReadWhole<Bytes>(folder, relative);
}

std::optional<std::string> Paths::ReadDataText(std::string_view relative) {
  return ReadText(FilesDir(), relative);
}

std::optional<Bytes> Paths::ReadDataBytes(std::string_view relative) {
  return ReadBytes(FilesDir(), relative);
}

}  // namespace engine
