// The device's facts as the platform reports them (model, graphics device, processor, memory, operating
// system) and whether a network is reachable; read from this machine unless a test scripts them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

enum class NetworkReachability : std::int32_t {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

struct DeviceFacts {
  std::string deviceModel;
  std::string graphicsDeviceName;
  std::string processorType;
  // Megabytes.
  std::int32_t systemMemorySize = 0;
  std::int32_t graphicsMemorySize = 0;
  std::string operatingSystem;
};

class SystemInfo {
 public:
  static std::string DeviceModel();
  static std::string GraphicsDeviceName();
  static std::string ProcessorType();
  static std::int32_t SystemMemorySize();
  static std::int32_t GraphicsMemorySize();
  static std::string OperatingSystem();
  // A local-area network when the machine has an interface up besides loopback.
  static NetworkReachability InternetReachability();

  // Answer from these for the rest of this run (tests); nullopt returns to the machine's.
  static void ScriptDevice(std::optional<DeviceFacts> facts);
  static void ScriptReachability(std::optional<NetworkReachability> reachability);
};

}  // namespace engine
