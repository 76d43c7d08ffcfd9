// The install referrer client over the Android bridge.
#include "attribution/AndroidInstallReferrer/PlayInstallReferrerAndroid.h"

#include <exception>
#include <utility>

#include "core/Console.h"
#include "engine/MainThreadQueue.h"
#include "engine/Settings.h"

namespace Orvalle::AndroidInstallReferrer {
namespace {

// Answers a referrer request from the settings store when a non-empty copy is there, and otherwise
// connects to the install referrer library. The library's answer arrives at StateListener, which
// posts it to the main thread, where OnSetupFinished reads the referrer, runs the chained callback
// and closes the connection. That chained callback also saves a non-empty referrer, so a later
// request ends at the saved copy. Failures to build, connect or read are logged and the caller's
// callback is not run.
void LogFailure(std::string_view what, std::string_view detail) {
  Debugging::Console::LogError("[" + std::string(PlayInstallReferrerAndroid::LogTag) + "] " +
                               std::string(what) + std::string(detail));
}

}  // namespace

// The proxy of the Android listener interface: the runtime calls it on a thread of its own. It keeps its
// client alive until the answer has been handled, as the runtime's reference to the proxy would.
class PlayInstallReferrerAndroid::StateListener : public services::InstallReferrerStateListener {
 public:
  StateListener(std::shared_ptr<PlayInstallReferrerAndroid> owner, Callback callback)
      : owner_(std::move(owner)), callback_(std::move(callback)) {}

  // The posted task copies the owner and the callback, so both outlive the reset of listener_ that
  // OnSetupFinished does while the task is still running.
  void onInstallReferrerSetupFinished(int responseCode) override {
    engine::MainThreadQueue::Post([owner = owner_, callback = callback_, responseCode] {
      owner->OnSetupFinished(responseCode, callback);
    });
  }

  void onInstallReferrerServiceDisconnected() override {
    engine::MainThreadQueue::Post(
        [] { Debugging::Console::LogWarning("[" + std::string(LogTag) + "] service disconnected"); });
  }

 private:
  // Owner and listener hold each other through listener_ and this pointer; resetting listener_ is
  // what breaks the cycle and lets the client object go.
  std::shared_ptr<PlayInstallReferrerAndroid> owner_;
  Callback callback_;
};

void PlayInstallReferrerAndroid::GetInstallReferrer(Callback callback) {
  std::optional<std::string> saved;
  // True guarantees that the optional holds a value, which the dereference below relies on; a key
  // saved with empty text falls through to the library.
  if (CheckSavedReferrer(saved)) {
    if (callback) {
      callback(*saved);
    }
    return;
  }
  // The caller hears first, then the referrer is kept.
  Callback chained = [callback = std::move(callback), self = weak_from_this()](const std::string& referrer) {
    if (callback) {
      callback(referrer);
    }
    // The callback is stored in the listener, so it takes only a weak reference here and adds no
    // second strong link back to this object.
    if (auto client = self.lock()) {
      client->SaveReferrerIfValid(referrer);
    }
  };
  // A client kept from an earlier call is used again; a failed build leaves client_ null, so the
  // next call tries once more.
  if (!client_) {
    try {
      client_ = services::InstallReferrerClient::Build();
    } catch (const std::exception& failure) {
      LogFailure("Failed to build InstallReferrerClient! exception: ", failure.what());
      return;
    }
  }
  listener_ = std::make_shared<StateListener>(shared_from_this(), std::move(chained));
  try {
    client_->startConnection(listener_);
  } catch (const std::exception& failure) {
    LogFailure("Failed to start install referrer connection! exception: ", failure.what());
    listener_.reset();
  }
}

void PlayInstallReferrerAndroid::OnSetupFinished(int responseCode, const Callback& callback) {
  try {
    if (responseCode == services::InstallReferrerClient::OK) {
      // The details have to be read while the connection is open, hence before endConnection
      // below.
      std::shared_ptr<services::ReferrerDetails> details = client_->getInstallReferrer();
      if (!details) {
        LogFailure("Failed get install referrer! ", "the referrer details object is missing");
      } else {
        const std::string referrer = details->getInstallReferrer();
        callback(referrer);
        details->Dispose();
      }
    } else {
      LogFailure("Failed get install referrer! response code: ", std::to_string(responseCode));
    }
  } catch (const std::exception& failure) {
    LogFailure("Failed get install referrer! exception: ", failure.what());
  }
  // Nothing more is asked of this connection.
  client_->endConnection();
  // Drops this object's side of the cycle with the listener, whatever the response code was.
  listener_.reset();
}

bool PlayInstallReferrerAndroid::CheckSavedReferrer(std::optional<std::string>& saved) const {
  const engine::Settings& settings = engine::Settings::Current();
  saved =
      settings.HasKey(SavedReferrerKey) ? std::optional(settings.GetString(SavedReferrerKey)) : std::nullopt;
  return saved && !saved->empty();
}

void PlayInstallReferrerAndroid::SaveReferrerIfValid(const std::string& referrer) const {
  if (!referrer.empty()) {
    engine::Settings::Current().SetString(SavedReferrerKey, referrer);
  }
}

std::shared_ptr<services::InstallReferrerClient> PlayInstallReferrerAndroid::GetInstallReferrerClient()
    const {
  // Unlike GetInstallReferrer, this const path does not store what it builds, so while client_ is
  // null each call builds another client.
  if (client_) {
    return client_;
  }
  try {
    return services::InstallReferrerClient::Build();
  } catch (const std::exception& failure) {
    LogFailure("Failed to build InstallReferrerClient! exception: ", failure.what());
    return nullptr;
  }
}

}  // namespace Orvalle::AndroidInstallReferrer
