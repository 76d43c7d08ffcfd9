// The promotion banner's choice, load, show, click and close.
#include "Ads/FirebaseAdBanner.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Ads/CustomAdsManager.h"
#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "core/Console.h"
#include "core/CustomSettingsRequest.h"
#include "core/RCManager.h"
#include "engine/Button.h"
#include "engine/Http.h"
#include "engine/Palette.h"
#include "engine/Paths.h"
#include "engine/Process.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/UrlOpener.h"
#include "engine/Waits.h"
#include "engine/Widgets.h"
#include "lang/Format.h"
#include "shell/ColorsManager.h"

namespace {

using Analytics = AndroidIosFirebaseAnalyticsManager;
using Console = Debugging::Console;

// Runs a promotion banner from choice to click. Start hides the view and calls Load, which picks
// an eligible banner name and starts the Loading coroutine; that ends in OnLoadSuccess, which
// fills and shows the banner, or in OnLoadFailed, which schedules another Load. CurrentBannerName
// is the shared key for the remote values, the show and click counters and the analytics hits, so
// it must be chosen before they are used. isLoading_ and brokenOff_ decide whether a new attempt
// may start.
constexpr int kDefaultMaxTimes = 1000000;
constexpr double kNotInitedRetrySeconds = 2;
constexpr double kFailedRetrySeconds = 5;
constexpr double kHideAfterCoinsSeconds = 1;
constexpr const char* kPictureFolder = "promo_banners";

// Shared by the banner views of the process: the reward event does not depend on a single view,
// and the counter keeps picture names from repeating within a run.
struct BannerStatics {
  FirebaseAdBanner::SampleEventHandler onRewardedActionPerformed;
  int pictures = 0;
};

BannerStatics& Statics() {
  return engine::Process::Current().State<BannerStatics>();
}

// compare stops at the end of the body, so a body shorter than the magic, even an empty one, is
// simply unequal.
bool StartsWith(const std::string& body, std::string_view magic) {
  return body.compare(0, magic.size(), magic) == 0;
}

// A colour of exactly six hexadecimal digits, or `fallback` with the reason logged.
engine::Color ColorOr(const std::string& hex, engine::Color fallback) {
  try {
    // An empty remote value ends here too, so a banner without a configured colour gets the
    // fallback and a log line.
    if (hex.size() != 6) {
      throw std::invalid_argument("'" + hex + "' is not a colour of six hexadecimal digits");
    }
    const engine::Color32 color = *ColorsManager::HexToColor(hex);
    // Bytes from 0 to 255 become 0 to 1, so 51 becomes 0.2. Alpha is fixed at 1, so a remote
    // colour cannot make the banner transparent.
    return {static_cast<float>(color.r) / 255, static_cast<float>(color.g) / 255,
            static_cast<float>(color.b) / 255, 1};
  } catch (const std::invalid_argument& error) {
    Console::Log(error.what());
    return fallback;
  }
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) {
    text->SetText(value);
  }
}

}  // namespace

FirebaseAdBanner::SampleEventHandler& FirebaseAdBanner::OnRewardedActionPerformed() {
  return Statics().onRewardedActionPerformed;
}

// Creates the parts and stores handles to those that loading fills later. PlaceHolder is not set
// here; Show and Hide skip it until someone assigns one.
FirebaseAdBanner& FirebaseAdBanner::Build(engine::GameObject& parent, std::string_view placement) {
  namespace pal = engine::palette;
  engine::RectTransform& root = engine::Widgets::CreateElement(parent, "Promotion banner");
  root.Stretch();
  auto& view = root.gameObject().AddComponent<FirebaseAdBanner>();
  view.Placement = std::string(placement);

  engine::Image& panel = engine::Widgets::CreatePanel(root.gameObject(), "Content", pal::kWhite);
  panel.rectTransform().Stretch();
  view.Content = panel.gameObject();
  view.BgImage = panel;
  engine::Image& picture = engine::Widgets::CreateImage(panel.gameObject(), "Picture", "coin");
  picture.rectTransform().SetAnchors({0, 0.5F});
  picture.rectTransform().SetPivot({0.5F, 0.5F});
  picture.rectTransform().SetAnchoredPosition({70, 0});
  // Centred 70 from the left edge and 108 wide, the picture spans 16 to 124.
  picture.rectTransform().SetSizeDelta({108, 108});
  picture.SetPreserveAspect(true);
  picture.SetRaycastTarget(false);
  view.Image = picture;

  const engine::TextStyle dark{
      .fontSize = 36, .color = pal::kLetter, .alignment = engine::TextAnchor::MiddleLeft};
  engine::Text& title = engine::Widgets::CreateText(panel.gameObject(), "Title", "", dark);
  title.rectTransform().Stretch(140, 64, 330, 8);
  view.TitleText = title;
  engine::TextStyle small = dark;
  small.fontSize = 28;
  small.bold = false;
  engine::Text& description = engine::Widgets::CreateText(panel.gameObject(), "Description", "", small);
  description.rectTransform().Stretch(140, 8, 330, 70);
  view.DescriptionText = description;

  engine::Button& button = engine::Widgets::CreateButton(panel.gameObject(), "Button", "",
                                                         {.color = pal::kGreen, .label = {.fontSize = 34}});
  button.rectTransform().Place({1, 0.5F}, {-80, 0}, {240, 96});
  button.OnClick().Subscribe(view, [&view] { view.Click(); });
  view.BtnImage = button.gameObject().GetComponent<engine::Image>();
  view.ButtonText = button.gameObject().GetComponentInChildren<engine::Text>(true);

  engine::Button& close = engine::Widgets::CreateButton(
      panel.gameObject(), "Close", "x",
      {.sprite = "pill", .color = pal::kChip, .label = {.fontSize = 30, .color = pal::kLetter}});
  close.rectTransform().Place({1, 1}, {-4, -4}, {56, 56});
  close.OnClick().Subscribe(view, [&view] { view.Close(); });
  return view;
}

void FirebaseAdBanner::Awake() {
  LoadingStart = engine::Time::Now();
}

void FirebaseAdBanner::Start() {
  // Hiding comes first so that the panel is not seen with empty texts while the download runs.
  Hide();
  Load();
}

std::string FirebaseAdBanner::Key(std::string_view templ) const {
  return lang::Format(templ, CurrentBannerName);
}

// Chooses a banner for the placement and starts its download. While a load is running, a call only
// checks that load's time-out and does not start a second one.
void FirebaseAdBanner::Load() {
  Console::Log("Load banner: " + Placement);
  if (isLoading_) {
    CheckTimeoutReload();
    return;
  }
  CustomAdsManager* manager = CustomAdsManager::Instance();
  if (!CustomAdsManager::Inited() || manager == nullptr) {
    // The show and click counters are needed for the choice, so Load calls itself again every 2
    // seconds until the manager is ready.
    Invoke("Load", kNotInitedRetrySeconds, [this] { Load(); });
    return;
  }
  std::vector<std::pair<std::string, int>> eligible;
  for (auto& [name, shown] : manager->GetBannerShowedTimesMap(Placement)) {
    const int maxTimes = RCManager::GetInt(lang::Format(MAX_TIMES_KEY, name), kDefaultMaxTimes);
    // A banner that pays coins drops out after its first click, because the reward is granted only
    // once; a banner without coins stays eligible however often it is clicked.
    const bool coinsTaken = manager->GetBannerClickedTimes(Placement, name) != 0 &&
                            RCManager::GetInt(lang::Format(COINS_KEY, name), 0) > 0;
    if (shown < maxTimes && !coinsTaken) {
      eligible.emplace_back(std::move(name), shown);
    }
  }
  if (eligible.empty()) {
    // Nothing is scheduled here, so the view stays as it is until Load is called again.
    return;
  }
  // Banners shown fewer than two times go first: with counts a = 0, b = 1 and c = 5 the pool is a
  // and b. Only when no such banner is left does the pool take all the eligible ones.
  std::vector<std::string> pool;
  for (const auto& [name, shown] : eligible) {
    if (shown < 2) {
      pool.push_back(name);
    }
  }
  if (pool.empty()) {
    for (const auto& entry : eligible) {
      pool.push_back(entry.first);
    }
  }
  // The pool has at least one name here, because an empty eligible list has already returned.
  CurrentBannerName = pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
  Console::Log("Load banner name: " + CurrentBannerName);
  StartCoroutine(Loading());
}

// One load attempt. The time and the flag are set before the first wait, so a Load called
// meanwhile sees the attempt as running. Each branch reports its success or failure before the
// flag is cleared at the end.
engine::Routine FirebaseAdBanner::Loading() {
  LoadingStart = engine::Time::Now();
  isLoading_ = true;
  Console::Log("CustomBanner loading start");
  const std::string url = RCManager::GetString(Key(IMG_KEY));
  if (url.empty()) {
    // A banner without a picture is still shown if it has a title, a text or a button text. With
    // none of them it counts as a failure, and the empty message makes OnLoadFailed log that there
    // is nothing to show.
    if (RCManager::GetString(Key(TITLE_KEY)).empty() && RCManager::GetString(Key(TEXT_KEY)).empty() &&
        RCManager::GetString(Key(BUTTON_TEXT_KEY)).empty()) {
      OnLoadFailed("");
    } else {
      OnLoadSuccess(std::nullopt);
    }
    co_await engine::NextFrame();
  } else if (!CustomSettingsRequest::IsTrustedAddress(url)) {
    // The address is refused before any request is sent. The retry goes through Load, so it may
    // draw another banner or read a changed address.
    OnLoadFailed("The promotion picture " + url +
                 " is refused: only https:// or loopback http:// addresses are loaded");
  } else {
    const engine::HttpResponse response = co_await engine::Http::Get(url, LOADING_TIMEOUT_SECONDS);
    // A transport error takes precedence, and the body is examined only without one. This happens
    // before decoding, so an oversized body or one of another format does not reach LoadImage.
    std::optional<std::string> refused = !response.error.empty() ? std::optional<std::string>(response.error)
                                                                 : RefusedPicture(url, response.body);
    std::optional<engine::Texture2D> picture;
    if (!refused) {
      picture = engine::Texture2D::LoadImage(response.body);
      if (!picture) {
        refused = "The promotion picture " + url + " could not be decoded";
      }
    }
    if (refused) {
      OnLoadFailed(*refused);
    } else {
      OnLoadSuccess(picture);
    }
  }
  // A load that broke off inside its success keeps the flag, so only the time-out reloads it.
  if (brokenOff_) {
    // Only the error mark is reset. With isLoading_ still set, the next Load goes to
    // CheckTimeoutReload, which starts over once 10 seconds have passed since LoadingStart.
    brokenOff_ = false;
    co_return;
  }
  isLoading_ = false;
  Console::Log("CustomBanner loading finish");
}

// Checks the size first, then the leading bytes. A body of exactly 4194304 bytes passes the size
// check and one byte more is refused.
std::optional<std::string> FirebaseAdBanner::RefusedPicture(std::string_view url, const std::string& body) {
  if (body.size() > kMaxPictureBytes) {
    return "The promotion picture " + std::string(url) + " is refused: " + std::to_string(body.size()) +
           " bytes, above " + std::to_string(kMaxPictureBytes);
  }
  if (!StartsWith(body, "\x89PNG\r\n\x1a\n") && !StartsWith(body, "\xFF\xD8\xFF")) {
    return "The promotion picture " + std::string(url) + " is refused: neither PNG nor JPEG";
  }
  return std::nullopt;
}

// Writes the picture to a file and registers it as a sprite, because the image is set by sprite
// name. Image must hold a live target; OnLoadSuccess checks that before calling.
bool FirebaseAdBanner::ShowPicture(const engine::Texture2D& picture) {
  const std::filesystem::path folder = engine::Paths::UserDir() / kPictureFolder;
  std::error_code error;
  // The error argument keeps this call from throwing on a file system error; a folder that could
  // not be made shows up below as a failed stream.
  std::filesystem::create_directories(folder, error);
  // Each picture gets its own file and sprite name: the presenter keeps drawn pictures by file.
  const std::string name = "promo_banner_" + std::to_string(++Statics().pictures);
  const std::filesystem::path file = folder / (name + ".png");
  // Encoding again gives a PNG whatever was downloaded, so the .png file name also fits a JPEG.
  const std::string png = picture.EncodeToPNG();
  std::ofstream out(file, std::ios::binary);
  out << png;
  // Closing flushes the data, so the stream test below also sees late write errors and the sprite
  // is registered from a complete file.
  out.close();
  if (png.empty() || !out || engine::Sprite::Register(name, file) == nullptr) {
    return false;
  }
  engine::Image* image = Image.Get();
  image->SetSprite(name);
  image->SetPreserveAspect(true);
  image->rectTransform().SetPivot({0.5F, 0.5F});
  return true;
}

// Fills the view and calls Show last, so an error on the way does not bring up a half-filled
// banner. Texts and colours set before the error stay set.
void FirebaseAdBanner::OnLoadSuccess(const std::optional<engine::Texture2D>& picture) {
  try {
    // Without a picture the image keeps what it had, which on a first load is the coin sprite from
    // Build.
    if (Image && picture && !ShowPicture(*picture)) {
      throw std::runtime_error("the promotion picture could not be kept for drawing");
    }
    SetText(TitleText.Get(), RCManager::GetString(Key(TITLE_KEY)));
    SetText(DescriptionText.Get(), RCManager::GetString(Key(TEXT_KEY)));
    SetText(ButtonText.Get(), RCManager::GetString(Key(BUTTON_TEXT_KEY)));
    if (engine::Image* background = BgImage.Get()) {
      background->SetColor(ColorOr(RCManager::GetString(Key(BG_COLOR_KEY)), ColorsManager::DefaultBgColor));
    }
    if (engine::Image* button = BtnImage.Get()) {
      button->SetColor(ColorOr(RCManager::GetString(Key(BTN_COLOR_KEY)), ColorsManager::DefaultBtnColor));
    }
  } catch (const std::exception& error) {
    // The label "exc" separates an error while filling the view from "def", which OnLoadFailed
    // sends.
    Analytics::SendLoadAdBannerHit(Placement, CurrentBannerName, false, "exc");
    Console::LogError(std::string("CustomBanner load: ") + error.what());
    brokenOff_ = true;
    return;
  }
  Analytics::SendLoadAdBannerHit(Placement, CurrentBannerName, true, "");
  Show();
}

// Logs the reason, schedules a new attempt and reports the failure. The delay lets Loading finish
// and clear isLoading_ first; with the flag still set, the retry would only check the time-out.
void FirebaseAdBanner::OnLoadFailed(std::string_view message) {
  Console::LogError(message.empty() ? "CustomBanner has nothing to show"
                                    : "CustomBanner load failed: " + std::string(message));
  Invoke("Load", kFailedRetrySeconds, [this] { Load(); });
  Analytics::SendLoadAdBannerHit(Placement, CurrentBannerName, false, "def");
}

// Gives up an attempt that is at least 10 seconds old. The flag must be cleared before Load is
// called: otherwise Load would come straight back here and the two would call each other without
// end.
void FirebaseAdBanner::CheckTimeoutReload() {
  if (isLoading_ && (engine::Time::Now() - LoadingStart).TotalSeconds() >= LOADING_TIMEOUT_SECONDS) {
    isLoading_ = false;
    brokenOff_ = false;
    StopAllCoroutines();
    Load();
  }
}

// PlaceHolder and Content are switched in opposite directions, here and in Hide, and either may be
// absent.
void FirebaseAdBanner::Show() {
  if (engine::GameObject* placeHolder = PlaceHolder.Get()) {
    placeHolder->SetActive(false);
  }
  if (engine::GameObject* content = Content.Get()) {
    content->SetActive(true);
  }
  if (CustomAdsManager* manager = CustomAdsManager::Instance()) {
    // This count feeds the next choice in Load, both the limit per banner and the preference for
    // banners shown fewer than two times.
    manager->IncreaseBannerShowedTimes(Placement, CurrentBannerName);
  }
  Analytics::SendShowAdBannerHit(Placement, CurrentBannerName);
}

void FirebaseAdBanner::Hide() {
  if (engine::GameObject* placeHolder = PlaceHolder.Get()) {
    placeHolder->SetActive(true);
  }
  if (engine::GameObject* content = Content.Get()) {
    content->SetActive(false);
  }
}

// Closing changes no counter and schedules no load, so the banner can be chosen again later.
void FirebaseAdBanner::Close() {
  Hide();
  Analytics::SendCloseAdBannerHit(Placement, CurrentBannerName);
}

// The result is URL whatever the remote text says; another or an empty value is only logged.
FirebaseAdBanner::BannerType FirebaseAdBanner::CurrentBannerType() const {
  const std::string type = RCManager::GetString(Key(TYPE_KEY));
  if (type != "URL") {
    Console::Log(lang::Format("'{0}' is not a member of the BannerType enumeration.", type));
  }
  return BannerType::URL;
}

// Opens the link, then grants the coins if this is the first click. The click count is read before
// it is raised at the end; raising it earlier would make a first click look like a repeated one
// and withhold the coins.
void FirebaseAdBanner::Click() {
  static_cast<void>(CurrentBannerType());
  engine::UrlOpener::OpenURL(RCManager::GetString(Key(URL_KEY)));
  Analytics::SendClickAdBannerHit(Placement, CurrentBannerName);
  CustomAdsManager* manager = CustomAdsManager::Instance();
  const int clicked = manager != nullptr ? manager->GetBannerClickedTimes(Placement, CurrentBannerName) : 0;
  const int coins = RCManager::GetInt(Key(COINS_KEY), 0);
  if (coins > 0) {
    if (clicked == 0) {
      Analytics::LogExtraCoinsGrantedAfterBannerClick(coins, Placement, CurrentBannerName);
      OnRewardedActionPerformed().Invoke(coins, Placement, CurrentBannerName);
    }
    // A banner with coins hides one second after a click, whether or not that click paid; one
    // without coins stays open.
    Invoke("Hide", kHideAfterCoinsSeconds, [this] { Hide(); });
  }
  if (manager != nullptr) {
    manager->IncreaseBannerClickedTimes(Placement, CurrentBannerName);
  }
}
