// The object file container: lazy loads, fallbacks for missing and unreadable files, the file left alone by
// an empty value, notifications before a change, and a file that survives a killed writer.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "bianalytics/FileContents.h"
#include "bianalytics/RecordingLogger.h"
#include "bianalytics/ScratchFolder.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/ContainerFileSerializable.h"
#include "engine/JsonFields.h"

namespace Orvalle::DataStorage {
namespace {

using bianalytics::testing::FileContents;
using bianalytics::testing::RecordingLogger;
using bianalytics::testing::ScratchFolder;

// The default "fresh" marks an object made by the default constructor, so a test can tell it from
// a factory's object or one read from the file.
struct Save {
  std::string Player = "fresh";
  int Coins = 0;
  std::string Notes;
  // The order here is the member order in the saved JSON, which the tests compare as text.
  static constexpr auto Fields() {
    return std::tuple{engine::Field("Player", &Save::Player), engine::Field("Coins", &Save::Coins),
                      engine::Field("Notes", &Save::Notes)};
  }
};

class ContainerFileSerializableTest : public ::testing::Test {
 protected:
  using Container = ContainerFileSerializable<Save>;

  // Each call opens a new container on the same file, which is how the tests read back from disk
  // and not from another container's memory.
  std::unique_ptr<Container> Make(Container::InstanceFactory factory = nullptr, bool lazy = true) {
    return std::make_unique<Container>(file_, log_.Logger(), std::move(factory), nullptr, lazy);
  }
  static Container::InstanceFactory Factory(std::string player) {
    return [player] { return std::make_shared<Save>(Save{player, 1, ""}); };
  }

  ScratchFolder folder_;
  // Neither subfolder exists at first, so a save also has to create its folders. This member uses
  // folder_ and must stay declared after it.
  std::filesystem::path file_ = folder_.Path() / "deep" / "er" / "save.json";
  RecordingLogger log_;
};

TEST_F(ContainerFileSerializableTest, AMissingFileGivesTheFactorysObjectAndNothingIsWrittenUntilASet) {
  auto lazy = Make(Factory("lazy"));
  // Constructing a lazy container touches nothing on disk, not even the parent folder.
  EXPECT_FALSE(std::filesystem::exists(file_.parent_path()));
  EXPECT_EQ(lazy->GetValue()->Player, "lazy");
  EXPECT_FALSE(std::filesystem::exists(file_));

  lazy->SetValue(std::make_shared<Save>(Save{"ann", 7, "a\nb"}));
  EXPECT_EQ(FileContents(file_), R"({"Player":"ann","Coins":7,"Notes":"a\nb"})");
  // A second container, loading at once and without a factory, can get these values only from the
  // file.
  auto reread = Make(nullptr, false);
  EXPECT_EQ(reread->GetValue()->Coins, 7);
  EXPECT_EQ(reread->GetValue()->Notes, "a\nb");
  EXPECT_TRUE(log_.Failures().empty());
}

TEST_F(ContainerFileSerializableTest, TextReadAsEmptyOrNoFactoryGivesTheFallbackObject) {
  struct Case {
    const char* text;
    Container::InstanceFactory factory;
    const char* player;
  };
  // Empty text, spaces and the JSON null all count as no object and are not logged as failures.
  // The last row's factory returns null, so the default-constructed object steps in, as it does
  // with no factory.
  const Case cases[] = {
      {"", Factory("made"), "made"},
      {"null", Factory("made"), "made"},
      {"", nullptr, "fresh"},
      {"  ", [] { return std::shared_ptr<Save>(); }, "fresh"},
  };
  for (const Case& c : cases) {
    folder_.Write("deep/er/save.json", c.text);
    EXPECT_EQ(Make(c.factory)->GetValue()->Player, c.player) << '"' << c.text << '"';
  }
  EXPECT_TRUE(log_.Failures().empty());
}

TEST_F(ContainerFileSerializableTest, AFileThatDoesNotParseIsLoggedAndKeptAsideBeforeTheFallback) {
  // The text is cut off in the middle of a value, as a broken save would be.
  folder_.Write("deep/er/save.json", "{\"Player\": tru");
  auto container = Make(Factory("made"));
  EXPECT_EQ(container->GetValue()->Player, "made");
  EXPECT_EQ(log_.Failures().size(), 1U);
  EXPECT_EQ(FileContents(file_.string() + "_unreadable"), "{\"Player\": tru");
  // The new save goes to the original path and must leave the copy kept aside untouched.
  container->SetValue(std::make_shared<Save>(Save{"new", 2, ""}));
  EXPECT_EQ(FileContents(file_.string() + "_unreadable"), "{\"Player\": tru");
  EXPECT_EQ(Make()->GetValue()->Player, "new");
}

TEST_F(ContainerFileSerializableTest, AnEmptyValueStaysInMemoryAndTheOldFileIsReadBack) {
  Make()->SetValue(std::make_shared<Save>(Save{"old", 3, ""}));
  auto container = Make();
  EXPECT_EQ(container->GetValue()->Player, "old");
  // Null becomes the value in memory but is not written, so a container opened later still finds
  // "old".
  container->SetValue(nullptr);
  EXPECT_EQ(container->GetValue(), nullptr);
  EXPECT_EQ(Make()->GetValue()->Player, "old");
}

TEST_F(ContainerFileSerializableTest, ListenersHearThePreviousValueBeforeTheChange) {
  auto container = Make();
  container->SetValue(std::make_shared<Save>(Save{"a", 0, ""}));
  std::string heard;
  auto token =
      container->SubscribeOnChanged([&](const std::shared_ptr<Save>& save) { heard = save->Player; });
  // The listener runs before the value is replaced, so it is given "a"; the new value must be read
  // from the container afterwards.
  container->SetValue(std::make_shared<Save>(Save{"b", 0, ""}));
  EXPECT_EQ(heard, "a");
  EXPECT_EQ(container->GetValue()->Player, "b");
}

TEST_F(ContainerFileSerializableTest, AFailedWriteIsLoggedAndLeavesTheFileAsItWas) {
  Make()->SetValue(std::make_shared<Save>(Save{"kept", 1, ""}));
  auto container = Make();
  // Saves go to a temporary file beside the target first, so failing that write leaves the target
  // as it was.
  engine::Files::FailNext(engine::FileOperation::Write, file_.string() + "____tmp");
  container->SetValue(std::make_shared<Save>(Save{"lost", 2, ""}));
  EXPECT_EQ(log_.Failures().size(), 1U);
  // This container was never given "kept", so the value can only have come from the file.
  EXPECT_EQ(container->GetValue()->Player, "kept");
}

TEST_F(ContainerFileSerializableTest, AWriterKilledDuringItsSavesLeavesOneOfTheSavedObjects) {
  // A shared mapping is needed because fork gives the child its own copy of ordinary memory, and
  // its progress would not be seen here.
  auto* done = static_cast<std::atomic<int>*>(
      mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(done, MAP_FAILED);
  done->store(0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto container = Make();
    for (int i = 0; i < 500; ++i) {
      // The length of Notes follows from Coins, so a file mixing two saves would show a mismatch.
      container->SetValue(std::make_shared<Save>(Save{"p", i, std::string(200 + i, 'x')}));
      done->store(i + 1);
    }
    // Leaves without running exit handlers or the fixture's destructors, which belong to the
    // parent's copy of the test.
    _exit(0);
  }
  // After fifty saves the file surely exists and the child is most likely still writing.
  while (done->load() < 50) {
    std::this_thread::yield();
  }
  kill(child, SIGKILL);
  int status = 0;
  // The child must be gone before the counter and the file are read, or both could still move.
  waitpid(child, &status, 0);
  const int completed = done->load();
  munmap(done, sizeof(std::atomic<int>));

  Save read;
  ASSERT_TRUE(engine::FromJsonText(FileContents(file_), read)) << FileContents(file_);
  // The counter is raised after each save. With 50 counted, the last finished save has Coins 49,
  // or 50 if the kill came after the next save but before its count.
  EXPECT_TRUE(read.Coins == completed - 1 || read.Coins == completed) << read.Coins << " of " << completed;
  EXPECT_EQ(read.Notes, std::string(200 + read.Coins, 'x'));
}

}  // namespace
}  // namespace Orvalle::DataStorage
