// The words-selected file as a store of level records: loaded once, then only written, one line swapped in
// whole.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IStorageStates.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/TextFileStorage.h"
#include "bianalytics/Utils/Packages/com.orvalle.serialization/Runtime/ISerializer.h"
#include "bianalytics/WordsSelected/WordsSelectedState.h"

namespace Orvalle::BiAnalytics {

class WordSelectedStorage final : public DataStorage::IStorageStates<WordsSelectedState> {
 public:
  using Serializer = Serialization::ISerializer<std::optional<LevelsWordsSelectedState>>;

  // Creates the folder and the files when missing and loads the record.
  WordSelectedStorage(std::shared_ptr<Serializer> serializer,
                      std::shared_ptr<DataStorage::IInternalLogger> logger,
                      std::filesystem::path directoryPath, const std::string& fileName);

  DataStorage::StateKeys KeysOfStates() override;
  void SetState(const std::string& key, WordsSelectedState state) override;
  WordsSelectedState GetState(const std::string& key, WordsSelectedState defaultValue) override;
  void DeleteState(const std::string& key) override;
  bool Has(const std::string& key) override;

 private:
  // False only for the load that found no readable record. A file that does not read falls back to its
  // backup, and when that fails too the file is kept aside before the empty record.
  bool Load();
  std::optional<LevelsWordsSelectedState> Read(bool fromBackup);
  void Write();

  std::shared_ptr<Serializer> _serializer;
  std::shared_ptr<DataStorage::IInternalLogger> _logger;
  std::filesystem::path _directoryPath;
  std::filesystem::path _filePath;
  std::unique_ptr<DataStorage::TextFileStorage> _textFileStorage;
  std::optional<LevelsWordsSelectedState> _currentFileState;
  std::mutex _root;
};

}  // namespace Orvalle::BiAnalytics
