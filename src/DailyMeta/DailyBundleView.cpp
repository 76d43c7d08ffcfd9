// The shop button's stickers from the stored daily period.
#include "DailyMeta/DailyBundleView.h"

#include "DailyMeta/ShopDailyBundle.h"
#include "engine/Image.h"
#include "engine/Time.h"
#include "engine/Widgets.h"

namespace {

namespace pal = engine::palette;

// Puts a red and a green sticker on a button and switches them from the stored state of
// ShopDailyBundle. Build makes both, and while the view is enabled it listens for changes of the
// coins state, with UpdateView reading that state afresh on each call. No timer runs here, so a
// period that ends shows at the next UpdateView.
engine::GameObject& AddSticker(engine::GameObject& button, std::string name, engine::Color color) {
  engine::Image& sticker = engine::Widgets::CreateImage(button, std::move(name), "badge", color);
  sticker.rectTransform().Place({0, 1}, {-14, 14}, {48, 48});
  sticker.SetRaycastTarget(false);
  return sticker.gameObject();
}

}  // namespace

DailyBundleView& DailyBundleView::Build(engine::GameObject& button) {
  // Made inactive until both stickers exist, so the first draw on enable finds them.
  engine::RectTransform& holder = engine::Widgets::CreateElement(button, "Daily bundle stickers");
  holder.Stretch();
  holder.gameObject().SetActive(false);
  auto& view = holder.gameObject().AddComponent<DailyBundleView>();
  view._redSticker = &AddSticker(holder.gameObject(), "Red sticker", pal::kRed);
  view._greenSticker = &AddSticker(holder.gameObject(), "Green sticker", pal::kGreen);
  holder.gameObject().SetActive(true);
  return view;
}

void DailyBundleView::OnEnable() {
  ShopDailyBundle::OnFreeCoinsStatusChanged().Subscribe(*this, [this] { UpdateView(); });
  // The event may have been raised while the view was disabled, so the stickers are brought up to
  // date at once.
  UpdateView();
}

void DailyBundleView::OnDisable() {
  ShopDailyBundle::OnFreeCoinsStatusChanged().Unsubscribe(*this);
}

void DailyBundleView::UpdateView() {
  const bool freeTaken = ShopDailyBundle::FreeDailyCoinsReceived();
  _greenSticker->SetActive(freeTaken && !ShopDailyBundle::FreeCoinsCardFinished());
  const std::int64_t end = ShopDailyBundle::BundleTargetTimeTicks();
  // An end of 0 (none stored) or one in the past means a new period is due, so red can show beside
  // green.
  _redSticker->SetActive(!freeTaken || end == 0 || end < engine::Time::Now().Ticks());
}
