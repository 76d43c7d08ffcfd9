#include "GameLogic/ExplicitLevelDataUtils.h"

#include "GameLogic/ExplicitLevelDataParser.h"

std::shared_ptr<const LevelDescriptor> ExplicitLevelDataUtils::GetExplicitOrBaseDescriptor(
    std::shared_ptr<const LevelDescriptor> baseLevelDescriptor, int globalLevel, int seedSalt) {
  const std::optional<ExplicitLevelData> data = ExplicitLevelDataParser::TryGetData(globalLevel);
  if (!data) {
    return baseLevelDescriptor;
  }
  return std::make_shared<const ExplicitLevelDescriptor>(
      data->GridTemplateSeed(), data->WordsSeed(), data->BoardDimension(),
      WordSizeLimits(data->MinWordSize(), data->MaxWordSize()), data->PackWordLength(),
      data->DifficultyGradation(), seedSalt);
}
