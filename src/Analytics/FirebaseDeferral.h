// Holds the Firebase calls made before the dependency check has answered and makes them, in the order they
// were made, in the first frame after it has. One routine on one persistent host serves every waiting call.
#pragma once

#include <functional>

class FirebaseDeferral {
 public:
  // Makes `call` at once when the check has answered and no earlier call still waits; else queues it.
  static void Run(std::function<void()> call);
};
