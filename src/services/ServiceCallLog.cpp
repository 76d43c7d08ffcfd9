// One log of every call the game makes to an outside service, so tests and people can see what was sent.
#include "services/ServiceCallLog.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Process.h"
#include "engine/Time.h"

namespace services {

const CallValue* ServiceCall::Argument(std::string_view name) const {
  for (const CallArgument& argument : arguments) {
    if (argument.name == name) {
      return &argument.value;
    }
  }
  return nullptr;
}

ServiceCallLog& ServiceCallLog::Instance() {
  return engine::Process::Current().State<ServiceCallLog>();
}

void ServiceCallLog::Record(std::string_view service, std::string_view operation,
                            std::vector<CallArgument> arguments, std::string payload) {
  ServiceCall call;
  call.sequence = ++recorded_;
  call.frame = engine::Time::FrameCount();
  call.service = service;
  call.operation = operation;
  call.arguments = std::move(arguments);
  call.payload = std::move(payload);
  // A record is read by tests and people alike, so a secret in any text is hidden before it is kept.
  engine::Log::HideSecretsIn(call.payload);
  for (CallArgument& argument : call.arguments) {
    if (auto* text = std::get_if<std::string>(&argument.value)) {
      engine::Log::HideSecretsIn(*text);
    }
  }
  if (file_.IsOpen()) {
    file_.WriteLine(ToJsonLine(call));
    // Trimmed in halves, so a call is moved at most once on average.
    if (calls_.size() >= 2 * KeptWithFile) {
      calls_.erase(calls_.begin(), calls_.end() - static_cast<std::ptrdiff_t>(KeptWithFile - 1));
    }
  }
  calls_.push_back(std::move(call));
}

std::vector<ServiceCall> ServiceCallLog::CallsOf(std::string_view service, std::string_view operation) const {
  std::vector<ServiceCall> found;
  for (const ServiceCall& call : calls_) {
    if (call.service == service && (operation.empty() || call.operation == operation)) {
      found.push_back(call);
    }
  }
  return found;
}

void ServiceCallLog::SetFile(const std::filesystem::path& path) {
  if (!file_.Open(path)) {
    engine::Log::Error("Cannot open the service-call log " + path.string() +
                       "; calls are kept in memory only");
  }
}

std::string ServiceCallLog::ToJsonLine(const ServiceCall& call) {
  nlohmann::ordered_json args = nlohmann::ordered_json::array();
  for (const CallArgument& argument : call.arguments) {
    nlohmann::ordered_json entry;
    entry["name"] = argument.name;
    std::visit(
        [&entry](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, int64_t>) {
            entry["int"] = value;
          } else if constexpr (std::is_same_v<T, double>) {
            entry["real"] = value;
          } else if constexpr (std::is_same_v<T, bool>) {
            entry["bool"] = value;
          } else if (value.size() > ServiceCallLog::LargestTextInLine) {
            entry["text_bytes"] = value.size();
          } else {
            entry["text"] = value;
          }
        },
        argument.value);
    args.push_back(std::move(entry));
  }
  nlohmann::ordered_json line;
  line["seq"] = call.sequence;
  line["frame"] = call.frame;
  line["service"] = call.service;
  line["op"] = call.operation;
  line["args"] = std::move(args);
  if (call.payload.size() > LargestTextInLine) {
    line["payload_bytes"] = call.payload.size();
  } else if (!call.payload.empty()) {
    line["payload"] = call.payload;
  }
  // Invalid UTF-8 from outside is replaced rather than thrown on.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace services
