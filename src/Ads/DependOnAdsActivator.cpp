// The objects follow the ads-removed flag once, when the component starts.
#include "Ads/DependOnAdsActivator.h"

#include "shell/AdsRemovedFlag.h"

void DependOnAdsActivator::ActivateIfNeeded() {
  const bool active = AdsRemovedFlag::IsAdsRemoved() == adsRemoved;
  for (const engine::Handle<engine::GameObject>& object : objects) {
    if (engine::GameObject* target = object.Get()) {
      target->SetActive(active);
    }
  }
}
