// The base component of an outside service's start-up template: configures the service before the template's
// components wake, and again after, then keeps the instance for the whole run.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace QV {

class SDKInitializer : public engine::Component {
 public:
  // Builds the template `loadableObjectName`, whose root carries an SDKInitializer: SetSettingsBeforeAwake
  // before any of its components wake, then the instance is kept across scene loads as SDKObject,
  // SetSettingsAfterAwake runs and Initialized becomes true. A missing template, or one without an
  // SDKInitializer on its root, is logged as an error and nothing stays.
  static void InitializeObject(std::string_view loadableObjectName);
  // Adds the template as a page titled `sdkName` to the service debug pages.
  static void AutoMenuRegister(std::string_view loadableObjectName, std::string_view sdkName);

  // The instance made by InitializeObject, or nullptr; valid until the end of this frame.
  static engine::GameObject* SDKObject();
  static bool Initialized();

  virtual void SetSettingsBeforeAwake() {}
  virtual void SetSettingsAfterAwake() {}
};

}  // namespace QV
