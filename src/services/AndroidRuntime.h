// The stand-in for the Android runtime that the engine's bridge reaches: classes and objects by handle, with
// the package manager's facts of this application (version code, installer, system version), which tests
// script, failures included.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

// What the runtime raises: a missing class, method or field, or an error inside a call.
class AndroidJavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AndroidJavaObject;
using AndroidJavaHandle = std::shared_ptr<AndroidJavaObject>;
// A call's result or argument: null, an integer, a text or an object (a null object is a null handle).
using AndroidJavaValue = std::variant<std::monostate, std::int32_t, std::string, AndroidJavaHandle>;

struct AndroidPackageFacts {
  // From the build's version: major × 10000 + minor × 100 + patch.
  std::int32_t versionCode = 0;
  // The installing store's package name; none for a side-loaded application.
  std::optional<std::string> installer;
  std::int32_t sdkInt = 33;
  bool packageManagerReachable = true;
  // The runtime raises an error while reading these.
  bool versionCodeFails = false;
  bool installerFails = false;
  bool sdkFails = false;
};

class AndroidRuntime {
 public:
  // The engine player class whose static "currentActivity" is the running activity.
  static constexpr const char* kPlayerClassName = "org.tamberlyn.player.PlayerActivity";

  // This application's facts: its version code from the build, no installer, SDK 33.
  static AndroidPackageFacts DefaultPackageFacts();
  // Answers from `facts` for the rest of this run (tests); nullopt returns to the defaults.
  static void ScriptPackageFacts(std::optional<AndroidPackageFacts> facts);

  // A class handle by its fully qualified name; raises for a class the runtime does not have.
  static AndroidJavaHandle FindClass(std::string_view className);
};

class AndroidJavaObject {
 public:
  enum class Kind {
    VersionClass,
    PlayerClass,
    Activity,
    Context,
    PackageManager,
    PackageInfo,
    InstallSourceInfo
  };

  explicit AndroidJavaObject(Kind kind) : kind_(kind) {}

  AndroidJavaValue Call(std::string_view method, const std::vector<AndroidJavaValue>& arguments) const;
  AndroidJavaValue Get(std::string_view field) const;
  AndroidJavaValue GetStatic(std::string_view field) const;

 private:
  Kind kind_;
};

}  // namespace services
