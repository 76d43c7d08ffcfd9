// The tables carry a value per edition; the fill-words edition takes the first, every other one the second.
#pragma once

#include "GameMode/GameModeSettings.h"

namespace plant {

template <class T>
T PickByEdition(T fillWords, T other) {
  return GameModeSettings::Instance().GameMode() == GameMode::GameMode::Tamberlyn ? fillWords : other;
}

}  // namespace plant
