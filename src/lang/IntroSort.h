// The platform's unstable introspective sort, step for step, so that even a comparison that is not a
// consistent order leaves the elements in the same permutation.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace lang {
namespace detail {

template <typename It, typename Compare>
class IntroSorter {
 public:
  IntroSorter(It first, std::ptrdiff_t size, Compare& compare) : a_(first), size_(size), compare_(compare) {}

  void Run() {
    if (size_ < 2)
      return;
    Sort(0, size_ - 1, 2 * static_cast<int>(std::bit_width(static_cast<size_t>(size_))));
  }

  // Only the partitions that hold position k: the sort never moves an element across a pivot once placed, so
  // what it leaves at k is decided there alone.
  void RunFor(std::ptrdiff_t k) {
    std::ptrdiff_t lo = 0;
    std::ptrdiff_t hi = size_ - 1;
    int depth = 2 * static_cast<int>(std::bit_width(static_cast<size_t>(size_)));
    while (hi > lo) {
      const std::ptrdiff_t size = hi - lo + 1;
      if (size >= 4 && size <= 16 && k == lo) {
        std::iter_swap(a_ + lo, a_ + FrontOfInsertionSort(lo, hi));
        return;
      }
      if (size <= 16 || depth == 0) {
        Sort(lo, hi, depth);
        return;
      }
      --depth;
      std::ptrdiff_t p = Partition(lo, hi);
      if (k == p)
        return;
      if (k > p)
        lo = p + 1;
      else
        hi = p - 1;
    }
  }

 private:
  using Value = std::iter_value_t<It>;

  // The partition scans are unguarded as in the platform, so an inconsistent comparison may carry them
  // into neighbouring partitions; leaving the whole range is refused instead of reading past it.
  decltype(auto) At(std::ptrdiff_t i) {
    if (i < 0 || i >= size_) {
      throw std::invalid_argument("IntroSort: the comparison returns inconsistent results");
    }
    return a_[i];
  }

  bool Below(const Value& x, const Value& y) { return std::invoke(compare_, x, y) < 0; }

  void SwapIfGreater(std::ptrdiff_t i, std::ptrdiff_t j) {
    if (i != j && std::invoke(compare_, a_[i], a_[j]) > 0)
      std::iter_swap(a_ + i, a_ + j);
  }

  void Sort(std::ptrdiff_t lo, std::ptrdiff_t hi, int depth) {
    while (hi > lo) {
      std::ptrdiff_t size = hi - lo + 1;
      if (size <= 16) {
        if (size == 2) {
          SwapIfGreater(lo, hi);
        } else if (size == 3) {
          SwapIfGreater(lo, hi - 1);
          SwapIfGreater(lo, hi);
          SwapIfGreater(hi - 1, hi);
        } else {
          InsertionSort(lo, hi);
        }
        return;
      }
      if (depth == 0) {
        HeapSort(lo, hi);
        return;
      }
      --depth;
      std::ptrdiff_t p = Partition(lo, hi);
      Sort(p + 1, hi, depth);
      hi = p - 1;
    }
  }

  std::ptrdiff_t Partition(std::ptrdiff_t lo, std::ptrdiff_t hi) {
    std::ptrdiff_t mid = lo + (hi - lo) / 2;
    SwapIfGreater(lo, mid);
    SwapIfGreater(lo, hi);
    SwapIfGreater(mid, hi);
    Value pivot = a_[mid];
    std::iter_swap(a_ + mid, a_ + (hi - 1));
    std::ptrdiff_t left = lo;
    std::ptrdiff_t right = hi - 1;
    while (left < right) {
      while (Below(At(++left), pivot)) {
      }
      while (Below(pivot, At(--right))) {
      }
      if (left >= right)
        break;
      std::iter_swap(a_ + left, a_ + right);
    }
    std::iter_swap(a_ + left, a_ + (hi - 1));
    return left;
  }

  // Where the element that insertion sort leaves at lo stands now: an element reaches lo exactly when it is
  // below every element before it, so it is the last such one, or the first element when none is.
  std::ptrdiff_t FrontOfInsertionSort(std::ptrdiff_t lo, std::ptrdiff_t hi) {
    std::ptrdiff_t front = lo;
    for (std::ptrdiff_t i = lo + 1; i <= hi; ++i) {
      std::ptrdiff_t j = i - 1;
      while (j >= lo && Below(a_[i], a_[j]))
        --j;
      if (j < lo)
        front = i;
    }
    return front;
  }

  void InsertionSort(std::ptrdiff_t lo, std::ptrdiff_t hi) {
    for (std::ptrdiff_t i = lo; i < hi; ++i) {
      std::ptrdiff_t j = i;
      Value t = std::move(a_[i + 1]);
      while (j >= lo && Below(t, a_[j])) {
        a_[j + 1] = std::move(a_[j]);
        --j;
      }
      a_[j + 1] = std::move(t);
    }
  }

  void HeapSort(std::ptrdiff_t lo, std::ptrdiff_t hi) {
    std::ptrdiff_t n = hi - lo + 1;
    for (std::ptrdiff_t i = n / 2; i >= 1; --i)
      DownHeap(i, n, lo);
    for (std::ptrdiff_t i = n; i > 1; --i) {
      std::iter_swap(a_ + lo, a_ + (lo + i - 1));
      DownHeap(1, i - 1, lo);
    }
  }

  void DownHeap(std::ptrdiff_t i, std::ptrdiff_t n, std::ptrdiff_t lo) {
    Value d = std::move(a_[lo + i - 1]);
    while (i <= n / 2) {
      std::ptrdiff_t child = 2 * i;
      if (child < n && Below(a_[lo + child - 1], a_[lo + child]))
        ++child;
      if (!Below(d, a_[lo + child - 1]))
        break;
      a_[lo + i - 1] = std::move(a_[lo + child - 1]);
      i = child;
    }
    a_[lo + i - 1] = std::move(d);
  }

  It a_;
  std::ptrdiff_t size_;
  Compare& compare_;
};

struct NaturalOrder {
  template <typename T>
  int operator()(const T& x, const T& y) const {
    if (x < y)
      return -1;
    if (y < x)
      return 1;
    return 0;
  }
};

}  // namespace detail

// Sorts [first, last) with compare(x, y) answering below 0, 0 or above 0, like the platform's Comparison<T>.
// A comparison so inconsistent that a partition scan would leave the range throws std::invalid_argument.
template <std::random_access_iterator It, typename Compare>
requires std::convertible_to < std::invoke_result_t < Compare&, const std::iter_value_t<It>
&, const std::iter_value_t<It>& >, int > void IntroSort(It first, It last, Compare compare) {
  detail::IntroSorter<It, Compare>(first, last - first, compare).Run();
}

// Leaves at position k of [first, last) the element that IntroSort would put there, doing only the part of
// the sort that decides it; the other positions are left in no particular order.
template <std::random_access_iterator It, typename Compare>
void IntroSortFor(It first, It last, std::ptrdiff_t k, Compare compare) {
  detail::IntroSorter<It, Compare>(first, last - first, compare).RunFor(k);
}

// The same over a whole random-access range.
template <std::ranges::random_access_range Range, typename Compare>
void IntroSort(Range&& range, Compare compare) {
  IntroSort(std::ranges::begin(range), std::ranges::end(range), std::move(compare));
}

// The natural order of the elements (operator<); texts compare by code unit, not by culture.
template <std::ranges::random_access_range Range>
void IntroSort(Range&& range) {
  IntroSort(std::ranges::begin(range), std::ranges::end(range), detail::NaturalOrder{});
}

}  // namespace lang
