// A lines file: one record per line in a main file, changed through a temp file, the former content kept as
// a backup.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvalle::DataStorage {

class ITextFileStorage {
 public:
  virtual ~ITextFileStorage() = default;
  // From line `readFromLine` on, until the UTF-16 sizes of the lines read pass the budget (the line that
  // passes it is returned too); `isAllDataRead` tells whether the end was reached. A missing file throws
  // engine::FileNotFoundError.
  virtual std::vector<std::string> StreamReadLines(int readFromLine, int possibleByteSizeToReadLines,
                                                   bool& isAllDataRead) = 0;
  virtual std::vector<std::string> StreamReadAllLines() = 0;
  virtual std::vector<std::string> StreamReadLinesBackup(int readFromLine, int possibleByteSizeToReadLines,
                                                         bool& isAllDataRead) = 0;
  virtual std::vector<std::string> StreamReadAllLinesBackup() = 0;
  // Whether the line was stored; a failure is logged, not thrown.
  virtual bool StreamAddLineAndSave(std::string_view lineToAdd) = 0;
  // Drops the first lines; `isFileEmpty` is true when none is left, false also when the change failed.
  virtual void StreamDeleteLines(int linesCount, bool& isFileEmpty) = 0;
  // Drops every line equal to `line`, and every empty line.
  virtual void StreamDeleteLine(std::string_view line) = 0;
  virtual void StreamDeleteAllLines() = 0;
  virtual void TryCreateFiles() = 0;
  virtual void TryDeleteFiles() = 0;
};

}  // namespace Orvalle::DataStorage
