// The words-selected file.
#include "bianalytics/WordsSelected/WordSelectedStorage.h"

#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "engine/Files.h"

namespace Orvalle::BiAnalytics {

// Keeps the records of the levels in memory and mirrors them to a text file that has a temporary
// and a backup companion. The constructor loads the state, from the main file, then the backup,
// then as empty, so the other methods can dereference it unchecked. Changes are made in memory
// first and then written as one serialised line. File errors caught while loading or writing are
// logged, not passed on.
WordSelectedStorage::WordSelectedStorage(std::shared_ptr<Serializer> serializer,
                                         std::shared_ptr<DataStorage::IInternalLogger> logger,
                                         std::filesystem::path directoryPath, const std::string& fileName)
    : _serializer(DataStorage::Required(std::move(serializer), "serializer")),
      _logger(DataStorage::Required(std::move(logger), "logger")),
      _directoryPath(std::move(directoryPath)),
      _filePath(_directoryPath / fileName),
      _textFileStorage(std::make_unique<DataStorage::TextFileStorage>(
          _filePath.string(), (_directoryPath / (fileName + ".temp")).string(),
          (_directoryPath / (fileName + ".backup")).string(), _logger)) {
  Load();
}

bool WordSelectedStorage::Load() {
  std::lock_guard lock(_root);
  try {
    engine::Files::CreateDirectory(_directoryPath);
    // A failure here is only logged, and the reads below are still tried.
    _textFileStorage->TryCreateFiles();
  } catch (...) {
    _logger->LogException(std::current_exception());
  }
  // Once a state is held the files are not read again, so later calls answer from memory.
  if (_currentFileState) {
    return true;
  }
  try {
    _currentFileState = Read(false);
    return true;
  } catch (...) {
    _logger->LogException(std::current_exception());
  }
  try {
    // The backup is tried only when reading the main file threw; a main file without lines counts
    // as a valid empty state.
    _currentFileState = Read(true);
    return true;
  } catch (...) {
    _logger->LogException(std::current_exception());
  }
  // Neither file reads: the main file is kept aside, so the next write loses nothing that might be mended.
  try {
    engine::Files::Copy(_filePath, _filePath.string() + "_unreadable");
  } catch (...) {
    _logger->LogException(std::current_exception());
  }
  // The empty state is kept, so false is returned for this one call and later calls succeed at the
  // check above.
  _currentFileState = LevelsWordsSelectedState::Empty();
  return false;
}

std::optional<LevelsWordsSelectedState> WordSelectedStorage::Read(bool fromBackup) {
  const std::vector<std::string> lines =
      fromBackup ? _textFileStorage->StreamReadAllLinesBackup() : _textFileStorage->StreamReadAllLines();
  if (lines.empty()) {
    return LevelsWordsSelectedState::Empty();
  }
  // Only the first line is used, matching the single line that Write saves. A result without a
  // value also becomes the empty state.
  return _serializer->Deserialize(lines.front(), std::nullopt).value_or(LevelsWordsSelectedState::Empty());
}

void WordSelectedStorage::Write() {
  try {
    // The whole state is written, so a change whose write failed stays in memory and goes out with
    // the next write that succeeds.
    _textFileStorage->StreamWriteLineAndSave(_serializer->Serialize(_currentFileState));
  } catch (...) {
    _logger->LogException(std::current_exception());
  }
}

DataStorage::StateKeys WordSelectedStorage::KeysOfStates() {
  Load();
  return _currentFileState->Keys();
}

void WordSelectedStorage::SetState(const std::string& key, WordsSelectedState state) {
  _currentFileState->UpdateState(key, std::move(state));
  Write();
}

WordsSelectedState WordSelectedStorage::GetState(const std::string& key, WordsSelectedState defaultValue) {
  const WordsSelectedState* state = _currentFileState->GetState(key);
  // Returns a copy, so a caller's changes reach the storage only through SetState.
  return state != nullptr ? *state : defaultValue;
}

void WordSelectedStorage::DeleteState(const std::string& key) {
  // An unknown key leaves the file unwritten.
  if (Has(key)) {
    _currentFileState->RemoveState(key);
    Write();
  }
}

bool WordSelectedStorage::Has(const std::string& key) {
  return Load() && _currentFileState->ContainsKey(key);
}

}  // namespace Orvalle::BiAnalytics
