// The handlers of the client's own events: the first launch once per install, a new session at every start
// and after a pause longer than the time-out, and the end of a session with its seconds in focus.
#pragma once

#include <cstdint>
#include <memory>

#include "bianalytics/Data/IDataContainer.h"
#include "bianalytics/Properties/FocusNotices.h"
#include "bianalytics/Sessions/BiInternalEvents.h"
#include "bianalytics/Sessions/IHandler.h"
#include "bianalytics/Settings/BiSettings.h"
#include "engine/Subscription.h"
#include "lang/DateTime.h"

namespace Orvalle::BiAnalytics {

class FirstLaunchHandler final : public IHandler {
 public:
  FirstLaunchHandler(std::shared_ptr<IDataContainer> dataContainer,
                     std::shared_ptr<BiInternalEvents> internalEvents);
  bool Can() override;
  void Fire() override;

 private:
  std::shared_ptr<IDataContainer> _dataContainer;
  std::shared_ptr<BiInternalEvents> _internalEvents;
};

class NewSessionHandler final : public IHandler {
 public:
  NewSessionHandler(std::shared_ptr<IDataContainer> dataContainer,
                    std::shared_ptr<BiInternalEvents> internalEvents, std::shared_ptr<BiSettings> settings);
  bool Can() override;
  void Fire() override;

 private:
  void OnFocusChanged(bool focused);

  std::shared_ptr<IDataContainer> _dataContainer;
  std::shared_ptr<BiInternalEvents> _internalEvents;
  std::shared_ptr<BiSettings> _settings;
  bool _fromBackground = false;
  lang::DateTime _lastFocusTime;
  engine::Subscription _focusSubscription;
};

// The end-of-session record is formed at each focus loss (it can only be sent later, at the next focus gain
// after the time-out or at the next start) and kept as text in the client's data.
class EndSessionHandler final : public IHandler {
 public:
  EndSessionHandler(std::shared_ptr<IDataContainer> dataContainer, std::shared_ptr<BiSettings> settings,
                    std::shared_ptr<BiInternalEvents> internalEvents);
  bool Can() override;
  void Fire() override;
  std::int64_t CurrentFocusSessionSeconds() const;

 private:
  void OnFocusChanged(bool focused);
  void ResetMarks();

  std::shared_ptr<IDataContainer> _dataContainer;
  std::shared_ptr<BiSettings> _settings;
  std::shared_ptr<BiInternalEvents> _internalEvents;
  std::int64_t _currentSessionMark = 0;
  lang::DateTime _lastFocusTime;
  FocusNotices _focusNotices;
};

}  // namespace Orvalle::BiAnalytics
