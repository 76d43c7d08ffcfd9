// The parameters of an analytics event: names with values, kept in the order they were first set.
#include "Analytics/AnalyticParameters.h"

AnalyticParameters::AnalyticParameters(std::initializer_list<Entry> entries) {
  for (const Entry& entry : entries) {
    Set(entry.first, entry.second);
  }
}

void AnalyticParameters::Set(std::string_view name, AnalyticValue value) {
  for (Entry& entry : entries_) {
    if (entry.first == name) {
      entry.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::string(name), std::move(value));
}

const AnalyticValue* AnalyticParameters::Find(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.first == name) {
      return &entry.second;
    }
  }
  return nullptr;
}
