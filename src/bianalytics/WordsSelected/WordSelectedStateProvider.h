// The current level's words-selected record over the file, with the play timer since the last found word.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IStorageStates.h"
#include "bianalytics/WordsSelected/WordSelectedStorage.h"

namespace Orvalle::BiAnalytics {

class WordSelectedStateProvider {
 public:
  // Over BI/WordsSelectedStates/WordSelectedState; providers of one file share its storage, so the file has
  // one owner and one lock.
  WordSelectedStateProvider(std::shared_ptr<WordSelectedStorage::Serializer> serializer,
                            std::shared_ptr<DataStorage::IInternalLogger> logger);

  void SetCurrentLevelId(const std::string& levelId, bool isNewLevel);
  void ResetLastResumeCountingWordTime();
  // Counts the seconds played into the level's time, then the found word's record (not yet saved).
  std::shared_ptr<WordSelectedState> CreateNewWordState(const std::string& word);
  void UpdateTimeFromPrevious();
  void SaveFoundWord(std::shared_ptr<WordSelectedState> wordState);
  void SaveChanges();
  void IncrementMistakes();
  // No record for the level.
  bool IsDisabled(const std::string& levelId);
  void DeleteSelectedLevelData();
  // Whether it was the current level.
  bool DeleteLevelDataById(const std::string& levelId);
  void Dispose();
  BiList GetCurrentStateAsJsonArray() const;
  void SaveLastFoundWordTime();

 private:
  // Whole seconds on the monotonic clock since the timer's start, halves to even: a change of the device's
  // date never counts as play.
  std::int32_t GetTimeFromPreviousFoundCurrentSession() const;
  static std::shared_ptr<WordSelectedStorage> SharedStorage(
      std::shared_ptr<WordSelectedStorage::Serializer> serializer,
      std::shared_ptr<DataStorage::IInternalLogger> logger, const std::filesystem::path& directoryPath);

  std::shared_ptr<DataStorage::IStorageStates<WordsSelectedState>> _storage;
  std::optional<WordsSelectedState> _currentWordsSelectedState;
  std::string _currentLevelId;
  double _lastResumeCountingWordTime = 0;
};

}  // namespace Orvalle::BiAnalytics
