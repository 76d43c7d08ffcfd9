// A move-only token that keeps one event handler subscribed while it lives.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
// The part of an event that a token can unsubscribe from; it outlives neither side.
class EventCoreBase {
 public:
  virtual ~EventCoreBase() = default;
  virtual void Remove(std::uint64_t id) = 0;
  virtual bool Contains(std::uint64_t id) const = 0;
};
}  // namespace detail

class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::EventCoreBase> core, std::uint64_t id)
      : core_(std::move(core)), id_(id) {}
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Unsubscribe(); }

  // Ends the subscription; does nothing when the event is already gone or this token is empty.
  void Unsubscribe();
  // True while the handler is still subscribed to a living event.
  bool Active() const;

 private:
  std::weak_ptr<detail::EventCoreBase> core_;
  std::uint64_t id_ = 0;
};

}  // namespace engine
