// The cross-promotion banners' lists per placement from remote configuration, and their stored show and
// click counts. Banner views wait until remote configuration has been activated (Inited).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/RCManagerKeys.h"
#include "engine/Component.h"

class CustomAdsManager final : public engine::Component {
 public:
  static constexpr std::string_view PROMO_PLACEMENT_BANNERS_NAME =
      RCManagerKeys::PROMO_PLACEMENT_BANNERS_TEMPLATE;

  // The last manager component made; nullptr before.
  static CustomAdsManager* Instance();
  static bool Inited();
  // Remote configuration's call after every activation.
  static void Init();

  // The placement's banner names, separated by commas, vertical bars or spaces, empty ones dropped.
  std::vector<std::string> GetBannersName(std::string_view placement) const;
  int GetBannerShowedTimes(std::string_view placement, std::string_view name) const;
  void IncreaseBannerShowedTimes(std::string_view placement, std::string_view name);
  int GetBannerClickedTimes(std::string_view placement, std::string_view name) const;
  void IncreaseBannerClickedTimes(std::string_view placement, std::string_view name);
  // Each listed name once, in list order, with its show count.
  std::vector<std::pair<std::string, int>> GetBannerShowedTimesMap(std::string_view placement) const;

  static std::string ShowedKey(std::string_view placement, std::string_view name);
  static std::string ClickedKey(std::string_view placement, std::string_view name);

 protected:
  void Awake() override;
};
