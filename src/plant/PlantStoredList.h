// The stored lists of plant records: records joined by '$', read leniently. A record that does not read is
// skipped and its text kept under the key + "_unreadable", so nothing a later version could read is lost.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Console.h"
#include "engine/Settings.h"
#include "plant/PlantConfigTable.h"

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

  // The stored records of `key` by id, in stored order; of two with one id the first wins, and those `known`
  // refuses are kept aside in `unknown` so that Save writes them back. False when the store holds no readable
  // record.
  template <class Record, class Known>
  static bool Load(std::string_view key, PlantConfigTable<std::string, Record>& records,
                   std::vector<std::string>& unknown, Known known) {
    records.Clear();
    unknown.clear();
    std::vector<Record> stored = Read<Record>(key);
    for (Record& record : stored) {
      if (!known(record.Id)) {
        unknown.push_back(record.ToString());
      } else if (!records.Contains(record.Id)) {
        std::string id = record.Id;
        records.Add(std::move(id), std::move(record), key);
      }
    }
    return !stored.empty();
  }
  template <class Record>
  static void Save(std::string_view key, const PlantConfigTable<std::string, Record>& records,
                   const std::vector<std::string>& unknown) {
    std::vector<std::string> texts;
    for (const auto& [id, record] : records) {
      texts.push_back(record.ToString());
    }
    texts.insert(texts.end(), unknown.begin(), unknown.end());
    Write(key, texts);
  }

 private:
  static std::vector<std::string> Pieces(std::string_view text);
  static void KeepUnreadable(std::string_view key, const std::string& text);
};

}  // namespace plant
