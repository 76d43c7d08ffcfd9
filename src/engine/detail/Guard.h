// Internal: runs engine-invoked game code so that an escaping exception becomes an engine exception line.
#pragma once

#include <exception>
#include <utility>

#include "engine/Log.h"

namespace engine::detail {

template <class F>
void CallLogged(F&& call) {
  try {
    std::forward<F>(call)();
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Exception("a non-standard exception escaped a callback");
  }
}

}  // namespace engine::detail
