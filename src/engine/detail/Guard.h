// Internal: runs engine-invoked game code so that an escaping exception becomes an engine exception line.
#pragma once

#include <exception>
#include <utility>

#include "engine/Log.h"

namespace engine::detail {

// False when the call threw (and the exception was logged).
template <class F>
bool CallLogged(F&& call) {
  try {
    std::forward<F>(call)();
    return true;
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Exception("a non-standard exception escaped a callback");
  }
  return false;
}

}  // namespace engine::detail
