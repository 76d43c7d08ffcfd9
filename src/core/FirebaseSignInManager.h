// Account operations on the authentication library: linking a credential, signing in with one, unlinking a
// provider and removing the account. No screen calls them yet; their results arrive through callbacks on
// the main thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Task.h"
#include "services/FirebaseAuth.h"

class FirebaseSignInManager {
 public:
  using SuccessAction = std::function<void(bool)>;
  using FailAction = std::function<void()>;

  // Raised after a successful sign-in.
  static engine::Event<>& OnProfileLoaded();
  // Raised with true when a credential was linked, false when a provider was unlinked.
  static engine::Event<bool>& OnLinkStateChanged();

  // Links `credential` to the current account. A credential of another account (code 10) ends as a sign-in
  // with it; an already linked provider (code 15) counts as success. Returns at once.
  static void LinkWithCredential(const services::Credential& credential, SuccessAction onSuccess,
                                 FailAction onFail);
  // Signs in with `credential`. Returns at once.
  static void SignInWithCredentials(const services::Credential& credential, SuccessAction onSuccess,
                                    FailAction onFail);
  // Unlinks `providerID`; the task ends when the result has been handled (it never fails: onFail tells).
  static engine::Task<> Unlink(std::string providerID, SuccessAction onSuccess, FailAction onFail);
  // Unlinks the Google, Game Center and Facebook providers the account has, in that order, then deletes the
  // account; a failed deletion fails the task.
  static engine::Task<> RemoveAccount(FailAction onFail);
  // The provider ids of the signed-in user; empty when none is signed in.
  static std::vector<std::string> GetFirebaseProviders();
};
