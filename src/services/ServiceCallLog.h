// One log of every call the game makes to an outside service, so tests and people can see what was sent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/LogFile.h"

namespace services {

// Integers, reals, texts and booleans stay apart, as the services' client libraries keep them apart.
using CallValue = std::variant<int64_t, double, std::string, bool>;

struct CallArgument {
  std::string name;
  CallValue value;
};

// No wall-clock time, so the logs of two runs compare line by line.
struct ServiceCall {
  int64_t sequence = 0;
  int64_t frame = 0;
  std::string service;
  std::string operation;
  std::vector<CallArgument> arguments;
  std::string payload;  // the exact text sent, where the call carries one (JSON, form body)

  // The argument's value, or nullptr when the call has no argument of that name.
  const CallValue* Argument(std::string_view name) const;
};

class ServiceCallLog {
 public:
  // The log of this run; a new run (process reset) starts an empty one. Main thread only: the stand-ins
  // record where the game calls them and where their answers reach the main thread.
  static ServiceCallLog& Instance();

  // Appends a call, numbered and stamped with the current frame.
  void Record(std::string_view service, std::string_view operation, std::vector<CallArgument> arguments = {},
              std::string payload = {});

  // Once a file is open, the calls in memory are only the newest ones (at least this many): the file has them
  // all, and a long session would otherwise keep every call it ever made.
  static constexpr std::size_t KeptWithFile = 1000;

  // Every call of this run, in order (with a file open, its newest calls); valid until the next Record.
  const std::vector<ServiceCall>& Calls() const { return calls_; }
  std::vector<ServiceCall> CallsOf(std::string_view service, std::string_view operation = {}) const;

  // Also appends each call as one JSON line to this file (the program's log), bounded as a LogFile; an empty
  // path stops it.
  void SetFile(const std::filesystem::path& path);

  // Texts and payloads longer than this go into a line by their size only ("text_bytes", "payload_bytes"):
  // a huge remote value would otherwise be written out at every call that carries it.
  static constexpr std::size_t LargestTextInLine = 4096;

  // {"seq":1,"frame":0,"service":"…","op":"…","args":[{"name":"…","int":5}],"payload":"…"}
  static std::string ToJsonLine(const ServiceCall& call);

 private:
  std::vector<ServiceCall> calls_;
  int64_t recorded_ = 0;
  engine::LogFile file_;
};

}  // namespace services
