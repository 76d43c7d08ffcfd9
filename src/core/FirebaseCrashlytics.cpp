// The crash-report bootstrap object: deferred non-fatal reports wait on it until the service is ready.
#include "core/FirebaseCrashlytics.h"

#include <stdexcept>
#include <string>

#include "core/Console.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Process.h"
#include "engine/SceneManager.h"
#include "engine/Waits.h"
#include "services/Crashlytics.h"

namespace {

// Holds non-fatal reports back until crash reporting can take them. Awake registers one component
// and switches reporting on, while the Firebase start-up sets the ready flag. Each report runs as
// a coroutine on that component and is recorded once both flags hold.
struct CrashlyticsStatics {
  bool ready = false;
  bool enabled = false;
  engine::Handle<FirebaseCrashlytics> instance;
};

CrashlyticsStatics& Statics() {
  return engine::Process::Current().State<CrashlyticsStatics>();
}

// An exception_ptr can be read only by rethrowing it; the pointer must not be null.
std::string Describe(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "a non-standard exception";
  }
}

}  // namespace

void FirebaseCrashlytics::CreateBootstrapObject() {
  if (Statics().instance) {
    return;
  }
  engine::GameObject& object = engine::GameObject::Create(ObjectName);
  // Pending reports wait on this object, so it has to outlive scene changes.
  engine::DontDestroyOnLoad(object);
  object.AddComponent<FirebaseCrashlytics>();
}

bool FirebaseCrashlytics::Ready() {
  return Statics().ready;
}
void FirebaseCrashlytics::SetReady(bool ready) {
  Statics().ready = ready;
}
bool FirebaseCrashlytics::Enabled() {
  return Statics().enabled;
}
void FirebaseCrashlytics::SetEnabled(bool enabled) {
  Statics().enabled = enabled;
}

void FirebaseCrashlytics::Awake() {
  // A second component changes nothing here, so it cannot switch reporting back on after
  // SetEnabled(false).
  if (!Statics().instance) {
    Statics().instance = this;
    Statics().enabled = true;
  }
}

void FirebaseCrashlytics::OnDestroy() {
  // Only the registered component clears the slot; destroying a duplicate leaves it in place.
  if (Statics().instance.Get() == this) {
    Statics().instance.Reset();
  }
}

void FirebaseCrashlytics::LogExceptionAsync(std::exception_ptr exception) {
  FirebaseCrashlytics* bootstrap = Statics().instance.Get();
  if (bootstrap == nullptr) {
    Debugging::Console::LogError("FirebaseCrashlytics object is missing, the report is not sent: " +
                                 Describe(exception));
    return;
  }
  bootstrap->StartCoroutine(bootstrap->ReportWhenReady(std::move(exception)));
}

void FirebaseCrashlytics::LogAsync(std::string_view text) {
  LogExceptionAsync(std::make_exception_ptr(std::runtime_error(std::string(text))));
}

// The flags are tested before the first wait, so a report made when both already hold is recorded
// without losing a frame. The exception is taken by value to stay alive while the routine is
// suspended.
engine::Routine FirebaseCrashlytics::ReportWhenReady(std::exception_ptr exception) {
  while (!(Ready() && Enabled())) {
    co_await engine::NextFrame();
  }
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    services::Crashlytics::RecordException(e);
  } catch (...) {
    // Something thrown that is no std::exception has no text to record, so a runtime_error with a
    // fixed description stands in.
    services::Crashlytics::RecordException(std::runtime_error(Describe(exception)));
  }
}
