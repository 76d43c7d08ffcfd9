// Appending with a size bound: the newest half of the file is copied to a fresh file that replaces it.
#include "engine/LogFile.h"

#include <iterator>
#include <string>
#include <system_error>

namespace engine {

// Appends lines while counting bytes, and rewrites the file with its newest part once the count
// passes the bound. Open takes the starting count from the disk and cuts a file that is already
// too large; WriteLine makes the same check after each line.
bool LogFile::Open(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  Close();
  if (path.empty()) {
    return true;
  }
  path_ = path;
  maxBytes_ = maxBytes;
  std::error_code error;
  size_ = std::filesystem::exists(path, error) ? std::filesystem::file_size(path, error) : 0;
  if (error) {
    size_ = 0;
  }
  out_.open(path, std::ios::app | std::ios::binary);
  if (out_.is_open() && size_ > maxBytes_) {
    DropOldest();
  }
  return out_.is_open();
}

void LogFile::Close() {
  out_.close();
  size_ = 0;
}

void LogFile::WriteLine(std::string_view line) {
  if (!out_.is_open()) {
    return;
  }
  out_ << line << '\n';
  out_.flush();
  size_ += line.size() + 1;
  if (size_ > maxBytes_) {
    DropOldest();
  }
}

void LogFile::DropOldest() {
  out_.close();
  std::string text;
  {
    std::ifstream in(path_, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // With a bound of 100 and 130 bytes read, keep is 80, leaving the last 50.
  std::size_t keep = text.size() > maxBytes_ / 2 ? text.size() - maxBytes_ / 2 : 0;
  // The kept part starts at a whole line.
  if (keep > 0) {
    // Starting one byte earlier preserves a line that begins exactly at keep. If no feed follows,
    // nothing old is kept.
    const std::size_t feed = text.find('\n', keep - 1);
    keep = feed == std::string::npos ? text.size() : feed + 1;
  }
  const std::filesystem::path fresh = std::filesystem::path(path_.string() + ".cut");
  {
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    out << "[log] " << keep << " bytes of older lines were dropped to keep this file under " << maxBytes_
        << " bytes\n";
    out.write(text.data() + keep, static_cast<std::streamsize>(text.size() - keep));
  }
  std::error_code error;
  // The scope above has closed and flushed the new file before it takes the old name.
  std::filesystem::rename(fresh, path_, error);
  out_.open(path_, std::ios::app | std::ios::binary);
  // Measured again because the notice line adds to the kept bytes.
  size_ = std::filesystem::file_size(path_, error);
  if (error) {
    size_ = 0;
  }
}

}  // namespace engine
