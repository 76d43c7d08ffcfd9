// Internal: builders registered by unique name, reporting a duplicate with both registering places.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/SourceLocation.h"

namespace engine::detail {

// Keeps named builders in order of registration, where the first holder of a name wins. Register
// asks Find before adding, so each name occurs once; a repeat is logged with both places and
// refused, leaving the first entry as it was.
template <class Builder>
class NamedRegistry {
 public:
  struct Entry {
    std::string name;
    Builder builder;
    SourceLocation where;
  };

  explicit NamedRegistry(std::string_view kind) : kind_(kind) {}

  bool Register(std::string name, Builder builder, SourceLocation where) {
    if (const Entry* first = Find(name)) {
      Log::Error(kind_ + " '" + name + "' is registered twice: first at " + first->where.file + ":" +
                 std::to_string(first->where.line) + ", again at " + where.file + ":" +
                 std::to_string(where.line) + "; rename one of them");
      return false;
    }
    // Growing the vector can move the entries, so a pointer from Find holds only until the next
    // successful registration.
    entries_.push_back(Entry{std::move(name), std::move(builder), where});
    return true;
  }
  const Entry* Find(std::string_view name) const {
    for (const Entry& entry : entries_) {
      if (entry.name == name) {
        return &entry;
      }
    }
    return nullptr;
  }
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::string kind_;
  std::vector<Entry> entries_;
};

}  // namespace engine::detail
