// The device's facts, read from this machine's kernel files unless a test scripts them.
#include "engine/SystemInfo.h"

#include <sys/utsname.h>

#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>

#include "engine/Process.h"

namespace engine {
namespace {

// Answers questions about the machine from state kept in the current Process. Device facts are
// gathered on first need and then kept, while reachability is looked up again on each call.
// Scripted values sit in the same two optionals and take precedence, so the getters need no
// separate test path.
struct SystemInfoState {
  std::optional<DeviceFacts> device;
  std::optional<NetworkReachability> reachability;
};

SystemInfoState& State() {
  return Process::Current().State<SystemInfoState>();
}

// A missing or unreadable file gives an empty string, which callers treat as unknown.
std::string FirstLine(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

// The value after the colon of the first line of `path` that starts with `key`.
std::string FieldOf(const std::filesystem::path& path, std::string_view key) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    // Searching backwards from position 0 can only match at the start of the line.
    if (line.rfind(key, 0) == 0) {
      const std::size_t colon = line.find(':');
      if (colon == std::string::npos) {
        return {};
      }
      // "MemTotal:   16384000 kB" yields "16384000 kB"; a line with nothing after the colon yields
      // an empty string.
      const std::size_t start = line.find_first_not_of(" \t", colon + 1);
      return start == std::string::npos ? std::string() : line.substr(start);
    }
  }
  return {};
}

DeviceFacts MachineFacts() {
  DeviceFacts facts;
  const std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
  const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  // Joins both names when both are known, and otherwise takes whichever exists without a stray
  // space.
  facts.deviceModel = vendor.empty() ? product : product.empty() ? vendor : vendor + " " + product;
  if (facts.deviceModel.empty()) {
    facts.deviceModel = "PC";
  }
  // The presenter draws with the software renderer: there is no graphics device of its own.
  facts.graphicsDeviceName = "SDL software renderer";
  facts.processorType = FieldOf("/proc/cpuinfo", "model name");
  const std::string memory = FieldOf("/proc/meminfo", "MemTotal");
  try {
    // stoll stops at the unit, and the kernel's kB become MB: 16384000 / 1024 = 16000. Text
    // without a number, such as the empty result of a missing file, throws and ends up as 0.
    facts.systemMemorySize = static_cast<std::int32_t>(std::stoll(memory) / 1024);
  } catch (const std::exception&) {
    facts.systemMemorySize = 0;
  }
  utsname names{};
  if (uname(&names) == 0) {
    // The platform's shape: the system and its release, then the details after a slash.
    facts.operatingSystem = std::string(names.sysname) + " " + names.release + " / " + names.machine;
  }
  return facts;
}

// The reference points into the shared state and holds until ScriptDevice replaces the facts; the
// public getters return copies.
const DeviceFacts& Facts() {
  SystemInfoState& state = State();
  if (!state.device) {
    state.device = MachineFacts();
  }
  return *state.device;
}

bool AnyInterfaceUp() {
  std::error_code error;
  // With the error code, a folder that can't be opened gives an empty loop instead of an
  // exception.
  for (const std::filesystem::directory_entry& entry :
       std::filesystem::directory_iterator("/sys/class/net", error)) {
    // Loopback is skipped because it says nothing about a connection to other machines.
    if (entry.path().filename() != "lo" && FirstLine(entry.path() / "operstate") == "up") {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string SystemInfo::DeviceModel() {
  return Facts().deviceModel;
}
std::string SystemInfo::GraphicsDeviceName() {
  return Facts().graphicsDeviceName;
}
std::string SystemInfo::ProcessorType() {
  return Facts().processorType;
}
std::int32_t SystemInfo::SystemMemorySize() {
  return Facts().systemMemorySize;
}
// MachineFacts doesn't set this field, so it keeps the DeviceFacts default unless scripted.
std::int32_t SystemInfo::GraphicsMemorySize() {
  return Facts().graphicsMemorySize;
}
std::string SystemInfo::OperatingSystem() {
  return Facts().operatingSystem;
}

NetworkReachability SystemInfo::InternetReachability() {
  const SystemInfoState& state = State();
  if (state.reachability) {
    return *state.reachability;
  }
  // Any interface that is up counts as a local network, wireless ones included; no remote host is
  // contacted.
  return AnyInterfaceUp() ? NetworkReachability::ReachableViaLocalAreaNetwork
                          : NetworkReachability::NotReachable;
}

// Passing nullopt drops scripted or cached facts, so the next getter reads the machine again.
void SystemInfo::ScriptDevice(std::optional<DeviceFacts> facts) {
  State().device = std::move(facts);
}

void SystemInfo::ScriptReachability(std::optional<NetworkReachability> reachability) {
  State().reachability = reachability;
}

}  // namespace engine
