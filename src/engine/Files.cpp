// The file facade over POSIX calls, with typed failures and the test hook.
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>
#include <utility>

#include "lang/Utf.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Implements each file operation as a check for a planted test failure, then the system or library
// call, then an exception chosen from the error code. The helpers here share that work: Open and
// CloseChecked bracket the stream operations, while MoveOver carries out the crash-safe swap for
// both replace functions. LineReader and LineWriter instead hold one stream from constructor to
// destructor or Close. The list of planted failures is the only state shared between calls, and
// its mutex guards every access.
struct Failures {
  std::mutex mutex;
  std::vector<std::pair<FileOperation, std::string>> pending;
};

// A function-local static is built on first use, and the language makes that construction happen
// once even when threads race.
Failures& PendingFailures() {
  static Failures failures;
  return failures;
}

// Matches kind and path text exactly, so a failure planted for "a/b" does not fire for "a/./b".
// The entry is erased before throwing, so one planted failure stops one operation; planting it
// twice stops two.
void RaiseIfFailing(FileOperation operation, const fs::path& path) {
  Failures& failures = PendingFailures();
  std::lock_guard lock(failures.mutex);
  auto it = std::find(failures.pending.begin(), failures.pending.end(),
                      std::pair<FileOperation, std::string>(operation, path.string()));
  if (it != failures.pending.end()) {
    failures.pending.erase(it);
    throw IoError("injected failure on " + path.string());
  }
}

// Picks the exception type from the error code. With "data/a.txt" and ENOENT, a missing "data"
// gives DirectoryNotFoundError and an existing one FileNotFoundError. A bare file name has an
// empty parent and counts as a missing file. Other codes become plain IoError.
[[noreturn]] void Throw(const fs::path& path, int error, std::string_view what) {
  std::string message = std::string(what) + " " + path.string() + ": " + std::strerror(error);
  if (error == ENOENT || error == ENOTDIR) {
    std::error_code ignored;
    fs::path parent = path.parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ignored)) {
      throw DirectoryNotFoundError(message);
    }
    throw FileNotFoundError(message);
  }
  throw IoError(message);
}

std::FILE* Open(const fs::path& path, const char* mode, std::string_view what) {
  std::FILE* file = std::fopen(path.c_str(), mode);
  if (file == nullptr) {
    Throw(path, errno, what);
  }
  return file;
}

// Buffered bytes may fail to reach the system only at the flush, so success is known only here.
// The stream is closed even after a failed flush, and the flush's errno is kept first because
// fclose may overwrite it.
void CloseChecked(std::FILE* file, const fs::path& path, std::string_view what) {
  const bool flushed = std::fflush(file) == 0;
  const int flushError = errno;
  if (std::fclose(file) != 0 || !flushed) {
    Throw(path, flushed ? errno : flushError, what);
  }
}

// On failure this closes the stream before throwing, so a caller must neither close it again nor
// use it afterwards.
void WriteAll(std::FILE* file, std::string_view text, const fs::path& path) {
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
    const int error = errno;
    std::fclose(file);
    Throw(path, error, "cannot write");
  }
}

void SyncFile(const fs::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    Throw(path, errno, "cannot open to sync");
  }
  const int result = ::fsync(descriptor);
  // Saved before close, which can change errno.
  const int error = errno;
  ::close(descriptor);
  if (result != 0) {
    Throw(path, error, "cannot sync");
  }
}

void SyncFolderOf(const fs::path& path) {
  // A bare file name has an empty parent path, which stands for the current folder.
  fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    Throw(folder, errno, "cannot open folder to sync");
  }
  ::fsync(descriptor);
  ::close(descriptor);
}

void MoveOver(const fs::path& temp, const fs::path& main) {
  // The new content must reach the disk before the rename; otherwise a crash could leave the main
  // name pointing at data that was never written.
  SyncFile(temp);
  if (::rename(temp.c_str(), main.c_str()) != 0) {
    Throw(temp, errno, "cannot rename over " + main.string() + ":");
  }
  SyncFolderOf(main);
}

// A line as valid UTF-8: each ill-formed sequence becomes U+FFFD.
std::string Sanitized(std::string line) {
  // Pure ASCII is already valid UTF-8, so such lines skip the round trip through UTF-16 that
  // replaces ill-formed sequences.
  if (std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return line;
  }
  return lang::Utf::ToUtf8(lang::Utf::ToUtf16(line));
}

}  // namespace

bool Files::Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool Files::DirectoryExists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

void Files::Create(const fs::path& path) {
  RaiseIfFailing(FileOperation::Create, path);
  CloseChecked(Open(path, "wb", "cannot create"), path, "cannot create");
}

void Files::Delete(const fs::path& path) {
  RaiseIfFailing(FileOperation::Delete, path);
  // A file that is already gone counts as deleted; other errors are thrown.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    Throw(path, errno, "cannot delete");
  }
}

void Files::Copy(const fs::path& from, const fs::path& to) {
  RaiseIfFailing(FileOperation::Copy, from);
  std::error_code error;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  if (error) {
    // Blames the source when it is missing, otherwise the target, so the exception type describes
    // the path that caused the failure.
    Throw(Exists(from) ? to : from, error.value(), "cannot copy " + from.string() + " to");
  }
}

std::uint64_t Files::Length(const fs::path& path) {
  RaiseIfFailing(FileOperation::Length, path);
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    Throw(path, errno, "cannot read the length of");
  }
  return static_cast<std::uint64_t>(status.st_size);
}

void Files::AppendLine(const fs::path& path, std::string_view line) {
  RaiseIfFailing(FileOperation::Append, path);
  std::FILE* file = Open(path, "ab", "cannot append to");
  WriteAll(file, line, path);
  WriteAll(file, "\n", path);
  CloseChecked(file, path, "cannot append to");
}

void Files::CreateDirectory(const fs::path& path) {
  RaiseIfFailing(FileOperation::CreateDirectory, path);
  std::error_code error;
  fs::create_directories(path, error);
  if (error) {
    Throw(path, error.value(), "cannot create the folder");
  }
}

std::vector<std::string> Files::ListFiles(const fs::path& folder) {
  RaiseIfFailing(FileOperation::List, folder);
  if (!DirectoryExists(folder)) {
    throw DirectoryNotFoundError("no folder " + folder.string());
  }
  std::vector<std::string> names;
  std::error_code error;
  // Construction and increment report through the error code instead of throwing; an error ends
  // the loop and is raised below, so a partial list is never returned.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (it->is_regular_file(ignored)) {
      names.push_back(it->path().filename().string());
    }
  }
  if (error) {
    Throw(folder, error.value(), "cannot list");
  }
  return names;
}

void Files::ReplaceWithBackup(const fs::path& temp, const fs::path& main, const fs::path& backup) {
  RaiseIfFailing(FileOperation::Replace, main);
  // Both files are checked before the old backup is deleted, so a missing one leaves the backup
  // untouched.
  if (!Exists(temp)) {
    Throw(temp, ENOENT, "no file to replace with:");
  }
  if (!Exists(main)) {
    Throw(main, ENOENT, "no file to replace:");
  }
  // link refuses an existing target, so the old backup has to go first. This call and the Copy
  // below also consult their own planted failures, under the backup's and the main file's path.
  Delete(backup);
  // Both names now share one file. The later rename redirects only the main name, leaving the
  // backup with the former content.
  if (::link(main.c_str(), backup.c_str()) != 0) {
    Copy(main, backup);
  }
  MoveOver(temp, main);
}

std::string Files::ReadAllText(const fs::path& path) {
  RaiseIfFailing(FileOperation::Read, path);
  std::FILE* file = Open(path, "rb", "cannot read");
  std::string text;
  char buffer[1 << 14];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    text.append(buffer, count);
  }
  // fread returns 0 both at the end and on an error; only ferror tells them apart.
  const bool failed = std::ferror(file) != 0;
  const int error = errno;
  std::fclose(file);
  if (failed) {
    Throw(path, error, "cannot read");
  }
  return text;
}

void Files::WriteAllText(const fs::path& path, std::string_view text) {
  RaiseIfFailing(FileOperation::Write, path);
  std::FILE* file = Open(path, "wb", "cannot write");
  WriteAll(file, text, path);
  CloseChecked(file, path, "cannot write");
}

void Files::ReplaceWith(const fs::path& temp, const fs::path& main) {
  RaiseIfFailing(FileOperation::Replace, main);
  MoveOver(temp, main);
}

void Files::FailNext(FileOperation operation, const fs::path& path) {
  Failures& failures = PendingFailures();
  std::lock_guard lock(failures.mutex);
  failures.pending.emplace_back(operation, path.string());
}

void Files::ClearFailures() {
  Failures& failures = PendingFailures();
  std::lock_guard lock(failures.mutex);
  failures.pending.clear();
}

Files::LineReader::LineReader(const fs::path& path) : path_(path.string()), buffer_(1 << 16) {
  RaiseIfFailing(FileOperation::Read, path);
  file_ = Open(path, "rb", "cannot read");
  // Fill must load the first chunk before the mark can be compared, and the size check keeps files
  // under three bytes from being compared with stale buffer contents.
  if (Fill() && size_ >= 3 && std::memcmp(buffer_.data(), "\xEF\xBB\xBF", 3) == 0) {
    position_ = 3;
  }
}

Files::LineReader::~LineReader() {
  std::fclose(file_);
}

// Returns true while unread bytes remain and loads the next chunk only once all are consumed.
// Loading overwrites the buffer, so pointers into it do not survive a call.
bool Files::LineReader::Fill() {
  if (position_ < size_) {
    return true;
  }
  position_ = 0;
  size_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  if (size_ == 0 && std::ferror(file_) != 0) {
    throw IoError("cannot read " + path_);
  }
  return size_ > 0;
}

bool Files::LineReader::AtEnd() {
  return !Fill();
}

std::string Files::LineReader::ReadLine() {
  std::string line;
  while (Fill()) {
    const char* start = buffer_.data() + position_;
    const char* end = buffer_.data() + size_;
    const char* stop = std::find_if(start, end, [](char c) { return c == '\n' || c == '\r'; });
    line.append(start, stop);
    position_ += static_cast<std::size_t>(stop - start);
    // No terminator in this chunk: the line goes on in the next one, or ends with the file.
    if (stop == end) {
      continue;
    }
    const bool carriageReturn = *stop == '\r';
    ++position_;
    // The LF of a CR LF pair may be the first byte of the next chunk, hence another Fill. For
    // "a\r\nb" the position goes from 1 to 2 past the CR, then to 3, so the next line is "b" and
    // not an empty one.
    if (carriageReturn && Fill() && buffer_[position_] == '\n') {
      ++position_;
    }
    break;
  }
  // Done on the joined line, because a multi-byte character may be split between two chunks.
  return Sanitized(std::move(line));
}

Files::LineWriter::LineWriter(const fs::path& path) : path_(path.string()) {
  RaiseIfFailing(FileOperation::Write, path);
  file_ = Open(path, "wb", "cannot write");
}

Files::LineWriter::~LineWriter() {
  if (file_ != nullptr) {
    std::fclose(file_);
  }
}

void Files::LineWriter::WriteLine(std::string_view line) {
  if (file_ == nullptr) {
    throw IoError("write after close of " + path_);
  }
  if ((!line.empty() && std::fwrite(line.data(), 1, line.size(), file_) != line.size()) ||
      std::fputc('\n', file_) == EOF) {
    throw IoError("cannot write " + path_ + ": " + std::strerror(errno));
  }
}

void Files::LineWriter::Close() {
  if (file_ == nullptr) {
    return;
  }
  // The member is cleared before CloseChecked can throw, so the destructor does not close the
  // stream a second time.
  std::FILE* file = std::exchange(file_, nullptr);
  CloseChecked(file, path_, "cannot write");
}

}  // namespace engine
