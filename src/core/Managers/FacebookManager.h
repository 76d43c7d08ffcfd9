// A sign-in component kept for another provider; it has no behaviour and no object carries it.
#pragma once

#include "engine/Component.h"

namespace Managers {

class FacebookManager : public engine::Component {};

}  // namespace Managers
