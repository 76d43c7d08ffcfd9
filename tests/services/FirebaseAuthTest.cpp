// Tests of the authentication stand-in: its user and state event, the scripted answers of each operation,
// the offline failure, and what goes into the service-call log.
#include "services/FirebaseAuth.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "engine/Scenario.h"
#include "services/ServiceCallLog.h"
#include "support/AuthAnswers.h"

namespace services {
namespace {

// The codes of a task's inner errors, in order; empty when the task did not fault.
template <class T>
std::vector<int> InnerCodes(const engine::Task<T>& task) {
  std::vector<int> codes;
  if (!task.IsFaulted()) {
    return codes;
  }
  try {
    // A task keeps its error as an exception pointer, so throwing it again is the way to get at
    // its type. An error that is not an AggregateException leaves this helper and fails the
    // calling test.
    std::rethrow_exception(task.Exception());
  } catch (const AggregateException& aggregate) {
    for (const std::exception_ptr& inner : aggregate.InnerExceptions()) {
      try {
        std::rethrow_exception(inner);
      } catch (const FirebaseException& error) {
        codes.push_back(error.ErrorCode());
      } catch (const std::exception&) {
        // An inner error without a service code is kept as -1, so the list still has one entry for
        // each inner error, at its own position. This handler has to follow the more specific one,
        // or it would take the service errors as well.
        codes.push_back(-1);
      }
    }
  }
  return codes;
}

using testing_support::Ends;
using testing_support::Fails;

// The token is a text that would not turn up by chance, which lets the logging test search whole
// log lines for it.
const Credential kGoogle{std::string(FirebaseAuth::kGoogleProviderId), "secret-token"};

// Nothing is scripted here, so all four operations take the offline answer: a fault with exactly
// one inner error, the network code. The user stays absent throughout.
TEST(FirebaseAuthTest, OfflineThereIsNoUserAndEveryOperationFailsAsANetworkError) {
  engine::Scenario scenario;
  EXPECT_FALSE(FirebaseAuth::CurrentUser().has_value());
  const auto link = FirebaseAuth::LinkWithCredentialAsync(kGoogle);
  const auto signIn = FirebaseAuth::SignInWithCredentialAsync(kGoogle);
  const auto unlink = FirebaseAuth::UnlinkAsync(FirebaseAuth::kGoogleProviderId);
  const auto removal = FirebaseAuth::DeleteAsync();
  EXPECT_FALSE(signIn.IsCompleted()) << "answers arrive with a frame, as the library's callbacks do";
  scenario.Step();
  const std::vector<int> network{FirebaseAuth::kNetworkRequestFailed};
  EXPECT_EQ(InnerCodes(link), network);
  EXPECT_EQ(InnerCodes(signIn), network);
  EXPECT_EQ(InnerCodes(unlink), network);
  EXPECT_EQ(InnerCodes(removal), network);
  EXPECT_FALSE(FirebaseAuth::CurrentUser().has_value());
}

TEST(FirebaseAuthTest, TheStateEventFollowsEachChangeOfTheUser) {
  engine::Scenario scenario;
  std::vector<std::string> seen;
  // The handler reads the current user while the event is being raised, so the user has to be
  // replaced before the event goes out. Were the order reversed, each entry would show the former
  // user.
  const engine::Subscription changes = FirebaseAuth::StateChanged().Subscribe(
      [&seen] { seen.push_back(FirebaseAuth::CurrentUser() ? FirebaseAuth::CurrentUser()->UserId : "-"); });
  // Setting a user by script raises the event too, which is why "u1" is the first entry seen.
  FirebaseAuth::ScriptUser(FirebaseUser{"u1", "Ann", {"password"}});
  // The list holds one default answer, and a default answer is a success. Without this script the
  // operation would fail as it does offline.
  FirebaseAuth::ScriptAnswers("SignInWithCredential", {{}});
  FirebaseAuth::ScriptAnswers("Delete", {{}});
  const auto signIn = FirebaseAuth::SignInWithCredentialAsync(kGoogle);
  scenario.Step();
  ASSERT_TRUE(signIn.IsCompletedSuccessfully());
  EXPECT_EQ(signIn.Result(), (FirebaseUser{"user-google.com", "Player", {"google.com"}}))
      << "an unscripted user is made from the credential";
  const auto removal = FirebaseAuth::DeleteAsync();
  scenario.Step();
  EXPECT_TRUE(removal.IsCompletedSuccessfully());
  // One entry for each change: the scripted user, the user made by signing in, and "-" once the
  // deletion has removed the user.
  EXPECT_EQ(seen, (std::vector<std::string>{"u1", "user-google.com", "-"}));
}

TEST(FirebaseAuthTest, LinkAndUnlinkChangeTheUsersProvidersAndFailWithoutTheUserOrTheProvider) {
  engine::Scenario scenario;
  FirebaseAuth::ScriptAnswers("LinkWithCredential", {{}});
  FirebaseAuth::ScriptAnswers("Unlink", {{}});
  const auto linkAlone = FirebaseAuth::LinkWithCredentialAsync(kGoogle);
  scenario.Step();
  // The answer was scripted as a success, yet the call fails: a script cannot link a provider to a
  // user that does not exist.
  EXPECT_EQ(InnerCodes(linkAlone), std::vector<int>{FirebaseAuth::kNoSignedInUser});

  FirebaseAuth::ScriptUser(FirebaseUser{"u1", "Ann", {"password"}});
  const auto link = FirebaseAuth::LinkWithCredentialAsync(kGoogle);
  // Both links are under way before the step, and both succeed. The second finds google.com
  // already listed and must leave the list at two entries.
  const auto again = FirebaseAuth::LinkWithCredentialAsync(kGoogle);
  scenario.Step();
  ASSERT_TRUE(again.IsCompletedSuccessfully());
  EXPECT_EQ(again.Result().ProviderIds, (std::vector<std::string>{"password", "google.com"}))
      << "a provider is listed once";
  const auto unlink = FirebaseAuth::UnlinkAsync("password");
  // Facebook was never linked, so this call fails with its own code although its scripted answer
  // is a success. The unlinking of "password" in the same frame is not affected.
  const auto missing = FirebaseAuth::UnlinkAsync(FirebaseAuth::kFacebookProviderId);
  scenario.Step();
  ASSERT_TRUE(unlink.IsCompletedSuccessfully());
  EXPECT_EQ(FirebaseAuth::CurrentUser()->ProviderIds, std::vector<std::string>{"google.com"});
  EXPECT_EQ(InnerCodes(missing), std::vector<int>{FirebaseAuth::kNoSuchProvider});
}

TEST(FirebaseAuthTest, ScriptedAnswersComeInOrderAtTheirTimeTheLastOneRepeating) {
  engine::Scenario scenario;
  FirebaseAuth::ScriptUser(FirebaseUser{"u1", "Ann", {}});
  // The first answer takes a second while the others come with the next step, so the first call
  // ends last. That shows that answers are dealt out by the order of the calls, not by the order
  // in which they end.
  FirebaseAuth::Answer slow;
  slow.seconds = 1;
  FirebaseAuth::ScriptAnswers(
      "LinkWithCredential",
      {slow,
       Fails({{FirebaseAuth::InnerError::Kind::AccountLink, FirebaseAuth::kCredentialAlreadyInUse, "in use"},
              {FirebaseAuth::InnerError::Kind::Other, 0, "inner"}}),
       Ends(ScriptedOutcome::Canceled)});
  // Four calls meet three answers: the first gets the slow success, the second the fault, the
  // third the cancellation, and the fourth the cancellation again.
  const auto first = FirebaseAuth::LinkWithCredentialAsync(kGoogle);
  const auto second = FirebaseAuth::LinkWithCredentialAsync(kGoogle);
  const auto third = FirebaseAuth::LinkWithCredentialAsync(kGoogle);
  const auto fourth = FirebaseAuth::LinkWithCredentialAsync(kGoogle);
  scenario.Step();
  EXPECT_FALSE(first.IsCompleted());
  // The account-link error is caught as a FirebaseException and gives its code; the error of kind
  // Other has none and gives -1.
  EXPECT_EQ(InnerCodes(second), (std::vector<int>{FirebaseAuth::kCredentialAlreadyInUse, -1}));
  EXPECT_TRUE(third.IsCanceled());
  EXPECT_TRUE(fourth.IsCanceled()) << "the last answer repeats";
  scenario.RunFor(1);
  EXPECT_TRUE(first.IsCompletedSuccessfully());
  ASSERT_TRUE(second.IsFaulted());
  try {
    std::rethrow_exception(second.Exception());
  } catch (const AggregateException& aggregate) {
    // The code alone would not show the type. The first inner error has to be a
    // FirebaseAccountLinkException, so that code which catches that type can tell it from other
    // service errors.
    EXPECT_THROW(std::rethrow_exception(aggregate.InnerExceptions()[0]), FirebaseAccountLinkException);
  }
}

TEST(FirebaseAuthTest, EachCallAndItsOutcomeAreLoggedWithoutTheCredentialsToken) {
  engine::Scenario scenario;
  // Only the outcome matters for the log, so the failure is scripted with no inner errors.
  FirebaseAuth::ScriptAnswers("SignInWithCredential", {Fails({})});
  FirebaseAuth::SignInWithCredentialAsync(kGoogle);
  scenario.Step();
  const std::vector<ServiceCall> calls = ServiceCallLog::Instance().CallsOf("firebase_auth");
  // One entry for the call and one for its result. The check is an ASSERT because the lines below
  // index both entries.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].operation, "SignInWithCredential");
  EXPECT_EQ(std::get<std::string>(*calls[0].Argument("provider")), "google.com");
  EXPECT_EQ(calls[1].operation, "SignInWithCredentialResult");
  EXPECT_EQ(std::get<int64_t>(*calls[1].Argument("outcome")), static_cast<int64_t>(ScriptedOutcome::Faulted));
  // The search covers the whole line of each entry, so the token would be found under any argument
  // name.
  for (const ServiceCall& call : calls) {
    EXPECT_EQ(ServiceCallLog::ToJsonLine(call).find("secret-token"), std::string::npos);
  }
}

}  // namespace
}  // namespace services
