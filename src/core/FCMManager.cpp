// Push messaging: the first-run gate, the token's way to the database, and the message event.
#include "core/FCMManager.h"

#include "core/AuthenticateManager.h"
#include "core/Console.h"
#include "core/FirebaseDBManager.h"
#include "core/QVSettings.h"
#include "engine/Handle.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "engine/Waits.h"

namespace {

// Handles push messaging after the first run: Initialize subscribes to token and message events,
// starts a one-second timer and, when the database setting is on, requests the device token. The
// token then waits in a polling routine until the database part is set up and a user is signed in.
// Incoming messages are classified by that timer's flag, stored as the last message and raised as
// one event.
constexpr double kTokenPollSeconds = 0.2;
constexpr double kInitializedAfterSeconds = 1.0;

struct FCMStatics {
  engine::Event<const std::string&, QV::MessageType> onMessageProcessed;
  FCMManager* instance = nullptr;
};

FCMStatics& Statics() {
  return engine::Process::Current().State<FCMStatics>();
}

}  // namespace

engine::Event<const std::string&, QV::MessageType>& FCMManager::OnMessageProcessed() {
  return Statics().onMessageProcessed;
}

FCMManager* FCMManager::Instance() {
  return Statics().instance;
}

void FCMManager::Awake() {
  Statics().instance = this;
}

void FCMManager::OnDestroy() {
  // A newer component may have taken over the slot in Awake; an older one being destroyed must not
  // clear it.
  if (Statics().instance == this) {
    Statics().instance = nullptr;
  }
}

// The topic is copied into a string for the continuation, because the caller's view may be gone by
// the time the subscription ends.
void FCMManager::SubscribeTopic(std::string_view topic) {
  services::FirebaseMessaging::SubscribeAsync(topic).ContinueWithOnMainThread(
      [name = std::string(topic)](const engine::Task<>& task) {
        if (!task.IsCompletedSuccessfully()) {
          Debugging::Console::LogWarning("FCMManager: subscribing to the topic " + name + " failed");
        }
      });
}

void FCMManager::Initialize(services::DependencyStatus status) {
  // The start-up order stays visible in the log.
  Debugging::Console::Log("FCMManager. Initialize: " + std::string(services::DependencyStatusName(status)));
  engine::Settings& store = engine::Settings::Current();
  // On the first run the key is missing: it is stored and the method returns before subscribing,
  // so this run gets no token and no messages.
  if (!store.HasKey(FCM_FIRST_LOAD_CHECK)) {
    store.SetInt(FCM_FIRST_LOAD_CHECK, 1);
    return;
  }
  services::FirebaseMessaging::TokenReceived().Subscribe(
      *this, [this](const std::string& token) { OnTokenReceived(token); });
  services::FirebaseMessaging::MessageReceived().Subscribe(
      *this, [this](const services::FirebaseMessage& message) { OnMessageReceived(message); });
  StartCoroutine(MarkInitialized());
  if (QVSettings::InstanceOrDefaults()._useFirebaseRTDB) {
    GetToken();
  }
}

engine::Task<> FCMManager::GetToken() {
  // The component may be destroyed while the token request is pending, so it is reached through a
  // handle afterwards, not through this.
  const engine::Handle<FCMManager> self(this);
  const std::string token = co_await services::FirebaseMessaging::GetTokenAsync();
  if (FCMManager* manager = self.Get()) {
    manager->_pushToken = token;
    manager->StartCoroutine(manager->TryToPushToken());
  }
}

// SetUserPushToken silently writes nothing without a signed-in user, hence the wait for both
// conditions, checked every 0.2 s.
engine::Routine FCMManager::TryToPushToken() {
  while (!(FirebaseDBManager::Inited() && AuthenticateManager::Authenticated())) {
    co_await engine::WaitForSeconds(kTokenPollSeconds);
  }
  FirebaseDBManager::SetUserPushToken(_pushToken);
}

engine::Routine FCMManager::MarkInitialized() {
  co_await engine::WaitForSeconds(kInitializedAfterSeconds);
  _isInitialized = true;
}

void FCMManager::OnTokenReceived(const std::string& /*token*/) {
  // The token is an address of this device: it stays out of the log.
  Debugging::Console::Log("FCMManager: received a registration token");
}

void FCMManager::OnMessageReceived(const services::FirebaseMessage& message) {
  // A message arriving 0.4 s after Initialize keeps FCM_NOTRUNNING; one arriving at 5 s becomes
  // FCM_FOREGROUND with a notification, FCM_BACKGROUND without.
  QV::MessageType type = QV::MessageType::FCM_NOTRUNNING;
  if (_isInitialized) {
    type = message.HasNotification ? QV::MessageType::FCM_FOREGROUND : QV::MessageType::FCM_BACKGROUND;
  }
  auto body = message.Data.find("body");
  // A message without a "body" entry is still raised, with empty text.
  _message = body != message.Data.end() ? body->second : std::string();
  _messageType = type;
  OnMessageProcessed().InvokeLoggingErrors(_message, type);
}
