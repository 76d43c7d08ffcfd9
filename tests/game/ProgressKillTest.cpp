// A child process killed at each write of the level end, a pack unlock, a hint purchase and a coin change,
// then started again on the same file: what it then holds is either all of the change or none of it.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "GameScreenFixture.h"
#include "engine/PathsTestFolder.h"
#include "shell/DataManager.h"
#include "shell/pack/PacksDataManager.h"

namespace gametest {
namespace {

// The database write at which a child kills itself: statements that change the file, counted from 1 once
// armed.
int killAt = 0;
int writes = 0;

int KillAtWrite(unsigned, void*, void*, void* sql) {
  const std::string_view text(static_cast<const char*>(sql));
  const bool changes = text.starts_with("INSERT") || text.starts_with("DELETE") ||
                       text.starts_with("BEGIN") || text.starts_with("COMMIT");
  if (killAt > 0 && changes && ++writes == killAt) {
    ::kill(::getpid(), SIGKILL);
  }
  return 0;
}

int TraceConnection(sqlite3* db, char**, const void*) {
  sqlite3_trace_v2(db, SQLITE_TRACE_STMT, KillAtWrite, nullptr);
  return SQLITE_OK;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ProgressKillTest : public GameScreenFixture {
 protected:
  struct Case {
    const char* name;
    std::function<void()> prepare;       // before the change, not killed
    std::function<void()> change;        // killed at each of its writes
    std::function<void()> restart;       // what the next start does with the stored state
    std::function<std::string()> facts;  // what must be all or nothing
  };

  // The facts after a child ran prepare, then (when `change`) the change killed at write `at` (0: not
  // killed), then a fresh child restarted on the file; "past the end" when the change has fewer writes.
  std::string Run(const Case& c, bool change, int at) {
    const std::filesystem::path db = folder.Path() / "settings.sqlite";
    const std::filesystem::path facts = folder.Path() / "facts.txt";
    std::filesystem::remove(db);
    std::filesystem::remove(facts);
    int status = InChild([&] {
      sqlite3_auto_extension(reinterpret_cast<void (*)()>(TraceConnection));
      UseFile(db);
      c.prepare();
      if (change) {
        killAt = at;
        c.change();
        if (at > 0) {
          ::_exit(3);
        }
      }
      ::_exit(0);
    });
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) {
      return "past the end";
    }
    EXPECT_TRUE(WIFEXITED(status) || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) << c.name;
    status = InChild([&] {
      UseFile(db);
      PacksDataManager::InitPacks();
      c.restart();
      std::ofstream(facts) << c.facts();
      ::_exit(0);
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name;
    return ReadFile(facts);
  }

  void UseFile(const std::filesystem::path& db) {
    store = engine::Settings::Open(db);
    engine::Settings::Use(store);
    StoreTutorialFlags(true, true, true);
  }

  static int InChild(const std::function<void()>& body) {
    pid_t child = ::fork();
    if (child == 0) {
      body();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
  }

  engine::testing::TestFolder folder;
};

TEST_F(ProgressKillTest, AChangeKilledAtAnyOfItsWritesIsFoundWholeOrNotAtAllAfterARestart) {
  auto noRestart = [] {};
  const std::vector<Case> cases = {
      {"the level end",
       [this] {
         ShowLevel(GameState::Regular, FirstPack());
         for (std::size_t i = 0; i + 1 < FixtureWords().size(); ++i) {
           DragCells(FixtureWords()[i]);
         }
       },
       [this] {
         DragCells(FixtureWords().back());
         scenario.RunFor(1.5);
       },
       // A saved level found solved ends at once; one with a word left waits for i
       [this] {
         ShowLevel(GameState::Regular, FirstPack());
         scenario.RunFor(1.5);
       },
       [] {
         const std::optional<LevelState> saved = DataManager::LoadLevelState(*PacksDataManager::GetPackId(0));
         return "progress " +
                std::to_string(PacksDataManager::GetPackProgress(*PacksDataManager::GetPackId(0))) +
                ", found " + std::to_string(saved ? saved->levelWords.size() : 0) + ", piggy " +
                std::to_string(DataManager::PiggyBankDeposit());
       }},
      {"the pack unlock", [] {},
       [] {
         const PackData* first = PacksDataManager::GetPack(FirstPack());
         PacksDataManager::SetPackProgress(FirstPack(), first->LevelsAmount(), false);
         PacksDataManager::InitPacks();
       },
       noRestart,
       [] {
         return "progress " +
                std::to_string(PacksDataManager::GetPackProgress(*PacksDataManager::GetPackId(0))) +
                ", unlocked " + PacksDataManager::UnlockedPacksSerialized();
       }},
      {"the hint purchase", [] { DataManager::SetCoins(500); }, [] { DataManager::Buy2LetterBonus(); },
       noRestart,
       [] {
         return "coins " + std::to_string(DataManager::Coins()) + ", letter hints " +
                std::to_string(DataManager::LetterBonusAmount());
       }},
      {"the coin change",
       [] {
         DataManager::SetCoins(500);
         DataManager::SetUserWaitForGiftCoins(true);
       },
       [] { DataManager::RewardUserIfNeeded(); }, noRestart,
       [] {
         return "coins " + std::to_string(DataManager::Coins()) + ", waits " +
                std::to_string(DataManager::UserWaitForGiftCoins());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = Run(c, false, 0);
    const std::string after = Run(c, true, 0);
    ASSERT_NE(before, after) << "the change changes nothing: " << before;
    int at = 1;
    for (;; ++at) {
      const std::string restarted = Run(c, true, at);
      if (restarted == "past the end") {
        break;
      }
      EXPECT_TRUE(restarted == before || restarted == after)
          << "killed at write " << at << ": " << restarted << "\nnot all of: " << after
          << "\nnor none: " << before;
    }
    EXPECT_GT(at, 2) << "the change makes several writes";
  }
}

}  // namespace
}  // namespace gametest
