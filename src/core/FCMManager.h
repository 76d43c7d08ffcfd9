// The Firebase part for push messaging: from the second run on it fetches the device's token, writes it
// under the signed-in user once the database and sign-in are ready, and turns incoming messages into one
// static event.
#pragma once

#include <string>
#include <string_view>

#include "core/FirebasePart.h"
#include "core/QV/MessageType.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "services/FirebaseMessaging.h"

class FCMManager : public FirebasePart {
 public:
  static constexpr const char* FCM_FIRST_LOAD_CHECK = "fcm_first_load";

  // Raised with a message's body and where it came from; nothing in the game listens yet.
  static engine::Event<const std::string&, QV::MessageType>& OnMessageProcessed();
  // The component of this run; nullptr before it is created.
  static FCMManager* Instance();

  // Subscribes the device to a messaging topic; a failure is only logged.
  static void SubscribeTopic(std::string_view topic);

  void Initialize(services::DependencyStatus status) override;
  // Fetches the token and starts writing it; the task fails when the token request fails.
  engine::Task<> GetToken();

  const std::string& PushToken() const { return _pushToken; }
  const std::string& LastMessage() const { return _message; }
  QV::MessageType LastMessageType() const { return _messageType; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const services::FirebaseMessage& message);
  engine::Routine TryToPushToken();
  engine::Routine MarkInitialized();

  std::string _pushToken;
  std::string _message;
  QV::MessageType _messageType = QV::MessageType::NONE;
  bool _isInitialized = false;
};
