// Reads the application's data files, optionally scrambled, inside frame-stepped routines.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Routine.h"

class FileLoader {
 public:
  // The file's text; the routine that reads it holds a copy of this callback until it ends.
  using OnLoaded = std::function<void(std::string text)>;
  // One piece of a file read in pieces; false stops the read.
  using OnPiece = std::function<bool(std::string_view piece)>;

  // Reads fileName + extension from the folder of the current interface language code (the address form
  // below). Await it inside a routine.
  static engine::Routine LoadFileAsync(std::string fileName, std::string extension, OnLoaded onLoaded,
                                       bool zipped);
  // Reads the whole file at `url` in this frame and passes its text to onLoaded (unscrambled when zipped),
  // then waits one frame and ends. A file that cannot be read is logged as an error and reported to the
  // crash-report service, and onLoaded is not called.
  static engine::Routine LoadFileAsync(std::string url, OnLoaded onLoaded, bool zipped);
  // Reads the scrambled file at `url` a piece of about `pieceBytes` at a time, so that a large file is never
  // held whole, and passes each piece unscrambled but not decoded (the caller checks the UTF-8). Each piece
  // ends just after a line feed or at the file's end, so no line spans two. False, logged and reported as by
  // LoadFileAsync, when the file cannot be read.
  static bool ReadUnscrambledPieces(const std::string& url, std::size_t pieceBytes, const OnPiece& onPiece);
  // The same over the lines that start at a byte in [from, to) of the file: the read goes on past `to` to the
  // end of its last line, so that ranges cut at the same offsets pass every line once, each on its own
  // thread if need be.
  static bool ReadUnscrambledPieces(const std::string& url, std::size_t from, std::size_t to,
                                    std::size_t pieceBytes, const OnPiece& onPiece);
  // The file's size in bytes, or nothing (logged and reported as by LoadFileAsync) when it cannot be read.
  static std::optional<std::size_t> FileSize(const std::string& url);

  // lang + "/" + fileName + extension, or fileName + extension for an empty lang.
  static std::string GetLevelFilePath(std::string_view lang, std::string_view fileName,
                                      std::string_view extension);
  // The relative path inside the application's read-only data files folder.
  static std::string GetAbsolutePathFromRelative(std::string_view relativePath);
  // Everything after the last "assets/", or the text unchanged when it holds none.
  static std::string GetRelativePath(std::string_view absolutePath);
};
