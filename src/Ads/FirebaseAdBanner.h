// The game's own promotion banner in a screen: picks one of its placement's remotely configured banners,
// downloads its picture, fills its texts and colours, shows it, and on a click opens its link and grants the
// first click's coins through a static event.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"
#include "lang/DateTime.h"

class FirebaseAdBanner final : public engine::Component {
 public:
  enum class BannerType { URL = 0 };
  // (coins, placement, banner name)
  using SampleEventHandler = engine::Event<int, std::string, std::string>;

  static constexpr int LOADING_TIMEOUT_SECONDS = 10;
  // The banner's remote keys, {0} = the banner name.
  static constexpr std::string_view URL_KEY = "promo_banner_{0}_url";
  static constexpr std::string_view IMG_KEY = "promo_banner_{0}_img";
  static constexpr std::string_view TITLE_KEY = "promo_banner_{0}_title";
  static constexpr std::string_view TEXT_KEY = "promo_banner_{0}_text";
  static constexpr std::string_view BUTTON_TEXT_KEY = "promo_banner_{0}_button_text";
  static constexpr std::string_view BG_COLOR_KEY = "promo_banner_{0}_bg_color";
  static constexpr std::string_view BTN_COLOR_KEY = "promo_banner_{0}_btn_color";
  static constexpr std::string_view TYPE_KEY = "promo_banner_{0}_type";
  static constexpr std::string_view COINS_KEY = "promo_banner_{0}_coins";
  static constexpr std::string_view MAX_TIMES_KEY = "promo_banner_{0}_max_times";
  // Pictures come from outside, so only these are taken.
  static constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;

  // Raised on the first click of a banner that grants coins; kept for the whole run.
  static SampleEventHandler& OnRewardedActionPerformed();

  // A banner view for `placement` under `parent`, filling it: a panel with the picture at its left, the
  // title, the description, the button and a close button. Hidden until it has loaded.
  static FirebaseAdBanner& Build(engine::GameObject& parent, std::string_view placement);

  std::string Placement;
  std::string CurrentBannerName;
  engine::Handle<engine::GameObject> Content;
  engine::Handle<engine::GameObject> PlaceHolder;
  engine::Handle<engine::Image> Image;
  engine::Handle<engine::Image> BgImage;
  engine::Handle<engine::Image> BtnImage;
  engine::Handle<engine::Text> TitleText;
  engine::Handle<engine::Text> DescriptionText;
  engine::Handle<engine::Text> ButtonText;
  lang::DateTime LoadingStart;

  void Load();
  void Show();
  void Hide();
  void Close();
  void Click();
  void CheckTimeoutReload();
  void OnLoadSuccess(const std::optional<engine::Texture2D>& picture);
  void OnLoadFailed(std::string_view message);
  BannerType CurrentBannerType() const;
  bool IsLoading() const { return isLoading_; }

 protected:
  void Awake() override;
  // Hides the banner and loads one.
  void Start() override;

 private:
  engine::Routine Loading();
  // Why a downloaded answer may not be shown as a picture; none when it may.
  static std::optional<std::string> RefusedPicture(std::string_view url, const std::string& body);
  std::string Key(std::string_view templ) const;
  // Shows the picture in Image; false when it could not be kept for drawing.
  bool ShowPicture(const engine::Texture2D& picture);

  bool isLoading_ = false;
  // The last success broke off with an error.
  bool brokenOff_ = false;
};
