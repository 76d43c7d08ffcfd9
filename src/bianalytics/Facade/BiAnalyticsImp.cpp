// The client's wiring, its start and its setters.
#include "bianalytics/Facade/BiAnalyticsImp.h"

#include <exception>
#include <utility>

#include "bianalytics/Data/BiSavedKeys.h"
#include "bianalytics/Properties/BiKeys.h"
#include "bianalytics/Properties/PropertyContainer.h"
#include "bianalytics/Sending/FinalEventFormHandler.h"
#include "bianalytics/Sessions/BiInternalEvents.h"
#include "bianalytics/Utils/ObjectExtension.h"
#include "bianalytics/Utils/Packages/com.orvalle.buildinfo/Runtime/BuildInfoService.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/FuncInternalLogger.h"
#include "engine/MainThreadQueue.h"

namespace Orvalle::BiAnalytics {

// Builds the client in two stages and routes events to the request service. The constructor makes
// what the setters need, so configuration, ids and log functions can be set before Init. Init then
// creates the event catalogue, validator, request service and session handlers, starts the service
// and runs the waiting actions. The settings, data container and logger are shared by these parts.
// SendEvent drops events until Init has finished its start, and afterwards does the sending on the
// main thread.
BiAnalyticsImp::BiAnalyticsImp()
    : _settings(std::make_shared<BiSettings>(BiSettings::Load())),
      _mainThreadDispatcher(
          Orvalle::MainThreadDispatcher::Exists()
              ? &Orvalle::MainThreadDispatcher::Instance()
              : &ObjectExtension::CreateHiddenComponentObject<Orvalle::MainThreadDispatcher>(
                    "MainThreadDispatcher")) {
  _internalLogger = std::make_shared<DataStorage::FuncInternalLogger>();
  _dataContainer = std::make_shared<InternalDataContainer>();
  _configService = std::make_unique<BiConfigService>(_settings, _dataContainer, _internalLogger);
  _propertyBuilder = std::make_unique<PropertyBuilder>(_settings, _dataContainer, _internalLogger);
  _eventsFilter = std::make_shared<EventsFilter>(_settings, _internalLogger);
}

IBiAnalytics& BiAnalyticsImp::Init(PropertyList userProperties, std::optional<std::string> appsflyerId) {
  // A repeated call changes nothing: its user properties and AppsFlyer id are ignored.
  if (_isInit) {
    return *this;
  }
  _dataContainer->SetString(BiSavedKeys::AppsflyerId, std::move(appsflyerId));
  _dataContainer->SetBool(BiSavedKeys::IsValidInstall,
                          BuildInfo::BuildInfoService::IsValidInstallPackageName());
  _dataContainer->Save();

  std::vector<std::shared_ptr<IPropertyContainer>> containers{
      std::make_shared<PropertyContainer>(BiContainerKeys::System, _propertyBuilder->BuildSystemProperties(),
                                          _internalLogger),
      std::make_shared<PropertyContainer>(BiContainerKeys::State, std::move(userProperties),
                                          _internalLogger)};
  auto formHandler = std::make_shared<FinalEventFormHandler>(std::move(containers), _internalLogger);
  _events = std::make_unique<BiEvents>(*this);
  _eventsTestValidator = std::make_shared<EventsReceiveAndSendValidator>(_dataContainer);
  _requestService = std::make_shared<RequestService>(_dataContainer, _settings, formHandler,
                                                     _eventsTestValidator, _internalLogger, _eventsFilter);
  _handlerContainer = std::make_unique<HandlerContainer>(
      _settings, _dataContainer, std::make_shared<BiInternalEvents>(_requestService, formHandler));
  InitializeInternal();
  // Set only after the start succeeded, so an exception above leaves the client uninitialized and
  // Init can be called again. It must precede the waiting actions, since an event sent from one of
  // them would otherwise be dropped.
  _isInit = true;
  RunAfterInitActions();
  return *this;
}

void BiAnalyticsImp::RunAfterInitActions() {
  // Each step runs even when one before it failed: a failing host action must not cost the session events.
  const auto guarded = [this](const std::function<void()>& action) {
    try {
      action();
    } catch (...) {
      _internalLogger->LogException(std::current_exception());
    }
  };
  // Session events fire before the host's waiting actions, so events those actions send come after
  // them.
  guarded([this] { _handlerContainer->FireEvents(true); });
  guarded([this] { _handlerContainer->SubscribeFocus(); });
  // The list is moved out first, so the loop walks a local vector that no callback can change. A
  // moved-from vector has unspecified contents, hence the explicit clear.
  std::vector<std::function<void()>> actions = std::move(_afterInitActions);
  _afterInitActions.clear();
  for (const std::function<void()>& action : actions) {
    guarded(action);
  }
}

void BiAnalyticsImp::InitializeInternal() {
  _requestService->Initialize();
}

IBiAnalytics& BiAnalyticsImp::SetConfig(const std::optional<std::string>& configText) {
  try {
    _configService->SetConfig(configText);
  } catch (...) {
    // The filter takes its pointers again on failure too, before the exception goes on to the
    // caller.
    _eventsFilter->Update();
    throw;
  }
  _eventsFilter->Update();
  return *this;
}

IBiAnalytics& BiAnalyticsImp::SetAppmetricaId(std::optional<std::string> appmetricaId) {
  _dataContainer->SetString(BiSavedKeys::AppmetricaId, std::move(appmetricaId));
  _dataContainer->Save();
  return *this;
}

IBiAnalytics& BiAnalyticsImp::SetIsTest(bool isTest) {
  _dataContainer->SetBool(BiSavedKeys::IsTest, isTest);
  _dataContainer->Save();
  return *this;
}

IBiAnalytics& BiAnalyticsImp::SetAbTestGroup(std::optional<std::string> group) {
  // An absent or empty group leaves the stored one in place, so this setter cannot erase it.
  if (group && !group->empty()) {
    _dataContainer->SetString(BiSavedKeys::AbTestGroup, std::move(group));
    _dataContainer->Save();
  }
  return *this;
}

IBiAnalytics& BiAnalyticsImp::SetLogFunc(DataStorage::IInternalLogger::FuncLog logFunc) {
  _internalLogger->SetupLog(std::move(logFunc));
  return *this;
}

IBiAnalytics& BiAnalyticsImp::SetExceptionFunc(DataStorage::IInternalLogger::FuncLogException exceptionFunc) {
  _internalLogger->SetupException(std::move(exceptionFunc));
  return *this;
}

// Before Init the event is discarded, not queued, yet the task is already completed, so completion
// alone does not prove a send. On the main thread the work is done before returning; from another
// thread the task completes once the posted call has run.
engine::Task<void> BiAnalyticsImp::SendEvent(std::string eventName, std::optional<BiDictionary> eventData) {
  if (!_isInit) {
    return engine::Task<void>::CompletedTask();
  }
  std::shared_ptr<RequestService> requestService = _requestService;
  if (engine::MainThreadQueue::IsMainThread()) {
    try {
      // A failure is put into the returned task instead of being thrown, so callers handle it the
      // same way on either thread.
      requestService->SendEvent(eventName, std::move(eventData));
    } catch (...) {
      return engine::Task<void>::FromException(std::current_exception());
    }
    return engine::Task<void>::CompletedTask();
  }
  engine::TaskCompletionSource<void> completion;
  // Captures the service's shared pointer, not this, so the service stays alive until the posted
  // call has run. The lambda is mutable because it moves the payload out of its capture.
  engine::MainThreadQueue::Post([requestService, completion, eventName = std::move(eventName),
                                 eventData = std::move(eventData)]() mutable {
    try {
      requestService->SendEvent(eventName, std::move(eventData));
      completion.SetResult();
    } catch (...) {
      completion.SetException(std::current_exception());
    }
  });
  return completion.GetTask();
}

std::function<std::string()> BiAnalyticsImp::ActivateEventValidationFunc(bool enabled) {
  _dataContainer->SetBool(BiSavedKeys::TestValidatorEnabled, enabled);
  if (_eventsTestValidator) {
    _eventsTestValidator->SetEnabled(enabled);
  }
  // The validator is looked up at each call, so a function obtained before Init starts reporting
  // once Init has created it. It captures this and must not be called after the client is
  // destroyed.
  return [this] {
    return _eventsTestValidator ? _eventsTestValidator->GetCurrentValidationInfo()
                                : std::string("Cannot get events validation info: BI not initialized.");
  };
}

// Before Init the action waits, and an exception from it is later logged by RunAfterInitActions.
// After Init it runs at once and its exception reaches the caller. An empty function is ignored,
// as calling it would throw.
void BiAnalyticsImp::ListenInitializeOrFire(std::function<void()> action) {
  if (!action) {
    return;
  }
  if (!_isInit) {
    _afterInitActions.push_back(std::move(action));
    return;
  }
  action();
}

}  // namespace Orvalle::BiAnalytics
