// bihost: plays a host of the BI client on a virtual clock, over the local service host, and prints what
// was sent. The game itself does not start the client.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "bianalytics/Events/BiEvents.h"
#include "bianalytics/Facade/BiAnalytics.h"
#include "bianalytics/Settings/BiSettings.h"
#include "common/BiTextProperty.h"
#include "engine/Files.h"
#include "engine/Paths.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "lang/DateTime.h"
#include "services/local/LocalEndpoints.h"
#include "services/local/LocalServiceHost.h"

namespace {

using namespace Orvalle::BiAnalytics;
namespace DataStorage = Orvalle::DataStorage;

// Counted on the virtual clock, so the real time of the last wait depends on how much game time a
// step covers.
constexpr double kLongestRunSeconds = 60;

// The values here apply when an option is not given. Only userDir has no usable default, so the
// parser insists on it.
struct Options {
  std::filesystem::path userDir;
  bool offline = false;
  int events = 5;
  double focusGapSeconds = 5;
};

void PrintHelp() {
  std::cout
      << "usage: bihost --user-dir DIR [--offline] [--events N] [--focus-gap S]\n"
         "  Starts the BI client in DIR as a host would (test flag, validator and a printing log on, two\n"
         "  user properties), sends N catalogue events, loses the focus for S virtual seconds, then runs\n"
         "  until the event queue is empty or 60 virtual seconds have passed, and prints the report.\n"
         "  --offline stops the local service host before the start, so the events wait in BI/Events.\n"
         "  The local service host keeps every request in DIR/bi_received.jsonl.\n";
}

// Returns nothing after printing the reason, which main turns into exit status 2. A repeated
// option takes its last value.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  bool hasUserDir = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    // An option that needs a value but stands last fails its branch and ends in the error below:
    // "--events" with nothing after it is reported as incomplete.
    const bool hasValue = i + 1 < argc;
    if (name == "--offline") {
      options.offline = true;
    } else if (name == "--user-dir" && hasValue) {
      options.userDir = argv[++i];
      hasUserDir = true;
    } else if (name == "--events" && hasValue) {
      // atoi gives 0 for text that is not a number, so both "--events abc" and "--events -3" send
      // no events.
      options.events = std::max(0, std::atoi(argv[++i]));
    } else if (name == "--focus-gap" && hasValue) {
      options.focusGapSeconds = std::max(0.0, std::atof(argv[++i]));
    } else {
      std::cerr << "bihost: unknown or incomplete option " << name << " (bihost --help)\n";
      return std::nullopt;
    }
  }
  if (!hasUserDir) {
    std::cerr << "bihost: --user-dir DIR is needed (bihost --help)\n";
    return std::nullopt;
  }
  return options;
}

// Lines still waiting: the event queue's bucket files and the send cache.
std::size_t WaitingLines() {
  // Counts newline characters, so a last line without one is not counted. Files and folders that
  // do not exist count as zero.
  std::size_t lines = 0;
  auto count = [&lines](const std::filesystem::path& file) {
    if (engine::Files::Exists(file)) {
      for (char c : engine::Files::ReadAllText(file)) {
        lines += c == '\n' ? 1 : 0;
      }
    }
  };
  const std::filesystem::path& events = BiSettings::FilePath::EventsStorageFolderPath();
  if (engine::Files::DirectoryExists(events)) {
    for (const std::string& name : engine::Files::ListFiles(events)) {
      count(events / name);
    }
  }
  // The send cache is counted too; otherwise lines that had left the bucket files but still sat in
  // the cache would make the queue look empty.
  count(BiSettings::FilePath::CacheBucketEventStorageFolderPath() / "-1");
  return lines;
}

void SendCatalogueEvents(BiEvents& events, int count) {
  for (int i = 0; i < count; ++i) {
    // Takes the three kinds in turn. The default of 5 events gives income, shop, ad, income, shop,
    // with income amounts of 10 (i = 0) and 13 (i = 3).
    switch (i % 3) {
      case 0:
        events.SendCurrencyIncome(SourceTypes::Core, "level_end", CurrencyTypes::Coins, MonetizationTypes{},
                                  10 + i, 10 + i);
        break;
      case 1:
        events.SendShopOpen("main_menu", "coins,hints");
        break;
      default:
        events.SendAdAvailable("rewarded", "hint_shop", "available");
        break;
    }
  }
}

// Steps frames, waiting a little real time for the loopback answers, until `done` or the limit of game time.
template <class Done>
void RunUntil(engine::Scenario& run, double seconds, Done done) {
  // The limit is relative to the game time at the call. The condition is tested before each step,
  // so nothing is stepped when it already holds.
  const double until = engine::Time::GameTimeAsDouble() + seconds;
  while (!done() && engine::Time::GameTimeAsDouble() < until) {
    run.Step();
    // Virtual time can run far ahead of real time, while the loopback answers arrive in real time.
    // Without this pause the limit could pass before an answer had a chance to come.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Help is recognised only as the first argument; anywhere else the parser rejects it as unknown.
  if (argc > 1 && std::string_view(argv[1]) == "--help") {
    PrintHelp();
    return 0;
  }
  std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    return 2;
  }
  // The folder has to exist before the settings database is opened inside it.
  std::filesystem::create_directories(options->userDir);
  engine::Paths::SetUserDir(options->userDir);
  engine::Settings::Use(engine::Settings::Open(options->userDir / engine::Settings::kFileName));
  engine::Scenario run;
  // The wall clock of the machine, so that sessions compare across runs.
  run.Clock().SetUtcTicks(
      lang::DateTime::FromUnixMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(
                                               std::chrono::system_clock::now().time_since_epoch())
                                               .count())
          .Ticks());

  services::LocalServiceHost host;
  if (!host.Start()) {
    return 1;
  }
  services::LocalEndpoints::SetBaseUrl(host.BaseUrl());
  // The host is started even for an offline run, so that its base URL can be taken first. Stopping
  // it afterwards leaves the client with an address where nothing answers.
  if (options->offline) {
    host.Stop();
  }

  // The test flag, both log functions and the validator are set before Init, so they are in place
  // for whatever the client does while starting.
  BiAnalytics::SetIsTest(true);
  BiAnalytics::SetLogFunc(
      [](DataStorage::LogTag, std::string_view message) { std::cout << "[BI] " << message << "\n"; });
  BiAnalytics::SetExceptionFunc([](DataStorage::LogTag, std::exception_ptr failure) {
    std::cout << "[BI failure] " << DataStorage::ExceptionMessage(failure) << "\n";
  });
  // The returned function is kept until the end, when calling it gives the report on the events
  // sent in between.
  std::function<std::string()> report = BiAnalytics::ActivateEventValidationFunc(true);
  BiAnalytics::Init({std::make_shared<BiTextProperty>("player_level", "12"),
                     std::make_shared<BiTextProperty>("ab_group", "bihost")},
                    "bihost");
  run.Step();
  // Events are asked for after one frame has run. If the client offers none, the catalogue events
  // are skipped and the run still goes on to its report.
  if (BiEvents* events = BiAnalytics::Events()) {
    SendCatalogueEvents(*events, options->events);
  }
  // The condition never holds, so this runs one full game second before the focus is lost.
  RunUntil(run, 1, [] { return false; });
  run.Focus(false);
  // The gap passes in one jump without frames. The single step after it runs at the later time
  // while still unfocused, and only then does the focus return.
  run.Clock().Advance(options->focusGapSeconds);
  run.Step();
  run.Focus(true);
  // The files are counted again before every step, so the run ends as soon as nothing waits, or
  // after 60 game seconds. An offline run with waiting lines uses the whole limit.
  RunUntil(run, kLongestRunSeconds, [] { return WaitingLines() == 0; });

  std::cout << "\n" << report() << "\n";
  std::cout << "Events waiting on disk: " << WaitingLines() << "\n";
  // Saved after the last frame, so that the settings the run changed are included.
  engine::Settings::Current().Save();
  host.Stop();
  return 0;
}
