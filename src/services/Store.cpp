// The store stand-in: scripted answers or the player's, every call recorded.
#include "services/Store.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/Process.h"
#include "services/ScriptedTasks.h"
#include "services/StoreConfirmation.h"

namespace services {
namespace {

// Answers a purchase from the next scripted answer if there is one, otherwise from the
// confirmation popup. Both ways end in Finish, which logs the result and then runs the caller's
// callback. Scripts, waiting flag and delayed answers live in the current Process's state, so they
// are shared between calls.
constexpr std::string_view kService = "store";
constexpr std::string_view kOperation = "Purchase";

struct StoreState {
  AnswerScripts<Store::Answer> scripts;
  // True from just before the popup is shown until its answer arrives; it refuses a second
  // unscripted purchase.
  bool confirming = false;
  DelayedAnswers<std::function<void()>> answers{[](std::function<void()>& answer) { answer(); }};
};

StoreState& State() {
  return engine::Process::Current().State<StoreState>();
}

std::string_view ResultName(PurchaseResult result) {
  switch (result) {
    case PurchaseResult::Purchased:
      return "purchased";
    case PurchaseResult::Canceled:
      return "canceled";
    case PurchaseResult::Failed:
      break;
  }
  return "failed";
}

void Finish(const std::string& productId, PurchaseResult result,
            const std::function<void(PurchaseResult)>& done) {
  // Recorded before `done` runs, so calls that `done` makes appear later in the log.
  ServiceCallLog::Instance().Record(kService, "PurchaseResult",
                                    {{"product_id", productId}, {"result", std::string(ResultName(result))}});
  done(result);
}

}  // namespace

void Store::Purchase(std::string_view productId, std::function<void(PurchaseResult)> done) {
  StoreState& state = State();
  std::string product(productId);
  ServiceCallLog::Instance().Record(kService, kOperation, {{"product_id", product}});
  std::optional<Answer> answer = state.scripts.Next(kOperation);
  // A scripted answer wins even while a popup waits. The refusal goes through the delayed answers
  // too, with 0 seconds, instead of calling `done` from here.
  if (!answer && state.confirming) {
    answer = Answer{PurchaseResult::Failed, 0};
  }
  if (answer) {
    state.answers.AddAfterSeconds(
        [product, done = std::move(done), result = answer->result] { Finish(product, result, done); },
        answer->seconds);
    return;
  }
  state.confirming = true;
  StoreConfirmation::Show(product, [product, done = std::move(done)](PurchaseResult result) {
    // Cleared before Finish, so that `done` may start another purchase and get its popup.
    State().confirming = false;
    Finish(product, result, done);
  });
}

void Store::ScriptPurchases(std::vector<Answer> answers) {
  State().scripts.Set(kOperation, std::move(answers));
}

}  // namespace services
