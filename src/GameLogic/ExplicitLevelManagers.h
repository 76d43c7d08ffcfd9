// The six managers that wrap an ordinary one and replace its descriptor by the explicit entry of the next
// level of the last unlocked pack, when remote configuration has one.
#pragma once

#include <memory>
#include <string_view>

#include "GameLogic/ExplicitLevelDataUtils.h"
#include "GameLogic/LevelManager1.h"
#include "GameLogic/LevelManager1Randomized.h"
#include "GameLogic/LevelManager1RandomizedV2.h"
#include "GameLogic/LevelManager2.h"
#include "GameLogic/LevelManager3.h"
#include "GameLogic/LevelManagerAIv1.h"
#include "shell/pack/PacksDataManager.h"

template <class Base>
class ExplicitLevelManager : public Base {
 public:
  // The base manager's descriptor, built in full (so its stored state and model run as usual), or the
  // explicit entry of LastAvailableGlobalLevelNumber + 1 when there is one.
  std::shared_ptr<const LevelDescriptor> GetLevelDescriptor(std::string_view packId) override {
    const int level = PacksDataManager::LastAvailableGlobalLevelNumber() + 1;
    std::shared_ptr<const LevelDescriptor> base = Base::GetLevelDescriptor(packId);
    return ExplicitLevelDataUtils::GetExplicitOrBaseDescriptor(std::move(base), level,
                                                               this->GetWordListSeedSalt(level));
  }
  // Nothing: the base manager is run in full first.
  std::shared_ptr<const LevelDescriptor> GetLevelDescriptorAhead(int) override { return nullptr; }
};

class ExplicitLevelManager1 : public ExplicitLevelManager<LevelManager1> {
 public:
  static constexpr std::string_view ID = "elm1";
  std::string_view LevelManagerId() const override { return ID; }
};

class ExplicitLevelManager2 : public ExplicitLevelManager<LevelManager2> {
 public:
  static constexpr std::string_view ID = "elm2";
  std::string_view LevelManagerId() const override { return ID; }
};

class ExplicitLevelManager3 : public ExplicitLevelManager<LevelManager3> {
 public:
  static constexpr std::string_view ID = "elm3";
  std::string_view LevelManagerId() const override { return ID; }
};

class ExplicitLevelManager1Randomized : public ExplicitLevelManager<LevelManager1Randomized> {
 public:
  static constexpr std::string_view ID = "elm1r";
  std::string_view LevelManagerId() const override { return ID; }
};

class ExplicitLevelManager1RandomizedV2 : public ExplicitLevelManager<LevelManager1RandomizedV2> {
 public:
  static constexpr std::string_view ID = "elm1r_v2_seeds";
  std::string_view LevelManagerId() const override { return ID; }
};

class ExplicitLevelManagerAIv1 : public ExplicitLevelManager<LevelManagerAIv1> {
 public:
  static constexpr std::string_view ID = "elm_ai_v1";
  std::string_view LevelManagerId() const override { return ID; }
};
