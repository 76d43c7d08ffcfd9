// The parameters of an analytics event: names with values, kept in the order they were first set.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Analytics/AnalyticValue.h"

class AnalyticParameters {
 public:
  using Entry = std::pair<std::string, AnalyticValue>;

  AnalyticParameters() = default;
  // A later entry of a repeated name replaces the earlier one in its place.
  AnalyticParameters(std::initializer_list<Entry> entries);

  // Replaces the value of `name` in its place, or appends it.
  void Set(std::string_view name, AnalyticValue value);
  // The value of `name`, or nullptr; valid until the next Set.
  const AnalyticValue* Find(std::string_view name) const;

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

  bool operator==(const AnalyticParameters&) const = default;

 private:
  std::vector<Entry> entries_;
};
