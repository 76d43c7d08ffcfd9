// A store that holds automatic-hint values as an earlier fetch left them for the last-fetched getters.
#pragma once

#include "core/RCManager.h"
#include "engine/Settings.h"
#include "game/SmallWordsOrder.h"

namespace gametest {

// Writes the fields of an AutoHintSettings into a settings store under the keys RCManager names:
// the switch as the integer 1 or 0, the levels, percentages and word bounds as floats. Every key
// is set on each call, so a second call on the same store leaves no value of the first behind.
inline void StoreFetchedAutoHints(engine::Settings& store, const AutoHintSettings& s) {
  store.SetInt(RCManager::AUTO_HINTS_ENABLED, s.enabled ? 1 : 0);
  store.SetFloat(RCManager::AUTO_HINTS_LEVEL_START, s.levelStart);
  store.SetFloat(RCManager::AUTO_HINTS_LEVEL_END, s.levelEnd);
  store.SetFloat(RCManager::AUTO_HINTS_LEVEL_MIN_PERCENT, s.levelMinPercent);
  store.SetFloat(RCManager::AUTO_HINTS_LEVEL_MAX_PERCENT, s.levelMaxPercent);
  store.SetFloat(RCManager::AUTO_HINTS_PERCENT_MIN_WORDS, s.minWords);
  store.SetFloat(RCManager::AUTO_HINTS_PERCENT_MAX_WORDS, s.maxWords);
  store.SetFloat(RCManager::AUTO_HINTS_PERCENT_MIN_FROM, s.minFrom);
  store.SetFloat(RCManager::AUTO_HINTS_PERCENT_MAX_FROM, s.maxFrom);
  store.SetFloat(RCManager::AUTO_HINTS_PERCENT_MIN_TO, s.minTo);
  store.SetFloat(RCManager::AUTO_HINTS_PERCENT_MAX_TO, s.maxTo);
}

}  // namespace gametest
