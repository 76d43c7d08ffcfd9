// The sample banners arrive as this run's remote values, so the view goes through the activation, the
// choice and the download as in the game.
#include "app/PromoBannerScene.h"

#include <map>
#include <string>

#include "Ads/FirebaseAdBanner.h"
#include "engine/Canvas.h"
#include "engine/SceneManager.h"
#include "engine/Widgets.h"
#include "services/FirebaseRemoteConfig.h"
#include "services/local/LocalEndpoints.h"

namespace app {
namespace {

// Scripts a successful remote fetch with sample values and builds a scene with one banner on top
// of it. Registering stores a builder; when that runs, the values are scripted first and the
// banner view is built last, so its keys are in place by then. The two meet through the placement:
// the list key ends in the same word as kPlacement, and each banner named in the list has its own
// group of keys.
std::map<std::string, std::string> SampleValues() {
  // The first value lists two banners, quiz and tiles, parted by a bar. Only quiz has coins and
  // only tiles a background colour, so the samples differ in the keys they carry.
  return {
      {"promo_placement_banners_sample", "quiz|tiles"},
      {"promo_banner_quiz_img", services::LocalEndpoints::PromoPictureUrl("quiz.png")},
      {"promo_banner_quiz_title", "Word Quiz"},
      {"promo_banner_quiz_text", "A riddle a day, coins for each answer"},
      {"promo_banner_quiz_button_text", "Play"},
      {"promo_banner_quiz_btn_color", "4B78DC"},
      {"promo_banner_quiz_url", "https://example.com/word-quiz"},
      {"promo_banner_quiz_coins", "25"},
      {"promo_banner_tiles_img", services::LocalEndpoints::PromoPictureUrl("tiles.png")},
      {"promo_banner_tiles_title", "Letter Tiles"},
      {"promo_banner_tiles_text", "Slide the tiles into words"},
      {"promo_banner_tiles_button_text", "Open"},
      {"promo_banner_tiles_bg_color", "F3EFE6"},
      {"promo_banner_tiles_btn_color", "FF8E26"},
      {"promo_banner_tiles_url", "https://example.com/letter-tiles"},
  };
}

}  // namespace

void PromoBannerScene::Register() {
  engine::SceneManager::Register(kSceneName, [](engine::Scene&) {
    services::FirebaseRemoteConfig::Script(
        {{services::FirebaseRemoteConfig::FetchOutcome::Success, SampleValues()}});
    engine::GameObject& root = engine::Widgets::CreateCanvas("Canvas").gameObject();
    engine::Widgets::CreateBackground(root);
    engine::Widgets::CreateText(root, "Title", "Promotion banner sample", {.fontSize = 56})
        .rectTransform()
        .Place({0.5F, 0.5F}, {0, 260}, {1000, 120});
    engine::RectTransform& area = engine::Widgets::CreateElement(root, "Banner area");
    area.Place({0.5F, 0.5F}, {0, 0}, {960, 200});
    FirebaseAdBanner::Build(area.gameObject(), kPlacement);
  });
}

}  // namespace app
