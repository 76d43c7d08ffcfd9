// The failures the Firebase client libraries' tasks end with: a service error with its code, the linking
// error of the authentication client, and the aggregate that wraps them.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace services {

// A service's error with its numeric code.
class FirebaseException : public std::runtime_error {
 public:
  FirebaseException(int errorCode, const std::string& message)
      : std::runtime_error(message), errorCode_(errorCode) {}
  int ErrorCode() const { return errorCode_; }

 private:
  int errorCode_;
};

// The authentication client's error for a credential that cannot be linked.
class FirebaseAccountLinkException : public FirebaseException {
 public:
  using FirebaseException::FirebaseException;
};

// A task's failure as the client libraries report it: one or more inner errors, already flattened.
class AggregateException : public std::runtime_error {
 public:
  explicit AggregateException(std::vector<std::exception_ptr> inner)
      : std::runtime_error("One or more errors occurred."), inner_(std::move(inner)) {}
  const std::vector<std::exception_ptr>& InnerExceptions() const { return inner_; }

 private:
  std::vector<std::exception_ptr> inner_;
};

// How a scripted client task ends.
enum class ScriptedOutcome { Succeeded, Canceled, Faulted };

}  // namespace services
