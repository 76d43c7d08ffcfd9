// Random identifiers: their text form and that no two draws repeat.
#include "lang/Guid.h"

#include <regex>
#include <set>

#include <gtest/gtest.h>

namespace lang {
namespace {

TEST(GuidTest, TextIsLowerCaseHexInHyphenatedGroupsWithVersionFour) {
  const std::string text = Guid::NewGuid().ToString();
  EXPECT_TRUE(std::regex_match(
      text, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
      << text;
}

TEST(GuidTest, ManyDrawsNeverRepeat) {
  std::set<std::string> seen;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_TRUE(seen.insert(Guid::NewGuid().ToString()).second);
  }
}

}  // namespace
}  // namespace lang
