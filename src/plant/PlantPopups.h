// What the plant popups share: showing a popup by its name while keeping it as its class's instance, and the
// frame-time measurement and screenshot request each sends when it opens.
#pragma once

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/Process.h"
#include "shell/DialogUtil/BasePopup.h"

namespace plant {

template <class T>
struct KeptPopup {
  engine::Handle<T> instance;
};

// The kept instance of T, or nullptr once it is gone.
template <class T>
T* KeptInstance() {
  return engine::Process::Current().State<KeptPopup<T>>().instance.Get();
}

// Registers T's template, shows it by T::kName and keeps it; nullptr when it cannot be shown.
template <class T>
T* ShowKept() {
  T::Register();
  T* popup = DialogUtil::BasePopup::ShowInternal<T>(T::kName);
  if (popup != nullptr) {
    engine::Process::Current().State<KeptPopup<T>>().instance = popup;
  }
  return popup;
}

// The frame-time measurement `frameTimePlacement` and a 6 × 8 screenshot with analytics `delay` seconds on.
void ReportPopupOpened(std::string frameTimePlacement, std::string screenshotPlacement, float delay);

}  // namespace plant
