// The authentication stand-in: answers by script or as an unreachable service, recording every call.
#include "services/FirebaseAuth.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/Process.h"
#include "services/ScriptedTasks.h"

namespace services {
namespace {

// Plays the authentication service from a per-process state: the current user, its change event,
// the scripted answers and a queue of delayed work. The four operations go through Run, which
// draws the next answer, turns a scripted failure into an exception and passes both to RunScripted
// with a function that applies a success. Those functions change the user, so a failed operation
// leaves it as it was. Tests set the user and the answers beforehand.
constexpr std::string_view kService = "firebase_auth";

struct AuthState {
  std::optional<FirebaseUser> user;
  engine::Event<> stateChanged;
  AnswerScripts<FirebaseAuth::Answer> scripts;
  // Holds plain functions rather than results, so tasks with different result types can share one
  // queue.
  DelayedAnswers<std::function<void()>> answers{[](std::function<void()>& answer) { answer(); }};

  // Uses the script's answer if there is one; otherwise builds a failure with code 19,
  // kNetworkRequestFailed, and a delay of 0 seconds.
  FirebaseAuth::Answer NextAnswer(std::string_view operation) {
    if (std::optional<FirebaseAuth::Answer> answer = scripts.Next(operation)) {
      return *answer;
    }
    FirebaseAuth::Answer offline;
    offline.outcome = ScriptedOutcome::Faulted;
    offline.errors = {{FirebaseAuth::InnerError::Kind::Firebase, FirebaseAuth::kNetworkRequestFailed,
                       "A network error has occurred."}};
    return offline;
  }

  // Stores the user before raising the event, so a handler that reads CurrentUser sees the new
  // one. The event is raised even if the new user equals the old.
  void SetUser(std::optional<FirebaseUser> next) {
    user = std::move(next);
    stateChanged.InvokeLoggingErrors();
  }
};

AuthState& State() {
  return engine::Process::Current().State<AuthState>();
}

// Keeps the errors in their scripted order inside one AggregateException, even for a single error.
// An Other error becomes a runtime_error, which carries the message but not the code.
std::exception_ptr Failure(const std::vector<FirebaseAuth::InnerError>& errors) {
  std::vector<std::exception_ptr> inner;
  for (const FirebaseAuth::InnerError& error : errors) {
    switch (error.kind) {
      case FirebaseAuth::InnerError::Kind::Firebase:
        inner.push_back(std::make_exception_ptr(FirebaseException(error.code, error.message)));
        break;
      case FirebaseAuth::InnerError::Kind::AccountLink:
        inner.push_back(std::make_exception_ptr(FirebaseAccountLinkException(error.code, error.message)));
        break;
      case FirebaseAuth::InnerError::Kind::Other:
        inner.push_back(std::make_exception_ptr(std::runtime_error(error.message)));
        break;
    }
  }
  return std::make_exception_ptr(AggregateException(std::move(inner)));
}

// Runs one operation as scripted; `succeed` applies a success and gives its value.
template <class T>
engine::Task<T> Run(std::string_view operation, std::vector<CallArgument> arguments,
                    std::function<T(const FirebaseAuth::Answer&)> succeed) {
  AuthState& state = State();
  // Drawn at the call, not at completion, so scripted answers are used up in call order even when
  // their delays make a later call finish first.
  const FirebaseAuth::Answer answer = state.NextAnswer(operation);
  ScriptedEnd end{answer.outcome, answer.seconds,
                  answer.outcome == ScriptedOutcome::Faulted ? Failure(answer.errors) : nullptr};
  return RunScripted<T>(state.answers, kService, operation, std::move(arguments), std::move(end),
                        [answer, succeed = std::move(succeed)] { return succeed(answer); });
}

// Gives a reference into the state, so linking and unlinking edit the current user in place and
// raise no state event. Throws when signed out, which makes a scripted success fail.
FirebaseUser& RequireUser() {
  AuthState& state = State();
  if (!state.user) {
    throw AggregateException({std::make_exception_ptr(
        FirebaseException(FirebaseAuth::kNoSignedInUser, "There is no signed-in user."))});
  }
  return *state.user;
}

}  // namespace

const std::optional<FirebaseUser>& FirebaseAuth::CurrentUser() {
  return State().user;
}

engine::Event<>& FirebaseAuth::StateChanged() {
  return State().stateChanged;
}

// The provider is copied into the function because the credential is only a reference and may be
// gone by the time it runs. The token is neither recorded nor used.
engine::Task<FirebaseUser> FirebaseAuth::LinkWithCredentialAsync(const Credential& credential) {
  return Run<FirebaseUser>(
      "LinkWithCredential", {{"provider", credential.Provider}},
      [provider = credential.Provider](const Answer&) {
        FirebaseUser& user = RequireUser();
        // Linking a provider the user already has still succeeds and adds no second entry.
        if (std::find(user.ProviderIds.begin(), user.ProviderIds.end(), provider) == user.ProviderIds.end()) {
          user.ProviderIds.push_back(provider);
        }
        return user;
      });
}

engine::Task<FirebaseUser> FirebaseAuth::SignInWithCredentialAsync(const Credential& credential) {
  return Run<FirebaseUser>(
      "SignInWithCredential", {{"provider", credential.Provider}},
      [provider = credential.Provider](const Answer& answer) {
        // Without a scripted user, the provider "google.com" gives the user id "user-google.com",
        // so signing in again with it yields the same account.
        FirebaseUser user = answer.user.value_or(FirebaseUser{"user-" + provider, "Player", {provider}});
        State().SetUser(user);
        return user;
      });
}

engine::Task<FirebaseUser> FirebaseAuth::UnlinkAsync(std::string_view providerId) {
  return Run<FirebaseUser>(
      "Unlink", {{"provider", std::string(providerId)}}, [provider = std::string(providerId)](const Answer&) {
        FirebaseUser& user = RequireUser();
        auto it = std::find(user.ProviderIds.begin(), user.ProviderIds.end(), provider);
        // A provider the user does not hold fails with code 16 and leaves the list unchanged.
        if (it == user.ProviderIds.end()) {
          throw AggregateException({std::make_exception_ptr(
              FirebaseException(kNoSuchProvider, "The user has no provider " + provider + "."))});
        }
        user.ProviderIds.erase(it);
        return user;
      });
}

engine::Task<> FirebaseAuth::DeleteAsync() {
  return Run<void>("Delete", {}, [](const Answer&) {
    // Called only for its exception: without it, deleting while signed out would succeed and raise
    // the state event.
    RequireUser();
    State().SetUser(std::nullopt);
  });
}

void FirebaseAuth::ScriptUser(std::optional<FirebaseUser> user) {
  // Takes effect at once, without a task or a record.
  State().SetUser(std::move(user));
}

void FirebaseAuth::ScriptAnswers(std::string_view operation, std::vector<Answer> answers) {
  // The operation must match the name given to Run, such as "Unlink"; under another name the
  // script is not found and the call fails as offline.
  State().scripts.Set(operation, std::move(answers));
}

}  // namespace services
