// Starts the attribution service on its own persistent object and passes its conversion callbacks to the
// attribution manager.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Subscription.h"
#include "services/AppsFlyer.h"

class AppsFlyerIndependentScript : public engine::Component, public services::IAppsFlyerConversionData {
 public:
  static constexpr std::string_view GO_NAME = "AppsFlyerIndependentObject(Runtime)";

  // Start-up hook after the first scene: creates the object from the settings asset unless one exists or the
  // asset is missing or switches the service off.
  static void Initialize();

  // The client's callbacks, from any thread: the work moves to the main thread.
  void onConversionDataSuccess(std::string conversionData) override;
  void onConversionDataFail(std::string error) override;
  void onAppOpenAttribution(std::string attributionData) override;
  void onAppOpenAttributionFailure(std::string error) override;

  std::string devKeyAndroid;
  std::string devKeyiOS;
  std::string appID;
  bool isDebug = false;
  bool getConversionData = true;

 protected:
  // Starts the client, before the first frame.
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Subscription requestResponse_;
  engine::Subscription inAppResponse_;
};
