// Internal: resolves the libcurl table and initialises libcurl once it is there.
#include "engine/detail/CurlLibrary.h"

namespace engine::detail {

CurlLibrary::CurlLibrary(const char* soname) : library(soname) {
  library.Resolve(GlobalInit, "curl_global_init");
  library.Resolve(EasyInit, "curl_easy_init");
  library.Resolve(EasySetopt, "curl_easy_setopt");
  library.Resolve(EasyPerform, "curl_easy_perform");
  library.Resolve(EasyGetinfo, "curl_easy_getinfo");
  library.Resolve(EasyStrerror, "curl_easy_strerror");
  library.Resolve(EasyCleanup, "curl_easy_cleanup");
  library.Resolve(SlistAppend, "curl_slist_append");
  library.Resolve(SlistFreeAll, "curl_slist_free_all");
  if (Error().empty()) {
    GlobalInit(CURL_GLOBAL_DEFAULT);
  }
}

}  // namespace engine::detail
