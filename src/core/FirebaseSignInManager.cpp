// Linking, sign-in, unlinking and removal, each handled in a main-thread continuation of the library's task.
#include "core/FirebaseSignInManager.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/AuthenticateManager.h"
#include "core/Console.h"
#include "engine/Process.h"
#include "engine/Waits.h"
#include "services/FirebaseErrors.h"

namespace {

// Links, signs in, unlinks and removes accounts, telling callers through optional callbacks and
// the rest of the game through two process-wide events. Linking falls over to a plain sign-in when
// the credential already belongs to an account, passing the same callbacks along. Removal unlinks
// the known providers one after another and then deletes the account.
struct SignInEvents {
  engine::Event<> onProfileLoaded;
  engine::Event<bool> onLinkStateChanged;
};

SignInEvents& Events() {
  return engine::Process::Current().State<SignInEvents>();
}

// Callers may leave a callback empty, and calling an empty std::function would throw.
void Call(const FirebaseSignInManager::FailAction& action) {
  if (action) {
    action();
  }
}

void Call(const FirebaseSignInManager::SuccessAction& action, bool value) {
  if (action) {
    action(value);
  }
}

// The error must not be null, as it is rethrown to read its text.
std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an unknown error";
  }
}

// The inner errors of a failure, nested aggregates opened, in order.
void Flatten(const std::exception_ptr& error, std::vector<std::exception_ptr>& out) {
  // Depth first: an aggregate of A and an aggregate of B and C gives A, B, C. An error that is no
  // aggregate gives a list with itself as the one entry, and an empty aggregate adds nothing.
  try {
    std::rethrow_exception(error);
  } catch (const services::AggregateException& aggregate) {
    for (const std::exception_ptr& inner : aggregate.InnerExceptions()) {
      Flatten(inner, out);
    }
  } catch (...) {
    out.push_back(error);
  }
}

// The service's code of a Firebase or account-linking error; none for any other error.
std::optional<int> ErrorCode(const std::exception_ptr& error) {
  // Catching by type picks out the errors that carry a code; an empty result keeps them apart from
  // a real code of 0.
  try {
    std::rethrow_exception(error);
  } catch (const services::FirebaseException& e) {
    return e.ErrorCode();
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace

engine::Event<>& FirebaseSignInManager::OnProfileLoaded() {
  return Events().onProfileLoaded;
}

engine::Event<bool>& FirebaseSignInManager::OnLinkStateChanged() {
  return Events().onLinkStateChanged;
}

// The credential and both callbacks are copied into the continuation, which runs after this method
// has returned. The credential is needed there for the possible sign-in.
void FirebaseSignInManager::LinkWithCredential(const services::Credential& credential,
                                               SuccessAction onSuccess, FailAction onFail) {
  services::FirebaseAuth::LinkWithCredentialAsync(credential)
      .ContinueWithOnMainThread(
          [credential, onSuccess, onFail](const engine::Task<services::FirebaseUser>& task) {
            if (task.IsCanceled()) {
              Debugging::Console::Log("LinkWithCredentialAsync was canceled.");
              Call(onFail);
              return;
            }
            if (task.IsCompletedSuccessfully()) {
              // Listeners of the event hear of the new link before the caller's own callback runs.
              OnLinkStateChanged().Invoke(true);
              Call(onSuccess, true);
              return;
            }
            Debugging::Console::Log("LinkWithCredentialAsync encountered an error: " +
                                    Describe(task.Exception()));
            std::vector<std::exception_ptr> inner;
            Flatten(task.Exception(), inner);
            // The first error with a decisive code settles the outcome. If the list holds an
            // unrelated error and then kCredentialAlreadyInUse, the first is just logged and the
            // second starts the sign-in.
            for (const std::exception_ptr& error : inner) {
              Debugging::Console::Log("LinkWithCredentialAsync inner Exception: " + Describe(error));
              const std::optional<int> code = ErrorCode(error);
              Debugging::Console::Log("LinkWithCredentialAsync error code: " +
                                      (code ? std::to_string(*code) : std::string()));
              // An empty code compares unequal to any number, so errors without a code fall
              // through to the next one.
              if (code == services::FirebaseAuth::kCredentialAlreadyInUse) {
                // The sign-in now owns the outcome and calls one of the callbacks itself; without
                // the return below, onFail could run as well.
                SignInWithCredentials(credential, onSuccess, onFail);
                return;
              }
              if (code == services::FirebaseAuth::kProviderAlreadyLinked) {
                // The wanted state already holds, so this counts as success; the link event is not
                // raised because nothing changed.
                Call(onSuccess, true);
                return;
              }
            }
            // Reached when no inner error had a decisive code, or when there was none at all.
            Call(onFail);
          });
}

// Success raises the profile event but not the link event, also when the call comes from
// LinkWithCredential.
void FirebaseSignInManager::SignInWithCredentials(const services::Credential& credential,
                                                  SuccessAction onSuccess, FailAction onFail) {
  services::FirebaseAuth::SignInWithCredentialAsync(credential)
      .ContinueWithOnMainThread([onSuccess, onFail](const engine::Task<services::FirebaseUser>& task) {
        if (task.IsCanceled()) {
          Debugging::Console::LogError("SignInWithCredentialAsync was canceled.");
          Call(onFail);
          return;
        }
        if (task.IsFaulted()) {
          Debugging::Console::LogError("Sign in error: " + Describe(task.Exception()));
          Call(onFail);
          return;
        }
        const services::FirebaseUser& user = task.Result();
        Debugging::Console::Log("Successfully signed: " + user.DisplayName + " (" + user.UserId + ")");
        OnProfileLoaded().Invoke();
        Call(onSuccess, true);
      });
}

// The provider id and callbacks are taken by value, as the coroutine outlives the call that
// started it.
engine::Task<> FirebaseSignInManager::Unlink(std::string providerID, SuccessAction onSuccess,
                                             FailAction onFail) {
  Debugging::Console::Log("Start Unlink with ID " + providerID);
  const engine::Task<services::FirebaseUser> unlink = services::FirebaseAuth::UnlinkAsync(providerID);
  const auto ended = [unlink] { return unlink.IsCompleted(); };
  // Waits for the end without asking for the result, so cancellation and failure are handled by
  // the branches below instead of being thrown here.
  co_await engine::WaitUntil(ended);
  if (unlink.IsCanceled()) {
    Debugging::Console::Log("UnlinkAsync was canceled.");
    Call(onFail);
  } else if (unlink.IsFaulted()) {
    Debugging::Console::Log("UnlinkAsync encountered an error: " + Describe(unlink.Exception()));
    Call(onFail);
  } else {
    Debugging::Console::Log("provider is unlinked, invoke Action");
    // The value false tells the callback that the provider is no longer linked. Here the callback
    // runs before the event, the reverse of the order used when linking.
    Call(onSuccess, false);
    OnLinkStateChanged().Invoke(false);
  }
}

engine::Task<> FirebaseSignInManager::RemoveAccount(FailAction onFail) {
  // The list is a copy taken before the first unlink, so the changes made by the loop do not
  // affect the checks in it.
  const std::vector<std::string> providers = GetFirebaseProviders();
  for (const std::string_view provider :
       {services::FirebaseAuth::kGoogleProviderId, services::FirebaseAuth::kGameCenterProviderId,
        services::FirebaseAuth::kFacebookProviderId}) {
    if (std::find(providers.begin(), providers.end(), provider) != providers.end()) {
      // No success callback is passed, since a single unlink is not the end of the removal. A
      // failed unlink calls onFail and the loop goes on, so onFail can run more than once.
      co_await Unlink(std::string(provider), nullptr, onFail);
    }
  }
  // An error of the deletion itself reaches the caller through this coroutine's task, not through
  // onFail.
  co_await services::FirebaseAuth::DeleteAsync();
}

std::vector<std::string> FirebaseSignInManager::GetFirebaseProviders() {
  const std::optional<services::FirebaseUser>& user = AuthenticateManager::User();
  // With nobody signed in the list is empty, so RemoveAccount has nothing to unlink.
  return user ? user->ProviderIds : std::vector<std::string>{};
}
