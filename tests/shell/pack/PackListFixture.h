// The pack list of the main menu over the shipped data: packs of one language in an in-memory store, a
// 1080 × 1400 list area on a canvas, and menu neighbours that record the calls the tiles hand over.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Localization.h"
#include "engine/Paths.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "engine/Widgets.h"
#include "services/ServiceCallLog.h"
#include "shell/MainMenuNeighbours.h"
#include "shell/pack/PackTilesList.h"
#include "shell/pack/PacksDataManager.h"
#include "support/SentEvents.h"

namespace shelltest {

// The menus other neighbours stay the logging stand-ins.
class PackListNeighbours : public InertMainMenuNeighbours {
 public:
  explicit PackListNeighbours(std::vector<std::string>& calls) : calls_(calls) {}
  void ShowRegularGame(std::string_view packId) override { calls_.push_back("game " + std::string(packId)); }

 private:
  std::vector<std::string>& calls_;
};

class PackListFixture : public ::testing::Test {
 protected:
  static constexpr float kViewHeight = 1400;

  PackListFixture() {
    engine::Paths::SetDataDir(TAMBERLYN_SOURCE_DATA_DIR);
    engine::Settings::Use(store);
    engine::Localization::SetCurrentLanguageCode("en");
    PacksDataManager::InitPacks();
    MainMenuNeighbours::Use(std::make_shared<PackListNeighbours>(calls));
    engine::Canvas& canvas = engine::Widgets::CreateCanvas("Screen");
    area = &engine::Widgets::CreateElement(canvas.gameObject(), "Regular view");
    area->Place({0.5F, 0.5F}, {0, 0}, {1080, kViewHeight});
    list = &PackTilesList::Build(area->gameObject());
    content = &engine::RectTransform::Of(list->gameObject());
    view = content->Parent();
  }
  ~PackListFixture() override {
    MainMenuNeighbours::Use(nullptr);
    engine::Settings::Use(nullptr);
    engine::Paths::SetDataDir({});
  }

  static std::string PackId(int index) { return *PacksDataManager::GetPackId(index); }
  // Solved levels of the packs from the first on, then the unlocks that follow from them.
  static void Progress(const std::vector<int>& solved) {
    for (std::size_t i = 0; i < solved.size(); ++i) {
      PacksDataManager::SetPackProgress(PackId(static_cast<int>(i)), solved[i], true);
    }
    PacksDataManager::InitUnlockedPacks();
  }
  // The tile's pivot in the view's space, from the view's top edge (negative below it).
  float ViewY(const PackTile& tile) const {
    return view->InverseTransformPoint(engine::RectTransform::Of(tile.gameObject()).Position()).y;
  }
  // Scrolls so that the tile's pivot lands `y` from the view's top edge, and lets a frame run.
  void ScrollTileTo(const PackTile& tile, float y) {
    content->SetAnchoredPosition(content->AnchoredPosition() + engine::Vector2{0, y - ViewY(tile)});
    scenario.Step();
  }
  // The packs (1-based numbers) the window's tiles show, top to bottom.
  std::vector<int> WindowPacks() const {
    std::vector<int> shown;
    for (const PackTile* tile : list->VisibleTiles()) {
      shown.push_back(tile->PackNumber() + 1);
    }
    return shown;
  }
  std::vector<std::string> SentEvents(const std::string& name) const {
    return testing_support::SentEventPayloads(name);
  }

  std::shared_ptr<engine::Settings> store = engine::Settings::InMemory();
  std::vector<std::string> calls;
  engine::Scenario scenario;
  engine::RectTransform* area = nullptr;
  PackTilesList* list = nullptr;
  engine::RectTransform* content = nullptr;
  engine::RectTransform* view = nullptr;
};

}  // namespace shelltest
