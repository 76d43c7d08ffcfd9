// The BI client as a host sees it; the setters return the client so that calls chain.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "bianalytics/Properties/PropertyBuilder.h"
#include "bianalytics/Records/BiValue.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "engine/Task.h"

namespace Orvalle::BiAnalytics {

class BiEvents;

class IBiAnalytics {
 public:
  virtual ~IBiAnalytics() = default;

  // The typed senders; null before Init.
  virtual BiEvents* Events() = 0;
  virtual IBiAnalytics& Init(PropertyList userProperties, std::optional<std::string> appsflyerId) = 0;
  virtual IBiAnalytics& SetConfig(const std::optional<std::string>& configText) = 0;
  virtual IBiAnalytics& SetAppmetricaId(std::optional<std::string> appmetricaId) = 0;
  virtual IBiAnalytics& SetIsTest(bool isTest) = 0;
  virtual IBiAnalytics& SetAbTestGroup(std::optional<std::string> group) = 0;
  virtual IBiAnalytics& SetLogFunc(DataStorage::IInternalLogger::FuncLog logFunc) = 0;
  virtual IBiAnalytics& SetExceptionFunc(DataStorage::IInternalLogger::FuncLogException exceptionFunc) = 0;
  // Fire and forget: the task ends when the event was handed to the pipeline (or dropped before Init).
  virtual engine::Task<void> SendEvent(std::string eventName, std::optional<BiDictionary> eventData) = 0;
  virtual std::function<std::string()> ActivateEventValidationFunc(bool enabled) = 0;
  virtual void ListenInitializeOrFire(std::function<void()> action) = 0;
};

}  // namespace Orvalle::BiAnalytics
