// Reads the store install referrer once through the install referrer library, keeps it in the settings
// store, and answers from the kept copy ever after.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/InstallReferrer.h"

namespace Orvalle::AndroidInstallReferrer {

class PlayInstallReferrerAndroid : public std::enable_shared_from_this<PlayInstallReferrerAndroid> {
 public:
  using Callback = std::function<void(const std::string& referrer)>;

  static constexpr std::string_view SavedReferrerKey = "_saved_android_install_referrer";
  static constexpr std::string_view LogTag = "PlayInstallReferrerAndroid";

  // A saved referrer answers at once; otherwise the library is asked, and the callback runs on the main
  // thread when it answers, or never when the referrer cannot be read.
  void GetInstallReferrer(Callback callback);
  // The saved referrer (nothing when the key is missing); true when it is not empty.
  bool CheckSavedReferrer(std::optional<std::string>& saved) const;
  // Keeps a non-empty referrer; an empty one is ignored.
  void SaveReferrerIfValid(const std::string& referrer) const;
  // The client, or a new one when there is none (not kept); nullptr when it cannot be built.
  std::shared_ptr<services::InstallReferrerClient> GetInstallReferrerClient() const;

 private:
  class StateListener;

  // Main thread, after the setup answer.
  void OnSetupFinished(int responseCode, const Callback& callback);

  std::shared_ptr<services::InstallReferrerClient> client_;
  std::shared_ptr<StateListener> listener_;
};

}  // namespace Orvalle::AndroidInstallReferrer
