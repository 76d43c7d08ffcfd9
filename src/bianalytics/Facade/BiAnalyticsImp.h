// The BI client behind the static facade: owns every part and wires them in a fixed order; events are dropped
// until Init has built the pipeline and the session handlers.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bianalytics/Data/InternalDataContainer.h"
#include "bianalytics/Events/BiEvents.h"
#include "bianalytics/Events/EventsFilter.h"
#include "bianalytics/Facade/IBiAnalytics.h"
#include "bianalytics/Properties/PropertyBuilder.h"
#include "bianalytics/Sending/RequestService.h"
#include "bianalytics/Sessions/HandlerContainer.h"
#include "bianalytics/Settings/BiConfigService.h"
#include "bianalytics/Settings/BiSettings.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Validation/EventsReceiveAndSendValidator.h"
#include "core/Orvalle/MainThreadDispatcher.h"
#include "engine/Handle.h"

namespace Orvalle::BiAnalytics {

// Main thread only, but for SendEvent, which any thread may call.
class BiAnalyticsImp final : public IBiAnalytics {
 public:
  BiAnalyticsImp();

  // The client keeps ownership of the returned object, so callers must not delete it or use the
  // pointer once the client is gone.
  BiEvents* Events() override { return _events.get(); }
  IBiAnalytics& Init(PropertyList userProperties, std::optional<std::string> appsflyerId) override;
  IBiAnalytics& SetConfig(const std::optional<std::string>& configText) override;
  IBiAnalytics& SetAppmetricaId(std::optional<std::string> appmetricaId) override;
  IBiAnalytics& SetIsTest(bool isTest) override;
  IBiAnalytics& SetAbTestGroup(std::optional<std::string> group) override;
  IBiAnalytics& SetLogFunc(DataStorage::IInternalLogger::FuncLog logFunc) override;
  IBiAnalytics& SetExceptionFunc(DataStorage::IInternalLogger::FuncLogException exceptionFunc) override;
  // Both arguments are taken by value, so the work does not depend on a string or dictionary that
  // the caller may change or destroy after the call.
  engine::Task<void> SendEvent(std::string eventName, std::optional<BiDictionary> eventData) override;
  std::function<std::string()> ActivateEventValidationFunc(bool enabled) override;
  void ListenInitializeOrFire(std::function<void()> action) override;

  // Not part of IBiAnalytics, so it can be reached only through this concrete type, as can
  // SetInitStatus.
  void InitializeInternal();
  // Changes the flag and nothing else: it does not run the actions waiting in _afterInitActions.
  void SetInitStatus(bool isInit) { _isInit = isInit; }

 private:
  void RunAfterInitActions();

  std::unique_ptr<BiEvents> _events;
  // Shared, because PropertyBuilder and the properties it makes keep their own pointers; the
  // settings and the data container can therefore outlive this client.
  std::shared_ptr<BiSettings> _settings;
  std::shared_ptr<IDataContainer> _dataContainer;
  // Its constructor takes the settings, the data container and the internal logger, so those three
  // have to exist before it is made.
  std::unique_ptr<PropertyBuilder> _propertyBuilder;
  std::shared_ptr<EventsFilter> _eventsFilter;
  std::unique_ptr<BiConfigService> _configService;
  std::shared_ptr<DataStorage::IInternalLogger> _internalLogger;
  std::shared_ptr<RequestService> _requestService;
  std::unique_ptr<HandlerContainer> _handlerContainer;
  engine::Handle<Orvalle::MainThreadDispatcher> _mainThreadDispatcher;
  std::shared_ptr<EventsReceiveAndSendValidator> _eventsTestValidator;
  // Read by SendEvent on any thread.
  std::atomic<bool> _isInit = false;
  // The list has no lock of its own, unlike the atomic flag above, so it must be touched on the
  // main thread only.
  std::vector<std::function<void()>> _afterInitActions;
};

}  // namespace Orvalle::BiAnalytics
