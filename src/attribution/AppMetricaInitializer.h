// Activates the analytics service from its start-up template "AppMetrica", before the template's components
// wake; the template's fields are the switches passed on.
#pragma once

#include <string_view>

#include "core/QV/SDKInitializer.h"

namespace QV {

class AppMetricaInitializer : public SDKInitializer {
 public:
  static constexpr std::string_view TemplateName = "AppMetrica";

  // Start-up hook after the first scene.
  static void Initialize();
  // Registers the template with the switches' built-in values; once per run.
  static void RegisterTemplate();

  void SetSettingsBeforeAwake() override;
  static bool IsFirstLaunch() { return true; }

  bool _crashReporting = true;
  int _sessionTimeout = 10;  // seconds
  // Not passed: location tracking and the library's log are always off.
  bool _locationTracking = false;
  bool _logs = false;
  bool _dataSendingEnabled = true;
};

}  // namespace QV
