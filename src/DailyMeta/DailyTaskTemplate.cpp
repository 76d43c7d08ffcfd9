// The daily task record's constructor and its rule after reading.
#include "DailyMeta/DailyTaskTemplate.h"

#include <utility>

// Fills a record from given values and completes one that was read from storage. The constructor
// leaves _goldNumber at 0, so OnAfterDeserialize changes nothing in a record built that way.
DailyTaskTemplate::DailyTaskTemplate(::GameTaskType gameTaskType, std::int32_t resourceQuantity,
                                     std::int32_t number, ::ResourceItem resourceItem,
                                     std::string alphabetKey, std::int64_t ticksToUpdateTask,
                                     std::int64_t ticksToCollectedTask)
    : _gameTaskType(gameTaskType),
      _resourceQuantity(resourceQuantity),
      _number(number),
      _resourceItem(resourceItem),
      _alphabetKey(std::move(alphabetKey)),
      _ticksToUpdateTask(ticksToUpdateTask),
      _ticksToCollectedTask(ticksToCollectedTask) {}

void DailyTaskTemplate::OnAfterDeserialize() {
  // A record with quantity 0 and gold 50 ends with quantity 50; a quantity of 3 stays 3 whatever
  // the gold.
  if (_resourceQuantity == 0 && _goldNumber >= 1) {
    _resourceQuantity = _goldNumber;
  }
}
