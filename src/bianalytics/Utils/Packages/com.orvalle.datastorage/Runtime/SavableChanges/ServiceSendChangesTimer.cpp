// The change-flush service's timer, flushes and stop test.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/SavableChanges/ServiceSendChangesTimer.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "engine/MainThreadQueue.h"
#include "engine/WhenAll.h"

namespace Orvalle::DataStorage {

// Flushes the changes of its publishers on a timer that runs while there is something to send. A
// publisher's report of added changes starts the timer, each tick calls SendChanges, and SendAsync
// stops the timer once no publisher has changes left. A shared alive flag tells the coroutine and
// the posted calls whether the service still exists.
ServiceSendChangesTimer::ServiceSendChangesTimer(
    const std::vector<std::shared_ptr<IPublisherChanges>>& publishers,
    std::shared_ptr<IInternalLogger> logger, float cooldown)
    : _logger(Required(std::move(logger), "logger")),
      _timerAction([this] { Tick(); }, cooldown, true, "TimerSendChanges") {
  for (const auto& publisher : publishers) {
    AddPublisher(publisher);
  }
}

ServiceSendChangesTimer::~ServiceSendChangesTimer() {
  _alive->alive = false;
}

void ServiceSendChangesTimer::AddPublisher(std::shared_ptr<IPublisherChanges> publisher) {
  Required(publisher, "publisher");
  // The callback holds a bare this, so the subscription must not outlive the service.
  _subscriptions.push_back(publisher->SubscribeOnAddedChanges([this] { OnAddedChanges(); }));
  _publishers.push_back(std::move(publisher));
}

void ServiceSendChangesTimer::SendChanges() {
  // One flush at a time: a call during a running one does nothing, and its changes wait for a
  // later call.
  if (_taskSendChanges && !_taskSendChanges->IsCompleted()) {
    return;
  }
  for (const auto& publisher : _publishers) {
    publisher->PrepareChangesToSend();
  }
  _taskSendChanges = SendAsync(this, _alive);
}

engine::Task<void> ServiceSendChangesTimer::SendAsync(ServiceSendChangesTimer* service,
                                                      std::shared_ptr<Alive> alive) {
  std::vector<engine::Task<void>> sends;
  // A publisher that throws ends the loop, so those after it are not sent in this flush; sends
  // already begun are still awaited.
  try {
    for (const auto& publisher : service->_publishers) {
      sends.push_back(publisher->SendChanges());
    }
  } catch (...) {
    service->_logger->LogException(std::current_exception());
  }
  co_await engine::WhenAll(sends);
  // The service may have been destroyed during the await, so the flag, kept alive by the
  // coroutine's own copy, is tested before service is used again.
  if (!alive->alive) {
    co_return;
  }
  const auto& publishers = service->_publishers;
  if (std::none_of(publishers.begin(), publishers.end(),
                   [](const auto& p) { return p->HasChangesToSend(); })) {
    service->_timerAction.Stop();
  }
}

void ServiceSendChangesTimer::OnAddedChanges() {
  if (std::this_thread::get_id() != _mainThread) {
    // Posting moves the timer's start to the main thread. The flag is captured because the service
    // may be gone when the call runs.
    engine::MainThreadQueue::Post([this, alive = _alive] {
      if (alive->alive) {
        OnAddedChanges();
      }
    });
    return;
  }
  if (!_timerAction.IsRunning()) {
    _timerAction.Start();
  }
}

void ServiceSendChangesTimer::Tick() {
  try {
    SendChanges();
  } catch (...) {
    _logger->LogException(std::current_exception());
  }
}

}  // namespace Orvalle::DataStorage
