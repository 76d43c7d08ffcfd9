// How level generation made one level: its play record's identity and descriptor, the generator's attempts
// and the chosen layout's complexity; the source of the level-generated event.
#pragma once

#include <optional>
#include <string>

#include "Analytics/AnalyticParameters.h"
#include "Analytics/PlayedLevelData.h"
#include "levels/LevelDescriptor.h"

class GeneratedLevelAnalyticData {
 public:
  GeneratedLevelAnalyticData(int generatorTries, int resultedGeneratorTries, float complexity)
      : generatorTries(generatorTries),
        resultedGeneratorTries(resultedGeneratorTries),
        levelComplexity(complexity) {}

  // Copies the level's identity, descriptor, tries and game id from its play record.
  void FillWithGameData(const PlayedLevelData& record);
  // The 15 parameters of the level-generated event.
  AnalyticParameters AnalyticEventParam() const;

  int GlobalLevel() const { return globalLevel_; }
  const ::LevelDescriptor& LevelDescriptor() const { return levelDescriptor_; }
  const std::string& LevelManagerId() const { return levelManagerId_; }
  int LevelNumber() const { return levelNumber_; }
  const std::string& PackId() const { return packId_; }
  const std::optional<std::string>& PackWord() const { return packWord_; }

  int tries = 0;
  std::string gameId;
  int generatorTries = 0;          // board-filling attempts
  int resultedGeneratorTries = 0;  // attempts that produced a layout
  float levelComplexity = 0;       // of the chosen layout

 private:
  int globalLevel_ = 0;
  ::LevelDescriptor levelDescriptor_;
  std::string levelManagerId_;
  int levelNumber_ = 0;
  std::string packId_;
  std::optional<std::string> packWord_;
};
