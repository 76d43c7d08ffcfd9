// Tests: Keeps a stored text that could not be read beside its key.
#include "core/UnreadableText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace {

// Runs UnreadableText::Keep against an in-memory settings store, which the constructor installs
// and the destructor takes away, then reads that store and the captured log to see what was kept.
class UnreadableTextTest : public ::testing::Test {
 protected:
  UnreadableTextTest() { engine::Settings::Use(store_); }
  ~UnreadableTextTest() override { engine::Settings::Use(nullptr); }

  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
};

TEST_F(UnreadableTextTest, EachDifferentTextGetsItsOwnNumberedCopyUpToTheBound) {
  engine::LogCapture capture;
  // Two texts more than the bound are offered, and "bad 1" again after each. If a repeat took a
  // place, "bad 1" would also fill CoinsData_unreadable_2, where "bad 2" is expected.
  for (int i = 1; i <= UnreadableText::MaxCopies + 2; ++i) {
    UnreadableText::Keep("CoinsData", "bad " + std::to_string(i), "The coins", "no number");
    UnreadableText::Keep("CoinsData", "bad 1", "The coins", "no number");
  }
  EXPECT_EQ(store_->GetString("CoinsData_unreadable"), "bad 1");
  EXPECT_EQ(store_->GetString("CoinsData_unreadable_2"), "bad 2");
  EXPECT_EQ(store_->GetString("CoinsData_unreadable_5"), "bad 5");
  EXPECT_FALSE(store_->HasKey("CoinsData_unreadable_6"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "kept under CoinsData_unreadable_5"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "5 unreadable texts of it are kept already"));
}

}  // namespace
