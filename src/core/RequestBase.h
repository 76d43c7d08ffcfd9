// The service layer's self-contained request: a component on an object of its own that is filled, sent once,
// runs its success or error reactions and then destroys its object.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Http.h"

enum class RequestState { Forming = 1, InProcess = 2, Success = 3, EndWithErrors = 100 };

class RequestBase : public engine::Component {
 public:
  static constexpr double kTimeoutSeconds = 10;

  // Reactions run in order of registration; register them before Send.
  void AddSuccessReaction(std::function<void()> action);
  void AddErrorReaction(std::function<void()> action);
  // Sends once: a request that is no longer Forming is refused with an error line.
  virtual void Send();
  RequestState GetSTate() const { return _state; }

  // The address for log lines: without user information, query or fragment, which may carry secrets.
  static std::string RedactedAddress(std::string_view url);

 protected:
  // The path or name of the request, for log lines.
  virtual std::string URL() const = 0;
  // Reads the body of a successful answer; nothing in the base.
  virtual void UnpackData() {}
  // The HTTP request to send; its time-out is replaced by kTimeoutSeconds.
  virtual engine::HttpRequest GetRequest() = 0;
  // The body of the successful answer.
  const std::string& RequestResult() const { return _requestResult; }
  // Ends an unsent request as failed without sending it: logs `reason`, runs the error reactions.
  void Refuse(std::string_view reason);

  void Awake() override;

 private:
  engine::Routine SendRoutine();
  void Fail();

  RequestState _state = RequestState::Forming;
  std::vector<std::function<void()>> _successCallBacks;
  std::vector<std::function<void()>> _errorCallBacks;
  std::string _requestResult;
};
