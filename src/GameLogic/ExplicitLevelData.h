// The seeds and shape remote configuration pins for one level, as handed out by the explicit data parser.
#pragma once

// Carries one level's pinned values from ExplicitLevelDataParser::TryGetData, which fills it
// through the setters, to ExplicitLevelDataUtils, which turns it into a descriptor. The setters
// accept any integer, so the side and word lengths count as usable only after CanBeFilled has
// checked them.
class ExplicitLevelData {
 public:
  int GridTemplateSeed() const { return gridTemplateSeed_; }
  void SetGridTemplateSeed(int value) { gridTemplateSeed_ = value; }
  int WordsSeed() const { return wordsSeed_; }
  void SetWordsSeed(int value) { wordsSeed_ = value; }
  int BoardDimension() const { return boardDimension_; }
  void SetBoardDimension(int value) { boardDimension_ = value; }
  int MinWordSize() const { return minWordSize_; }
  void SetMinWordSize(int value) { minWordSize_ = value; }
  int MaxWordSize() const { return maxWordSize_; }
  void SetMaxWordSize(int value) { maxWordSize_ = value; }
  int PackWordLength() const { return packWordLength_; }
  void SetPackWordLength(int value) { packWordLength_ = value; }
  int DifficultyGradation() const { return difficultyGradation_; }
  void SetDifficultyGradation(int value) { difficultyGradation_ = value; }

 private:
  // A new field also needs its own copying line in TryGetData, or it stays at 0 here.
  int gridTemplateSeed_ = 0;
  int wordsSeed_ = 0;
  int boardDimension_ = 0;
  int minWordSize_ = 0;
  int maxWordSize_ = 0;
  int packWordLength_ = 0;
  int difficultyGradation_ = 0;
};
