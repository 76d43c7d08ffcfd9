// Tests of the key-value settings store.
#include "engine/Settings.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "PathsTestFolder.h"
#include "engine/Log.h"
#include "support/DatabaseFileWriters.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Checks the settings store in memory and over a SQLite file: typed values, restarts, killed
// processes, broken files, checkpoints and failed writes. The value tests run once for each
// backend, while the file tests work on one path in a test folder and close and reopen the store
// to see what was really kept. To test a crash they fork a child that writes and then kills
// itself, so no destructor can tidy up. Files that are set aside are compared byte for byte with a
// copy read before the store was opened.
std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test runs against the in-memory store and the file-backed one; Reopen plays a restart of the program.
class SettingsValuesTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { store_ = FileBacked() ? Settings::Open(File()) : Settings::InMemory(); }
  bool FileBacked() const { return GetParam(); }
  fs::path File() const { return folder_.Path() / "settings.sqlite"; }
  // The memory store keeps its object, since a new one would start without the values.
  void Reopen() {
    if (FileBacked()) {
      // Closes the old store first; a plain assignment would open the second one while the first
      // still had the file open.
      store_.reset();
      store_ = Settings::Open(File());
    }
  }
  // Declared before store_, so the store is closed before the folder object is destroyed.
  testing::TestFolder folder_;
  std::shared_ptr<Settings> store_;
};

INSTANTIATE_TEST_SUITE_P(Backends, SettingsValuesTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST_P(SettingsValuesTest, AValueReadsBackOnlyAsTheTypeItWasStoredAs) {
  store_->SetInt("int", 7);
  store_->SetFloat("float", 2.5f);
  store_->SetLong("long", 9);
  // Text that looks like a number, to show that GetInt does not convert it.
  store_->SetString("text", "7");
  store_->SetBool("bool", true);
  Reopen();
  // Every key is read through all five getters, and only the one matching its stored type may give
  // the value; the other four must return their fallback.
  for (const char* key : {"int", "float", "long", "text", "bool"}) {
    std::string k = key;
    SCOPED_TRACE(k);
    EXPECT_TRUE(store_->HasKey(k));
    EXPECT_EQ(store_->GetInt(k, -1), k == "int" ? 7 : -1);
    EXPECT_EQ(store_->GetFloat(k, -1.0f), k == "float" ? 2.5f : -1.0f);
    EXPECT_EQ(store_->GetLong(k, -1), k == "long" ? 9 : -1);
    EXPECT_EQ(store_->GetString(k, "fallback"), k == "text" ? "7" : "fallback");
    EXPECT_EQ(store_->GetBool(k, false), k == "bool");
  }
  EXPECT_FALSE(store_->HasKey("missing"));
  EXPECT_EQ(store_->GetInt("missing", 42), 42);
}

TEST_P(SettingsValuesTest, ExtremeValuesAndArbitraryTextKeysRoundTrip) {
  // The length is passed because building from the literal alone would stop at the NUL and give
  // "a".
  const std::string nulKey("a\0b", 3);
  const std::string nulText("x\0y", 3);
  // Would end a quoted string and start a new statement if it were pasted into SQL text instead of
  // being bound as a value.
  const std::string injection = "'); DROP TABLE settings; --";
  const std::string longKey(10000, 'k');
  store_->SetInt("int_min", std::numeric_limits<std::int32_t>::min());
  store_->SetInt("int_max", std::numeric_limits<std::int32_t>::max());
  store_->SetLong("long_min", std::numeric_limits<std::int64_t>::min());
  store_->SetLong("long_max", std::numeric_limits<std::int64_t>::max());
  store_->SetFloat("float_tenth", 0.1f);
  store_->SetFloat("float_tiny", std::numeric_limits<float>::denorm_min());
  // Positive zero goes in first: the two zeros compare equal, so a store that skipped equal values
  // would keep the wrong sign.
  store_->SetFloat("float_negative_zero", 0.0f);
  store_->SetFloat("float_negative_zero", -0.0f);
  store_->SetBool("bool_false", false);
  store_->SetString("", "empty key");
  store_->SetString("ключ_🙂", "значение ✓");
  store_->SetString(injection, injection);
  store_->SetString(nulKey, nulText);
  store_->SetString(longKey, "");
  Reopen();
  EXPECT_EQ(store_->GetInt("int_min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store_->GetInt("int_max"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(store_->GetLong("long_min"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(store_->GetLong("long_max"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(store_->GetFloat("float_tenth"), 0.1f);
  EXPECT_EQ(store_->GetFloat("float_tiny"), std::numeric_limits<float>::denorm_min());
  // == cannot tell the zeros apart, so the sign bit is read; the positive fallback makes a missing
  // key fail as well.
  EXPECT_TRUE(std::signbit(store_->GetFloat("float_negative_zero", 1.0f)));
  EXPECT_TRUE(store_->HasKey("bool_false"));
  EXPECT_FALSE(store_->GetBool("bool_false", true));
  EXPECT_EQ(store_->GetString(""), "empty key");
  EXPECT_EQ(store_->GetString("ключ_🙂"), "значение ✓");
  EXPECT_EQ(store_->GetString(injection), injection);
  EXPECT_EQ(store_->GetString(nulKey), nulText);
  EXPECT_FALSE(store_->HasKey("a")) << "a key is not cut at a NUL";
  EXPECT_EQ(store_->GetString(longKey, "fallback"), "");
}

TEST_P(SettingsValuesTest, SetReplacesAnyTypeAndDeletesAreKept) {
  store_->SetInt("coins", 100);
  // A key holds one value of one type, so this replaces the number, and GetInt below falls back to
  // -1.
  store_->SetString("coins", "True");
  store_->SetInt("kept", 1);
  store_->SetInt("gone", 2);
  store_->DeleteKey("gone");
  // Deleting a key that does not exist must pass without disturbing the others.
  store_->DeleteKey("never_there");
  Reopen();
  EXPECT_EQ(store_->GetInt("coins", -1), -1);
  EXPECT_EQ(store_->GetString("coins"), "True");
  EXPECT_EQ(store_->GetInt("kept"), 1);
  EXPECT_FALSE(store_->HasKey("gone"));

  store_->DeleteAll();
  store_->SetBool("after", true);
  store_->Save();
  Reopen();
  EXPECT_FALSE(store_->HasKey("coins"));
  EXPECT_FALSE(store_->HasKey("kept"));
  EXPECT_TRUE(store_->GetBool("after"));
}

class SettingsFileTest : public ::testing::Test {
 protected:
  fs::path File() const { return folder_.Path() / "settings.sqlite"; }
  // Name of the n-th file set aside, counted from 1: the second one is settings.sqlite.corrupt-2.
  fs::path Aside(int n) const { return fs::path(File().string() + ".corrupt-" + std::to_string(n)); }
  testing::TestFolder folder_;
};

TEST_F(SettingsFileTest, AValueSetRightBeforeTheProcessIsKilledIsKept) {
  // The store is a temporary that is released at the end of this statement, so no SQLite
  // connection is carried across the fork, which SQLite does not allow.
  Settings::Open(File())->SetInt("before", 1);
  pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    auto store = Settings::Open(File());
    // Needs more than 32 bits, so a value cut to an int would show.
    store->SetLong("coins", 5000000000);
    store->SetString("LevelStateFor_pack_1", R"({"Solved":3})");
    ::kill(::getpid(), SIGKILL);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Makes sure the child got as far as its own SIGKILL and did not fail or exit earlier.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  auto store = Settings::Open(File());
  EXPECT_EQ(store->GetInt("before"), 1);
  EXPECT_EQ(store->GetLong("coins"), 5000000000);
  EXPECT_EQ(store->GetString("LevelStateFor_pack_1"), R"({"Solved":3})");
}

TEST_F(SettingsFileTest, ABrokenFileIsMovedAsideAndAFreshStoreMade) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas below cannot capture anything and get the path as
    // an argument.
    void (*breakFile)(const fs::path& file);
  };
  const Case cases[] = {
      {"not a database",
       [](const fs::path& file) { std::ofstream(file, std::ios::binary) << std::string(3000, 'x'); }},
      {"malformed pages",
       [](const fs::path& file) {
         {
           // 300 values of 200 bytes are at least 60000 bytes, well past the 12288 the size check
           // below asks for. The inner scope closes the store before the file is damaged from
           // outside.
           auto store = Settings::Open(file);
           for (int i = 0; i < 300; ++i) {
             store->SetString("key_" + std::to_string(i), std::string(200, 'v'));
           }
           store->Save();
         }
         auto size = fs::file_size(file);
         ASSERT_GT(size, 3 * 4096u);
         std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
         // The first 4096 bytes stay intact, so the file still begins like a database and the
         // damage shows only in what follows.
         out.seekp(4096);
         out << std::string(size - 4096, '\xa5');
       }},
  };
  // Counts the files set aside so far: both cases use the same path and folder, so the second one
  // must become number 2.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++n;
    c.breakFile(File());
    std::string broken = FileBytes(File());

    LogCapture capture;
    auto store = Settings::Open(File());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "moved it to " + Aside(n).string()));
    EXPECT_EQ(FileBytes(Aside(n)), broken) << "the broken file is kept for inspection";
    EXPECT_FALSE(store->HasKey("key_0"));
    store->SetInt("fresh", n);
    store.reset();
    // Opened once more to show that the replacement is a real file store and not one in memory.
    EXPECT_EQ(Settings::Open(File())->GetInt("fresh"), n);
  }
}

// Runs `writes` in a child process against the file's store and kills it there; false when it was not killed.
bool KilledWhile(const fs::path& file, void (*writes)(Settings& store)) {
  pid_t child = ::fork();
  if (child == 0) {
    auto store = Settings::Open(file);
    writes(*store);
    ::kill(::getpid(), SIGKILL);
    ::_exit(0);
  }
  int status = 0;
  // A failed fork gives -1 and ends here as false. Checking the signal too keeps a child that
  // crashed or exited by itself from passing as killed.
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
         WTERMSIG(status) == SIGKILL;
}

TEST_F(SettingsFileTest, ABatchIsWrittenWhole) {
  Settings::Open(File())->SetInt("progress", 4);
  ASSERT_TRUE(KilledWhile(File(), [](Settings& store) {
    Settings::Batch batch(store);
    store.SetInt("progress", 5);
    store.DeleteKey("LevelStateForru_000001");
    // A batch inside a batch: the kill comes while both are open, so neither may have stored
    // anything yet.
    Settings::Batch inner(store);
    store.SetInt("piggy", 25);
    // Reads inside a batch already see its own writes. If this one did not, the kill here would be
    // skipped, the batches would close and be stored, and the check for 4 below would fail.
    if (store.GetInt("progress") == 5) {
      ::kill(::getpid(), SIGKILL);
    }
  }));
  EXPECT_EQ(Settings::Open(File())->GetInt("progress"), 4) << "killed inside the batch: none of it";
  EXPECT_FALSE(Settings::Open(File())->HasKey("piggy"));

  ASSERT_TRUE(KilledWhile(File(), [](Settings& store) {
    {
      Settings::Batch batch(store);
      store.SetInt("progress", 5);
      store.SetInt("piggy", 25);
    }
    // The batch ended with its scope, so its values must survive whether or not the checkpoint
    // gets anywhere before the kill.
    store.Checkpoint();
  }));
  auto store = Settings::Open(File());
  EXPECT_EQ(store->GetInt("progress"), 5);
  EXPECT_EQ(store->GetInt("piggy"), 25);
}

TEST_F(SettingsFileTest, ACheckpointRunsOnItsOwnThreadBesideWritesAndTheClosedFileHoldsEveryValue) {
  testing_support::DatabaseFileWriters writers;
  auto store = Settings::Open(File());
  store->SetInt("coins", 0);
  // Forgets the writes made while opening the store, which do happen on this thread.
  writers.Clear();
  for (int i = 1; i <= 300; ++i) {
    {
      Settings::Batch batch(*store);
      store->SetInt("coins", i);
      // Seven keys are overwritten in turn with ever longer texts, so a stale value can be told by
      // its length.
      store->SetString("level" + std::to_string(i % 7), std::string(static_cast<std::size_t>(i), 'x'));
    }
    if (i % 10 == 0) {
      store->Checkpoint();
    }
  }
  const std::thread::id caller = std::this_thread::get_id();
  EXPECT_FALSE(writers.WrittenBy(caller)) << "the caller never waits for the database file";
  // The worker is given real time, bounded so that a lost request fails instead of hanging.
  const auto written = [&writers] {
    // A steady clock, so a change of the system time cannot stretch or cut the ten seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!writers.Written() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::yield();
    }
    return writers.Written();
  };
  EXPECT_TRUE(written()) << "another thread folded the log into the file";
  EXPECT_FALSE(writers.WrittenBy(caller));

  // Past SQLite's bound for an automatic checkpoint, which would run on the writing thread.
  writers.Clear();
  // Written without a batch, so each value is a commit of its own and the log keeps growing, with
  // no Checkpoint call here.
  for (int i = 0; i < 1200; ++i) {
    store->SetInt("many" + std::to_string(i), i);
  }
  EXPECT_TRUE(written()) << "a long log is folded in without being asked";
  EXPECT_FALSE(writers.WrittenBy(caller));

  store.reset();
  EXPECT_FALSE(fs::exists(File().string() + "-wal")) << "closing folds in whatever the log still held";
  const fs::path alone = folder_.Path() / "alone.sqlite";
  // Only the main file is copied, without any log beside it, so what the copy holds must have been
  // folded in.
  fs::copy_file(File(), alone);
  auto reopened = Settings::Open(alone);
  EXPECT_EQ(reopened->GetInt("coins"), 300);
  EXPECT_EQ(reopened->GetInt("many1199"), 1199);
  // The last seven rounds hold the final value of each key: 294 % 7 is 0, so level0 has 294
  // characters, and 300 % 7 is 6, so level6 has 300.
  for (int i = 294; i <= 300; ++i) {
    EXPECT_EQ(reopened->GetString("level" + std::to_string(i % 7)).size(), static_cast<std::size_t>(i));
  }
}

TEST_F(SettingsFileTest, AFileThatMayNotBeOpenedIsLeftInPlaceAndTheRunGoesOnInMemory) {
  // A folder at the database path cannot be opened as a file, but it is not a broken database
  // either, so it must not be moved.
  fs::create_directories(File());
  folder_.Write("settings.sqlite/progress.txt", "a folder where the database should be");
  LogCapture capture;
  auto store = Settings::Open(File());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "progress cannot be saved"));
  EXPECT_FALSE(fs::exists(Aside(1))) << "nothing is moved aside";
  EXPECT_TRUE(fs::exists(File() / "progress.txt"));
  EXPECT_EQ(store->UnusableFile(), File()) << "so the player can be told";
  EXPECT_TRUE(Settings::InMemory()->UnusableFile().empty());
  EXPECT_TRUE(Settings::Open(folder_.Path() / "usable.sqlite")->UnusableFile().empty());
  store->SetInt("coins", 3);
  EXPECT_EQ(store->GetInt("coins"), 3);
}

TEST_F(SettingsFileTest, ADatabaseWithAnotherSettingsTableIsMovedAside) {
  int n = 0;
  // Each is a sound SQLite file whose settings has the wrong shape: no type column, one column too
  // many, or a view in place of a table.
  for (const char* schema : {"CREATE TABLE settings (key TEXT PRIMARY KEY, value)",
                             "CREATE TABLE settings (key TEXT PRIMARY KEY, type INTEGER, value, extra)",
                             "CREATE TABLE other (a); CREATE VIEW settings AS SELECT a FROM other"}) {
    SCOPED_TRACE(schema);
    ++n;
    // Removes the fresh store of the previous round, whose own settings table would make the
    // CREATE below fail. The files set aside remain, so their numbers go on to 3.
    fs::remove(File());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, schema, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    LogCapture capture;
    auto store = Settings::Open(File());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "moved it to " + Aside(n).string()));
    store->SetInt("coins", n);
    store.reset();
    EXPECT_EQ(Settings::Open(File())->GetInt("coins"), n) << "the fresh store keeps what is written";
  }
}

TEST_F(SettingsFileTest, AWriteAheadLogSqliteIgnoresIsReportedAndKeptAside) {
  Settings::Open(File())->SetInt("before", 1);
  // The kill keeps the child from closing its store, so the commits stay in the log beside the
  // file.
  ASSERT_TRUE(KilledWhile(File(), [](Settings& store) {
    for (int i = 0; i < 20; ++i) {
      store.SetInt("level", i);
    }
  }));
  const fs::path wal = File().string() + "-wal";
  // A write-ahead log begins with a 32-byte header, so a larger file holds at least part of a
  // frame.
  ASSERT_GT(fs::file_size(wal), 32u);
  {
    // A damaged header: its checksum no longer matches, so SQLite drops every frame.
    std::fstream out(wal, std::ios::binary | std::ios::in | std::ios::out);
    // Byte 16 lies inside that header; overwriting in place leaves the length and the frames as
    // they were.
    out.seekp(16);
    out << "\xde\xad\xbe\xef";
  }
  const std::string damaged = FileBytes(wal);
  LogCapture capture;
  auto store = Settings::Open(File());
  // 19 is the last value the child wrote, so reading it would mean that the log had been applied
  // after all.
  EXPECT_NE(store->GetInt("level", -1), 19) << "the commits in the log are gone";
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "SQLite could not apply"));
  EXPECT_EQ(FileBytes(File().string() + "-wal.ignored-1"), damaged);

  store.reset();
  // The same crash with an undamaged log, to show that the report comes from the damage and not
  // from finding a log at all.
  ASSERT_TRUE(KilledWhile(File(), [](Settings& store) { store.SetInt("level", 7); }));
  LogCapture healthy;
  EXPECT_EQ(Settings::Open(File())->GetInt("level"), 7);
  EXPECT_FALSE(healthy.Contains(LogLevel::Error, "could not apply")) << "a sound log is applied quietly";
  EXPECT_FALSE(fs::exists(File().string() + "-wal.ignored-2"));
}

TEST_F(SettingsFileTest, AFailedWriteIsLoggedAndTheValueHoldsForThisRun) {
  auto store = Settings::Open(File());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  // Takes the write lock on a second connection, so the store's own write cannot go through while
  // reads still can.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture capture;
    store->SetInt("coins", 5);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Writing the setting \"coins\""));
  }
  EXPECT_EQ(store->GetInt("coins"), 5);
  // Gives the lock back before the store is closed and opened again.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  store.reset();
  EXPECT_FALSE(Settings::Open(File())->HasKey("coins")) << "the failed write really was not stored";
}

TEST_F(SettingsFileTest, AFolderThatCannotHoldTheFileFallsBackToMemory) {
  folder_.Write("blocked", "a file where a folder should be");
  LogCapture capture;
  // The parent of this path is a regular file, so the folder for the database can neither be found
  // nor made.
  auto store = Settings::Open(folder_.Path() / "blocked" / "settings.sqlite");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "kept in memory for this run only"));
  store->SetInt("coins", 3);
  EXPECT_EQ(store->GetInt("coins"), 3);
}

TEST(SettingsCurrentTest, WithoutAStoreSetOneInMemoryIsUsedWithOneWarning) {
  Settings::Use(nullptr);
  LogCapture capture;
  Settings::Current().SetInt("coins", 4);
  // The second call must return the same store as the first: a new one would have no coins and
  // would log a second warning.
  EXPECT_EQ(Settings::Current().GetInt("coins"), 4);
  EXPECT_EQ(capture.Lines().size(), 1u);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "No settings store was set"));

  auto store = Settings::InMemory();
  Settings::Use(store);
  EXPECT_EQ(&Settings::Current(), store.get());
  // The store made on demand is replaced and not merged, so its coins are not visible here.
  EXPECT_FALSE(Settings::Current().HasKey("coins"));
  // The current store outlives the test body, so it is cleared for whatever runs next.
  Settings::Use(nullptr);
}

}  // namespace
}  // namespace engine
