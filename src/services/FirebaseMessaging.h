// Stand-in for the Firebase Cloud Messaging client: the registration token request, the token and message
// events, and topic subscriptions. Offline the token request fails; tests script the token and inject
// tokens and messages as the library would deliver them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Task.h"

namespace services {

struct FirebaseMessage {
  // The message's data map.
  std::map<std::string, std::string> Data;
  // The message carried a notification part (it was shown by the system while the game ran behind).
  bool HasNotification = false;
};

class FirebaseMessaging {
 public:
  // The device's registration token; fails offline.
  static engine::Task<std::string> GetTokenAsync();
  // Subscribes the device to a topic; fails offline.
  static engine::Task<> SubscribeAsync(std::string_view topic);

  // Raised on the main thread when the library receives a token or a message.
  static engine::Event<const std::string&>& TokenReceived();
  static engine::Event<const FirebaseMessage&>& MessageReceived();

  // Tests: the token requests answer with `token` (none: they fail) `frames` frames after the call.
  static void ScriptToken(std::optional<std::string> token, int frames = 1);
  // Tests: the library delivers a token or a message now.
  static void InjectToken(const std::string& token);
  static void InjectMessage(const FirebaseMessage& message);
};

}  // namespace services
