// The static entry of the BI client: the one client of the run, made on first use, and forwarders to it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "bianalytics/Facade/IBiAnalytics.h"

namespace Orvalle::BiAnalytics {

class BiAnalytics {
 public:
  // Made on first use on the main thread; other threads get the client made there.
  static IBiAnalytics& Instance();

  static BiEvents* Events() { return Instance().Events(); }
  static IBiAnalytics& Init(PropertyList userProperties, std::optional<std::string> appsflyerId) {
    return Instance().Init(std::move(userProperties), std::move(appsflyerId));
  }
  static IBiAnalytics& SetConfig(const std::optional<std::string>& configText) {
    return Instance().SetConfig(configText);
  }
  static IBiAnalytics& SetAppmetricaId(std::optional<std::string> appmetricaId) {
    return Instance().SetAppmetricaId(std::move(appmetricaId));
  }
  static IBiAnalytics& SetIsTest(bool isTest) { return Instance().SetIsTest(isTest); }
  static IBiAnalytics& SetAbTestGroup(std::optional<std::string> group) {
    return Instance().SetAbTestGroup(std::move(group));
  }
  // Any thread.
  static void SendEvent(std::string eventName, std::optional<BiDictionary> eventData);
  static IBiAnalytics& SetLogFunc(DataStorage::IInternalLogger::FuncLog logFunc) {
    return Instance().SetLogFunc(std::move(logFunc));
  }
  static IBiAnalytics& SetExceptionFunc(DataStorage::IInternalLogger::FuncLogException exceptionFunc) {
    return Instance().SetExceptionFunc(std::move(exceptionFunc));
  }
  static std::function<std::string()> ActivateEventValidationFunc(bool enabled) {
    return Instance().ActivateEventValidationFunc(enabled);
  }
};

}  // namespace Orvalle::BiAnalytics
