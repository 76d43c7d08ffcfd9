// The three session handlers in their firing order, fired at the end of the client's start and at every
// focus gain.
#pragma once

#include <array>
#include <memory>

#include "bianalytics/Data/IDataContainer.h"
#include "bianalytics/Sessions/BiInternalEvents.h"
#include "bianalytics/Sessions/IHandler.h"
#include "bianalytics/Settings/BiSettings.h"
#include "engine/Subscription.h"

namespace Orvalle::BiAnalytics {

class HandlerContainer {
 public:
  HandlerContainer(std::shared_ptr<BiSettings> settings, std::shared_ptr<IDataContainer> dataContainer,
                   std::shared_ptr<BiInternalEvents> internalEvents);

  // With focus: every handler in order (first launch, end of session, new session); without: nothing.
  void FireEvents(bool hasFocus);
  void FireHandlers() { FireEvents(true); }
  // After the handlers' own subscriptions, so on a focus gain they decide before they fire.
  void SubscribeFocus();

 private:
  void Build();

  std::shared_ptr<BiInternalEvents> _internalEvents;
  std::shared_ptr<BiSettings> _settings;
  std::shared_ptr<IDataContainer> _dataContainer;
  std::array<std::unique_ptr<IHandler>, 3> _handlers;
  engine::Subscription _focusSubscription;
};

}  // namespace Orvalle::BiAnalytics
