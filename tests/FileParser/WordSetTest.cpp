// The dictionary's word set: membership through growth, repeats and the empty word.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <thread>
#include <vector>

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

// A large batch makes the table large enough once and adds each word as a single insert would: repeats within
// the batch and of earlier words, and the empty word, count once.
TEST(WordSetTest, ALargeBatchAddsEachWordOnceBesideTheEarlierOnes) {
  WordSet words;
  for (int i = 0; i < 1000; ++i) {
    ASSERT_TRUE(words.Insert(Word(i)));
  }
  std::vector<std::string> texts;
  for (int i = 0; i < 500000; ++i) {
    texts.push_back(i % 50 == 0 ? Word(i / 50 % 2000) : "b" + std::to_string(i));
  }
  texts.emplace_back();
  texts.emplace_back();
  const std::vector<std::string_view> batch(texts.begin(), texts.end());
  words.InsertAll(batch);

  EXPECT_EQ(words.Size(), 2000u + 490000u + 1u);
  for (int i = 0; i < 500000; ++i) {
    ASSERT_TRUE(words.Contains(texts[static_cast<std::size_t>(i)])) << i;
    ASSERT_FALSE(words.Contains("c" + std::to_string(i))) << i;
  }
  EXPECT_TRUE(words.Contains(""));
  EXPECT_FALSE(words.Contains(Word(3000)));
  EXPECT_FALSE(words.Insert("b1"));
  EXPECT_TRUE(words.Insert("b50"));
}

// Threads adding at once, each into its own stretch of the laid-out text, find what one thread would: repeats
// across threads, within a thread and of earlier words count once.
TEST(WordSetTest, WordsAddedConcurrentlyAreEachAddedOnce) {
  WordSet words;
  ASSERT_TRUE(words.Insert("a7"));
  std::vector<std::vector<std::string>> texts(4);
  std::vector<std::size_t> bytes(texts.size() + 1);
  for (std::size_t t = 0; t < texts.size(); ++t) {
    for (int i = 0; i < 60000; ++i) {
      // Every thread has the shared words s0..s9999, and its own.
      texts[t].push_back(i % 3 == 0 ? "s" + std::to_string(i / 3 % 10000)
                                    : "t" + std::to_string(t) + "_" + std::to_string(i));
      bytes[t + 1] += texts[t].back().size();
    }
    texts[t].push_back("a7");
    texts[t].emplace_back();
    bytes[t + 1] += 2;
  }
  std::size_t total = 0;
  for (std::size_t& b : bytes) {
    total = b += total;
  }
  words.Reserve(1 + 4 * 62000, 0);
  const std::size_t textAt = words.MakeText(total);
  {
    std::vector<std::jthread> threads;
    for (std::size_t t = 0; t < texts.size(); ++t) {
      threads.emplace_back([&, t] {
        const std::vector<std::string_view> batch(texts[t].begin(), texts[t].end());
        words.InsertConcurrently(batch, textAt + bytes[t]);
      });
    }
  }
  EXPECT_EQ(words.Size(), 1u + 10000u + 4u * 40000u + 1u);
  for (const std::vector<std::string>& thread : texts) {
    for (const std::string& text : thread) {
      ASSERT_TRUE(words.Contains(text)) << text;
    }
  }
  EXPECT_FALSE(words.Contains("s10000"));
  EXPECT_FALSE(words.Contains("t4_1"));
  EXPECT_FALSE(words.Insert("t3_59999"));
  EXPECT_TRUE(words.Insert("t3_60000"));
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
