// A list of handlers that any thread may subscribe to: each change replaces the whole list, and a token ends
// its handler's subscription, so a store never calls an object that is gone.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/Subscription.h"

namespace Orvalle::DataStorage {

template <class... Args>
class HandlerList {
 public:
  using Handler = std::function<void(Args...)>;

  // The handler runs after those subscribed before it, while the token lives.
  [[nodiscard]] engine::Subscription Subscribe(Handler handler) { return core_->Add(std::move(handler)); }
  // The handlers subscribed when the call starts, in subscription order; a handler's failure stops the call
  // and reaches the caller.
  void Invoke(Args... args) const {
    for (const auto& entry : *core_->Snapshot()) {
      entry.second(args...);
    }
  }
  bool Empty() const { return core_->Snapshot()->empty(); }

 private:
  using Entries = std::vector<std::pair<std::uint64_t, Handler>>;

  struct Core : engine::detail::EventCoreBase, std::enable_shared_from_this<Core> {
    mutable std::mutex mutex;
    std::shared_ptr<const Entries> entries = std::make_shared<const Entries>();
    std::uint64_t nextId = 1;

    engine::Subscription Add(Handler handler) {
      std::lock_guard lock(mutex);
      auto next = std::make_shared<Entries>(*entries);
      next->emplace_back(nextId, std::move(handler));
      entries = std::move(next);
      return engine::Subscription(std::weak_ptr<engine::detail::EventCoreBase>(this->shared_from_this()),
                                  nextId++);
    }
    std::shared_ptr<const Entries> Snapshot() const {
      std::lock_guard lock(mutex);
      return entries;
    }
    void Remove(std::uint64_t id) override {
      std::lock_guard lock(mutex);
      auto next = std::make_shared<Entries>(*entries);
      std::erase_if(*next, [id](const auto& entry) { return entry.first == id; });
      entries = std::move(next);
    }
    bool Contains(std::uint64_t id) const override {
      auto current = Snapshot();
      return std::any_of(current->begin(), current->end(),
                         [id](const auto& entry) { return entry.first == id; });
    }
  };

  std::shared_ptr<Core> core_ = std::make_shared<Core>();
};

}  // namespace Orvalle::DataStorage
