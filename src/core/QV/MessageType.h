// Where a push message or a dynamic link came from, as flags: was the game running, in front or behind.
#pragma once

namespace QV {

enum class MessageType : int {
  NONE = 0,
  FCM_NOTRUNNING = 1,
  DEEPLINK_NOTRUNNING = 2,
  FCM_BACKGROUND = 4,
  FCM_FOREGROUND = 8,
  DEEPLINK_BACKGROUND = 16,
  FOREGROUND = 8,
  BACKGROUND = 20,
  NOTRUNNING = 3,
  RUNNING = 28,
};

}  // namespace QV
