// The dictionary's word set: membership through growth, repeats and the empty word.
#include <gtest/gtest.h>

#include <string>

#include "FileParser/WordSet.h"

namespace {

std::string Word(int i) {
  return "w" + std::to_string(i * 7919 % 100003);
}

TEST(WordSetTest, KeepsEveryWordThroughGrowthAndFindsNoOther) {
  WordSet words;
  for (int i = 0; i < 20000; ++i) {
    ASSERT_TRUE(words.Insert(Word(i))) << i;
  }
  EXPECT_EQ(words.Size(), 20000u);
  for (int i = 0; i < 20000; ++i) {
    ASSERT_TRUE(words.Contains(Word(i))) << i;
    ASSERT_FALSE(words.Insert(Word(i))) << "a repeat is not added: " << i;
  }
  EXPECT_EQ(words.Size(), 20000u);
  EXPECT_FALSE(words.Contains("w"));
  EXPECT_FALSE(words.Contains(Word(0) + "x"));
  EXPECT_FALSE(words.Contains(""));
}

TEST(WordSetTest, TheEmptyWordAndClearing) {
  WordSet words;
  words.Reserve(3, 10);
  EXPECT_TRUE(words.Insert(""));
  EXPECT_FALSE(words.Insert(""));
  EXPECT_TRUE(words.Insert("кот"));
  EXPECT_TRUE(words.Contains(""));
  EXPECT_EQ(words.Size(), 2u);
  words.Clear();
  EXPECT_FALSE(words.Contains(""));
  EXPECT_FALSE(words.Contains("кот"));
  EXPECT_EQ(words.Size(), 0u);
  EXPECT_TRUE(words.Insert("кот"));
}

}  // namespace
