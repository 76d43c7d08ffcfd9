// The tracker's operations.
#include "bianalytics/WordsSelected/WordSelectedTracker.h"

#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.serialization/Runtime/SerializerJson.h"
#include "bianalytics/WordsSelected/WordAddInfo.h"
#include "bianalytics/WordsSelected/WordSelectedTrackerConstants.h"

namespace Orvalle::BiAnalytics {

// Passes level and word events on to the state provider that Initialize creates, so Initialize has
// to run before the level calls. _isTempDisabled is the gate between them: starting or resuming a
// level opens it, while pausing, completing or deleting the level closes it. Words and mistakes
// that arrive while it is closed are dropped.
WordSelectedTracker::WordSelectedTracker(std::shared_ptr<DataStorage::IInternalLogger> logger)
    : _logger(std::move(logger)) {}

void WordSelectedTracker::Initialize() {
  _stateProvider = std::make_shared<WordSelectedStateProvider>(
      std::make_shared<Serialization::SerializerJson<std::optional<LevelsWordsSelectedState>>>(), _logger);
}

void WordSelectedTracker::OnLevelStart(const std::string& levelId) {
  _stateProvider->SetCurrentLevelId(levelId, true);
  _isTempDisabled = false;
}

void WordSelectedTracker::OnLevelResume(const std::string& levelId) {
  // A disabled level closes the gate before the current level id is touched, so words found on it
  // are not recorded.
  if (_stateProvider->IsDisabled(levelId)) {
    _isTempDisabled = true;
    return;
  }
  _stateProvider->SetCurrentLevelId(levelId, false);
  _stateProvider->ResetLastResumeCountingWordTime();
  _isTempDisabled = false;
}

void WordSelectedTracker::OnLevelPause() {
  if (Ignoring()) {
    return;
  }
  // The time is brought up to date first so that the save includes it; closing the gate afterwards
  // makes a second pause do nothing.
  _stateProvider->UpdateTimeFromPrevious();
  _stateProvider->SaveChanges();
  _isTempDisabled = true;
}

void WordSelectedTracker::OnLevelLeave() {
  OnLevelPause();
  _stateProvider->Dispose();
}

void WordSelectedTracker::ApplyCompleteEvent(BiDictionary& data) {
  if (Ignoring()) {
    return;
  }
  // Read before the delete below, which removes the data being reported.
  data.Set(WordSelectedTrackerConstants::AnalyticsNodeName, _stateProvider->GetCurrentStateAsJsonArray());
  _stateProvider->DeleteSelectedLevelData();
  _isTempDisabled = true;
}

void WordSelectedTracker::WordWrong() {
  if (!Ignoring()) {
    _stateProvider->IncrementMistakes();
  }
}

void WordSelectedTracker::OnWordFound(const std::string& word) {
  if (const std::shared_ptr<IWordAddInfo> info = OnWordFoundWithAddInfo(word)) {
    info->Apply();
  }
}

std::shared_ptr<IWordAddInfo> WordSelectedTracker::OnWordFoundWithAddInfo(const std::string& word) {
  if (Ignoring()) {
    return nullptr;
  }
  // The callback holds the provider rather than the tracker, so an add-info applied after another
  // Initialize still reaches the provider that created its word.
  std::shared_ptr<WordSelectedStateProvider> provider = _stateProvider;
  return std::make_shared<WordAddInfo>(
      [provider](std::shared_ptr<WordSelectedState> state) { provider->SaveFoundWord(std::move(state)); },
      provider->CreateNewWordState(word));
}

void WordSelectedTracker::DeleteSelectedLevelData() {
  if (Ignoring()) {
    return;
  }
  _stateProvider->DeleteSelectedLevelData();
  _isTempDisabled = true;
}

void WordSelectedTracker::DeleteLevelDataById(const std::string& levelId) {
  if (_stateProvider->DeleteLevelDataById(levelId)) {
    _isTempDisabled = true;
  }
}

}  // namespace Orvalle::BiAnalytics
