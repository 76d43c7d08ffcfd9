// Stand-in for the store's install referrer library, reached over the Android bridge: a client built from
// the current activity, a connection whose setup answer arrives on another thread, the referrer details and
// their text, each step recorded in the service-call log. A desktop has no store, so by default the setup
// answers "feature not supported"; the program mode answers with the user folder's sample referrer.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace services {

// The Android interface "com.android.installreferrer.api.InstallReferrerStateListener".
class InstallReferrerStateListener {
 public:
  virtual ~InstallReferrerStateListener() = default;
  // Called on a thread of the runtime, not the main thread.
  virtual void onInstallReferrerSetupFinished(int responseCode) = 0;
  virtual void onInstallReferrerServiceDisconnected() = 0;
};

// What a bridge call that fails on the Android side throws.
class AndroidJavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The details object of an answered connection.
class ReferrerDetails {
 public:
  explicit ReferrerDetails(std::string referrer, bool fails)
      : referrer_(std::move(referrer)), fails_(fails) {}
  // The referrer text; throws AndroidJavaException when scripted to.
  std::string getInstallReferrer() const;
  // Releases the Android object.
  void Dispose();

 private:
  std::string referrer_;
  bool fails_;
};

class InstallReferrerClient {
 public:
  static constexpr std::string_view ClassName = "com.android.installreferrer.api.InstallReferrerClient";
  // The library's response codes.
  static constexpr int OK = 0;
  static constexpr int SERVICE_UNAVAILABLE = 1;
  static constexpr int FEATURE_NOT_SUPPORTED = 2;
  static constexpr int DEVELOPER_ERROR = 3;
  // The optional sample of the program mode, in the user data folder: the referrer text.
  static constexpr std::string_view kLocalReferrerFile = "install_referrer.txt";

  // What the library does in this run.
  struct Script {
    bool buildFails = false;
    bool connectionFails = false;
    int responseCode = FEATURE_NOT_SUPPORTED;
    bool detailsMissing = false;
    bool detailsFail = false;
    std::string referrer;
    // The service disconnects right after its setup answer.
    bool disconnects = false;
  };

  // "newBuilder(activity).build()" over the bridge; throws AndroidJavaException when scripted to.
  static std::shared_ptr<InstallReferrerClient> Build();
  // Answers `listener` on another thread, before it returns; throws AndroidJavaException when scripted to.
  void startConnection(std::shared_ptr<InstallReferrerStateListener> listener);
  // The details of an answered connection; nullptr when the library gives none.
  std::shared_ptr<ReferrerDetails> getInstallReferrer();
  void endConnection();

  // Tests: the library's behaviour from now on in this run.
  static void UseScript(Script script);
  // The program mode: a readable sample file answers OK with its text, else feature not supported.
  static void UseLocal();
};

}  // namespace services
