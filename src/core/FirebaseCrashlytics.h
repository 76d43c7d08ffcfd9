// The crash-report bootstrap object: deferred non-fatal reports wait on it until the service is ready.
#pragma once

#include <exception>
#include <string_view>

#include "engine/Component.h"
#include "engine/Routine.h"

class FirebaseCrashlytics : public engine::Component {
 public:
  static constexpr const char* ObjectName = "FirebaseCrashlytics";

  // Creates the persistent bootstrap object unless one exists (a start-up hook before the first scene).
  static void CreateBootstrapObject();

  // Set by the Firebase start-up when the dependency check returns Available.
  static bool Ready();
  static void SetReady(bool ready);
  // The bootstrap object's own switch; on from the moment the object exists.
  static bool Enabled();
  static void SetEnabled(bool enabled);

  // Reports `exception` as a non-fatal report once both Ready and Enabled hold, waiting frame by frame on the
  // bootstrap object. Without that object the text goes to the engine log only.
  static void LogExceptionAsync(std::exception_ptr exception);
  template <class E>
  static void LogExceptionAsync(const E& exception) {
    LogExceptionAsync(std::make_exception_ptr(exception));
  }
  // The same for a text, wrapped in an error.
  static void LogAsync(std::string_view text);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine ReportWhenReady(std::exception_ptr exception);
};
