// The session handlers' container.
#include "bianalytics/Sessions/HandlerContainer.h"

#include <utility>

#include "bianalytics/Sessions/SessionHandlers.h"
#include "engine/Application.h"

namespace Orvalle::BiAnalytics {

// Creates the session handlers once and fires them in array order, on request or on a focus gain.
// They are built in the constructor so that they exist before SubscribeFocus can lead to a firing.
HandlerContainer::HandlerContainer(std::shared_ptr<BiSettings> settings,
                                   std::shared_ptr<IDataContainer> dataContainer,
                                   std::shared_ptr<BiInternalEvents> internalEvents)
    : _internalEvents(std::move(internalEvents)),
      _settings(std::move(settings)),
      _dataContainer(std::move(dataContainer)) {
  Build();
}

void HandlerContainer::Build() {
  _handlers[0] = std::make_unique<FirstLaunchHandler>(_dataContainer, _internalEvents);
  // Placed before the new session handler, so that the record of the finished session goes out
  // before the next session is announced.
  _handlers[1] = std::make_unique<EndSessionHandler>(_dataContainer, _settings, _internalEvents);
  _handlers[2] = std::make_unique<NewSessionHandler>(_dataContainer, _internalEvents, _settings);
}

void HandlerContainer::FireEvents(bool hasFocus) {
  if (!hasFocus) {
    return;
  }
  for (const std::unique_ptr<IHandler>& handler : _handlers) {
    handler->Fire();
  }
}

void HandlerContainer::SubscribeFocus() {
  // The subscription is declared after _handlers and is therefore destroyed before them.
  _focusSubscription =
      engine::Application::FocusChanged().Subscribe([this](bool focused) { FireEvents(focused); });
}

}  // namespace Orvalle::BiAnalytics
