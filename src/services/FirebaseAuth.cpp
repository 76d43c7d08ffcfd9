// The authentication stand-in: answers by script or as an unreachable service, recording every call.
#include "services/FirebaseAuth.h"

#include <algorithm>
#include <functional>
#include <map>
#include <type_traits>
#include <utility>

#include "engine/Process.h"
#include "services/DelayedAnswers.h"
#include "services/ServiceCallLog.h"

namespace services {
namespace {

constexpr std::string_view kService = "firebase_auth";

struct AuthState {
  std::optional<FirebaseUser> user;
  engine::Event<> stateChanged;
  std::map<std::string, std::vector<FirebaseAuth::Answer>, std::less<>> scripts;
  std::map<std::string, std::size_t, std::less<>> used;
  DelayedAnswers<std::function<void()>> answers{[](std::function<void()>& answer) { answer(); }};

  FirebaseAuth::Answer NextAnswer(std::string_view operation) {
    auto it = scripts.find(operation);
    if (it == scripts.end() || it->second.empty()) {
      FirebaseAuth::Answer offline;
      offline.outcome = ScriptedOutcome::Faulted;
      offline.errors = {{FirebaseAuth::InnerError::Kind::Firebase, FirebaseAuth::kNetworkRequestFailed,
                         "A network error has occurred."}};
      return offline;
    }
    std::size_t& next = used[std::string(operation)];
    FirebaseAuth::Answer answer = it->second[std::min(next, it->second.size() - 1)];
    ++next;
    return answer;
  }

  void SetUser(std::optional<FirebaseUser> next) {
    user = std::move(next);
    stateChanged.InvokeLoggingErrors();
  }
};

AuthState& State() {
  return engine::Process::Current().State<AuthState>();
}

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

// Runs one operation: records it, and answers as scripted; `succeed` applies a success and gives its value.
template <class T>
engine::Task<T> Run(std::string_view operation, std::vector<CallArgument> arguments,
                    std::function<T(const FirebaseAuth::Answer&)> succeed) {
  AuthState& state = State();
  ServiceCallLog::Instance().Record(kService, operation, std::move(arguments));
  const FirebaseAuth::Answer answer = state.NextAnswer(operation);
  engine::TaskCompletionSource<T> source;
  state.answers.AddAfterSeconds(
      [source, answer, succeed = std::move(succeed), name = std::string(operation)]() mutable {
        ServiceCallLog::Instance().Record(kService, name + "Result",
                                          {{"outcome", static_cast<int64_t>(answer.outcome)}});
        switch (answer.outcome) {
          case ScriptedOutcome::Canceled:
            source.TrySetCanceled();
            return;
          case ScriptedOutcome::Faulted:
            source.TrySetException(Failure(answer.errors));
            return;
          case ScriptedOutcome::Succeeded:
            break;
        }
        try {
          if constexpr (std::is_void_v<T>) {
            succeed(answer);
            source.TrySetResult();
          } else {
            source.TrySetResult(succeed(answer));
          }
        } catch (...) {
          source.TrySetException(std::current_exception());
        }
      },
      answer.seconds);
  return source.GetTask();
}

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

engine::Task<FirebaseUser> FirebaseAuth::LinkWithCredentialAsync(const Credential& credential) {
  return Run<FirebaseUser>(
      "LinkWithCredential", {{"provider", credential.Provider}},
      [provider = credential.Provider](const Answer&) {
        FirebaseUser& user = RequireUser();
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
    RequireUser();
    State().SetUser(std::nullopt);
  });
}

void FirebaseAuth::ScriptUser(std::optional<FirebaseUser> user) {
  State().SetUser(std::move(user));
}

void FirebaseAuth::ScriptAnswers(std::string_view operation, std::vector<Answer> answers) {
  AuthState& state = State();
  state.scripts[std::string(operation)] = std::move(answers);
  state.used[std::string(operation)] = 0;
}

}  // namespace services
