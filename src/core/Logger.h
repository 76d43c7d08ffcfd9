// A logging facade whose calls do nothing: the parts that write to it keep their debug lines out of the log.
#pragma once

#include <exception>
#include <string_view>

class Logger {
 public:
  static void D(std::string_view) {}
  static void D(const std::exception&) {}
  static void E(std::string_view) {}
  static void E(const std::exception&) {}
  static void W(std::string_view) {}
  static void W(const std::exception&) {}
  static void WriteLine() {}
  static void Write(std::string_view) {}
};
