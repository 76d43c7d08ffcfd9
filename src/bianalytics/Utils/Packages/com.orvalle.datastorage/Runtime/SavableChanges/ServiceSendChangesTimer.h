// Saves pending changes in the background: a change starts a repeating timer, each tick flushes every
// publisher, and the timer stops once nothing is left to save.
#pragma once

#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/SavableChanges/IServiceSendChanges.h"
#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Timer/TimerAction.h"

namespace Orvalle::DataStorage {

// Built and flushed on the main thread. A change announced on another thread starts the timer through the
// main-thread queue, so only the main thread touches the timer. A tick logs an error of a publisher's
// prepare, so the timer goes on repeating.
class ServiceSendChangesTimer final : public IServiceSendChanges {
 public:
  // `cooldown` in seconds; the timer is not started.
  ServiceSendChangesTimer(const std::vector<std::shared_ptr<IPublisherChanges>>& publishers,
                          std::shared_ptr<IInternalLogger> logger, float cooldown);
  ~ServiceSendChangesTimer() override;
  ServiceSendChangesTimer(const ServiceSendChangesTimer&) = delete;
  ServiceSendChangesTimer& operator=(const ServiceSendChangesTimer&) = delete;

  // A publisher added twice is flushed twice per tick.
  void AddPublisher(std::shared_ptr<IPublisherChanges> publisher) override;
  // Skipped while a send runs. Prepares every publisher, then starts their sends; an error of a prepare
  // reaches the caller and starts no send.
  void SendChanges() override;

 private:
  struct Alive {
    bool alive = true;
  };
  static engine::Task<void> SendAsync(ServiceSendChangesTimer* service, std::shared_ptr<Alive> alive);
  void OnAddedChanges();
  void Tick();

  std::shared_ptr<IInternalLogger> _logger;
  std::vector<std::shared_ptr<IPublisherChanges>> _publishers;
  TimeService::TimerAction _timerAction;
  std::optional<engine::Task<void>> _taskSendChanges;
  std::vector<engine::Subscription> _subscriptions;
  std::thread::id _mainThread = std::this_thread::get_id();
  std::shared_ptr<Alive> _alive = std::make_shared<Alive>();
};

}  // namespace Orvalle::DataStorage
