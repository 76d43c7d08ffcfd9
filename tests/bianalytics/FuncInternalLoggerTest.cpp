// The forwarding logger: silence before set-up and its announcements.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/FuncInternalLogger.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Orvalle::DataStorage {
namespace {

// Records what a forwarding logger passes on, with messages and failures in separate lists. Tests
// install its two functions on a logger, log through it and compare the lists, so both the entries
// and their order are checked. The functions hold a pointer to the recorder, so it must stay alive
// and in place as long as the logger may call them.
struct Heard {
  std::vector<std::pair<LogTag, std::string>> messages;
  std::vector<std::pair<LogTag, std::string>> failures;
  IInternalLogger::FuncLog Log() {
    return [this](LogTag tag, std::string_view text) { messages.emplace_back(tag, std::string(text)); };
  }
  IInternalLogger::FuncLogException Failure() {
    return [this](LogTag tag, std::exception_ptr e) { failures.emplace_back(tag, ExceptionMessage(e)); };
  }
};

TEST(FuncInternalLoggerTest, DropsEverythingBeforeSetUp) {
  FuncInternalLogger logger;
  EXPECT_NO_THROW(logger.Log(LogTag::Event, "x"));
  EXPECT_NO_THROW(logger.LogException(std::make_exception_ptr(std::runtime_error("x"))));
}

TEST(FuncInternalLoggerTest, AnnouncesOnlyThroughASetMessageFunction) {
  FuncInternalLogger logger;
  Heard heard;
  // The order matters: the exception function is set while there is no message function, so that
  // goes unannounced. SetupLog then announces itself through the function it has just received,
  // which leaves one entry.
  logger.SetupException(heard.Failure()).SetupLog(heard.Log());
  using Entry = std::pair<LogTag, std::string>;
  EXPECT_EQ(heard.messages, (std::vector<Entry>{{LogTag::System, "Log function set"}}));

  // Clearing the exception function is announced like setting it, and later exceptions are
  // dropped. The braces in the next message must arrive untouched, because the text is not used as
  // a format.
  logger.SetupException(nullptr);
  logger.Log(LogTag::Event, "Sending event data: {}");
  EXPECT_EQ(heard.messages, (std::vector<Entry>{{LogTag::System, "Log function set"},
                                                {LogTag::System, "Log exception function set"},
                                                {LogTag::Event, "Sending event data: {}"}}));
  logger.LogException(std::make_exception_ptr(std::runtime_error("lost")));
  EXPECT_TRUE(heard.failures.empty());

  logger.SetupException(heard.Failure());
  logger.LogException(std::make_exception_ptr(std::runtime_error("disk full")));
  EXPECT_EQ(heard.failures, (std::vector<Entry>{{LogTag::Exception, "disk full"}}));
}

TEST(FuncInternalLoggerTest, AnEmptyMessageFunctionIsSilentAndSwitchesMessagesOff) {
  FuncInternalLogger logger;
  Heard heard;
  logger.SetupLog(heard.Log());
  logger.SetupLog(nullptr);
  logger.Log(LogTag::System, "x");
  logger.SetupException(heard.Failure());
  // The one message is from the first SetupLog. Clearing the function announces nothing, and
  // neither the log call nor the new exception function is heard afterwards.
  EXPECT_EQ(heard.messages.size(), 1u);
}

}  // namespace
}  // namespace Orvalle::DataStorage
