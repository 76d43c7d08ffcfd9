// A run with the shipped data, an in-memory settings store, the touch blocker and helpers that press
// interface elements through the real pointer routing.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/PopupManager.h"
#include "engine/RectTransform.h"
#include "engine/Scenario.h"
#include "engine/ScriptedInput.h"
#include "engine/Settings.h"
#include "services/ServiceCallLog.h"
#include "shell/TouchBlocker.h"
#include "support/SentEvents.h"

namespace shelltest {

class ShellPopupFixture : public ::testing::Test {
 protected:
  ShellPopupFixture() {
    engine::Settings::Use(store_);
    TouchBlocker::Create();
    engine::Localization::SetCurrentLanguageCode("en");
  }
  ~ShellPopupFixture() override { engine::Settings::Use(nullptr); }

  // Lets every show or hide transition end and the touch blocker drop.
  void Settle() { scenario_.RunFor(1.0); }
  static engine::Vector2 Center(engine::GameObject& object) {
    const auto corners = engine::RectTransform::Of(object).GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5F;
  }
  // A tap on the element's centre, in one frame.
  void Tap(engine::GameObject& object) { TapAt(Center(object)); }
  void TapAt(engine::Vector2 position) {
    engine::ScriptedInput::Tap(position);
    scenario_.Step();
  }
  // The descendant of `root` at the path of child names ("Panel/Language"); fails the test when missing.
  static engine::GameObject& Child(engine::GameObject& root, std::string_view path) {
    engine::GameObject* at = &root;
    while (!path.empty()) {
      const std::size_t slash = path.find('/');
      const std::string_view name = path.substr(0, slash);
      engine::GameObject* found = nullptr;
      for (engine::GameObject* child : at->Children()) {
        found = found != nullptr || child->Name() != name ? found : child;
      }
      if (found == nullptr) {
        ADD_FAILURE() << "no child " << name << " under " << at->Name();
        return *at;
      }
      at = found;
      path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return *at;
  }
  // The screen hits sent in this run, by the name of the screen or popup.
  static int ScreenHits(std::string_view name) {
    int hits = 0;
    for (const std::string& payload : testing_support::SentEventPayloads("open_screen")) {
      hits += payload.find("\"" + std::string(name) + "\"") != std::string::npos ? 1 : 0;
    }
    return hits;
  }
  static engine::Popup* Top() { return engine::PopupManager::LastShownPopup(); }

  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
  engine::Scenario scenario_;
};

}  // namespace shelltest
