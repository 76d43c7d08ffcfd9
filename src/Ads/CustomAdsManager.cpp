// The promotion banners' lists and counts.
#include "Ads/CustomAdsManager.h"

#include <algorithm>

#include "core/RCManager.h"
#include "engine/Handle.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "lang/Format.h"

namespace {

// Reads each placement's banner names from remote configuration and keeps show and click counts
// for them in the engine settings. The counts are stored under keys built from placement and name,
// so they outlast the run, while the current component and the activation flag live in per-process
// state. The views count through the Increase methods, and GetBannerShowedTimesMap joins the
// configured list with the stored show counts.
constexpr std::string_view kNameSeparators = ", |";

struct CustomAdsState {
  engine::Handle<CustomAdsManager> instance;
  bool inited = false;
};

CustomAdsState& State() {
  return engine::Process::Current().State<CustomAdsState>();
}

}  // namespace

CustomAdsManager* CustomAdsManager::Instance() {
  return State().instance.Get();
}

bool CustomAdsManager::Inited() {
  return State().inited;
}

void CustomAdsManager::Init() {
  State().inited = true;
}

void CustomAdsManager::Awake() {
  // A component that wakes later replaces the earlier one as the instance.
  State().instance = *this;
}

std::vector<std::string> CustomAdsManager::GetBannersName(std::string_view placement) const {
  const std::string text = RCManager::GetString(lang::Format(PROMO_PLACEMENT_BANNERS_NAME, placement));
  std::vector<std::string> names;
  std::size_t start = 0;
  // For "a, b|c" the empty piece between comma and space is dropped, giving a, b and c. When no
  // separator is left, the end is the text's size, and the next start lies past it and stops the
  // loop. An empty text gives an empty list.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find_first_of(kNameSeparators, start), text.size());
    if (end > start) {
      names.push_back(text.substr(start, end - start));
    }
    start = end + 1;
  }
  return names;
}

// The counts are found again only by this exact text, such as banner_showed_menu_x for placement
// menu and name x; changing the pattern would start every show count from 0.
std::string CustomAdsManager::ShowedKey(std::string_view placement, std::string_view name) {
  return lang::Format("banner_showed_{0}_{1}", placement, name);
}

std::string CustomAdsManager::ClickedKey(std::string_view placement, std::string_view name) {
  return lang::Format("banner_clicked_{0}_{1}", placement, name);
}

int CustomAdsManager::GetBannerShowedTimes(std::string_view placement, std::string_view name) const {
  return engine::Settings::Current().GetInt(ShowedKey(placement, name), 0);
}

void CustomAdsManager::IncreaseBannerShowedTimes(std::string_view placement, std::string_view name) {
  engine::Settings::Current().SetInt(ShowedKey(placement, name), GetBannerShowedTimes(placement, name) + 1);
}

int CustomAdsManager::GetBannerClickedTimes(std::string_view placement, std::string_view name) const {
  return engine::Settings::Current().GetInt(ClickedKey(placement, name), 0);
}

void CustomAdsManager::IncreaseBannerClickedTimes(std::string_view placement, std::string_view name) {
  engine::Settings::Current().SetInt(ClickedKey(placement, name), GetBannerClickedTimes(placement, name) + 1);
}

std::vector<std::pair<std::string, int>> CustomAdsManager::GetBannerShowedTimesMap(
    std::string_view placement) const {
  std::vector<std::pair<std::string, int>> map;
  for (std::string& name : GetBannersName(placement)) {
    // A name listed twice keeps its first position. The linear search preserves list order, which
    // a sorted map would lose.
    if (std::none_of(map.begin(), map.end(), [&name](const auto& entry) { return entry.first == name; })) {
      // The count is read before the name is moved into the list, as the moved string can no
      // longer serve as a key.
      const int shown = GetBannerShowedTimes(placement, name);
      map.emplace_back(std::move(name), shown);
    }
  }
  return map;
}
