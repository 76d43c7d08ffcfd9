// Cancellation of asynchronous work: a source that cancels once, and the tokens the work watches.
#pragma once

#include <atomic>
#include <memory>

namespace engine {

// Any thread may ask; copies watch the same source. A default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;
  bool IsCancellationRequested() const { return state_ && state_->load(); }

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<const std::atomic<bool>> state) : state_(std::move(state)) {}
  std::shared_ptr<const std::atomic<bool>> state_;
};

class CancellationTokenSource {
 public:
  CancellationToken Token() const { return CancellationToken(state_); }
  // Any thread; the second and later calls change nothing.
  void Cancel() { state_->store(true); }
  bool IsCancellationRequested() const { return state_->load(); }

 private:
  std::shared_ptr<std::atomic<bool>> state_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace engine
