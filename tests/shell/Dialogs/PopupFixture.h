// A run of the shell with its popups: a terms table of the popups' own terms, a settings store, the touch
// blocker, and helpers that tap a control as a player would and read the analytics events sent.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/PopupManager.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Scenario.h"
#include "engine/ScriptedInput.h"
#include "engine/Settings.h"
#include "services/FirebaseRemoteConfig.h"
#include "services/ServiceCallLog.h"
#include "shell/TouchBlocker.h"
#include "support/SentEvents.h"

namespace shelltest {

class PopupFixture : public ::testing::Test {
 protected:
  PopupFixture() {
    folder_.Write("resources/Localization/terms.csv",
                  "Term,ru,en\n"
                  "yes,Да,Yes\n"
                  "no,Нет,No\n"
                  "save,Сохранить,Save\n"
                  "Cancel,Отмена,Cancel\n"
                  "gdpr_popup_title,Конфиденциальность,Your privacy\n"
                  "Plants/plant_locked_popup_message,Откроется на уровне {0},Opens at level {0}\n"
                  "shop_purchase_unavailable_title,Магазин,Shop\n"
                  "shop_purchase_unavailable_message,Покупки недоступны,Purchases are not available\n");
    // The shipped sprites, so that the popups draw as they do in the game.
    std::filesystem::create_directory_symlink(std::filesystem::path(TAMBERLYN_SOURCE_DATA_DIR) / "assets",
                                              folder_.Path() / "assets");
    UseEdition(0);
  }
  ~PopupFixture() override {
    scenario_.reset();
    engine::Resources::ClearCache();
    engine::Paths::SetDataDir({});
    engine::Settings::Use(nullptr);
  }

  // A new run of edition 0 or 1 against a fresh store.
  void UseEdition(int edition) {
    scenario_.reset();
    engine::Resources::ClearCache();
    CopyShipped("resources/QuexvaneKVX.json");
    CopyShipped("resources/QuexvaneKVXC.json");
    std::string settings = Shipped("resources/GameMode/GameModeSettings.json");
    const std::string mode = "\"_gameMode\": 0";
    settings.replace(settings.find(mode), mode.size(), "\"_gameMode\": " + std::to_string(edition));
    folder_.Write("resources/GameMode/GameModeSettings.json", settings);
    engine::Paths::SetDataDir(folder_.Path());
    engine::Settings::Use(engine::Settings::InMemory());
    scenario_ = std::make_unique<engine::Scenario>();
    TouchBlocker::Create();
  }

  // Lets every transition end and the touch blocker drop.
  void Settle() { scenario_->RunFor(1.0); }
  void Step(int frames = 1) { scenario_->Step(frames); }
  // A tap on the control's centre, in one frame.
  void Tap(const engine::GameObject& control) {
    const auto corners =
        engine::RectTransform::Of(const_cast<engine::GameObject&>(control)).GetWorldCorners();
    engine::ScriptedInput::Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    scenario_->Step();
  }
  // The descendant of `root` at the path of names ("Panel/Ok"); fails the test when there is none.
  static engine::GameObject& Child(const engine::GameObject& root, const std::string& path) {
    const engine::GameObject* object = &root;
    std::stringstream names(path);
    std::string name;
    while (std::getline(names, name, '/')) {
      const engine::GameObject* next = nullptr;
      for (engine::GameObject* child : object->Children()) {
        if (child->Name() == name) {
          next = child;
          break;
        }
      }
      if (next == nullptr) {
        ADD_FAILURE() << "no " << name << " under " << object->Name();
        return const_cast<engine::GameObject&>(root);
      }
      object = next;
    }
    return const_cast<engine::GameObject&>(*object);
  }
  void Back() {
    engine::ScriptedInput::Key(engine::KeyCode::Escape);
    scenario_->Step();
  }
  static void UseLanguage(const std::string& code) {
    ASSERT_TRUE(engine::Localization::SetCurrentLanguageCode(code));
  }
  // A live remote value, as an activated fetch would bring it.
  static void SetRemote(const std::string& key, std::string value) {
    services::FirebaseRemoteConfig::SetDefaultsAsync({{key, std::move(value)}});
  }
  static bool NoPopupShown() { return engine::PopupManager::LastShownPopup() == nullptr; }

  // The JSON payloads of the analytics events named `name` sent in this run, in order.
  static std::vector<std::string> Sent(const std::string& name) {
    return testing_support::SentEventPayloads(name);
  }

  engine::Scenario& Run() { return *scenario_; }

 private:
  static std::string Shipped(const char* asset) {
    std::ifstream shipped(std::filesystem::path(TAMBERLYN_SOURCE_DATA_DIR) / asset, std::ios::binary);
    std::ostringstream text;
    text << shipped.rdbuf();
    return text.str();
  }
  void CopyShipped(const char* asset) { folder_.Write(asset, Shipped(asset)); }

  engine::testing::TestFolder folder_;
  std::unique_ptr<engine::Scenario> scenario_;
};

}  // namespace shelltest
