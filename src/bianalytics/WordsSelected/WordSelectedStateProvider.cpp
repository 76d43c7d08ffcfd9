// The current level's record and its play timer.
#include "bianalytics/WordsSelected/WordSelectedStateProvider.h"

#include <map>
#include <mutex>

#include "bianalytics/Settings/BiSettings.h"
#include "bianalytics/WordsSelected/WordSelectedTrackerConstants.h"
#include "engine/Time.h"
#include "lang/Math.h"

namespace Orvalle::BiAnalytics {

namespace Keys = WordSelectedTrackerConstants;

// Holds the current level's record in memory and writes it to the storage under the level's id.
// Play time is measured from a moving mark: UpdateTimeFromPrevious adds the seconds since the mark
// to the record and moves the mark to now. SetCurrentLevelId has to come first; without a record,
// or after Dispose, saving and counting mistakes do nothing, while CreateNewWordState throws.
WordSelectedStateProvider::WordSelectedStateProvider(
    std::shared_ptr<WordSelectedStorage::Serializer> serializer,
    std::shared_ptr<DataStorage::IInternalLogger> logger)
    : _storage(SharedStorage(std::move(serializer), std::move(logger),
                             BiSettings::FilePath::WordsSelectedStoragePath())),
      _lastResumeCountingWordTime(engine::Time::RealtimeSinceStartupAsDouble()) {}

std::shared_ptr<WordSelectedStorage> WordSelectedStateProvider::SharedStorage(
    std::shared_ptr<WordSelectedStorage::Serializer> serializer,
    std::shared_ptr<DataStorage::IInternalLogger> logger, const std::filesystem::path& directoryPath) {
  // Shared by the providers of the process; the mutex guards the lookup and the creation, so two
  // callers cannot make two storages for one file.
  static std::mutex mutex;
  // Weak pointers let a storage go with its last provider; the next request then builds a new one.
  static std::map<std::filesystem::path, std::weak_ptr<WordSelectedStorage>> storages;
  std::lock_guard lock(mutex);
  std::weak_ptr<WordSelectedStorage>& kept = storages[directoryPath / Keys::FileName];
  std::shared_ptr<WordSelectedStorage> storage = kept.lock();
  // Only here are the serializer and logger used: a provider that joins an existing storage gets
  // the first one's.
  if (!storage) {
    storage = std::make_shared<WordSelectedStorage>(std::move(serializer), std::move(logger), directoryPath,
                                                    Keys::FileName);
    kept = storage;
  }
  return storage;
}

void WordSelectedStateProvider::SetCurrentLevelId(const std::string& levelId, bool isNewLevel) {
  _currentLevelId = levelId;
  if (!isNewLevel) {
    // An unknown level starts from an empty record, which is not stored yet. The mark is not
    // moved, so time since the old mark counts unless ResetLastResumeCountingWordTime is called.
    _currentWordsSelectedState = _storage->GetState(levelId, WordsSelectedState::Empty());
    return;
  }
  _currentWordsSelectedState = WordsSelectedState::Empty();
  // Stored while still empty, because IsDisabled takes a level without a record as disabled.
  _storage->SetState(levelId, *_currentWordsSelectedState);
  ResetLastResumeCountingWordTime();
}

void WordSelectedStateProvider::ResetLastResumeCountingWordTime() {
  _lastResumeCountingWordTime = engine::Time::RealtimeSinceStartupAsDouble();
}

std::int32_t WordSelectedStateProvider::GetTimeFromPreviousFoundCurrentSession() const {
  // A mark at 100.0 and a clock at 112.4 give 12 seconds.
  return static_cast<std::int32_t>(
      lang::Math::Round(engine::Time::RealtimeSinceStartupAsDouble() - _lastResumeCountingWordTime));
}

void WordSelectedStateProvider::UpdateTimeFromPrevious() {
  if (_currentWordsSelectedState) {
    _currentWordsSelectedState->TimeFromPrevious += GetTimeFromPreviousFoundCurrentSession();
  }
  // Moved even without a current level, so that time is not charged to a level set later.
  ResetLastResumeCountingWordTime();
}

std::shared_ptr<WordSelectedState> WordSelectedStateProvider::CreateNewWordState(const std::string& word) {
  // Must come before the record is filled: with 10 seconds stored and 5 since the mark, the word
  // gets 15.
  UpdateTimeFromPrevious();
  // Throws std::bad_optional_access when no level is current.
  const WordsSelectedState& level = _currentWordsSelectedState.value();
  auto state = std::make_shared<WordSelectedState>();
  state->StateNode.Set(Keys::WordName, word);
  // Numbers start at 1, so after three saved words this is 4. It is fixed here, not when the word
  // is saved.
  state->StateNode.Set(Keys::WordNumber, static_cast<std::int32_t>(level.SelectedWords.size()) + 1);
  state->StateNode.Set(Keys::MistakesFromPrevious, level.MistakesFromPrevious);
  state->StateNode.Set(Keys::TimeFromPrevious, level.TimeFromPrevious);
  return state;
}

void WordSelectedStateProvider::SaveFoundWord(std::shared_ptr<WordSelectedState> wordState) {
  if (_currentWordsSelectedState) {
    _currentWordsSelectedState->Add(std::move(wordState));
    SaveChanges();
  }
}

void WordSelectedStateProvider::SaveChanges() {
  if (_currentWordsSelectedState) {
    _storage->SetState(_currentLevelId, *_currentWordsSelectedState);
  }
}

void WordSelectedStateProvider::IncrementMistakes() {
  if (_currentWordsSelectedState) {
    ++_currentWordsSelectedState->MistakesFromPrevious;
    SaveChanges();
  }
}

bool WordSelectedStateProvider::IsDisabled(const std::string& levelId) {
  return !_storage->Has(levelId);
}

void WordSelectedStateProvider::DeleteSelectedLevelData() {
  // Removes the stored record only; the one in memory stays until Dispose, and a later SaveChanges
  // would store it again.
  _storage->DeleteState(_currentLevelId);
}

bool WordSelectedStateProvider::DeleteLevelDataById(const std::string& levelId) {
  _storage->DeleteState(levelId);
  return levelId == _currentLevelId;
}

void WordSelectedStateProvider::Dispose() {
  _currentWordsSelectedState.reset();
}

BiList WordSelectedStateProvider::GetCurrentStateAsJsonArray() const {
  return _currentWordsSelectedState ? _currentWordsSelectedState->ToJsonArray() : BiList();
}

void WordSelectedStateProvider::SaveLastFoundWordTime() {
  // The time is added first, so that the saved record includes the seconds up to now.
  UpdateTimeFromPrevious();
  SaveChanges();
}

}  // namespace Orvalle::BiAnalytics
