// Diagnostic command: drives the timed events' engines for a stored player without the screens, on a copy of
// its settings, and prints each asked-for state as one JSON line; the same inputs give the same bytes.
//
//   metasim [--user-dir DIR] [--seed N] [--now DATE] [--lang CODE] race|tournament|battlepass|plants STEP...
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "Analytics/PlayedLevelsDataManager.h"
#include "MetaSimRun.h"
#include "common/StoredPlayer.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "lang/DateTime.h"
#include "lang/TimeSpan.h"
#include "shell/DataManager.h"
#include "shell/ShellAnalyticsSources.h"
#include "shell/pack/PacksDataManager.h"

namespace {

constexpr std::string_view kHelp =
    "usage: metasim [--user-dir DIR] [--seed N] [--now DATE] [--lang CODE] race|tournament|battlepass|plants "
    "STEP...\n"
    "       metasim --help\n"
    "\n"
    "  race | tournament | battlepass\n"
    "      the bee race, the star tournament or the battle passes of the player\n"
    "  STEP is one of\n"
    "    start        race: a new race (a stored one is closed first); tournament: joins with a found word\n"
    "                 and generates the bots, which needs a running, unlocked tournament; battlepass: a\n"
    "                 start of the game (the tables load with their seasons on the clock, passes in\n"
    "                 season are created and those whose season is over are reset)\n"
    "    advance H    moves the clock on by H hours (a real number), then polls as a view does: the\n"
    "                 opponents catch up, and a tournament past its finish ends with its result (battle\n"
    "                 passes wait for the next start)\n"
    "    solve N      the player solves N levels (tournament: each with the player's usual word count, the\n"
    "                 level stars then banked; battlepass: the pack progress moves on, and past the\n"
    "                 remote battle_pass_condition_level each level earns a badge and levels each listed\n"
    "                 pass up once)\n"
    "    state        prints the event's state as one JSON line\n"
    "  plants\n"
    "      the plant collection of the player, its tables and state loaded as at a start of the game; its\n"
    "      steps each print one JSON line:\n"
    "    state        the plants, the selected plant's interaction, the bag on sale, boosters and offer\n"
    "    predict      the plant that the next draw of the bag on sale gives (empty when it fails)\n"
    "    open-bag [N] buys and opens the bag on sale N times (default 1) as the bag popup does: a bag of\n"
    "                 owned plants only is drawn several times; refused, unpaid, without the oxygen\n"
    "    advance M    moves the clock on by M minutes and runs a frame, then prints the state\n"
    "  --user-dir DIR\n"
    "      the player stored in DIR (a copy of its settings, so it is left as found) with the remote values\n"
    "      of DIR's remote_config.json over the defaults; without it a new player with the default values\n"
    "  --seed N\n"
    "      seeds the shared generator that draws names, paces and plant rewards (default 1)\n"
    "  --now DATE\n"
    "      the device's UTC clock at the start, ISO 8601 (default 2024-01-01T12:00:00); the server clock\n"
    "      follows it\n"
    "  --lang CODE\n"
    "      the interface language, whose keys the race's records use\n"
    "\n"
    "Exit status: 0 on success, 2 for bad arguments, 1 when a step fails.\n";

// The parsed command line. An empty userDir means a new player, and without now or language the
// run keeps the clock and the language it starts with.
struct Options {
  std::optional<std::filesystem::path> userDir;
  int seed = 1;
  std::optional<lang::DateTime> now;
  std::optional<std::string> language;
  std::string event;
  std::vector<MetaSimStep> steps;
};

// Accepts the text only if all of it is one number: "12x" stops at the x and fails, and so does an
// empty text, while "1e3" reads as 1000. When the text does not begin with a number, value keeps
// what it held, which the open-bag default depends on.
bool Number(std::string_view text, double& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  int i = 1;
  // Options come before the event name, in pairs, and the first argument without a leading "--"
  // ends them. An option after the event would be read as a step and refused.
  for (; i + 1 < argc && std::string_view(argv[i]).starts_with("--"); i += 2) {
    const std::string_view name = argv[i];
    const std::string_view value = argv[i + 1];
    double number = 0;
    // Each branch tests the name together with its value, so an unknown name and an unusable value
    // both end in the last branch with the same message.
    if (name == "--user-dir" && !value.empty()) {
      options.userDir = std::filesystem::path(value);
    } else if (name == "--seed" && Number(value, number) && number == static_cast<int>(number)) {
      // Number reads a double, so 7.0 is taken as 7, while 7.5 differs from its integer part and
      // is refused.
      options.seed = static_cast<int>(number);
    } else if (name == "--now" && lang::DateTime::TryParseExact(std::string(value), "s")) {
      options.now = lang::DateTime::TryParseExact(std::string(value), "s");
    } else if (name == "--lang" && !value.empty()) {
      options.language = std::string(value);
    } else {
      std::cerr << "metasim: bad option " << name << " " << value << "\n";
      return std::nullopt;
    }
  }
  const auto isEvent = [](std::string_view name) {
    return name == "race" || name == "tournament" || name == "battlepass" || name == "plants";
  };
  // This also catches an option left without its value at the end of the line, since the loop
  // above stops in front of it.
  if (i >= argc || !isEvent(argv[i])) {
    std::cerr << "metasim: race, tournament, battlepass or plants expected (metasim --help)\n";
    return std::nullopt;
  }
  options.event = argv[i++];
  // Turns the rest of the line into steps. A step is not checked against the event: one that the
  // event's run has no branch for falls into its last branch, so "race predict" prints the race's
  // state.
  for (; i < argc; ++i) {
    MetaSimStep step{argv[i]};
    if (step.name == "advance" || step.name == "solve") {
      // On success the number is already stored in the step, and the extra increment below keeps
      // it from being read as the next step's name.
      if (i + 1 >= argc || !Number(argv[i + 1], step.amount) || step.amount < 0 || step.amount > 1e6) {
        std::cerr << "metasim: " << step.name << " needs a number between 0 and 1000000\n";
        return std::nullopt;
      }
      ++i;
    } else if (step.name == "open-bag") {
      step.amount = 1;
      // The count is optional, so a next argument that is not a number is left for the following
      // round. "open-bag 3 state" opens three bags and prints the state; "open-bag state" opens
      // one, with the amount still at the 1 set above.
      if (i + 1 < argc && Number(argv[i + 1], step.amount)) {
        if (step.amount < 1 || step.amount > 1000 || step.amount != static_cast<int>(step.amount)) {
          std::cerr << "metasim: open-bag needs a whole number between 1 and 1000\n";
          return std::nullopt;
        }
        ++i;
      }
    } else if (step.name != "start" && step.name != "state" && step.name != "predict") {
      std::cerr << "metasim: unknown step " << step.name << "\n";
      return std::nullopt;
    }
    options.steps.push_back(step);
  }
  return options;
}

// Has no behaviour of its own; RunToEnd needs some component to start a coroutine on.
class RoutineRunner : public engine::Component {};

}  // namespace

// Adds to the current clock, so successive steps add up. The product is formed in floating point
// and then cut to whole ticks, which lets an advance of 0.5 move the clock by half an hour.
void MetaSimRun::Advance(double hours) {
  run_.Clock().SetUtcTicks(
      run_.Clock().UtcTicks() +
      static_cast<std::int64_t>(hours * static_cast<double>(lang::TimeSpan::TicksPerHour)));
}

// Starts the routine on a new object of its own and runs frames until the coroutine has stopped.
// The test holds a reference to the local coroutine handle, which is fine because RunUntil returns
// before the handle goes away.
bool MetaSimRun::RunToEnd(engine::Routine routine) {
  RoutineRunner& runner = engine::GameObject::Create("MetaSim").AddComponent<RoutineRunner>();
  engine::Coroutine running = runner.StartCoroutine(std::move(routine));
  return RunUntil([&] { return !running.IsRunning(); });
}

// The 20 is the limit on the wait that each command shares. A caller has to look at the result, or
// at the state itself, to learn whether the condition was met.
bool MetaSimRun::RunUntil(const std::function<bool()>& done) {
  return run_.RunUntil(done, 20);
}

// Sets up the player on a scratch copy, hands the steps to the event's run and removes the copy at
// the end, whether the run succeeded or failed.
int main(int argc, char** argv) {
  if (argc > 1 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::cout << kHelp;
    return 0;
  }
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    return 2;
  }
  // The process id in the name keeps two runs at the same time from sharing a directory.
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("metasim-" + std::to_string(::getpid()));
  // Starts as failure, so the branches below that only print a message need not set it; only a
  // completed run replaces it.
  int status = 1;
  {
    // The inner block ends the scenario's life before the settings are released and the directory
    // is deleted. The settings are put in place before the scenario is built.
    engine::Settings::Use(StoredPlayer::SettingsCopy("metasim", options->userDir, scratch));
    engine::Scenario scenario;
    if (options->now) {
      scenario.Clock().SetUtcTicks(options->now->Ticks());
    }
    // Seeded before the remote values, the player and the event are set up, so that whatever they
    // draw from the shared generator follows from --seed.
    engine::Random::InitState(options->seed);
    if (!StoredPlayer::FetchRemoteValues(scenario, options->userDir)) {
      std::cerr << "metasim: the remote values could not be read\n";
    } else if (options->language && !engine::Localization::SetCurrentLanguageCode(*options->language)) {
      std::cerr << "metasim: the terms table has no language " << *options->language << "\n";
    } else {
      // A fresh profile's name and avatar are drawn so that they never repeat; the run takes fixed ones, so
      // that the same inputs give the same output.
      if (!engine::Settings::Current().HasKey("playerInfo")) {
        // This comes after the language has been chosen, because the name starts with a translated
        // word. A stored player who already has a name keeps it.
        DataManager::SetPlayerInfo(PlayerInfo(engine::Localization::Translate("player") + "-1234", 0, 0));
      }
      AnalyticsSources::Use(std::make_shared<ShellAnalyticsSources>());
      // The packs have to be there before the run starts: the battle-pass solve step asks for the
      // last unlocked pack and moves its progress on.
      PacksDataManager::InitPacks();
      PlayedLevelsDataManager::Init();
      MetaSimRun run(scenario);
      // The last case needs no test of its own, because ParseOptions lets only the four event
      // names through.
      status = options->event == "race"         ? RunRace(run, options->steps)
               : options->event == "tournament" ? RunTournament(run, options->steps)
               : options->event == "plants"     ? RunPlants(run, options->steps)
                                                : RunBattlePass(run, options->steps);
    }
  }
  // The settings are let go first, since their copy was made with the scratch directory that is
  // removed next.
  engine::Settings::Use(nullptr);
  engine::Paths::SetUserDir({});
  std::error_code ignored;
  // With the error code this overload reports a failed removal instead of throwing, so leftover
  // files do not change the exit status.
  std::filesystem::remove_all(scratch, ignored);
  return status;
}
