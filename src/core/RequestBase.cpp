// The service layer's self-contained request.
#include "core/RequestBase.h"

#include <utility>

#include "core/Console.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"

// Drives one HTTP request from Forming through InProcess to Success or EndWithErrors, with no way
// back to Forming. Send starts a routine that awaits the answer, lets the subclass unpack the body
// and runs the reactions; Refuse takes the failure path without touching the network. Both paths
// end by destroying the game object, so nobody may use the request after its reactions have run.
void RequestBase::Awake() {
  engine::DontDestroyOnLoad(gameObject());
}

void RequestBase::AddSuccessReaction(std::function<void()> action) {
  _successCallBacks.push_back(std::move(action));
}

void RequestBase::AddErrorReaction(std::function<void()> action) {
  _errorCallBacks.push_back(std::move(action));
}

void RequestBase::Send() {
  Debugging::Console::Log("Send " + URL());
  if (_state != RequestState::Forming) {
    Debugging::Console::LogError("Request already sended");
    return;
  }
  // Set before the routine starts, so a second Send is refused while the first still waits.
  _state = RequestState::InProcess;
  StartCoroutine(SendRoutine());
}

void RequestBase::Refuse(std::string_view reason) {
  if (_state != RequestState::Forming) {
    Debugging::Console::LogError("Request already sended");
    return;
  }
  Debugging::Console::LogError(reason);
  Fail();
  engine::Destroy(gameObject());
}

engine::Routine RequestBase::SendRoutine() {
  engine::HttpRequest request = GetRequest();
  request.timeoutSeconds = kTimeoutSeconds;
  // Taken now because the request is moved away on the next line.
  const std::string address = RedactedAddress(request.url);
  const engine::HttpResponse response = co_await engine::Http::Send(std::move(request));
  if (response.isNetworkError || response.responseCode != 200) {
    Debugging::Console::LogError(address + " Code: " + std::to_string(response.responseCode) +
                                 " Error: " + response.error);
    Fail();
  } else {
    _requestResult = response.body;
    Debugging::Console::Log("OnSuccessRequest " + URL());
    // Unpacking comes first so that the success reactions can read the parsed data.
    UnpackData();
    _state = RequestState::Success;
    for (const auto& reaction : _successCallBacks) {
      reaction();
    }
  }
  engine::Destroy(gameObject());
}

void RequestBase::Fail() {
  _state = RequestState::EndWithErrors;
  for (const auto& reaction : _errorCallBacks) {
    reaction();
  }
}

std::string RequestBase::RedactedAddress(std::string_view url) {
  std::string_view rest = url;
  std::string scheme;
  if (auto colon = rest.find("://"); colon != std::string_view::npos) {
    scheme = std::string(rest.substr(0, colon + 3));
    rest.remove_prefix(colon + 3);
  }
  rest = rest.substr(0, rest.find_first_of("?#"));
  const std::size_t authorityEnd = rest.find('/');
  // The last '@' before the first '/' ends the user information, so a password containing '@' is
  // dropped whole.
  if (auto at = rest.substr(0, authorityEnd).rfind('@'); at != std::string_view::npos) {
    rest.remove_prefix(at + 1);
  }
  return scheme + std::string(rest);
}
