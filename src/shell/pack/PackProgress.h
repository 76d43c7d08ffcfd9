// The stored progress of one pack: "id|packNumber|levelNumber".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class PackProgress {
 public:
  static constexpr std::string_view Separator = "|";

  // The language is not stored: the record's key already belongs to one language.
  PackProgress(std::string id, int packNumber, int levelNumber, std::string_view lang = {});

  const std::string& Id() const { return id_; }
  // The pack's 0-based index in the list when the record was made.
  int PackNumber() const { return packNumber_; }
  // Levels solved in the pack.
  int LevelNumber() const { return levelNumber_; }
  void SetLevelNumber(int levelNumber) { levelNumber_ = levelNumber; }

  // Id, pack number and level number in decimal, joined by Separator.
  std::string ToString() const;
  // Piece 0 is the id, pieces 1 and 2 the numbers; a missing piece or one that is no decimal integer reads
  // as 0.
  static PackProgress Parse(std::string_view value);
  // The record when the text has exactly an id and two decimal integers; empty otherwise.
  static std::optional<PackProgress> TryParse(std::string_view value);

  // Records are equal when their ids are (ordinal).
  bool operator==(const PackProgress& other) const { return id_ == other.id_; }

 private:
  std::string id_;
  int packNumber_;
  int levelNumber_;
};

template <>
struct std::hash<PackProgress> {
  std::size_t operator()(const PackProgress& progress) const noexcept {
    return std::hash<std::string>{}(progress.Id());
  }
};
