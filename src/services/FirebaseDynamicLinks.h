// Stand-in for the Firebase Dynamic Links client: the link-received event, which tests raise by injecting an
// address as the library would deliver it; offline no link ever arrives.
#pragma once

#include <string>

#include "engine/Event.h"

namespace services {

class FirebaseDynamicLinks {
 public:
  // Raised on the main thread with the received link's whole address.
  static engine::Event<const std::string&>& DynamicLinkReceived();
  // Tests: the library delivers a link now.
  static void InjectLink(const std::string& url);
};

}  // namespace services
