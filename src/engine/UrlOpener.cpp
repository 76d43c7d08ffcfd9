// Opening a web address in the device's browser.
#include "engine/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <thread>

#include "engine/Log.h"
#include "engine/Process.h"

// Checks an address against two narrow forms, then records it or hands it to the system's opener,
// depending on a switch in the run's state. OpenURL is the path through it all: IsAcceptable
// decides first, so a refused address is neither recorded nor launched. The environment declared
// here is passed on unchanged to the opener's process.
extern char** environ;

namespace engine {
namespace {

constexpr std::string_view kScheme = "https://";
constexpr std::string_view kMailScheme = "mailto:";
constexpr const char* kOpener = "xdg-open";

struct UrlOpenerState {
  bool systemBrowser = false;
  std::vector<std::string> recorded;
};

// Returns a reference into the current Process, so the switch and the recorded list belong to that
// run rather than to a global.
UrlOpenerState& State() {
  return Process::Current().State<UrlOpenerState>();
}

bool Launch(const std::string& url) {
  // posix_spawnp takes its arguments as mutable char pointers, so both strings are copied into
  // locals that outlive the call.
  std::string program = kOpener;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // The error number is the return value, not errno. Success means the process was started; its
  // later exit status is collected but not read.
  const int failed = posix_spawnp(&pid, kOpener, nullptr, nullptr, argv, environ);
  if (failed != 0) {
    Log::Error(std::string("The browser opener ") + kOpener + " could not start (error " +
               std::to_string(failed) + "); the address was not opened");
    return false;
  }
  // Reaped aside, so the frame loop never waits for the browser and no zombie stays behind.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

// The address as a log line can show it: anything unprintable becomes '?'.
std::string Printable(std::string_view url) {
  std::string text(url);
  for (char& c : text) {
    if (c < ' ' || c == 0x7F) {
      c = '?';
    }
  }
  return text;
}

}  // namespace

bool UrlOpener::IsPlainMailAddress(std::string_view address) {
  // Exactly one "@", so "a@b,c@d" fails here.
  if (std::count(address.begin(), address.end(), '@') != 1) {
    return false;
  }
  return std::all_of(address.begin(), address.end(), [](char c) {
    return c > ' ' && c < 0x7F && c != '?' && c != '&' && c != '%' && c != '#';
  });
}

bool UrlOpener::IsAcceptable(std::string_view url) {
  for (const char c : url) {
    // Bytes from 0x80 up are refused either way: as negative values by the first test where char
    // is signed, by the second where it is not.
    if (c <= ' ' || c >= 0x7F) {
      return false;
    }
  }
  if (url.starts_with(kMailScheme)) {
    const std::string_view rest = url.substr(kMailScheme.size());
    return IsPlainMailAddress(rest.substr(0, rest.find('?')));
  }
  return url.size() > kScheme.size() && url.starts_with(kScheme);
}

bool UrlOpener::OpenURL(std::string_view url) {
  if (!IsAcceptable(url)) {
    Log::Error("Refused to open \"" + Printable(url) +
               "\": only https:// addresses and mailto: links to one plain address, of printable characters "
               "without blanks, are opened");
    return false;
  }
  UrlOpenerState& state = State();
  if (!state.systemBrowser) {
    state.recorded.emplace_back(url);
    Log::Info("Open URL (recorded, no browser in this run): " + std::string(url));
    // Recording counts as success, so callers take the same path with or without a browser.
    return true;
  }
  return Launch(std::string(url));
}

void UrlOpener::UseSystemBrowser(bool use) {
  State().systemBrowser = use;
}

bool UrlOpener::UsesSystemBrowser() {
  return State().systemBrowser;
}

const std::vector<std::string>& UrlOpener::RecordedUrls() {
  return State().recorded;
}

}  // namespace engine
