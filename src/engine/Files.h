// The file facade over the persistent data folder: whole-file operations, line reading and writing in UTF-8,
// folders, and the crash-safe replace that keeps the former content as a backup.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Any failure of a file operation.
class IoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// The file named does not exist (its folder does).
class FileNotFoundError : public IoError {
 public:
  using IoError::IoError;
};
// The folder of the path named does not exist.
class DirectoryNotFoundError : public IoError {
 public:
  using IoError::IoError;
};

// The kinds of operation a test can make fail (Files::FailNext).
enum class FileOperation {
  Create,
  Delete,
  Copy,
  Length,
  Append,
  Read,
  Write,
  CreateDirectory,
  List,
  Replace
};

// Every operation is safe from any thread; none keeps state between calls but the test hook.
class Files {
 public:
  static bool Exists(const std::filesystem::path& path);
  static bool DirectoryExists(const std::filesystem::path& path);
  // Creates the file empty, or empties it.
  static void Create(const std::filesystem::path& path);
  // Nothing when the file does not exist.
  static void Delete(const std::filesystem::path& path);
  // Overwrites `to`.
  static void Copy(const std::filesystem::path& from, const std::filesystem::path& to);
  static std::uint64_t Length(const std::filesystem::path& path);
  // Appends the text and a line feed, creating the file when missing, and closes it again.
  static void AppendLine(const std::filesystem::path& path, std::string_view line);
  // The whole file as bytes (UTF-8 text, nothing skipped).
  static std::string ReadAllText(const std::filesystem::path& path);
  // Creates or empties the file, writes exactly the text (no byte-order mark) and closes it.
  static void WriteAllText(const std::filesystem::path& path, std::string_view text);
  // Creates the folder and its missing parents.
  static void CreateDirectory(const std::filesystem::path& path);
  // The names of the files directly in the folder, in the order the file system lists them.
  static std::vector<std::string> ListFiles(const std::filesystem::path& folder);

  // Makes `temp` the new `main` so that `main` never goes missing and is never torn, whenever the process
  // dies: the old `backup` goes, `main` is hard-linked (else copied) to `backup`, `temp` reaches the disk, is
  // renamed over `main`, and the folder's entry reaches the disk. Both `temp` and `main` must exist.
  static void ReplaceWithBackup(const std::filesystem::path& temp, const std::filesystem::path& main,
                                const std::filesystem::path& backup);
  // The same without a backup: `main` need not exist.
  static void ReplaceWith(const std::filesystem::path& temp, const std::filesystem::path& main);

  // Tests: the next operation of this kind on this path throws IoError.
  static void FailNext(FileOperation operation, const std::filesystem::path& path);
  // Tests: forgets every failure not yet raised.
  static void ClearFailures();

  // Reads lines of UTF-8 text: a byte-order mark at the start is skipped, lines end at LF, CR or CR LF, and
  // each ill-formed sequence reads as U+FFFD. Keeps the file open while it lives.
  class LineReader {
   public:
    // FileNotFoundError or DirectoryNotFoundError when the file is missing.
    explicit LineReader(const std::filesystem::path& path);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // True right after the last line was read.
    bool AtEnd();
    // The next line without its terminator; empty at the end.
    std::string ReadLine();

   private:
    bool Fill();
    std::FILE* file_ = nullptr;
    std::string path_;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t size_ = 0;
  };

  // Writes a file from empty, line by line, each line ending with a line feed.
  class LineWriter {
   public:
    explicit LineWriter(const std::filesystem::path& path);
    // Closes without reporting a failure; call Close to see it.
    ~LineWriter();
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    void WriteLine(std::string_view line);
    // Flushes and closes; IoError when the data could not be written.
    void Close();

   private:
    std::FILE* file_ = nullptr;
    std::string path_;
  };
};

}  // namespace engine
