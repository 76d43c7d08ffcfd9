// One pack of regular levels in the list of the interface language: its id, size, progress and lock.
#pragma once

#include <string>
#include <utility>

#include "shell/pack/PackType.h"

class PackData {
 public:
  PackData(std::string id, PackType type, int levelsAmount)
      : id_(std::move(id)), type_(type), levelsAmount_(levelsAmount) {}

  // Language code + "_" + the 1-based pack number in six digits ("ru_000001").
  const std::string& Id() const { return id_; }
  PackType Type() const { return type_; }
  int LevelsAmount() const { return levelsAmount_; }
  // Levels solved in the pack, as stored.
  int CurrentLevel() const { return currentLevel_; }
  void SetCurrentLevel(int level) { currentLevel_ = level; }
  // Whether the pack may be played.
  bool IsUnlocked() const { return isUnlocked_; }
  void SetIsUnlocked(bool unlocked) { isUnlocked_ = unlocked; }
  // Every level of the pack is solved.
  bool IsCompleted() const { return currentLevel_ >= levelsAmount_; }

 private:
  std::string id_;
  PackType type_;
  int levelsAmount_;
  int currentLevel_ = 0;
  bool isUnlocked_ = false;
};
