// Internal: the libcurl functions the HTTP transport calls, loaded by the first request; a run that sends
// none never maps libcurl and the TLS, Kerberos, LDAP and SSH libraries behind it.
#pragma once

#include <curl/curl.h>

#include <string>

#include "engine/detail/SharedLibrary.h"

namespace engine::detail {

struct CurlLibrary {
  static constexpr const char* kSoname = "libcurl.so.4";

  // The process's table, loaded and globally initialised by the first caller of any thread.
  static const CurlLibrary& Shared() { return LoadOnce<CurlLibrary>(); }
  explicit CurlLibrary(const char* soname);

  // Empty when every function below is there.
  const std::string& Error() const { return library.Error(); }

  SharedLibrary library;
  decltype(&curl_global_init) GlobalInit = nullptr;
  decltype(&curl_easy_init) EasyInit = nullptr;
  decltype(&curl_easy_setopt) EasySetopt = nullptr;
  decltype(&curl_easy_perform) EasyPerform = nullptr;
  decltype(&curl_easy_getinfo) EasyGetinfo = nullptr;
  decltype(&curl_easy_strerror) EasyStrerror = nullptr;
  decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
  decltype(&curl_slist_append) SlistAppend = nullptr;
  decltype(&curl_slist_free_all) SlistFreeAll = nullptr;
};

}  // namespace engine::detail
