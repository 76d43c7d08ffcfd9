// The overlays are canvases of their own above every screen, kept across scene loads.
#include "services/SimNetOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/DeviceScreen.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Process.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Widgets.h"

namespace services {
namespace {

// Draws the simulated network's full-screen ad, banner and debugger page, each on its own canvas
// whose handle is kept in OverlayState. Each show function destroys the earlier canvas of its
// kind, builds a new one and stores the handle by which it is later removed. While an ad is up,
// SimNetOverlay::Update derives the countdown text and the close button from the time since it was
// shown; it neither grants the reward nor closes the ad, and a click on Close goes to MaxSdk.
// Banner position and colour are read when the banner is built, so they must be set before
// ShowBanner.
constexpr int kFullScreenOrder = 1000;
// Lower than the full-screen order, so an ad covers the banner; the debugger takes 1001 and covers
// both.
constexpr int kBannerOrder = 900;
constexpr engine::Color kCurtain{0.07F, 0.08F, 0.12F, 0.97F};

struct OverlayState {
  engine::Handle<engine::GameObject> fullScreen;
  engine::Handle<engine::GameObject> banner;
  engine::Handle<engine::GameObject> debugger;
  int bannerPosition = static_cast<int>(MaxBannerPosition::BottomCenter);
  engine::Color bannerColor{0.2F, 0.2F, 0.2F, 1};
};

OverlayState& State() {
  return engine::Process::Current().State<OverlayState>();
}

// Accepts an empty handle or one whose object is already gone, so hiding twice, or hiding before
// showing, does nothing. The reset leaves no reference to a destroyed object.
void DestroyIfAlive(engine::Handle<engine::GameObject>& handle) {
  if (engine::GameObject* object = handle.Get()) {
    engine::Destroy(*object);
  }
  handle = {};
}

// With no scaler of its own: the game's canvas scaler keeps its rule while an overlay is up.
engine::Canvas& PersistentCanvas(const char* name, int order) {
  engine::GameObject& object = engine::GameObject::Create(name);
  engine::RectTransform::Of(object);
  engine::Canvas& canvas = object.AddComponent<engine::Canvas>();
  canvas.SetSortingOrder(order);
  engine::DontDestroyOnLoad(object);
  return canvas;
}

// The banner's height is in device pixels, so the strip is resized whenever the canvas scale changes.
class BannerStrip final : public engine::Component {
 public:
  void Setup(float pixels, engine::Text& label) {
    pixels_ = pixels;
    label_ = label;
    // Run once by hand so the strip has its height before the first frame update.
    Update();
  }

 protected:
  void Update() override {
    // 100 device pixels at a scale factor of 2 are 50 canvas units, which gives a label size of
    // 25; from 88 units up the label stays at 44.
    const float units = pixels_ / engine::Screen::ScaleFactor();
    engine::RectTransform& strip = engine::RectTransform::Of(gameObject());
    // Exact comparison is enough here: an unchanged scale repeats the same division and gives the
    // same value, so the layout is touched only on a change.
    if (strip.SizeDelta().y == units) {
      return;
    }
    // The anchors span the full width, so a width delta of 0 keeps the strip as wide as its
    // canvas.
    strip.SetSizeDelta({0, units});
    if (engine::Text* label = label_.Get()) {
      label->SetFontSize(std::min(44.0F, units * 0.5F));
    }
  }

 private:
  float pixels_ = 0;
  engine::Handle<engine::Text> label_;
};

// A full-window curtain that catches every touch meant for the screens below.
engine::GameObject& Curtain(engine::Canvas& canvas) {
  engine::Image& curtain = engine::Widgets::CreatePanel(canvas.gameObject(), "Curtain", kCurtain, "");
  curtain.SetRaycastTarget(true);
  curtain.rectTransform().Stretch();
  return curtain.gameObject();
}

// The box is twice the font size high, so a line of size 90 gets 180 units.
engine::Text& Line(engine::GameObject& parent, const char* name, std::string text, float y, float size) {
  engine::Text& line = engine::Widgets::CreateText(parent, name, std::move(text), {.fontSize = size});
  line.rectTransform().Place({0.5F, 0.5F}, {0, y}, {960, size * 2});
  return line;
}

engine::Button& CloseButton(engine::GameObject& parent) {
  engine::Button& close = engine::Widgets::CreateButton(parent, "Close", "Close");
  close.rectTransform().Place({0.5F, 0}, {0, 260}, {420, 150});
  close.OnClick().Subscribe(close, [] { MaxSdk::CloseShowingAd(); });
  return close;
}

}  // namespace

void SimNetOverlay::ShowFullScreen(bool rewarded, const MaxSdk::OverlayTimings& timings) {
  OverlayState& state = State();
  DestroyIfAlive(state.fullScreen);
  engine::Canvas& canvas = PersistentCanvas("SimNetAd", kFullScreenOrder);
  engine::GameObject& curtain = Curtain(canvas);
  Line(curtain, "Network", "SimNet test ad", 360, 90);
  Line(curtain, "Format", rewarded ? "Rewarded video" : "Interstitial", 220, 60);
  auto& overlay = canvas.gameObject().AddComponent<SimNetOverlay>();
  overlay.rewarded_ = rewarded;
  overlay.timings_ = timings;
  overlay.shownAt_ = engine::Time::RealtimeSinceStartupAsDouble();
  overlay.countdown_ = Line(curtain, "Countdown", "", 0, 70);
  engine::Button& close = CloseButton(curtain);
  // A rewarded ad offers Close from the start, before the reward is due; an interstitial's stays
  // hidden until Update finds its delay over.
  close.gameObject().SetActive(rewarded);
  overlay.close_ = close;
  state.fullScreen = canvas.gameObject();
  // Fills the countdown before the first frame update. It must come last, as it reads the timings,
  // the start time and both handles set above.
  overlay.Update();
}

void SimNetOverlay::HideFullScreen() {
  DestroyIfAlive(State().fullScreen);
}

void SimNetOverlay::Update() {
  const double elapsed = engine::Time::RealtimeSinceStartupAsDouble() - shownAt_;
  std::string text;
  if (rewarded_) {
    // Rounded up, so the text reaches zero only when the time is really over: with a reward at 5
    // s, 3.2 s elapsed leaves 1.8 and shows 2. The maximum keeps a late frame from counting below
    // zero.
    const int left = static_cast<int>(std::ceil(std::max(0.0, timings_.rewardedReward - elapsed)));
    text = left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned";
  } else {
    const int left = static_cast<int>(std::ceil(std::max(0.0, timings_.interstitialClose - elapsed)));
    text = "Closes in " + std::to_string(left) + " s";
    // The delay is measured from the showing, not from the countdown's end, and once it has passed
    // the button is not hidden again.
    if (engine::Button* close = close_.Get();
        close != nullptr && elapsed >= timings_.interstitialCloseButton) {
      close->gameObject().SetActive(true);
    }
  }
  // The text changes about once a second, so the comparison spares setting it on every frame.
  if (engine::Text* countdown = countdown_.Get(); countdown != nullptr && countdown->GetText() != text) {
    countdown->SetText(text);
  }
}

void SimNetOverlay::ShowBanner(float heightPoints) {
  OverlayState& state = State();
  DestroyIfAlive(state.banner);
  engine::Canvas& canvas = PersistentCanvas("SimNetBanner", kBannerOrder);
  engine::Image& strip = engine::Widgets::CreatePanel(canvas.gameObject(), "Strip", state.bannerColor, "");
  strip.SetRaycastTarget(true);
  // Integer division keeps only the row: 0 to 2 are the top, 3 to 5 the middle, 6 to 8 the bottom,
  // so 7 gives row 2. The column has no effect because the strip spans the full width.
  const int row = state.bannerPosition / 3;  // TopLeft..TopRight, Centered.., Bottom..
  const float y = row == 0 ? 1.0F : (row == 1 ? 0.5F : 0.0F);
  strip.rectTransform().SetAnchors({0, y}, {1, y});
  // The pivot shares the anchor's height, so the strip grows inward from its edge: downward at the
  // top, upward at the bottom.
  strip.rectTransform().SetPivot({0.5F, y});
  strip.rectTransform().SetAnchoredPosition({0, 0});
  engine::Text& label = engine::Widgets::CreateText(strip.gameObject(), "Label", "SimNet banner - test ad");
  label.rectTransform().Stretch();
  // Points become device pixels by the screen's density: 50 points at 320 dpi are 50 * 320 / 160 =
  // 100 pixels.
  strip.gameObject().AddComponent<BannerStrip>().Setup(heightPoints * engine::DeviceScreen::Dpi() / 160,
                                                       label);
  state.banner = canvas.gameObject();
}

void SimNetOverlay::HideBanner() {
  DestroyIfAlive(State().banner);
}

void SimNetOverlay::SetBannerPosition(int position) {
  // The clamp keeps the row in ShowBanner within 0 to 2. A banner already up stays where it is
  // until it is shown again.
  State().bannerPosition = std::clamp(position, 0, 8);
}

void SimNetOverlay::SetBannerColor(engine::Color color) {
  State().bannerColor = color;
}

void SimNetOverlay::ShowDebugger(const std::vector<std::string>& lines) {
  OverlayState& state = State();
  DestroyIfAlive(state.debugger);
  engine::Canvas& canvas = PersistentCanvas("SimNetDebugger", kFullScreenOrder + 1);
  engine::GameObject& curtain = Curtain(canvas);
  Line(curtain, "Title", "SimNet mediation debugger", 700, 70);
  float y = 560;
  for (const std::string& line : lines) {
    Line(curtain, "Unit", line, y, 44);
    // Rows run down the page from 560 in steps of 90, so the third sits at 380.
    y -= 90;
  }
  // Not made with CloseButton, whose click would close the showing ad instead of this page.
  engine::Button& close = engine::Widgets::CreateButton(curtain, "Close", "Close");
  close.rectTransform().Place({0.5F, 0}, {0, 260}, {420, 150});
  // The handle is looked up at the click, so the callback captures nothing that could be gone by
  // then.
  close.OnClick().Subscribe(close, [] { DestroyIfAlive(State().debugger); });
  state.debugger = canvas.gameObject();
}

}  // namespace services
