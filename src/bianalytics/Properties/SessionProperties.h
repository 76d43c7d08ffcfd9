// The counters of a record's system part that follow the sessions: play time, session number and active
// days, kept in the client's data and moved on by the focus and quit notices and the calendar.
#pragma once

#include <cstdint>
#include <memory>

#include "bianalytics/Data/IDataContainer.h"
#include "bianalytics/Properties/BiKeys.h"
#include "bianalytics/Properties/FocusNotices.h"
#include "bianalytics/Properties/IProperty.h"
#include "bianalytics/Settings/BiSettings.h"
#include "engine/Subscription.h"
#include "lang/DateTime.h"

namespace Orvalle::BiAnalytics {

// Whole seconds in focus over all sessions; the time in the background is never counted.
class PlaytimeSecondsProperty final : public BaseProperty<std::int64_t> {
 public:
  PlaytimeSecondsProperty(std::shared_ptr<BiSettings> settings,
                          std::shared_ptr<IDataContainer> dataContainer);
  std::string Key() override { return BiInternalKeys::PlaytimeSeconds; }
  std::int64_t Value() override;

 private:
  void StartSession();
  void ResetMarks();
  void OnFocusChanged(bool focused);

  std::shared_ptr<BiSettings> _settings;
  std::shared_ptr<IDataContainer> _dataContainer;
  std::int64_t _currentSessionMark = 0;
  lang::DateTime _lastFocusTime;
  FocusNotices _focusNotices;
};

// Counts up at every start and after a pause longer than the session time-out.
class SessionNumberProperty final : public BaseProperty<std::int32_t> {
 public:
  SessionNumberProperty(std::shared_ptr<BiSettings> settings, std::shared_ptr<IDataContainer> dataContainer);
  std::string Key() override { return BiInternalKeys::SessionNumber; }
  std::int32_t Value() override;

 private:
  void StartSession();
  void OnFocusChanged(bool focused);

  std::shared_ptr<BiSettings> _settings;
  std::shared_ptr<IDataContainer> _dataContainer;
  lang::DateTime _lastFocusTime;
  FocusNotices _focusNotices;
};

// The local calendar days on which the client ran, checked at build and then every frame.
class ActiveDayProperty final : public BaseProperty<std::int32_t> {
 public:
  explicit ActiveDayProperty(std::shared_ptr<IDataContainer> dataContainer);
  std::string Key() override { return BiInternalKeys::ActiveDayNumber; }
  std::int32_t Value() override;

 private:
  void CheckDate();

  std::shared_ptr<IDataContainer> _dataContainer;
  lang::DateTime _lastDate;
  engine::Subscription _frameSubscription;
};

}  // namespace Orvalle::BiAnalytics
