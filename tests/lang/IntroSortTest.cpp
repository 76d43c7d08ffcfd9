// Tests of the platform's unstable introspective sort.
#include "lang/IntroSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

namespace lang {
namespace {

// Checks the exact order IntroSort leaves, including rows that compare equal and a comparison that
// contradicts itself, because callers can see that order. Each row carries its starting position
// as id, so a result reads as a permutation of the input. IntroSortFor is then held to the same
// outcome at a single position. Further tests cover the heap-sort fallback, a comparison that
// drives a scan out of range, and plain sorting checked against std::sort.
struct Row {
  int length;
  int id;
};

// The row comparison of the board generator: a length of 3 counts as 10, but only as the first operand.
int RowCompare(const Row& x, const Row& y) {
  return (x.length == 3 ? 10 : x.length) - y.length;
}

std::vector<Row> Rows(const std::vector<int>& lengths) {
  std::vector<Row> rows;
  for (int i = 0; i < static_cast<int>(lengths.size()); ++i)
    rows.push_back({lengths[i], i});
  return rows;
}

std::vector<int> Ids(const std::vector<Row>& rows) {
  std::vector<int> ids;
  for (const Row& row : rows)
    ids.push_back(row.id);
  return ids;
}

// Expected permutations below were traced by hand through the documented steps.
TEST(IntroSortTest, InconsistentComparisonOnThreeElements) {
  // RowCompare gives 10 - 4 = 6 for (3, 4) and 4 - 3 = 1 for (4, 3), so each claims to be the
  // greater. The order then depends on which row is passed first; here the 3 ends last.
  auto rows = Rows({3, 2, 4});
  IntroSort(rows, RowCompare);
  EXPECT_EQ(Ids(rows), (std::vector<int>{1, 2, 0}));
}

TEST(IntroSortTest, InconsistentComparisonInInsertionSort) {
  // The expected lengths read 2, 4, 3, 5, 3. The last 3 stays behind the 5 because it is compared
  // as 10, so the outcome is not in plain numeric order.
  auto rows = Rows({4, 3, 2, 5, 3});
  IntroSort(rows, RowCompare);
  EXPECT_EQ(Ids(rows), (std::vector<int>{2, 0, 1, 3, 4}));
}

TEST(IntroSortTest, InconsistentComparisonThroughAPartition) {
  // Any change in pivot choice, scan direction or operand order can alter this permutation, even
  // if ordinary inputs still come out sorted.
  auto rows = Rows({5, 2, 3, 4, 2, 5, 3, 2, 4, 3, 5, 2, 4, 3, 2, 5, 4});
  IntroSort(rows, RowCompare);
  EXPECT_EQ(Ids(rows), (std::vector<int>{1, 14, 4, 11, 7, 8, 13, 12, 9, 16, 10, 6, 3, 5, 2, 15, 0}));
}

// An input built against median-of-three pivots, so the depth limit runs out and heap sort finishes the
// job; the equal keys expose the exact permutation, taken from an independent model of the steps.
TEST(IntroSortTest, DeepPartitionsFallBackToHeapSort) {
  auto rows = Rows({1,  29, 2,  29, 3,  28, 4,  28, 5,  27, 6,  27, 7,  26, 8,  26, 9,  25, 10, 25, 11, 24,
                    12, 24, 13, 23, 14, 14, 31, 30, 31, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                    13, 23, 22, 22, 21, 21, 20, 20, 19, 19, 18, 18, 17, 17, 16, 16, 15, 15, 30, 0});
  // This comparison is consistent, so only the order among equal lengths depends on the algorithm.
  // The lengths are small enough for the subtraction not to overflow.
  IntroSort(rows, [](const Row& x, const Row& y) { return x.length - y.length; });
  EXPECT_EQ(Ids(rows), (std::vector<int>{31, 63, 32, 0,  33, 2,  34, 4,  35, 6,  36, 8,  37, 10, 38, 12,
                                         39, 14, 40, 16, 41, 18, 42, 20, 43, 22, 44, 24, 26, 27, 60, 61,
                                         58, 59, 56, 57, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 25,
                                         21, 23, 19, 17, 15, 13, 11, 9,  5,  7,  3,  1,  62, 29, 30, 28}));
}

TEST(IntroSortTest, SortingForOnePositionLeavesThereWhatTheWholeSortWould) {
  std::mt19937 engine(7);
  for (int trial = 0; trial < 3000; ++trial) {
    // Sizes run from 2 to 71 and lengths from 2 to 12, so the contradictory length 3 turns up
    // often.
    std::vector<int> lengths(2 + engine() % 70);
    for (int& length : lengths)
      length = 2 + static_cast<int>(engine() % 11);
    auto sorted = Rows(lengths);
    IntroSort(sorted, RowCompare);
    // The front too, which the merge order asks for most.
    for (const std::ptrdiff_t k :
         {std::ptrdiff_t{0}, static_cast<std::ptrdiff_t>(engine() % lengths.size())}) {
      // Sorting works in place, so each position starts from a fresh copy in the original order.
      auto partial = Rows(lengths);
      IntroSortFor(partial.begin(), partial.end(), k, RowCompare);
      // Only position k is compared; the other rows may stand elsewhere. Comparing ids rather than
      // lengths also catches a different row of equal length.
      ASSERT_EQ(partial[static_cast<std::size_t>(k)].id, sorted[static_cast<std::size_t>(k)].id)
          << "trial " << trial << " k " << k;
    }
  }
  // Down to the heap-sort fallback: an input against median-of-three pivots.
  std::vector<int> lengths;
  // The first half alternates from both ends, 0, 31, 1, 30 and so on, and the second half is 0, 0,
  // 1, 1 up to 15, 15.
  for (int i = 0; i < 32; ++i)
    lengths.push_back(i % 2 == 0 ? i / 2 : 31 - i / 2);
  for (int i = 0; i < 32; ++i)
    lengths.push_back(i / 2);
  auto sorted = Rows(lengths);
  auto byLength = [](const Row& x, const Row& y) { return x.length - y.length; };
  IntroSort(sorted, byLength);
  for (std::ptrdiff_t k = 0; k < static_cast<std::ptrdiff_t>(lengths.size()); ++k) {
    auto partial = Rows(lengths);
    IntroSortFor(partial.begin(), partial.end(), k, byLength);
    EXPECT_EQ(partial[static_cast<std::size_t>(k)].id, sorted[static_cast<std::size_t>(k)].id) << "k " << k;
  }
}

TEST(IntroSortTest, ScanLeavingTheRangeThrows) {
  std::vector<int> values(17, 1);
  // Every element claims to be less than the pivot, so nothing stops the scan inside the range. It
  // has to throw instead of reading past the end.
  EXPECT_THROW(IntroSort(values, [](int, int) { return -1; }), std::invalid_argument);
}

TEST(IntroSortTest, SortsLargeInputsLikeAConsistentSort) {
  std::mt19937 engine(7);
  // The sizes include empty, single and tiny inputs and the neighbours 16 and 17. Equal integers
  // cannot be told apart, so std::sort is a fair reference despite the many duplicates.
  for (int size : {0, 1, 2, 3, 16, 17, 1000, 20000}) {
    std::vector<int> values(size);
    for (int& v : values)
      v = static_cast<int>(engine() % 500);
    std::vector<int> expected = values;
    std::sort(expected.begin(), expected.end());
    // Copied before values is sorted, so the descending run also starts from unsorted data.
    std::vector<int> descending = values;
    IntroSort(values);
    EXPECT_EQ(values, expected) << size;
    IntroSort(descending.begin(), descending.end(), [](int x, int y) { return y - x; });
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(descending, expected) << size;
  }
}

TEST(IntroSortTest, OrganPipeInputIsSorted) {
  std::vector<int> values;
  // Climbs from 0 to 2047, then falls from 2048 to 1, a shape known to give median-of-three poor
  // pivots.
  for (int i = 0; i < 4096; ++i)
    values.push_back(i < 2048 ? i : 4096 - i);
  std::vector<int> expected = values;
  std::sort(expected.begin(), expected.end());
  IntroSort(values);
  EXPECT_EQ(values, expected);
}

}  // namespace
}  // namespace lang
