// The tracker's builder.
#include "bianalytics/WordsSelected/WordSelectedTrackerBuilder.h"

#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/FuncInternalLogger.h"

namespace Orvalle::BiAnalytics {

// Holds one tracker from Create to Build, so the exception callback goes to the logger that
// tracker already shares with its provider. Create must come first, because the other calls use
// the tracker it makes.
WordSelectedTrackerBuilder WordSelectedTrackerBuilder::Create() {
  WordSelectedTrackerBuilder builder;
  builder._wordSelectedTracker =
      std::make_shared<WordSelectedTracker>(std::make_shared<DataStorage::FuncInternalLogger>());
  return builder;
}

WordSelectedTrackerBuilder& WordSelectedTrackerBuilder::SetExceptionFunc(
    DataStorage::IInternalLogger::FuncLogException exceptionFunc) {
  _wordSelectedTracker->Logger().SetupException(std::move(exceptionFunc));
  return *this;
}

std::shared_ptr<IWordSelectedTracker> WordSelectedTrackerBuilder::Build() {
  // Repeated calls return the same tracker object, not a second one.
  _wordSelectedTracker->Initialize();
  return _wordSelectedTracker;
}

}  // namespace Orvalle::BiAnalytics
