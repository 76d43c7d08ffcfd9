// The signed-in state, set up on first use and kept by the library's state events.
#include "core/AuthenticateManager.h"

#include <exception>

#include "core/Console.h"
#include "core/FirebaseCrashlytics.h"
#include "engine/Process.h"
#include "engine/Subscription.h"

namespace {

// Keeps a copy of the signed-in user in per-process state and refreshes it on the library's state
// event. Both public reads go through State(), which subscribes on first use, so nothing is
// followed before then.
struct AuthenticateState {
  bool setUp = false;
  std::optional<services::FirebaseUser> _user;
  bool Authenticated = false;
  engine::Subscription stateChanged;
};

void AuthStateChanged(AuthenticateState& state) {
  const std::optional<services::FirebaseUser>& current = services::FirebaseAuth::CurrentUser();
  if (current == state._user) {
    return;
  }
  const bool signedIn = current.has_value();
  // Runs before _user is overwritten, because the log line needs the old id. A direct change from
  // one user to another skips this branch and logs only the new sign-in.
  if (!signedIn && state._user) {
    Debugging::Console::Log("Signed out " + state._user->UserId);
    state.Authenticated = false;
  }
  state._user = current;
  if (signedIn) {
    state.Authenticated = true;
    Debugging::Console::Log("Signed in " + state._user->UserId);
  }
}

AuthenticateState& State() {
  AuthenticateState& state = engine::Process::Current().State<AuthenticateState>();
  if (!state.setUp) {
    // Set before the attempt, so a setup that throws is reported once and not repeated on later
    // reads.
    state.setUp = true;
    try {
      Debugging::Console::Log("Setting up Firebase Auth");
      state.stateChanged = services::FirebaseAuth::StateChanged().Subscribe(
          [] { AuthStateChanged(engine::Process::Current().State<AuthenticateState>()); });
      // Takes over a user who was signed in before the subscription existed.
      AuthStateChanged(state);
    } catch (const std::exception&) {
      FirebaseCrashlytics::LogExceptionAsync(std::current_exception());
    }
  }
  return state;
}

}  // namespace

bool AuthenticateManager::Authenticated() {
  return State().Authenticated;
}

const std::optional<services::FirebaseUser>& AuthenticateManager::User() {
  // Static, so the reference returned for "no user" stays valid after the call.
  static const std::optional<services::FirebaseUser> none;
  const AuthenticateState& state = State();
  return state.Authenticated ? state._user : none;
}
