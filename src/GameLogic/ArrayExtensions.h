// Sequence helpers: a hash code that ignores element order but not repetition, and a normalisation to sum 1.
#pragma once

#include <cstdint>
#include <iterator>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "lang/StringHash.h"

class ArrayExtensions {
 public:
  // The platform's default hash code of a value: a 32-bit integer is itself, a 16-bit character its unit in
  // both halves, a text its text hash, a pointer its target's GetHashCode() (repeats then count by identity),
  // any other type its own GetHashCode().
  template <class T>
  static int32_t DefaultHashCode(const T& value) {
    if constexpr (std::is_same_v<T, int32_t>) {
      return value;
    } else if constexpr (std::is_same_v<T, char16_t>) {
      return static_cast<int32_t>(static_cast<uint32_t>(value) | (static_cast<uint32_t>(value) << 16));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return lang::StringHash::Of(std::string_view(value));
    } else if constexpr (std::is_convertible_v<const T&, std::u16string_view>) {
      return lang::StringHash::Of(std::u16string_view(value));
    } else if constexpr (requires { value->GetHashCode(); }) {
      return value->GetHashCode();
    } else {
      return value.GetHashCode();
    }
  }

  // Equal multisets give equal hashes in any order; each repetition beyond the second rotates the element's
  // hash one bit further, so [a, a] and [a] differ.
  template <std::ranges::input_range Source>
  static int32_t GetOrderIndependentHashCode(const Source& source) {
    using T = std::ranges::range_value_t<Source>;
    struct Hasher {
      std::size_t operator()(const T& value) const { return static_cast<uint32_t>(DefaultHashCode(value)); }
    };
    uint32_t hash = 0;
    std::unordered_map<T, int32_t, Hasher> counts;
    for (const auto& element : source) {
      const int32_t h = DefaultHashCode(element);
      int32_t offset = 0;
      auto [it, inserted] = counts.try_emplace(element, 0);
      if (!inserted) {
        offset = it->second;
        ++it->second;
      }
      // Shift counts are taken modulo 32 as the platform does, also for the negative remainder.
      const int32_t rightShift = (32 - offset) % 32;
      const int32_t v = (h << (offset & 31)) | (h >> (rightShift & 31));
      hash += static_cast<uint32_t>(v) * 37u;
    }
    return static_cast<int32_t>(hash);
  }

  // The values divided by their sum, each quotient made when it is read.
  class NormalizedValues {
   public:
    class Iterator {
     public:
      using iterator_category = std::input_iterator_tag;
      using value_type = float;
      using difference_type = std::ptrdiff_t;
      using pointer = void;
      using reference = float;

      Iterator(const float* at, float sum) : at_(at), sum_(sum) {}
      float operator*() const { return *at_ / sum_; }
      Iterator& operator++() {
        ++at_;
        return *this;
      }
      Iterator operator++(int) {
        Iterator before = *this;
        ++at_;
        return before;
      }
      bool operator==(const Iterator& other) const { return at_ == other.at_; }

     private:
      const float* at_;
      float sum_;
    };

    NormalizedValues(std::span<const float> values, float sum) : values_(values), sum_(sum) {}
    Iterator begin() const { return {values_.data(), sum_}; }
    Iterator end() const { return {values_.data() + values_.size(), sum_}; }
    std::size_t size() const { return values_.size(); }

   private:
    std::span<const float> values_;
    float sum_;
  };

  // Each value divided by the sum of all of them, computed now in single precision; the quotients are made
  // when enumerated, so `values` must outlive the result. A sum of 0 gives infinities or NaN.
  static NormalizedValues NormalizeSum01(std::span<const float> values) {
    float sum = 0;
    for (float value : values) {
      sum += value;
    }
    return {values, sum};
  }
};
