// Records, for the level a player works on, the words found in order with the wrong words and the seconds of
// play since the previous one; the host adds them to its level-complete event.
#pragma once

#include <memory>
#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/WordsSelected/IWordSelectedTracker.h"
#include "bianalytics/WordsSelected/WordSelectedStateProvider.h"

namespace Orvalle::BiAnalytics {

// Main thread only. Ignores calls from construction until a level starts or resumes.
class WordSelectedTracker final : public IWordSelectedTracker {
 public:
  explicit WordSelectedTracker(std::shared_ptr<DataStorage::IInternalLogger> logger);

  // A new provider over the file each time.
  void Initialize();
  DataStorage::IInternalLogger& Logger() { return *_logger; }

  void OnLevelStart(const std::string& levelId) override;
  void OnLevelResume(const std::string& levelId) override;
  void OnLevelPause() override;
  void OnLevelLeave() override;
  void ApplyCompleteEvent(BiDictionary& data) override;
  void WordWrong() override;
  void OnWordFound(const std::string& word) override;
  std::shared_ptr<IWordAddInfo> OnWordFoundWithAddInfo(const std::string& word) override;
  void DeleteSelectedLevelData() override;
  void DeleteLevelDataById(const std::string& levelId) override;

 private:
  bool Ignoring() const { return _isTempDisabled || _stateProvider == nullptr; }

  std::shared_ptr<DataStorage::IInternalLogger> _logger;
  std::shared_ptr<WordSelectedStateProvider> _stateProvider;
  bool _isTempDisabled = true;
};

}  // namespace Orvalle::BiAnalytics
