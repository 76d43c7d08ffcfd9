// The run's one client.
#include "bianalytics/Facade/BiAnalytics.h"

#include <atomic>
#include <memory>
#include <stdexcept>

#include "bianalytics/Facade/BiAnalyticsImp.h"
#include "engine/MainThreadQueue.h"
#include "engine/Process.h"

namespace Orvalle::BiAnalytics {
namespace {

// Other threads reach the client through this pointer: the run's state is the main thread's.
std::atomic<IBiAnalytics*> sharedImp{nullptr};

struct BiAnalyticsState {
  std::unique_ptr<IBiAnalytics> imp;
  ~BiAnalyticsState() { sharedImp = nullptr; }
};

}  // namespace

IBiAnalytics& BiAnalytics::Instance() {
  if (!engine::MainThreadQueue::IsMainThread()) {
    if (IBiAnalytics* imp = sharedImp) {
      return *imp;
    }
    throw std::logic_error("the BI client is made on the main thread");
  }
  BiAnalyticsState& state = engine::Process::Current().State<BiAnalyticsState>();
  if (!state.imp) {
    state.imp = std::make_unique<BiAnalyticsImp>();
    sharedImp = state.imp.get();
  }
  return *state.imp;
}

void BiAnalytics::SendEvent(std::string eventName, std::optional<BiDictionary> eventData) {
  // Before the client exists there is nothing to send through, from whichever thread.
  if (!engine::MainThreadQueue::IsMainThread() && sharedImp == nullptr) {
    return;
  }
  (void)Instance().SendEvent(std::move(eventName), std::move(eventData));
}

}  // namespace Orvalle::BiAnalytics
