// What the provider is built from: storage, the organic naming and the functions it calls out through (each
// may be absent, and is then skipped).
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Analytics/AnalyticParameters.h"
#include "attribution/ConversionDataProvider/IConversionDataInfoStorageProvider.h"
#include "attribution/ConversionDataProvider/Property.h"

namespace Orvalle::ConversionDataProvider::Runtime {

// Search text to media-source name, in entry order.
using TargetMediaSources = std::vector<std::pair<std::string, std::string>>;

using MediaSourcesGetter = std::function<TargetMediaSources()>;
using Logger = std::function<void(std::string_view message)>;
using ExceptionLogger = std::function<void(std::string_view message, const std::exception& exception)>;
using EventSender = std::function<void(std::string_view eventName, const AnalyticParameters& eventData)>;
using SaveAndSend =
    std::function<void(const IConversionPropertySetParameters& proposal, const std::string& savedValue)>;
using FinishListener = std::function<void()>;

struct ConversionDataProviderParams {
  std::shared_ptr<IConversionDataInfoStorageProvider> ConversionDataInfoStorage;
  std::string ValidOrganicNaming;
  MediaSourcesGetter TargetMediaSourcesGetter;
  Logger LoggerFunc;
  ExceptionLogger ExceptionFunc;
  EventSender AnalyticsEventFunc;
  SaveAndSend SaveAndSendToAnalyticsFunc;
  FinishListener PropertiesUpdateFinishFunc;
};

}  // namespace Orvalle::ConversionDataProvider::Runtime
