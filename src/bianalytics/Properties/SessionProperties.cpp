// The session counters of the system part.
#include "bianalytics/Properties/SessionProperties.h"

#include <utility>

#include "bianalytics/Data/BiSavedKeys.h"
#include "bianalytics/Properties/SecondsSinceStart.h"
#include "engine/FrameHooks.h"
#include "engine/Time.h"

namespace Orvalle::BiAnalytics {

// Keeps three counters in the stored data: seconds played, sessions and days of use. The first two
// follow focus notices and, when focus returns, ask the settings whether the session has ended
// since the last noted time. The day count is checked on each frame instead. Values are read back
// from the stored data, with play time adding the seconds not yet stored. Construction already
// opens a session, so each counter should be built once per run.
PlaytimeSecondsProperty::PlaytimeSecondsProperty(std::shared_ptr<BiSettings> settings,
                                                 std::shared_ptr<IDataContainer> dataContainer)
    : _settings(std::move(settings)),
      _dataContainer(std::move(dataContainer)),
      _focusNotices([this](bool focused) { OnFocusChanged(focused); }) {
  StartSession();
}

void PlaytimeSecondsProperty::StartSession() {
  const std::int64_t last = _dataContainer->GetLong(BiSavedKeys::LastSessionPlayTimeSeconds, 0);
  // Moves the last session into the total: 100 and 20 become 120 and 0. The total is saved before
  // the last session is zeroed, so the seconds are never missing from both.
  _dataContainer->SetLong(BiSavedKeys::TotalPlayTimeSeconds,
                          _dataContainer->GetLong(BiSavedKeys::TotalPlayTimeSeconds, 0) + last);
  _dataContainer->Save();
  _dataContainer->SetLong(BiSavedKeys::LastSessionPlayTimeSeconds, 0);
  _dataContainer->Save();
  ResetMarks();
}

void PlaytimeSecondsProperty::ResetMarks() {
  // Two clocks are noted: seconds since start measure play time, while the UTC time is what the
  // settings need to judge the end of a session.
  _currentSessionMark = SecondsSinceStart();
  _lastFocusTime = engine::Time::UtcNow();
}

void PlaytimeSecondsProperty::OnFocusChanged(bool focused) {
  if (!focused) {
    // Adds the stretch since the mark to what the session already has: with 5 stored, the mark at
    // 30 and now 42, it stores 17.
    _dataContainer->SetLong(BiSavedKeys::LastSessionPlayTimeSeconds,
                            _dataContainer->GetLong(BiSavedKeys::LastSessionPlayTimeSeconds, 0) +
                                (SecondsSinceStart() - _currentSessionMark));
    _dataContainer->Save();
    // The stretch just stored must not count again. With the mark moved, a quit notice that
    // follows a focus loss adds only the seconds between the two.
    ResetMarks();
  } else if (_settings->IsSessionEnd(_lastFocusTime)) {
    StartSession();
  } else {
    // The session goes on, but the time away is dropped: focus lost at 42 and back at 60 puts the
    // mark at 60, so those 18 seconds are not counted.
    ResetMarks();
  }
}

std::int64_t PlaytimeSecondsProperty::Value() {
  // Finished sessions, the stored part of this one and the stretch still running: a total of 120,
  // 17 stored, the mark at 60 and now 65 give 142. Nothing is written here.
  return _dataContainer->GetLong(BiSavedKeys::TotalPlayTimeSeconds, 0) +
         _dataContainer->GetLong(BiSavedKeys::LastSessionPlayTimeSeconds, 0) +
         (SecondsSinceStart() - _currentSessionMark);
}

SessionNumberProperty::SessionNumberProperty(std::shared_ptr<BiSettings> settings,
                                             std::shared_ptr<IDataContainer> dataContainer)
    : _settings(std::move(settings)),
      _dataContainer(std::move(dataContainer)),
      _focusNotices([this](bool focused) { OnFocusChanged(focused); }) {
  StartSession();
}

void SessionNumberProperty::StartSession() {
  // With nothing stored yet, the first session gets number 1.
  _dataContainer->SetInt(BiSavedKeys::SessionNumber,
                         _dataContainer->GetInt(BiSavedKeys::SessionNumber, 0) + 1);
  _dataContainer->Save();
  // Gives the end-of-session check a valid time even if focus is gained before it was ever lost.
  _lastFocusTime = engine::Time::UtcNow();
}

void SessionNumberProperty::OnFocusChanged(bool focused) {
  if (!focused) {
    // Only the time is noted; whether the session ended is decided when focus comes back. An
    // earlier return leaves the number unchanged.
    _lastFocusTime = engine::Time::UtcNow();
  } else if (_settings->IsSessionEnd(_lastFocusTime)) {
    StartSession();
  }
}

std::int32_t SessionNumberProperty::Value() {
  return _dataContainer->GetInt(BiSavedKeys::SessionNumber, 0);
}

ActiveDayProperty::ActiveDayProperty(std::shared_ptr<IDataContainer> dataContainer)
    : _dataContainer(std::move(dataContainer)) {
  const lang::TimeZone& zone = engine::Time::LocalZone();
  // The default of 0 is the start of the file-time calendar, in 1601, so on a first run today is
  // later and becomes day 1.
  const std::int64_t stored = _dataContainer->GetLong(BiSavedKeys::LastSessionDate, 0);
  try {
    // Stored in UTC but compared as a local date, so that a day begins at the user's own midnight.
    _lastDate = lang::DateTime::FromFileTimeUtc(stored).ToLocalTime(zone);
  } catch (const std::out_of_range&) {
    // A stored day beyond the calendar counts as never seen.
    _lastDate = lang::DateTime::FromFileTimeUtc(0).ToLocalTime(zone);
  }
  // Runs before the frame hook is added, so today is already counted when the first record is
  // formed.
  CheckDate();
  // The callback uses this object, so the subscription is kept as a member and must not outlive
  // it.
  _frameSubscription = engine::FrameHooks::Add(engine::FrameStage::Present, [this] { CheckDate(); });
}

void ActiveDayProperty::CheckDate() {
  const lang::DateTime now = engine::Time::Now();
  // Compares calendar dates, not elapsed time: 23:59 to 00:01 counts as a new day, and going from
  // the 3rd to the 6th adds one, not three. A clock set back changes nothing.
  if (_lastDate.Date() < now.Date()) {
    // Makes the comparison false for the rest of the day, so later frames neither count again nor
    // save.
    _lastDate = now;
    _dataContainer->SetLong(BiSavedKeys::LastSessionDate,
                            now.ToUniversalTime(engine::Time::LocalZone()).ToFileTimeUtc());
    _dataContainer->SetInt(BiSavedKeys::ActiveDay, _dataContainer->GetInt(BiSavedKeys::ActiveDay, 0) + 1);
    _dataContainer->Save();
  }
}

std::int32_t ActiveDayProperty::Value() {
  return _dataContainer->GetInt(BiSavedKeys::ActiveDay, 0);
}

}  // namespace Orvalle::BiAnalytics
