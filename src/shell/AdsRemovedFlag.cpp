// The remove-ads flag in the settings store and its event.
#include "shell/AdsRemovedFlag.h"

#include "engine/Process.h"
#include "engine/Settings.h"

namespace {

struct AdsRemovedState {
  engine::Event<> removed;
};

}  // namespace

bool AdsRemovedFlag::IsAdsRemoved() {
  return engine::Settings::Current().GetInt(Key) == 1;
}

void AdsRemovedFlag::SetAdsRemoved() {
  if (IsAdsRemoved()) {
    return;
  }
  engine::Settings::Current().SetInt(Key, 1);
  OnAdsRemoved().Invoke();
}

engine::Event<>& AdsRemovedFlag::OnAdsRemoved() {
  return engine::Process::Current().State<AdsRemovedState>().removed;
}
