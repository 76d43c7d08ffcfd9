// What a host game tells the words-selected tracker about a level, and the found word it may add fields to
// before saving it.
#pragma once

#include <memory>
#include <string>

#include "bianalytics/Records/BiValue.h"

namespace Orvalle::BiAnalytics {

class IWordAddInfo {
 public:
  virtual ~IWordAddInfo() = default;
  virtual IWordAddInfo& AddField(const std::string& key, BiValue value) = 0;
  virtual void Apply() = 0;
};

class IWordSelectedTracker {
 public:
  virtual ~IWordSelectedTracker() = default;
  virtual void OnLevelStart(const std::string& levelId) = 0;
  virtual void OnLevelResume(const std::string& levelId) = 0;
  virtual void OnLevelPause() = 0;
  virtual void OnLevelLeave() = 0;
  // Adds "words_selected" to the level-complete payload.
  virtual void ApplyCompleteEvent(BiDictionary& data) = 0;
  virtual void WordWrong() = 0;
  virtual void OnWordFound(const std::string& word) = 0;
  // Null while the tracker ignores calls.
  virtual std::shared_ptr<IWordAddInfo> OnWordFoundWithAddInfo(const std::string& word) = 0;
  virtual void DeleteSelectedLevelData() = 0;
  virtual void DeleteLevelDataById(const std::string& levelId) = 0;
};

}  // namespace Orvalle::BiAnalytics
