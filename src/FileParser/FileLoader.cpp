// The data-file reads behind the word lists and the other plain data files.
#include "FileParser/FileLoader.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "FileParser/InvalidDataException.h"
#include "FileParser/WordsUtils.h"
#include "core/Console.h"
#include "core/Crashlytics.h"
#include "engine/Localization.h"
#include "engine/Paths.h"

namespace {

// The opened file, or empty with `error` set to why it cannot be read.
std::optional<std::ifstream> Open(const std::string& path, std::string& error) {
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
  return in;
}

constexpr std::string_view kPartWayError = "the read failed part way";

// The whole file, or empty with `error` set to why it could not be read.
std::optional<std::string> ReadWhole(const std::string& path, std::string& error) {
  std::optional<std::ifstream> in = Open(path, error);
  if (!in) {
    return std::nullopt;
  }
  in->seekg(0, std::ios::end);
  const std::streamoff size = in->tellg();
  in->seekg(0, std::ios::beg);
  std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
  in->read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (size < 0 || in->bad() || in->gcount() != static_cast<std::streamsize>(bytes.size())) {
    error = kPartWayError;
    return std::nullopt;
  }
  return bytes;
}

void ReportUnreadable(const std::string& url, const std::string& error) {
  // Ranges of one file are read on several threads, and a file that goes away is then reported by each.
  static std::mutex reporting;
  const std::lock_guard<std::mutex> lock(reporting);
  Debugging::Console::LogError("Error while reading file: " + url + ":\n" + error);
  Debugging::Crashlytics::LogException(
      InvalidDataException("Error while reading file: " + url + ": " + error));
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
    ReportUnreadable(url, error);
  } else {
    if (zipped) {
      Words::Utils::UnzipInPlace(*text);
    }
    onLoaded(std::move(*text));
  }
  co_await engine::NextFrame();
}

bool FileLoader::ReadUnscrambledPieces(const std::string& url, std::size_t pieceBytes,
                                       const OnPiece& onPiece) {
  return ReadUnscrambledPieces(url, 0, SIZE_MAX, pieceBytes, onPiece);
}

bool FileLoader::ReadUnscrambledPieces(const std::string& url, std::size_t from, std::size_t to,
                                       std::size_t pieceBytes, const OnPiece& onPiece) {
  std::string error;
  std::optional<std::ifstream> in = Open(url, error);
  if (!in) {
    ReportUnreadable(url, error);
    return false;
  }
  if (from >= to) {
    return true;
  }
  // buffer[0, held) are the bytes read and not yet passed on, the first of them at `offset` in the file. A
  // line that starts before `from` is the range before's, so the bytes up to the line feed that ends it (from
  // the one before `from` on) are dropped first.
  std::string buffer;
  std::size_t held = 0;
  std::size_t offset = from > 0 ? from - 1 : 0;
  bool skipping = from > 0;
  in->seekg(static_cast<std::streamoff>(offset));
  for (bool atEnd = false; !atEnd;) {
    const std::size_t want = std::max<std::size_t>(pieceBytes, 1);
    buffer.resize(std::max(buffer.size(), held + want));
    in->read(buffer.data() + held, static_cast<std::streamsize>(want));
    if (in->bad()) {
      ReportUnreadable(url, std::string(kPartWayError));
      return false;
    }
    const auto got = static_cast<std::size_t>(in->gcount());
    atEnd = got < want;
    Words::Utils::UnscrambleAt({reinterpret_cast<std::uint8_t*>(buffer.data()) + held, got}, offset + held);
    held += got;
    const auto drop = [&](std::size_t bytes) {
      std::copy(buffer.begin() + static_cast<std::ptrdiff_t>(bytes),
                buffer.begin() + static_cast<std::ptrdiff_t>(held), buffer.begin());
      held -= bytes;
      offset += bytes;
    };
    if (skipping) {
      const std::size_t feed = std::string_view(buffer.data(), held).find('\n');
      skipping = feed == std::string_view::npos;
      drop(skipping ? held : feed + 1);
      if (skipping) {
        continue;
      }
      if (offset >= to) {
        return true;
      }
    }
    // The range's last line is the one that holds the byte before `to`.
    const std::string_view bytes(buffer.data(), held);
    const std::size_t lastFeed =
        to - 1 < offset + held ? bytes.find('\n', to - 1 - offset) : std::string_view::npos;
    const bool last = atEnd || lastFeed != std::string_view::npos;
    const std::size_t feed = lastFeed != std::string_view::npos ? lastFeed : bytes.rfind('\n');
    // A line longer than a piece makes the piece longer: the next read joins this one.
    const std::size_t cut = lastFeed != std::string_view::npos ? lastFeed + 1
                            : atEnd                            ? held
                            : feed == std::string_view::npos   ? 0
                                                               : feed + 1;
    if ((cut > 0 && !onPiece(std::string_view(buffer.data(), cut))) || last) {
      return true;
    }
    drop(cut);
  }
  return true;
}

std::optional<std::size_t> FileLoader::FileSize(const std::string& url) {
  std::string error;
  std::optional<std::ifstream> in = Open(url, error);
  if (in) {
    in->seekg(0, std::ios::end);
    if (const std::streamoff size = in->tellg(); size >= 0) {
      return static_cast<std::size_t>(size);
    }
    error = kPartWayError;
  }
  ReportUnreadable(url, error);
  return std::nullopt;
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
