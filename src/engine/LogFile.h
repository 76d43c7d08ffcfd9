// A log file of bounded size: lines are appended, and once it grows past its bound the oldest half is dropped
// and a line says how much, so a long-running or looping game cannot fill the disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace engine {

class LogFile {
 public:
  static constexpr std::uintmax_t kDefaultMaxBytes = 8u << 20;

  // Appends to `path` (an empty path closes it); false when it cannot be opened. A file already past the
  // bound is cut first.
  bool Open(const std::filesystem::path& path, std::uintmax_t maxBytes = kDefaultMaxBytes);
  void Close();
  bool IsOpen() const { return out_.is_open(); }
  // Appends the line and a line feed, flushed.
  void WriteLine(std::string_view line);

 private:
  // Keeps the newest lines up to half the bound, after a line saying how many bytes went.
  void DropOldest();

  std::filesystem::path path_;
  std::uintmax_t maxBytes_ = kDefaultMaxBytes;
  std::uintmax_t size_ = 0;
  std::ofstream out_;
};

}  // namespace engine
