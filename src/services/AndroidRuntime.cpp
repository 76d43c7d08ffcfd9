// The stand-in Android runtime: a fixed graph of the package manager's objects over scriptable facts.
#include "services/AndroidRuntime.h"

#include <charconv>
#include <utility>

#include "engine/Application.h"
#include "engine/Process.h"

namespace services {
namespace {

// Answers the chain of lookups an application makes about its own package: FindClass gives a class
// handle, GetStatic leads from the player class to the activity, and Call goes on through context
// and package manager to the package info, whose version code Get reads. An object holds nothing
// but its kind, which decides the names it answers to. Facts are fetched anew at each read, so a
// new script also reaches handles already held. Unknown names and scripted failures come out as
// AndroidJavaException.
struct AndroidRuntimeState {
  std::optional<AndroidPackageFacts> facts;
};

AndroidPackageFacts Facts() {
  const AndroidRuntimeState& state = engine::Process::Current().State<AndroidRuntimeState>();
  return state.facts ? *state.facts : AndroidRuntime::DefaultPackageFacts();
}

// Gives up to three dotted parts two decimal digits apiece: "1.4.2" goes 1, 104, 10402. Reading
// stops after a part that no point follows, so "2.3b1" gives 20300, and a text with no leading
// number gives 0. Minor and patch have to stay below 100 for the codes to keep the order of the
// versions.
std::int32_t VersionCodeOf(std::string_view version) {
  std::int32_t code = 0;
  int parts = 0;
  while (parts < 3) {
    std::int32_t part = 0;
    const auto [end, error] = std::from_chars(version.data(), version.data() + version.size(), part);
    if (error != std::errc()) {
      break;
    }
    code = code * 100 + part;
    ++parts;
    version.remove_prefix(static_cast<std::size_t>(end - version.data()));
    if (version.empty() || version.front() != '.') {
      break;
    }
    version.remove_prefix(1);
  }
  // Fills in missing parts: "1.4" stands at 104 here and ends as 10400, the same as "1.4.0".
  for (; parts < 3; ++parts) {
    code *= 100;
  }
  return code;
}

const std::string& OwnPackageName() {
  static const std::string name = "org.tamberlyn.game";
  return name;
}

// Being noreturn, it lets Call, Get and GetStatic end on it without a return value.
[[noreturn]] void Missing(std::string_view what, std::string_view name) {
  throw AndroidJavaException("java.lang.NoSuchMethodError: no " + std::string(what) + " " +
                             std::string(name));
}

void RequireOwnPackage(const std::vector<AndroidJavaValue>& arguments) {
  const std::string* name = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments.front());
  // A missing, null or non-text first argument counts as an unknown package; further arguments are
  // not looked at.
  if (name == nullptr || *name != OwnPackageName()) {
    throw AndroidJavaException("android.content.pm.PackageManager$NameNotFoundException");
  }
}

AndroidJavaValue InstallerValue(const AndroidPackageFacts& facts) {
  // The failure wins over a scripted installer. Without an installer the answer is a null value,
  // not an empty text.
  if (facts.installerFails) {
    throw AndroidJavaException("java.lang.SecurityException: installer unavailable");
  }
  return facts.installer ? AndroidJavaValue(*facts.installer) : AndroidJavaValue();
}

// Makes a new object per call, so two handles of the same kind compare unequal.
AndroidJavaHandle Make(AndroidJavaObject::Kind kind) {
  return std::make_shared<AndroidJavaObject>(kind);
}

}  // namespace

AndroidPackageFacts AndroidRuntime::DefaultPackageFacts() {
  AndroidPackageFacts facts;
  facts.versionCode = VersionCodeOf(engine::Application::Version());
  return facts;
}

void AndroidRuntime::ScriptPackageFacts(std::optional<AndroidPackageFacts> facts) {
  engine::Process::Current().State<AndroidRuntimeState>().facts = std::move(facts);
}

AndroidJavaHandle AndroidRuntime::FindClass(std::string_view className) {
  if (className == "android.os.Build$VERSION") {
    return Make(AndroidJavaObject::Kind::VersionClass);
  }
  if (className == kPlayerClassName) {
    return Make(AndroidJavaObject::Kind::PlayerClass);
  }
  throw AndroidJavaException("java.lang.ClassNotFoundException: " + std::string(className));
}

AndroidJavaValue AndroidJavaObject::Call(std::string_view method,
                                         const std::vector<AndroidJavaValue>& arguments) const {
  const AndroidPackageFacts facts = Facts();
  switch (kind_) {
    case Kind::Activity:
      if (method == "getApplicationContext") {
        return Make(Kind::Context);
      }
      break;
    case Kind::Context:
      if (method == "getPackageManager") {
        // Null is the variant's empty alternative here, not a null handle, so a caller has to
        // check which type it holds.
        return facts.packageManagerReachable ? AndroidJavaValue(Make(Kind::PackageManager))
                                             : AndroidJavaValue();
      }
      if (method == "getPackageName") {
        return OwnPackageName();
      }
      break;
    case Kind::PackageManager:
      if (method == "getPackageInfo") {
        RequireOwnPackage(arguments);
        return Make(Kind::PackageInfo);
      }
      if (method == "getInstallSourceInfo") {
        RequireOwnPackage(arguments);
        // Android has this method from API level 30 on. A scripted installer failure does not show
        // here but when the name is read from the returned object.
        if (facts.sdkInt < 30) {
          Missing("method", method);
        }
        return Make(Kind::InstallSourceInfo);
      }
      if (method == "getInstallerPackageName") {
        RequireOwnPackage(arguments);
        return InstallerValue(facts);
      }
      break;
    case Kind::InstallSourceInfo:
      if (method == "getInstallingPackageName" && arguments.empty()) {
        return InstallerValue(facts);
      }
      break;
    default:
      break;
  }
  Missing("method", method);
}

AndroidJavaValue AndroidJavaObject::Get(std::string_view field) const {
  if (kind_ == Kind::PackageInfo && field == "versionCode") {
    const AndroidPackageFacts facts = Facts();
    if (facts.versionCodeFails) {
      throw AndroidJavaException("java.lang.IllegalStateException: package info unavailable");
    }
    return facts.versionCode;
  }
  Missing("field", field);
}

AndroidJavaValue AndroidJavaObject::GetStatic(std::string_view field) const {
  if (kind_ == Kind::VersionClass && field == "SDK_INT") {
    const AndroidPackageFacts facts = Facts();
    // Affects this read alone: getInstallSourceInfo still goes by sdkInt.
    if (facts.sdkFails) {
      throw AndroidJavaException("java.lang.NoSuchFieldError: SDK_INT");
    }
    return facts.sdkInt;
  }
  if (kind_ == Kind::PlayerClass && field == "currentActivity") {
    return Make(Kind::Activity);
  }
  Missing("static field", field);
}

}  // namespace services
