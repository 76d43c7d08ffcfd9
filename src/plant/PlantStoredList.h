// The stored lists of plant records: records joined by '$', read leniently. A record that does not read is
// skipped and its text kept under the key + "_unreadable", so nothing a later version could read is lost.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Console.h"
#include "engine/Settings.h"

namespace plant {

class PlantStoredList {
 public:
  static constexpr char kSeparator = '$';

  // The records of `key` in stored order; empty pieces are dropped, so a '$'-only list holds none.
  template <class Record>
  static std::vector<Record> Read(std::string_view key) {
    std::vector<Record> records;
    std::string unreadable;
    for (const std::string& piece : Pieces(engine::Settings::Current().GetString(key))) {
      if (auto record = Record::Parse(piece)) {
        records.push_back(std::move(*record));
      } else {
        unreadable += unreadable.empty() ? piece : kSeparator + piece;
      }
    }
    if (!unreadable.empty()) {
      KeepUnreadable(key, unreadable);
    }
    return records;
  }
  static void Write(std::string_view key, const std::vector<std::string>& records);

 private:
  static std::vector<std::string> Pieces(std::string_view text);
  static void KeepUnreadable(std::string_view key, const std::string& text);
};

}  // namespace plant
