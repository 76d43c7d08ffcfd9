// Tests of the seam base: the inert default, Use and its undoing, and a new run starting inert.
#include "engine/Seam.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/Process.h"

namespace {

// Checks a seam's whole cycle with a small Greeting seam: the base class itself answers as the
// inert default, Use puts a Hello in its place, and either Use(nullptr) or a process reset brings
// the default back.
class Greeting : public engine::Seam<Greeting> {
 public:
  static constexpr std::string_view kSeamName = "Greeting";
  virtual ~Greeting() = default;
  virtual std::string Text() { return "inert"; }
};

class Hello final : public Greeting {
 public:
  std::string Text() override { return "hello"; }
};

bool Listed(std::string_view name) {
  for (const engine::SeamEntry& seam : engine::Seams::All()) {
    if (seam.name == name) {
      return true;
    }
  }
  return false;
}

TEST(SeamTest, TheInertDefaultAnswersUntilUseAndAgainAfterUseOfNothingOrANewRun) {
  // The seam is listed before anything has called Current or Use on it.
  EXPECT_TRUE(Listed("Greeting"));
  EXPECT_EQ(Greeting::Current().Text(), "inert");
  EXPECT_FALSE(Greeting::Filled());

  Greeting::Use(std::make_shared<Hello>());
  EXPECT_EQ(Greeting::Current().Text(), "hello");
  EXPECT_TRUE(Greeting::Filled());
  Greeting::Use(nullptr);
  EXPECT_EQ(Greeting::Current().Text(), "inert");
  EXPECT_FALSE(Greeting::Filled());

  Greeting::Use(std::make_shared<Hello>());
  // Here the filled seam is emptied by the reset alone, without a Use(nullptr) first.
  engine::Process::Reset();
  EXPECT_FALSE(Greeting::Filled());
  EXPECT_EQ(Greeting::Current().Text(), "inert");
}

}  // namespace
