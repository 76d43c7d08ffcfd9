// The Google sign-in part: it can unlink the Google provider from the account.
#pragma once

#include <string>

#include "core/FirebaseSignInManager.h"
#include "core/Managers/SignInPart.h"
#include "engine/Event.h"

namespace Managers {

class GoogleSignInManager : public SignInPart {
 public:
  static constexpr std::string_view PROVIDERID = services::FirebaseAuth::kGoogleProviderId;

  // Raised with the link state after an unlink (false).
  static engine::Event<bool>& OnGoogleLinkChanged();
  // The component of this run, once created; nullptr before.
  static GoogleSignInManager* Instance();

  std::string googleWebClientID;

  void Initialize() override {}
  void ProcessGoogleLink(const FirebaseSignInManager::FailAction& /*onFail*/) {}
  void UnlinkGoogleAccount(FirebaseSignInManager::FailAction onFail);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Managers
