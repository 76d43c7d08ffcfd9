// The data-file reads behind the word lists and the other plain data files.
#include "FileParser/FileLoader.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "FileParser/InvalidDataException.h"
#include "FileParser/WordsUtils.h"
#include "core/Console.h"
#include "core/Crashlytics.h"
#include "engine/Localization.h"
#include "engine/Paths.h"

namespace {

// The whole file, or empty with `error` set to why it could not be read.
std::optional<std::string> ReadWhole(const std::string& path, std::string& error) {
  std::error_code code;
  if (std::filesystem::is_directory(path, code)) {
    error = std::make_error_code(std::errc::is_a_directory).message();
    return std::nullopt;
  }
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = std::generic_category().message(errno != 0 ? errno : ENOENT);
    return std::nullopt;
  }
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (size < 0 || in.bad() || in.gcount() != static_cast<std::streamsize>(bytes.size())) {
    error = "the read failed part way";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

engine::Routine FileLoader::LoadFileAsync(std::string fileName, std::string extension, OnLoaded onLoaded,
                                          bool zipped) {
  const std::string relative =
      GetLevelFilePath(engine::Localization::CurrentLanguageCode(), fileName, extension);
  co_await LoadFileAsync(GetAbsolutePathFromRelative(relative), std::move(onLoaded), zipped);
}

engine::Routine FileLoader::LoadFileAsync(std::string url, OnLoaded onLoaded, bool zipped) {
  std::string error;
  std::optional<std::string> text = ReadWhole(url, error);
  if (!text) {
    Debugging::Console::LogError("Error while reading file: " + url + ":\n" + error);
    Debugging::Crashlytics::LogException(
        InvalidDataException("Error while reading file: " + url + ": " + error));
  } else {
    if (zipped) {
      Words::Utils::UnzipInPlace(*text);
    }
    onLoaded(std::move(*text));
  }
  co_await engine::NextFrame();
}

std::string FileLoader::GetLevelFilePath(std::string_view lang, std::string_view fileName,
                                         std::string_view extension) {
  std::string path;
  if (!lang.empty()) {
    path.append(lang).append("/");
  }
  return path.append(fileName).append(extension);
}

std::string FileLoader::GetAbsolutePathFromRelative(std::string_view relativePath) {
  return (engine::Paths::FilesDir() / std::filesystem::path(relativePath)).string();
}

std::string FileLoader::GetRelativePath(std::string_view absolutePath) {
  constexpr std::string_view kMarker = "assets/";
  const std::size_t at = absolutePath.rfind(kMarker);
  if (at == std::string_view::npos) {
    return std::string(absolutePath);
  }
  return std::string(absolutePath.substr(at + kMarker.size()));
}
