// A logger for tests that keeps every message and the text of every failure it is given.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/FuncInternalLogger.h"

namespace bianalytics::testing {

// Hooks one lambda for messages and one for exceptions into a function-based logger, and both
// append to vectors under the same mutex. Code under test receives that logger through Logger(),
// while the test reads back what was stored. The lambdas hold a raw pointer to this object, so it
// must outlive every use of the logger it hands out.
class RecordingLogger {
 public:
  RecordingLogger() {
    logger_->SetupLog([this](Orvalle::DataStorage::LogTag, std::string_view message) {
      std::lock_guard lock(mutex_);
      messages_.emplace_back(message);
    });
    logger_->SetupException([this](Orvalle::DataStorage::LogTag, std::exception_ptr failure) {
      std::lock_guard lock(mutex_);
      failures_.push_back(Orvalle::DataStorage::ExceptionMessage(failure));
    });
  }
  std::shared_ptr<Orvalle::DataStorage::IInternalLogger> Logger() const { return logger_; }
  // Returns a copy made under the lock, so the caller can go through it while other threads still
  // log.
  std::vector<std::string> Failures() const {
    std::lock_guard lock(mutex_);
    return failures_;
  }
  std::vector<std::string> Messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    failures_.clear();
    messages_.clear();
  }

 private:
  std::shared_ptr<Orvalle::DataStorage::FuncInternalLogger> logger_ =
      std::make_shared<Orvalle::DataStorage::FuncInternalLogger>();
  mutable std::mutex mutex_;
  std::vector<std::string> failures_;
  std::vector<std::string> messages_;
};

}  // namespace bianalytics::testing
