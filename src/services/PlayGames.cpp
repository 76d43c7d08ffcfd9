// The game-service stand-in: its modes, its remembered sign-in and its per-day leaderboard file.
#include "services/PlayGames.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Process.h"
#include "engine/Time.h"
#include "services/DelayedAnswers.h"
#include "services/ServiceCallLog.h"

namespace services {
namespace {

// Imitates a game service whose sign-in, score report and score load settle their result at the
// call and deliver it through a queue one frame later. A reported score joins the current day's
// list, kept in a JSON file in Local mode and in memory otherwise, and a load returns the lowest
// value of that list. Both need the signed-in flag, which is set only when a sign-in's answer is
// delivered, so a first report made before that answer fails. Service calls and their answers go
// to ServiceCallLog.
constexpr std::string_view kService = "play_games";
// The daily leaderboard's day begins at 07:00 UTC.
constexpr double kDayStartHours = 7;
constexpr std::size_t kMaxTimesPerDay = 10000;

struct PlayGamesState {
  enum class Mode { Offline, Local, Scripted };
  Mode mode = Mode::Offline;
  bool scriptedSignIn = false;
  // Nothing here sets this back to false, so it outlasts a change of mode and a later sign-in that
  // fails.
  bool signedIn = false;
  // Lists by DayKey for the modes other than Local; they end with the process state.
  std::map<std::string, std::vector<int64_t>> memoryTimes;
  DelayedAnswers<std::function<void()>> answers{[](std::function<void()>& answer) { answer(); }};
};

PlayGamesState& State() {
  return engine::Process::Current().State<PlayGamesState>();
}

// Moving the clock back seven hours makes the calendar date change at 07:00 UTC. At 06:30 on 5
// March the shifted time is 23:30 on 4 March, so the key ends in "_3_4"; from 07:00 it ends in
// "_3_5". Month and day are not padded, and saved files are looked up by exactly this form.
std::string DayKey() {
  const lang::DateTime day = engine::Time::UtcNow().AddHours(-kDayStartHours);
  return std::to_string(day.Year()) + "_" + std::to_string(day.Month()) + "_" + std::to_string(day.Day());
}

std::filesystem::path UserFile(std::string_view name) {
  return engine::Paths::UserDir() / std::string(name);
}

// The file's days and times; a file that does not read is moved aside, logged, and counts as empty.
std::map<std::string, std::vector<int64_t>> ReadTimes() {
  std::map<std::string, std::vector<int64_t>> times;
  const std::filesystem::path path = UserFile(PlayGames::kLeaderboardFile);
  std::ifstream in(path);
  if (!in) {
    return times;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Closed before the rename below, which some platforms refuse for an open file.
  in.close();
  // With exceptions off, malformed text gives a discarded value, which is no object, so it takes
  // the same path as JSON of the wrong type.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  bool readable = json.is_object();
  if (readable) {
    for (const auto& [day, list] : json.items()) {
      if (!list.is_array()) {
        readable = false;
        break;
      }
      for (const nlohmann::json& value : list) {
        if (!value.is_number_integer() || times[day].size() >= kMaxTimesPerDay) {
          readable = false;
          // This leaves only the inner loop, so later days are still read into the map; the clear
          // below drops them with the rest.
          break;
        }
        times[day].push_back(value.get<int64_t>());
      }
    }
  }
  if (!readable) {
    std::filesystem::path aside = path;
    aside += ".unreadable";
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    engine::Log::Error("The game service's leaderboard file does not read; it is kept as " + aside.string() +
                       " and the leaderboard starts empty");
    times.clear();
  }
  return times;
}

// Rewrites the whole file from the map, so a caller must pass all that ReadTimes gave plus its
// change, or the other days are lost.
void WriteTimes(const std::map<std::string, std::vector<int64_t>>& times) {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [day, list] : times) {
    json[day] = list;
  }
  std::ofstream out(UserFile(PlayGames::kLeaderboardFile), std::ios::trunc);
  out << json.dump(2) << "\n";
  if (!out) {
    engine::Log::Error("The game service's leaderboard file could not be written");
  }
}

// The callback never runs inside the call that asked for it, even for a result known at once, so a
// caller can finish its own work first.
void Answer(std::function<void()> answer) {
  State().answers.AddAfterFrames(std::move(answer), 1);
}

void SignIn(std::string_view operation, bool interactive, std::function<void(bool)> onResult) {
  PlayGamesState& state = State();
  ServiceCallLog::Instance().Record(kService, operation);
  bool success = false;
  switch (state.mode) {
    case PlayGamesState::Mode::Offline:
      break;
    case PlayGamesState::Mode::Scripted:
      success = state.scriptedSignIn;
      break;
    case PlayGamesState::Mode::Local:
      // Only the marker file's existence counts, not its text. A silent sign-in therefore fails
      // until an interactive one has created the file.
      success = interactive || std::filesystem::exists(UserFile(PlayGames::kSignedInFile));
      if (success && interactive) {
        std::ofstream(UserFile(PlayGames::kSignedInFile)) << "signed in\n";
      }
      break;
  }
  // The operation is copied into a string because the view need not live until the next frame.
  Answer([success, onResult = std::move(onResult), operation = std::string(operation)] {
    // A failed attempt does not sign out a player who is already signed in.
    State().signedIn = State().signedIn || success;
    ServiceCallLog::Instance().Record(kService, operation + "Result", {{"success", success}});
    if (onResult) {
      onResult(success);
    }
  });
}

}  // namespace

void PlayGames::UseOffline() {
  State().mode = PlayGamesState::Mode::Offline;
}

void PlayGames::UseLocal() {
  State().mode = PlayGamesState::Mode::Local;
}

// Affects later sign-ins only: an answer already queued carries the result captured at its call.
void PlayGames::Script(bool signInSucceeds) {
  PlayGamesState& state = State();
  state.mode = PlayGamesState::Mode::Scripted;
  state.scriptedSignIn = signInSucceeds;
}

bool PlayGames::IsSignedIn() {
  return State().signedIn;
}

void PlayGames::SignInSilently(std::function<void(bool)> onResult) {
  SignIn("SignInSilently", false, std::move(onResult));
}

void PlayGames::SignInInteractive(std::function<void(bool)> onResult) {
  SignIn("SignInInteractive", true, std::move(onResult));
}

// The id goes only into the record; times are kept by day alone.
void PlayGames::ReportScore(std::string_view leaderboardId, int64_t value,
                            std::function<void(bool)> onResult) {
  ServiceCallLog::Instance().Record(kService, "ReportScore",
                                    {{"leaderboard", std::string(leaderboardId)}, {"score", value}});
  PlayGamesState& state = State();
  // Taken now, so a sign-in delivered before this report's answer does not turn it into a success.
  const bool success = state.signedIn;
  if (success) {
    if (state.mode == PlayGamesState::Mode::Local) {
      std::map<std::string, std::vector<int64_t>> times = ReadTimes();
      times[DayKey()].push_back(value);
      WriteTimes(times);
    } else {
      state.memoryTimes[DayKey()].push_back(value);
    }
  }
  Answer([success, onResult = std::move(onResult)] {
    ServiceCallLog::Instance().Record(kService, "ReportScoreResult", {{"success", success}});
    if (onResult) {
      onResult(success);
    }
  });
}

void PlayGames::LoadPlayerCenteredScore(std::string_view leaderboardId,
                                        std::function<void(LoadResult)> onResult) {
  ServiceCallLog::Instance().Record(kService, "LoadPlayerCenteredScore",
                                    {{"leaderboard", std::string(leaderboardId)}});
  PlayGamesState& state = State();
  LoadResult result;
  if (!state.signedIn) {
    result.status = "NotAuthorized";
  } else {
    // A day without times is still a success, only with no score, so callers must check the
    // optional.
    result.status = "Success";
    const std::map<std::string, std::vector<int64_t>> times =
        state.mode == PlayGamesState::Mode::Local ? ReadTimes() : state.memoryTimes;
    if (auto day = times.find(DayKey()); day != times.end() && !day->second.empty()) {
      // The lowest time is the best: 41200, 39800 and 40500 give 39800. The emptiness test above
      // matters because min_element of an empty list has nothing to dereference.
      result.score = Score{*std::min_element(day->second.begin(), day->second.end()), 1};
    }
  }
  Answer([result, onResult = std::move(onResult)] {
    ServiceCallLog::Instance().Record(kService, "LoadPlayerCenteredScoreResult", {{"status", result.status}});
    if (onResult) {
      onResult(result);
    }
  });
}

void PlayGames::ShowLeaderboard(std::string_view leaderboardId) {
  ServiceCallLog::Instance().Record(kService, "ShowLeaderboard",
                                    {{"leaderboard", std::string(leaderboardId)}});
}

}  // namespace services
