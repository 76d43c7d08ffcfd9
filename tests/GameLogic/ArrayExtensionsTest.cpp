// The order-independent hash over sequences and the normalisation to a sum of one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameLogic/ArrayExtensions.h"

namespace {

// The hash checks build up from equality to exact values: first a list and its permutations must
// agree, then sums are spelled out for integers, texts and characters. An element contributes its
// own hash times 37, and from the third equal one on that hash is rotated first. The last test
// covers a separate helper whose result reads its source vector late but keeps a sum taken early.
TEST(ArrayExtensionsTest, EqualMultisetsHashAlikeInEveryOrder) {
  std::vector<int> items = {-7, 3, 3, 3, 12, 12, 40};
  const int32_t expected = ArrayExtensions::GetOrderIndependentHashCode(items);
  // next_permutation ends after the highest order, so the loop must start from the sorted one to
  // visit all 7! / (3! x 2!) = 420 distinct orders.
  std::sort(items.begin(), items.end());
  do {
    ASSERT_EQ(ArrayExtensions::GetOrderIndependentHashCode(items), expected);
  } while (std::next_permutation(items.begin(), items.end()));

  std::vector<std::string> words = {"кот", "abc", "кот"};
  std::vector<std::string> shuffled = {"кот", "кот", "abc"};
  EXPECT_EQ(ArrayExtensions::GetOrderIndependentHashCode(words),
            ArrayExtensions::GetOrderIndependentHashCode(shuffled));
}

TEST(ArrayExtensionsTest, RepetitionsCountAndRotateFromTheThirdOn) {
  EXPECT_EQ(ArrayExtensions::GetOrderIndependentHashCode(std::vector<int>{}), 0);
  EXPECT_EQ(ArrayExtensions::GetOrderIndependentHashCode(std::vector<int>{5}), 5 * 37);
  // The second equal element still counts unrotated: 185 + 185 = 370.
  EXPECT_EQ(ArrayExtensions::GetOrderIndependentHashCode(std::vector<int>{5, 5}), 2 * 5 * 37);
  // The third 5 is rotated by one: (5 << 1) | (5 >> 31) = 10.
  EXPECT_EQ(ArrayExtensions::GetOrderIndependentHashCode(std::vector<int>{5, 5, 5}), 2 * 5 * 37 + 10 * 37);
  // For a negative element the arithmetic shift fills every bit: the third -5 adds -1 x 37.
  EXPECT_EQ(ArrayExtensions::GetOrderIndependentHashCode(std::vector<int>{-5, -5, -5}), 2 * -5 * 37 - 37);
  // The fourth rotates by two: (5 << 2) | (5 >> 30) = 20.
  EXPECT_EQ(ArrayExtensions::GetOrderIndependentHashCode(std::vector<int>{5, 5, 5, 5}),
            2 * 5 * 37 + 10 * 37 + 20 * 37);
}

TEST(ArrayExtensionsTest, TextsUseTheTextHashAndSumsWrapAround) {
  // "abc" hashes to 1099313834; two of them overflow 32 bits.
  EXPECT_EQ(ArrayExtensions::GetOrderIndependentHashCode(std::vector<std::string>{"abc"}),
            static_cast<int32_t>(1099313834u * 37u));
  // The expected value is multiplied as unsigned, where wrapping is defined, and then cast to the
  // signed result type.
  EXPECT_EQ(ArrayExtensions::GetOrderIndependentHashCode(std::vector<std::string>{"abc", "abc"}),
            static_cast<int32_t>(2u * 1099313834u * 37u));
  EXPECT_EQ(ArrayExtensions::GetOrderIndependentHashCode(std::vector<char16_t>{u'A'}),
            static_cast<int32_t>(0x00410041u * 37u));
}

TEST(ArrayExtensionsTest, NormalisesWithTheSumTakenWhenCalled) {
  std::vector<float> values = {1.0f, 3.0f};
  auto normalised = ArrayExtensions::NormalizeSum01(values);
  // The sum 4 was fixed by the call, so 2 reads as 0.5. Early quotients would give 0.75, a fresh
  // sum 2/3.
  values[1] = 2.0f;
  const std::vector<float> read(normalised.begin(), normalised.end());
  EXPECT_EQ(read, (std::vector<float>{0.25f, 0.5f}))
      << "the quotients are made when read, by the earlier sum";
}

}  // namespace
