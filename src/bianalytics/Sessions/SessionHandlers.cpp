// The session handlers.
#include "bianalytics/Sessions/SessionHandlers.h"

#include <utility>

#include "bianalytics/Data/BiSavedKeys.h"
#include "bianalytics/Properties/SecondsSinceStart.h"
#include "engine/Application.h"
#include "engine/Time.h"

namespace Orvalle::BiAnalytics {

// Decides from saved values which session event is due and sends it. The first launch and new
// session handlers clear their flag when they fire, while the end of session handler empties its
// stored record. A focus loss notes the time and saves an end_session record; the next gain asks
// IsSessionEnd whether the pause ended the session, and this must happen before Fire is called.
FirstLaunchHandler::FirstLaunchHandler(std::shared_ptr<IDataContainer> dataContainer,
                                       std::shared_ptr<BiInternalEvents> internalEvents)
    : _dataContainer(std::move(dataContainer)), _internalEvents(std::move(internalEvents)) {}

bool FirstLaunchHandler::Can() {
  // With nothing saved yet the event is due, which is how a first run is recognized.
  return _dataContainer->GetBool(BiSavedKeys::NeedTrackFirstLaunch, true);
}

void FirstLaunchHandler::Fire() {
  if (!Can()) {
    return;
  }
  // Cleared and saved before sending, so that a run ending during the send does not repeat the
  // event at the next start.
  _dataContainer->SetBool(BiSavedKeys::NeedTrackFirstLaunch, false);
  _dataContainer->Save();
  _internalEvents->SendFirstLaunch();
}

NewSessionHandler::NewSessionHandler(std::shared_ptr<IDataContainer> dataContainer,
                                     std::shared_ptr<BiInternalEvents> internalEvents,
                                     std::shared_ptr<BiSettings> settings)
    : _dataContainer(std::move(dataContainer)),
      _internalEvents(std::move(internalEvents)),
      _settings(std::move(settings)),
      _lastFocusTime(engine::Time::UtcNow()) {
  // Every start of the client opens a new session, whatever the previous run saved.
  _dataContainer->SetBool(BiSavedKeys::NeedTrackNewSession, true);
  _focusSubscription =
      engine::Application::FocusChanged().Subscribe([this](bool focused) { OnFocusChanged(focused); });
}

void NewSessionHandler::OnFocusChanged(bool focused) {
  if (!focused) {
    _lastFocusTime = engine::Time::UtcNow();
    return;
  }
  _fromBackground = _settings->IsSessionEnd(_lastFocusTime);
  // The flag is only raised here: a short pause does not withdraw a new session event that has not
  // been fired yet.
  if (_fromBackground) {
    _dataContainer->SetBool(BiSavedKeys::NeedTrackNewSession, true);
  }
}

bool NewSessionHandler::Can() {
  return _dataContainer->GetBool(BiSavedKeys::NeedTrackNewSession, true);
}

void NewSessionHandler::Fire() {
  if (!Can()) {
    return;
  }
  _dataContainer->SetBool(BiSavedKeys::NeedTrackNewSession, false);
  _dataContainer->Save();
  _internalEvents->SendNewSession(_fromBackground);
}

EndSessionHandler::EndSessionHandler(std::shared_ptr<IDataContainer> dataContainer,
                                     std::shared_ptr<BiSettings> settings,
                                     std::shared_ptr<BiInternalEvents> internalEvents)
    : _dataContainer(std::move(dataContainer)),
      _settings(std::move(settings)),
      _internalEvents(std::move(internalEvents)),
      _currentSessionMark(SecondsSinceStart()),
      _lastFocusTime(engine::Time::UtcNow()),
      _focusNotices([this](bool focused) { OnFocusChanged(focused); }) {
  // A record prepared in an earlier run waits to be sent at this start.
  if (_dataContainer->Has(BiSavedKeys::NeedTrackLastSession)) {
    // The focus loss saved false and left the decision to the next gain. A run that ended in
    // between never got that gain, so the start decides for it. Without the key no record was ever
    // prepared, and Can answers false.
    _dataContainer->SetBool(BiSavedKeys::NeedTrackLastSession, true);
    _dataContainer->Save();
  }
}

void EndSessionHandler::OnFocusChanged(bool focused) {
  if (focused) {
    // After a short pause this is false: the record stays unsent and the saved seconds stay, so
    // the same session goes on.
    _dataContainer->SetBool(BiSavedKeys::NeedTrackLastSession, _settings->IsSessionEnd(_lastFocusTime));
    _dataContainer->Save();
    ResetMarks();
    return;
  }
  _dataContainer->SetBool(BiSavedKeys::NeedTrackLastSession, false);
  _dataContainer->Save();
  // Adds the focused stretch just ended to the earlier ones of this session: 120 saved seconds and
  // a stretch of 30 give 150. The pauses are left out, because a focus gain moves the mark.
  const std::int64_t seconds = _dataContainer->GetLong(BiSavedKeys::LastSessionTrackedTime, 0) +
                               (SecondsSinceStart() - _currentSessionMark);
  // Replaces the record of the previous focus loss, so the stored one carries the latest total.
  _dataContainer->SetString(BiSavedKeys::EndSessionEventData, _internalEvents->GetEndSessionEvent(seconds));
  _dataContainer->Save();
  _dataContainer->SetLong(BiSavedKeys::LastSessionTrackedTime, seconds);
  _dataContainer->Save();
  ResetMarks();
}

void EndSessionHandler::ResetMarks() {
  _lastFocusTime = engine::Time::UtcNow();
  _currentSessionMark = SecondsSinceStart();
}

std::int64_t EndSessionHandler::CurrentFocusSessionSeconds() const {
  return SecondsSinceStart() - _currentSessionMark;
}

bool EndSessionHandler::Can() {
  return _dataContainer->GetBool(BiSavedKeys::NeedTrackLastSession, false);
}

void EndSessionHandler::Fire() {
  if (!Can()) {
    return;
  }
  _internalEvents->SendEndSession(
      _dataContainer->GetString(BiSavedKeys::EndSessionEventData, "").value_or(""));
  // The record is handed over: a later start with no new focus loss has nothing to send again.
  _dataContainer->SetString(BiSavedKeys::EndSessionEventData, "");
  // The next session counts from zero; otherwise its record would include the seconds already
  // reported.
  _dataContainer->SetLong(BiSavedKeys::LastSessionTrackedTime, 0);
  _dataContainer->Save();
  ResetMarks();
}

}  // namespace Orvalle::BiAnalytics
