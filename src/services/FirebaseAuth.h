// Stand-in for the Firebase Authentication client: the signed-in user and its state event, and linking,
// sign-in, unlinking and deletion as tasks. Offline it holds no user and every operation fails; a test
// scripts the user and each operation's answers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Task.h"
#include "services/FirebaseErrors.h"

namespace services {

struct FirebaseUser {
  std::string UserId;
  std::string DisplayName;
  // The provider ids of the user's provider data.
  std::vector<std::string> ProviderIds;

  friend bool operator==(const FirebaseUser&, const FirebaseUser&) = default;
};

// A sign-in credential of one provider; its token never goes into a log.
struct Credential {
  std::string Provider;
  std::string Token;
};

class FirebaseAuth {
 public:
  // Error codes of the client that callers act on, and the ones the stand-in itself fails with.
  static constexpr int kCredentialAlreadyInUse = 10;
  static constexpr int kProviderAlreadyLinked = 15;
  static constexpr int kNoSuchProvider = 16;
  static constexpr int kNoSignedInUser = 17;
  static constexpr int kNetworkRequestFailed = 19;

  // The provider ids callers name.
  static constexpr std::string_view kGoogleProviderId = "google.com";
  static constexpr std::string_view kGameCenterProviderId = "gc.apple.com";
  static constexpr std::string_view kFacebookProviderId = "facebook.com";

  // One inner error of a scripted failure.
  struct InnerError {
    enum class Kind { Firebase, AccountLink, Other };
    Kind kind = Kind::Firebase;
    int code = 0;
    std::string message;
  };
  // One scripted answer of an operation, given `seconds` of real time after the call (the next frame for 0).
  struct Answer {
    ScriptedOutcome outcome = ScriptedOutcome::Succeeded;
    std::vector<InnerError> errors;  // of a failure, wrapped in one AggregateException
    double seconds = 0;
    std::optional<FirebaseUser> user;  // a sign-in's user; made from the credential when absent
  };

  // The library's current user; none when signed out. Valid until the user changes.
  static const std::optional<FirebaseUser>& CurrentUser();
  // Raised on the main thread whenever the current user changes.
  static engine::Event<>& StateChanged();

  // Adds the credential's provider to the current user.
  static engine::Task<FirebaseUser> LinkWithCredentialAsync(const Credential& credential);
  // Makes the credential's account the current user.
  static engine::Task<FirebaseUser> SignInWithCredentialAsync(const Credential& credential);
  // Removes a provider from the current user.
  static engine::Task<FirebaseUser> UnlinkAsync(std::string_view providerId);
  // Deletes the current user's account and signs it out.
  static engine::Task<> DeleteAsync();

  // Tests: the library's user becomes `user` now (a held user, a sign-out), raising the state event.
  static void ScriptUser(std::optional<FirebaseUser> user);
  // Tests: the answers of one operation ("LinkWithCredential", "SignInWithCredential", "Unlink", "Delete"),
  // used in order, the last one repeating. An operation without answers fails as offline.
  static void ScriptAnswers(std::string_view operation, std::vector<Answer> answers);
};

}  // namespace services
