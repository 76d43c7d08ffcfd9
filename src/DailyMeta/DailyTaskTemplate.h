// One daily task's shape: its kind, number, item with a quantity, alphabet key and two time spans. A plain
// stored record; nothing in the game makes or reads one yet.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "DailyMeta/GameTaskType.h"
#include "engine/JsonFields.h"
#include "shell/ResourceItem.h"

class DailyTaskTemplate {
 public:
  DailyTaskTemplate() = default;
  DailyTaskTemplate(::GameTaskType gameTaskType, std::int32_t resourceQuantity, std::int32_t number,
                    ::ResourceItem resourceItem, std::string alphabetKey, std::int64_t ticksToUpdateTask,
                    std::int64_t ticksToCollectedTask);

  ::GameTaskType GameTaskType() const { return _gameTaskType; }
  std::int32_t ResourceQuantity() const { return _resourceQuantity; }
  std::int32_t Number() const { return _number; }
  ::ResourceItem ResourceItem() const { return _resourceItem; }
  const std::string& AlphabetKey() const { return _alphabetKey; }
  std::int64_t TicksToUpdateTask() const { return _ticksToUpdateTask; }
  std::int64_t TicksToCollectedTask() const { return _ticksToCollectedTask; }

  // Older records kept the quantity as a gold number: it stands in for a quantity they did not store.
  void OnAfterDeserialize();

  static constexpr auto Fields() {
    return std::tuple{engine::Field("_gameTaskType", &DailyTaskTemplate::_gameTaskType),
                      engine::Field("_goldNumber", &DailyTaskTemplate::_goldNumber),
                      engine::Field("_resourceQuantity", &DailyTaskTemplate::_resourceQuantity),
                      engine::Field("_number", &DailyTaskTemplate::_number),
                      engine::Field("_resourceItem", &DailyTaskTemplate::_resourceItem),
                      engine::Field("_alphabetKey", &DailyTaskTemplate::_alphabetKey),
                      engine::Field("_ticksToUpdateTask", &DailyTaskTemplate::_ticksToUpdateTask),
                      engine::Field("_ticksToCollectedTask", &DailyTaskTemplate::_ticksToCollectedTask)};
  }

 private:
  ::GameTaskType _gameTaskType = ::GameTaskType::Tournament;
  std::int32_t _goldNumber = 0;
  std::int32_t _resourceQuantity = 0;
  std::int32_t _number = 0;
  ::ResourceItem _resourceItem = ::ResourceItem::Coin;
  std::string _alphabetKey;
  std::int64_t _ticksToUpdateTask = 0;
  std::int64_t _ticksToCollectedTask = 0;
};
