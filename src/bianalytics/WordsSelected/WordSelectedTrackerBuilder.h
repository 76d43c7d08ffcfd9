// Makes the words-selected tracker for a host game, with the host's exception callback.
#pragma once

#include <memory>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/WordsSelected/WordSelectedTracker.h"

namespace Orvalle::BiAnalytics {

class WordSelectedTrackerBuilder {
 public:
  // A tracker whose logger is silent until an exception callback is given.
  static WordSelectedTrackerBuilder Create();
  WordSelectedTrackerBuilder& SetExceptionFunc(DataStorage::IInternalLogger::FuncLogException exceptionFunc);
  // Initialises the tracker over the file (a new provider on every call).
  std::shared_ptr<IWordSelectedTracker> Build();

 private:
  std::shared_ptr<WordSelectedTracker> _wordSelectedTracker;
};

}  // namespace Orvalle::BiAnalytics
