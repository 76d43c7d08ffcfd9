// The lines file over three files: main, temp and replace-backup.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ITextFileStorage.h"

namespace Orvalle::DataStorage {

// Every operation holds the file's own re-entrant lock, so any thread may call it; two objects over the same
// paths do not share a lock, so each file has exactly one owner object. Each change is written to the temp
// file and swapped in by engine::Files::ReplaceWithBackup: a killed process leaves the main file with the
// content from just before or just after the change, never missing or torn.
class TextFileStorage : public ITextFileStorage {
 public:
  TextFileStorage(std::string pathFile, std::string pathTemp, std::string pathBackup,
                  std::shared_ptr<IInternalLogger> logger);

  std::vector<std::string> StreamReadLines(int readFromLine, int possibleByteSizeToReadLines,
                                           bool& isAllDataRead) override;
  std::vector<std::string> StreamReadAllLines() override;
  std::vector<std::string> StreamReadLinesBackup(int readFromLine, int possibleByteSizeToReadLines,
                                                 bool& isAllDataRead) override;
  std::vector<std::string> StreamReadAllLinesBackup() override;
  bool StreamAddLineAndSave(std::string_view lineToAdd) override;
  // Makes this line the whole content in one swap, for an owner that keeps a single record; whether it was
  // stored, a failure logged.
  bool StreamWriteLineAndSave(std::string_view line);
  const std::string& PathFile() const { return _pathFile; }
  const std::string& PathBackup() const { return _pathBackup; }
  void StreamDeleteLines(int linesCount, bool& isFileEmpty) override;
  void StreamDeleteLine(std::string_view line) override;
  // Swaps an empty file in; the backup keeps the content from before the last other change.
  void StreamDeleteAllLines() override;
  // Creates the main file, and then the temp file, only when the main file is missing.
  void TryCreateFiles() override;
  void TryDeleteFiles() override;

 private:
  std::vector<std::string> ReadBudgeted(const std::string& path, int readFromLine, int budget,
                                        bool& isAllDataRead);
  std::vector<std::string> ReadAll(const std::string& path);
  void SwapTempIn();

  const std::string _pathFile;
  const std::string _pathTemp;
  const std::string _pathBackup;
  std::shared_ptr<IInternalLogger> _logger;
  std::recursive_mutex _root;
};

}  // namespace Orvalle::DataStorage
