// Follows the authentication library's signed-in user, so the push-token writer and the database reads know
// whether a user is signed in.
#pragma once

#include <optional>

#include "services/FirebaseAuth.h"

class AuthenticateManager {
 public:
  // True while the library holds a signed-in user. The first read of this or User sets the class up.
  static bool Authenticated();
  // The signed-in user when Authenticated, else none. Valid until the user changes.
  static const std::optional<services::FirebaseUser>& User();
};
