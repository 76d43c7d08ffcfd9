// Reads the application's data files, optionally scrambled, inside frame-stepped routines.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Routine.h"

class FileLoader {
 public:
  // The file's text; the routine that reads it holds a copy of this callback until it ends.
  using OnLoaded = std::function<void(std::string text)>;

  // Reads fileName + extension from the folder of the current interface language code (the address form
  // below). Await it inside a routine.
  static engine::Routine LoadFileAsync(std::string fileName, std::string extension, OnLoaded onLoaded,
                                       bool zipped);
  // Reads the whole file at `url` in this frame and passes its text to onLoaded (unscrambled when zipped),
  // then waits one frame and ends. A file that cannot be read is logged as an error and reported to the
  // crash-report service, and onLoaded is not called.
  static engine::Routine LoadFileAsync(std::string url, OnLoaded onLoaded, bool zipped);

  // lang + "/" + fileName + extension, or fileName + extension for an empty lang.
  static std::string GetLevelFilePath(std::string_view lang, std::string_view fileName,
                                      std::string_view extension);
  // The relative path inside the application's read-only data files folder.
  static std::string GetAbsolutePathFromRelative(std::string_view relativePath);
  // Everything after the last "assets/", or the text unchanged when it holds none.
  static std::string GetRelativePath(std::string_view absolutePath);
};
