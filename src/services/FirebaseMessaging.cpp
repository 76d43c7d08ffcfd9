// The messaging stand-in: scripted or failing token requests, recorded calls, injected deliveries.
#include "services/FirebaseMessaging.h"

#include <stdexcept>
#include <utility>

#include "engine/Process.h"
#include "services/DelayedAnswers.h"
#include "services/FirebaseErrors.h"
#include "services/ServiceCallLog.h"

namespace services {
namespace {

// Answers token requests some frames after the call, and subscriptions at once, according to what
// ScriptToken left in the process's state. A token request waits in the delayed answers with its
// own copy of the scripted token and ends its task from there. Injected tokens and messages bypass
// that queue and go straight to the events.
constexpr std::string_view kService = "firebase_messaging";
constexpr int kUnavailable = 14;

struct PendingToken {
  engine::TaskCompletionSource<std::string> source;
  std::optional<std::string> token;
};

struct MessagingState {
  // Set by the first ScriptToken and not cleared again here; until then token requests and
  // subscriptions fail as unreachable.
  bool scripted = false;
  std::optional<std::string> token;
  int frames = 1;
  engine::Event<const std::string&> tokenReceived;
  engine::Event<const FirebaseMessage&> messageReceived;
  // Runs when a request's frames have passed. The result is recorded before the task ends, so the
  // log has it ahead of anything the waiting code does.
  DelayedAnswers<PendingToken> answers{[](PendingToken& pending) {
    ServiceCallLog::Instance().Record(kService, "GetTokenResult", {{"ok", pending.token.has_value()}});
    if (pending.token) {
      pending.source.TrySetResult(*pending.token);
    } else {
      pending.source.TrySetException(std::make_exception_ptr(
          FirebaseException(kUnavailable, "The messaging service is not reachable.")));
    }
  }};
};

MessagingState& State() {
  return engine::Process::Current().State<MessagingState>();
}

}  // namespace

engine::Task<std::string> FirebaseMessaging::GetTokenAsync() {
  MessagingState& state = State();
  ServiceCallLog::Instance().Record(kService, "GetToken");
  PendingToken pending;
  // The token is copied at the call, so a later ScriptToken does not change a request already
  // waiting.
  pending.token = state.scripted ? state.token : std::nullopt;
  // The task must be taken before `pending` is moved into the queue, since the source goes with
  // it.
  engine::Task<std::string> task = pending.source.GetTask();
  state.answers.AddAfterFrames(std::move(pending), state.frames);
  return task;
}

engine::Task<> FirebaseMessaging::SubscribeAsync(std::string_view topic) {
  ServiceCallLog::Instance().Record(kService, "Subscribe", {{"topic", std::string(topic)}});
  // Only the flag counts here, not the token: after ScriptToken with no token, token requests fail
  // but subscriptions succeed.
  if (!State().scripted) {
    return engine::Task<>::FromException(
        std::make_exception_ptr(FirebaseException(kUnavailable, "The messaging service is not reachable.")));
  }
  return engine::Task<>::CompletedTask();
}

engine::Event<const std::string&>& FirebaseMessaging::TokenReceived() {
  return State().tokenReceived;
}

engine::Event<const FirebaseMessage&>& FirebaseMessaging::MessageReceived() {
  return State().messageReceived;
}

void FirebaseMessaging::ScriptToken(std::optional<std::string> token, int frames) {
  MessagingState& state = State();
  state.scripted = true;
  state.token = std::move(token);
  state.frames = frames;
}

// Raises the event only; the token that GetTokenAsync answers with stays as scripted.
void FirebaseMessaging::InjectToken(const std::string& token) {
  ServiceCallLog::Instance().Record(kService, "TokenReceived");
  State().tokenReceived.InvokeLoggingErrors(token);
}

void FirebaseMessaging::InjectMessage(const FirebaseMessage& message) {
  // Only the notification flag and the number of data entries are recorded, not the contents.
  ServiceCallLog::Instance().Record(
      kService, "MessageReceived",
      {{"notification", message.HasNotification}, {"data_count", static_cast<int64_t>(message.Data.size())}});
  State().messageReceived.InvokeLoggingErrors(message);
}

}  // namespace services
