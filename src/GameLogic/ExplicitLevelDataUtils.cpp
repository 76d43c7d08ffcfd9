// Swaps a manager's descriptor for the explicit one remote configuration pins for the level, if any.
#include "GameLogic/ExplicitLevelDataUtils.h"

#include <string>

#include "FileParser/WordsDataManager.h"
#include "GameLogic/ExplicitLevelDataParser.h"
#include "GameLogic/LevelComposer.h"
#include "core/Console.h"

namespace {

// An entry whose board cannot be cut, or whose words the word store has no lists for, would end the
// composition; the manager's own descriptor serves instead.
bool CanBeFilled(const ExplicitLevelData& data) {
  const WordsDataManager& store = WordsDataManager::Instance();
  return data.BoardDimension() >= LevelComposer::MinBoardDimen &&
         data.BoardDimension() <= LevelComposer::MaxBoardDimen && data.MinWordSize() <= data.MaxWordSize() &&
         store.ContainsWordsForAmount(data.MinWordSize()) &&
         store.ContainsWordsForAmount(data.MaxWordSize()) && data.MinWordSize() >= store.GetMinWordSize() &&
         data.MaxWordSize() <= store.GetMaxWordSize();
}

}  // namespace

std::shared_ptr<const LevelDescriptor> ExplicitLevelDataUtils::GetExplicitOrBaseDescriptor(
    std::shared_ptr<const LevelDescriptor> baseLevelDescriptor, int globalLevel, int seedSalt) {
  const std::optional<ExplicitLevelData> data = ExplicitLevelDataParser::TryGetData(globalLevel);
  if (!data) {
    return baseLevelDescriptor;
  }
  if (!CanBeFilled(*data)) {
    Debugging::Console::LogWarning(
        "explicit_level_data: ignored the entry of level " + std::to_string(globalLevel) + " (side " +
        std::to_string(data->BoardDimension()) + ", words of " + std::to_string(data->MinWordSize()) +
        " to " + std::to_string(data->MaxWordSize()) + " letters): the side must lie within " +
        std::to_string(LevelComposer::MinBoardDimen) + " to " + std::to_string(LevelComposer::MaxBoardDimen) +
        " and the lengths within the word store's");
    return baseLevelDescriptor;
  }
  return std::make_shared<const ExplicitLevelDescriptor>(
      data->GridTemplateSeed(), data->WordsSeed(), data->BoardDimension(),
      WordSizeLimits(data->MinWordSize(), data->MaxWordSize()), data->PackWordLength(),
      data->DifficultyGradation(), seedSalt);
}
