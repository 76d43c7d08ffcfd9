// The application's focus changes, with its quit notice taken as a focus loss, for one handler while the
// object lives.
#pragma once

#include <functional>

#include "engine/Application.h"
#include "engine/Subscription.h"

namespace Orvalle::BiAnalytics {

class FocusNotices {
 public:
  explicit FocusNotices(const std::function<void(bool)>& onFocusChanged)
      : _focus(engine::Application::FocusChanged().Subscribe(onFocusChanged)),
        _quit(engine::Application::Quitting().Subscribe([onFocusChanged] { onFocusChanged(false); })) {}

 private:
  engine::Subscription _focus;
  engine::Subscription _quit;
};

}  // namespace Orvalle::BiAnalytics
