// The lines file's reads and changes, each made on the temp file and swapped in.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/TextFileStorage.h"

#include <exception>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ByteExtensions.h"
#include "core/Console.h"
#include "engine/Files.h"

namespace Orvalle::DataStorage {
namespace {

using engine::Files;

// A missing file reaches the caller unlogged (it falls back to the backup); any other failure is logged
// and reaches it too.
template <class Read>
auto ReadLogged(IInternalLogger& logger, Read&& read) {
  try {
    return read();
  } catch (const engine::FileNotFoundError&) {
    throw;
  } catch (...) {
    logger.LogException(std::current_exception());
    throw;
  }
}

void LogToEngine(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    Debugging::Console::LogException(e);
  }
}

}  // namespace

TextFileStorage::TextFileStorage(std::string pathFile, std::string pathTemp, std::string pathBackup,
                                 std::shared_ptr<IInternalLogger> logger)
    : _pathFile(std::move(pathFile)),
      _pathTemp(std::move(pathTemp)),
      _pathBackup(std::move(pathBackup)),
      _logger(Required(std::move(logger), "logger")) {}

std::vector<std::string> TextFileStorage::ReadBudgeted(const std::string& path, int readFromLine, int budget,
                                                       bool& isAllDataRead) {
  std::lock_guard lock(_root);
  return ReadLogged(*_logger, [&] {
    Files::LineReader reader(path);
    // Skipping past the end is no error: it gives no lines and reports that all data is read.
    for (int skipped = 0; skipped < readFromLine && !reader.AtEnd(); ++skipped) {
      reader.ReadLine();
    }
    std::vector<std::string> lines;
    std::int64_t sum = 0;
    // A line is added before it is counted, so a line larger than the whole budget is still
    // returned and reading always moves on. With a budget of 10 and three lines of 6 bytes, two
    // lines come back, as 12 is the first sum above 10.
    while (!reader.AtEnd()) {
      lines.push_back(reader.ReadLine());
      sum += ByteExtensions::GetSizeInBytes(lines.back());
      if (sum > budget) {
        break;
      }
    }
    // Asked of the reader, not of the budget, so it is also true when the line that broke the
    // budget was the last one.
    isAllDataRead = reader.AtEnd();
    return lines;
  });
}

std::vector<std::string> TextFileStorage::ReadAll(const std::string& path) {
  std::lock_guard lock(_root);
  return ReadLogged(*_logger, [&] {
    Files::LineReader reader(path);
    std::vector<std::string> lines;
    while (!reader.AtEnd()) {
      lines.push_back(reader.ReadLine());
    }
    return lines;
  });
}

std::vector<std::string> TextFileStorage::StreamReadLines(int readFromLine, int possibleByteSizeToReadLines,
                                                          bool& isAllDataRead) {
  return ReadBudgeted(_pathFile, readFromLine, possibleByteSizeToReadLines, isAllDataRead);
}

std::vector<std::string> TextFileStorage::StreamReadAllLines() {
  return ReadAll(_pathFile);
}

std::vector<std::string> TextFileStorage::StreamReadLinesBackup(int readFromLine,
                                                                int possibleByteSizeToReadLines,
                                                                bool& isAllDataRead) {
  return ReadBudgeted(_pathBackup, readFromLine, possibleByteSizeToReadLines, isAllDataRead);
}

std::vector<std::string> TextFileStorage::StreamReadAllLinesBackup() {
  return ReadAll(_pathBackup);
}

void TextFileStorage::SwapTempIn() {
  // StreamWriteLineAndSave gets here without having read the main file, so it may be missing.
  // Callers hold the lock and have finished writing the temp file.
  if (!Files::Exists(_pathFile)) {
    Files::Create(_pathFile);
  }
  Files::ReplaceWithBackup(_pathTemp, _pathFile, _pathBackup);
}

bool TextFileStorage::StreamAddLineAndSave(std::string_view lineToAdd) {
  std::lock_guard lock(_root);
  try {
    // The whole file is copied for each added line, so the cost grows with its size. The main file
    // is left alone until the swap, and a failure before that loses only the new line.
    Files::Copy(_pathFile, _pathTemp);
    Files::AppendLine(_pathTemp, lineToAdd);
    SwapTempIn();
    return true;
  } catch (...) {
    _logger->LogException(std::current_exception());
    return false;
  }
}

bool TextFileStorage::StreamWriteLineAndSave(std::string_view line) {
  std::lock_guard lock(_root);
  try {
    Files::Create(_pathTemp);
    Files::AppendLine(_pathTemp, line);
    SwapTempIn();
    return true;
  } catch (...) {
    _logger->LogException(std::current_exception());
    return false;
  }
}

void TextFileStorage::StreamDeleteLines(int linesCount, bool& isFileEmpty) {
  std::lock_guard lock(_root);
  // Set before anything can fail, so a failed change reports a file that is not empty.
  isFileEmpty = false;
  try {
    bool empty = false;
    {
      // The inner block ends the reader and writer before SwapTempIn replaces the files they have
      // open.
      Files::LineReader reader(_pathFile);
      Files::LineWriter writer(_pathTemp);
      // A count beyond the end drops everything: of 5 lines, 3 leaves two and 9 leaves an empty
      // file.
      for (int dropped = 0; dropped < linesCount && !reader.AtEnd(); ++dropped) {
        reader.ReadLine();
      }
      // Must be asked between dropping and copying, as the reader is at its end after the copy in
      // either case.
      empty = reader.AtEnd();
      while (!reader.AtEnd()) {
        writer.WriteLine(reader.ReadLine());
      }
      // Closed before the swap so that the file moved in is complete.
      writer.Close();
    }
    SwapTempIn();
    // Only a change that took place may let the owner throw the file away with lines it still holds.
    isFileEmpty = empty;
  } catch (...) {
    _logger->LogException(std::current_exception());
  }
}

void TextFileStorage::StreamDeleteLine(std::string_view line) {
  std::lock_guard lock(_root);
  try {
    {
      Files::LineReader reader(_pathFile);
      Files::LineWriter writer(_pathTemp);
      while (!reader.AtEnd()) {
        std::string kept = reader.ReadLine();
        // Drops every line equal to the given one, and empty lines as well: "a", "", "b", "a"
        // without "a" leaves just "b". The file is rewritten and swapped even when nothing
        // matched.
        if (!kept.empty() && kept != line) {
          writer.WriteLine(kept);
        }
      }
      writer.Close();
    }
    SwapTempIn();
  } catch (...) {
    _logger->LogException(std::current_exception());
  }
}

void TextFileStorage::StreamDeleteAllLines() {
  std::lock_guard lock(_root);
  try {
    Files::Create(_pathTemp);
    // This replace takes no backup path, so reads from the backup can still return lines after the
    // main file has been emptied.
    Files::ReplaceWith(_pathTemp, _pathFile);
  } catch (...) {
    _logger->LogException(std::current_exception());
  }
}

void TextFileStorage::TryCreateFiles() {
  std::lock_guard lock(_root);
  try {
    // An existing main file is left alone, so calling this again keeps its lines.
    if (!Files::Exists(_pathFile)) {
      Files::Create(_pathFile);
      if (!Files::Exists(_pathTemp)) {
        Files::Create(_pathTemp);
      }
    }
  } catch (...) {
    LogToEngine(std::current_exception());
  }
}

void TextFileStorage::TryDeleteFiles() {
  std::lock_guard lock(_root);
  for (const std::string* path : {&_pathFile, &_pathTemp, &_pathBackup}) {
    // Each path has its own try, so one file that cannot be deleted does not keep the others.
    try {
      Files::Delete(*path);
    } catch (...) {
      LogToEngine(std::current_exception());
    }
  }
}

}  // namespace Orvalle::DataStorage
