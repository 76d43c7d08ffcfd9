// Scripted answers of the authentication stand-in that its own tests and the sign-in managers' tests share.
#pragma once

#include <utility>
#include <vector>

#include "services/FirebaseAuth.h"

namespace testing_support {

// An answer that ends the task as `outcome` says.
inline services::FirebaseAuth::Answer Ends(services::ScriptedOutcome outcome) {
  services::FirebaseAuth::Answer answer;
  answer.outcome = outcome;
  return answer;
}

// A sign-in that makes `user` the current user.
inline services::FirebaseAuth::Answer SignsIn(services::FirebaseUser user) {
  services::FirebaseAuth::Answer answer;
  answer.user = std::move(user);
  return answer;
}

// A failure wrapping `errors` in one aggregate.
inline services::FirebaseAuth::Answer Fails(std::vector<services::FirebaseAuth::InnerError> errors) {
  services::FirebaseAuth::Answer answer = Ends(services::ScriptedOutcome::Faulted);
  answer.errors = std::move(errors);
  return answer;
}

}  // namespace testing_support
