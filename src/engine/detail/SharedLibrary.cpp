// Internal: the dynamic loader behind SharedLibrary.
#include "engine/detail/SharedLibrary.h"

#include <dlfcn.h>

namespace engine::detail {

SharedLibrary::SharedLibrary(const char* soname) : soname_(soname) {
  // RTLD_NOW binds every undefined symbol here, so an incomplete dependency fails at load instead
  // of at its first call; RTLD_LOCAL keeps the library's symbols out of later loads.
  handle_ = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* reason = ::dlerror();
    error_ =
        std::string(soname) + " cannot be loaded (" + (reason != nullptr ? reason : "no reason given") + ")";
  }
}

void* SharedLibrary::Symbol(const char* name) {
  if (handle_ == nullptr) {
    return nullptr;
  }
  void* symbol = ::dlsym(handle_, name);
  // The first failure stays recorded; later missing names do not overwrite it.
  if (symbol == nullptr && error_.empty()) {
    const char* reason = ::dlerror();
    error_ = soname_ + " lacks " + name + " (" + (reason != nullptr ? reason : "no reason given") + ")";
  }
  return symbol;
}

}  // namespace engine::detail
