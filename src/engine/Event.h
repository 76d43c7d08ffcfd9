// An event with handlers whose subscriptions end with either side: the event, a token, or an owner object.
#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Subscription.h"

namespace engine {

// Handlers run in subscription order. A handler subscribed during Invoke first runs at the next Invoke; one
// unsubscribed during Invoke (by any handler) is not called again, not even later in the same Invoke.
// Main thread only.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // The handler stays subscribed while the returned token lives.
  [[nodiscard]] Subscription Subscribe(Handler handler) { return core_->Add(std::move(handler), ObjectId{}); }
  // The handler stays subscribed until the owner is destroyed or Unsubscribe(owner) is called.
  void Subscribe(Object& owner, Handler handler) {
    owner.AddSubscription(core_->Add(std::move(handler), owner.Id()));
  }
  // Ends every subscription made with this owner (the counterpart of subscribing in OnEnable).
  void Unsubscribe(const Object& owner) { core_->RemoveOwner(owner.Id()); }

  // Calls every handler; an exception escaping a handler stops the call and reaches the caller.
  void Invoke(Args... args) const {
    std::shared_ptr<Core> core = core_;
    for (const std::shared_ptr<Entry>& entry : core->Snapshot()) {
      if (entry->live) {
        entry->handler(args...);
      }
    }
  }
  // Like Invoke, but a handler's exception is logged and the next handler still runs.
  void InvokeLoggingErrors(Args... args) const {
    std::shared_ptr<Core> core = core_;
    for (const std::shared_ptr<Entry>& entry : core->Snapshot()) {
      if (!entry->live) {
        continue;
      }
      try {
        entry->handler(args...);
      } catch (const std::exception& e) {
        Log::Exception(e);
      } catch (...) {
        Log::Exception("a non-standard exception escaped an event handler");
      }
    }
  }
  bool HasSubscribers() const { return !core_->entries.empty(); }
  std::size_t SubscriberCount() const { return core_->entries.size(); }
  // Ends every subscription.
  void Clear() {
    core_->RemoveIf([](const Entry&) { return true; });
  }

 private:
  struct Entry {
    std::uint64_t id = 0;
    ObjectId owner;
    Handler handler;
    bool live = true;
  };

  struct Core : detail::EventCoreBase, std::enable_shared_from_this<Core> {
    std::vector<std::shared_ptr<Entry>> entries;
    std::uint64_t nextId = 1;

    Subscription Add(Handler handler, ObjectId owner) {
      auto entry = std::make_shared<Entry>();
      entry->id = nextId++;
      entry->owner = owner;
      entry->handler = std::move(handler);
      entries.push_back(entry);
      return Subscription(std::weak_ptr<detail::EventCoreBase>(this->shared_from_this()), entry->id);
    }
    std::vector<std::shared_ptr<Entry>> Snapshot() const { return entries; }
    template <class Pred>
    void RemoveIf(Pred pred) {
      auto it = std::remove_if(entries.begin(), entries.end(), [&](const std::shared_ptr<Entry>& entry) {
        if (!pred(*entry)) {
          return false;
        }
        entry->live = false;
        return true;
      });
      entries.erase(it, entries.end());
    }
    void Remove(std::uint64_t id) override {
      RemoveIf([id](const Entry& entry) { return entry.id == id; });
    }
    bool Contains(std::uint64_t id) const override {
      return std::any_of(entries.begin(), entries.end(),
                         [id](const std::shared_ptr<Entry>& entry) { return entry->id == id; });
    }
    void RemoveOwner(ObjectId owner) {
      RemoveIf([owner](const Entry& entry) { return entry.owner == owner; });
    }
  };

  std::shared_ptr<Core> core_ = std::make_shared<Core>();
};

}  // namespace engine
