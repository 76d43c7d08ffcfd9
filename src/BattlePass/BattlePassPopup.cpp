// The pass popup's template, its drawing from the pass manager and its scroll to the reward to claim.
#include "BattlePass/BattlePassPopup.h"

#include <stdexcept>

#include "BattlePass/BattlePassManager.h"
#include "BattlePass/BattlePassPremiumPopup.h"
#include "BattlePass/BattlePassTables.h"
#include "BattlePass/BattlePassTimer.h"
#include "core/Console.h"
#include "engine/Localization.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "engine/Waits.h"
#include "engine/Widgets.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/PopupLayout.h"

namespace {

namespace pal = engine::palette;

// Builds the popup of one battle pass, fills it from the pass manager, the tables and the loaded
// art, and lets the manager settle the pass on closing. Register's builder creates the widgets and
// keeps handles to them; Show then opens an instance, and Init fills those handles for the given
// pass. Init also starts the scroll to the reward of interest and subscribes to premium purchases,
// which redraw the premium block and the rows. The pass id stored by Init is what later clicks and
// frame updates work with.
constexpr float kWidth = 900;
constexpr float kHeight = 1400;
// Half of what the icon on the left takes beyond the close button on the right.
constexpr float kHeaderTextShift = 32;

struct BattlePassPopupStatics {
  engine::Handle<BattlePassPopup> instance;
};

// Places the text from the parent's top middle, so a negative y goes down. The text starts empty:
// the builder or Init sets it later through the returned reference or the handle kept from it.
engine::Text& AddText(engine::GameObject& parent, std::string name, engine::Vector2 position,
                      engine::Vector2 size, float fontSize, bool bold = true) {
  engine::Text& text =
      engine::Widgets::CreateText(parent, std::move(name), "", {.fontSize = fontSize, .bold = bold});
  text.rectTransform().Place({0.5F, 1}, position, size);
  return text;
}

}  // namespace

void BattlePassPopup::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  // Init instantiates the reward rows by template name, so their template has to exist before this
  // popup can be filled.
  BattlePassRewardView::Register();
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    engine::RectTransform& shade = engine::Widgets::CreateElement(root, "Shade");
    shade.Stretch();
    shade.gameObject().AddComponent<engine::Image>().SetColor(pal::Rgb(0x000000, 0.45F));
    auto& popup = root.AddComponent<BattlePassPopup>();
    engine::Image& panel = engine::Widgets::CreatePanel(root, "Panel", pal::kBackgroundTop);
    panel.rectTransform().Place({0.5F, 0.5F}, {0, 0}, {kWidth, kHeight});
    popup._backgroundImage = &panel;
    engine::GameObject& area = panel.gameObject();

    // The name and the description keep between the pass's icon and the close button.
    popup._nameText = &AddText(area, "Name", {kHeaderTextShift, -70}, {520, 70}, 48);
    popup._descriptionText = &AddText(area, "Description", {kHeaderTextShift, -140}, {520, 80}, 28, false);
    engine::Image& timerChip = engine::Widgets::CreatePanel(area, "Timer", pal::kCounter, "pill");
    timerChip.rectTransform().Place({0.5F, 1}, {0, -228}, {300, 64});
    engine::Text& timerLabel =
        engine::Widgets::CreateText(timerChip.gameObject(), "Label", "", {.fontSize = 34});
    timerLabel.rectTransform().Stretch();
    auto& timer = timerChip.gameObject().AddComponent<TimerText>();
    timer.SetTimerLabel(&timerLabel);
    popup._timerText = &timer;

    engine::RectTransform& icon = engine::Widgets::CreateElement(area, "Icon");
    icon.Place({0, 1}, {50, -70}, {150, 150});
    popup._iconContent = &icon.gameObject();
    engine::Text& badges = engine::Widgets::CreateBadge(icon.gameObject(), "Badges", "0");
    // CreateBadge returns the label inside the badge, so it is the label's parent that has to be
    // moved to the icon's corner.
    engine::RectTransform::Of(*badges.gameObject().Parent()).Place({1, 0}, {20, -20}, {84, 84});
    popup._levelsCompletedText = &badges;
    // The pass's light art and yellow header would swallow the default light circle.
    PopupLayout::AddCloseButton(area, pal::kCounter).OnClick().Subscribe(popup, [&popup] {
      popup.CloseClick();
    });

    engine::RectTransform& inactive = engine::Widgets::CreateElement(area, "Premium inactive");
    inactive.Place({0.5F, 1}, {0, -380}, {820, 110});
    engine::Button& premium = engine::Widgets::CreateButton(
        inactive.gameObject(), "Premium", engine::Localization::Translate("battle_pass_premium_open"),
        {.color = pal::kYellow, .label = {.fontSize = 40, .color = pal::kLetter}});
    engine::RectTransform::Of(premium.gameObject()).Stretch(120, 0, 120, 0);
    // The capture refers to the component itself, not to the builder's local name, so it stays
    // usable after the builder returns, for as long as the component lives.
    premium.OnClick().Subscribe(popup, [&popup] { popup.PremiumClick(); });
    popup._premiumButton = &premium;
    popup._premiumInactive = &inactive.gameObject();
    engine::Text& active = AddText(area, "Premium active", {0, -380}, {820, 110}, 40);
    active.SetText(engine::Localization::Translate("battle_pass_premium_active"));
    active.SetColor(pal::kYellow);
    popup._premiumActive = &active.gameObject();

    engine::RectTransform& finalSlot = engine::Widgets::CreateElement(area, "Final reward");
    finalSlot.Place({0.5F, 1}, {0, -540}, {860, BattlePassRewardFinallyView::kHeight});
    popup._battlePassRewardFinallyView = &BattlePassRewardFinallyView::Build(finalSlot.gameObject());

    engine::Image& rewardsBackground = engine::Widgets::CreatePanel(area, "Rewards", pal::kBackgroundTop);
    // The insets leave 900 - 40 = 860 by 1400 - 775 = 625 units for the track, as wide as the
    // final reward's slot above it.
    rewardsBackground.rectTransform().Stretch(20, 30, 20, 745);
    rewardsBackground.SetRaycastTarget(false);
    popup._rewardsBackgroundImage = &rewardsBackground;
    engine::ScrollRect& scroll =
        engine::Widgets::CreateScrollView(rewardsBackground.gameObject(), "Track", 0);
    scroll.rectTransform().Stretch(10, 10, 10, 10);
    popup._scrollRect = &scroll;
    popup._rewardsContent = &scroll.Content()->gameObject();
  });
}

void BattlePassPopup::Show(std::string_view battlePassId) {
  Register();
  BattlePassPopup* popup = ShowInternal<BattlePassPopup>(kName);
  if (popup == nullptr) {
    return;
  }
  engine::Process::Current().State<BattlePassPopupStatics>().instance = popup;
  try {
    // Init reports a missing table row, art record or stored pass by throwing std::out_of_range;
    // by then the popup is already shown, so the handler has to hide it again.
    popup->Init(battlePassId);
  } catch (const std::out_of_range& missing) {
    Debugging::Console::LogError("The battle pass \"" + std::string(battlePassId) +
                                 "\" has no table row or art, so its popup closes: " + missing.what());
    popup->HideInternal();
  }
}

BattlePassPopup* BattlePassPopup::Instance() {
  return engine::Process::Current().State<BattlePassPopupStatics>().instance.Get();
}

void BattlePassPopup::Init(std::string_view battlePassId) {
  _battlePassId = std::string(battlePassId);
  // Off until the pass is known to run, so a pass that cannot be drawn asks no countdown.
  _timerText->gameObject().SetActive(false);
  BattlePassManager& passes = BattlePassManager::Instance();
  // The premium popup's purchase goes to the pass recorded here, so this has to happen before that
  // popup can be opened.
  passes.SetBattlePassOpenedId(_battlePassId);
  const plant::PlantsConfigManager* tables = BattlePassTables::Tables();
  if (tables == nullptr) {
    throw std::out_of_range("the battle-pass tables are not loaded");
  }
  // The four lookups that can throw come before the drawing, so a pass that lacks one of them is
  // not left half drawn.
  const plant::BattlePassConfig& config = tables->GetBattlePassConfig(_battlePassId);
  const plant::BattlePassColorsConfig& colors = tables->GetBattlePassColorsConfig(_battlePassId);
  const BattlePassAssetAsyncOperationArgs& art = passes.GetBattlePassAsset(_battlePassId);
  BattlePass& pass = passes.GetBattlePass(_battlePassId);

  // The art record can exist while one of its assets has no result; the panel then keeps its plain
  // colour. With a sprite, white replaces that colour so that it does not tint the art.
  if (const engine::Sprite* sprite = art.SpritePopupOperationHandle.Result) {
    _backgroundImage->SetSprite(sprite->Name());
    _backgroundImage->SetColor(pal::kWhite);
  }
  _nameText->SetText(engine::Localization::Translate(config.LocalizationKey));
  _descriptionText->SetText(engine::Localization::Format(
      kDescriptionTerm, engine::Localization::Translate(config.LocalizationBadgesKey)));
  _timerText->gameObject().SetActive(passes.IsBattlePassActive(_battlePassId));
  if (const plant::PlantObjectTemplate* icon = art.RewardIconPrefabOperationHandle.Result) {
    if (engine::GameObject* copy = icon->Instantiate(_iconContent.Get())) {
      engine::RectTransform::Of(*copy).Stretch();
      // The badge counter is a child of the same icon element; putting the art first keeps the
      // counter drawn on top of it.
      copy->SetSiblingIndex(0);
    }
  }
  // The badge counter is shared by all passes, so this is not a number of the shown pass alone.
  _levelsCompletedText->SetText(std::to_string(DataManager::BattlePassBadges()));
  DrawPremium();

  _rewardsBackgroundImage->SetColor(colors.BackgroundColor);
  // Rows left from an earlier Init are destroyed before new ones are added; a handle whose row is
  // already gone yields null and is skipped.
  for (engine::Handle<BattlePassRewardView>& row : _battlePassRewardViews) {
    if (BattlePassRewardView* view = row.Get()) {
      engine::Destroy(view->gameObject());
    }
  }
  _battlePassRewardViews.clear();
  const std::vector<BattlePassReward>& rewards = pass.Rewards();
  const int n = static_cast<int>(rewards.size());
  // Rows are added from the highest reward down, leaving out the last one, which has its own slot.
  // With 10 rewards the rows show indices 8 to 0 from the top. The signed count matters: with 0 or
  // 1 rewards the loop starts below zero and adds nothing.
  for (int i = n - 2; i >= 0; --i) {
    engine::GameObject& copy =
        engine::Widgets::Instantiate(BattlePassRewardView::kTemplateName, *_rewardsContent);
    auto* row = copy.GetComponent<BattlePassRewardView>();
    row->Init(_battlePassId, rewards[i].Id);
    _battlePassRewardViews.emplace_back(row);
  }
  if (n > 0) {
    _battlePassRewardFinallyView->Init(_battlePassId, rewards[n - 1].Id);
  }
  StartCoroutine(ScrollToReward());
  // Subscribed last, so an Init that throws at a lookup leaves no handler behind. The pass id in
  // the event is ignored, since the redraw reads the state of this popup's own pass.
  passes.OnBattlePassPremiumPurchased().Subscribe(*this, [this](const std::string&) {
    DrawPremium();
    for (engine::Handle<BattlePassRewardView>& row : _battlePassRewardViews) {
      if (BattlePassRewardView* view = row.Get()) {
        view->ReInit();
      }
    }
    _battlePassRewardFinallyView->ReInit();
  });
}

void BattlePassPopup::DrawPremium() {
  const bool premium = BattlePassManager::Instance().IsBattlePassPremiumActivated(_battlePassId);
  _premiumInactive->SetActive(!premium);
  _premiumActive->SetActive(premium);
  _premiumButton->SetInteractable(!premium);
}

engine::Routine BattlePassPopup::ScrollToReward() {
  // The rows' layout is settled only after two ends of frame.
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForEndOfFrame();
  BattlePassManager& passes = BattlePassManager::Instance();
  int index = 0;
  // A reward waiting to be claimed wins; only without one is the last claimed reward looked for.
  // When neither exists the track stays where it is.
  if (!passes.TryGetBattlePassRewardIndexFirstUnlockedAndHasReward(_battlePassId, index) &&
      !passes.TryGetBattlePassRewardIndexLastClaimed(_battlePassId, index)) {
    co_return;
  }
  // Reward i sits at row n - 2 - i, and k is one less, so the reward rests just under the top row.
  // With 10 rewards there are 9 rows: index 3 is row 5, k = 9 - 3 - 2 = 4, and four rows scroll
  // away. For index 7 and above k is 0 or negative, and the track stays at its top.
  const int k = static_cast<int>(_battlePassRewardViews.size()) - index - 2;
  engine::RectTransform& content = engine::RectTransform::Of(*_rewardsContent);
  content.SetAnchoredPosition(
      {content.AnchoredPosition().x, k > 0 ? static_cast<float>(k) * kRowScrollStep : 0});
}

float BattlePassPopup::ContentPosition() const {
  return engine::RectTransform::Of(*_rewardsContent).AnchoredPosition().y;
}

void BattlePassPopup::Update() {
  BasePopup::Update();
  // Init alone decides whether the timer shows, so a pass whose season was not running then asks
  // for no seconds here.
  if (_timerText->gameObject().ActiveSelf()) {
    _timerText->UpdateTimer(BattlePassTimerSeconds(_battlePassId));
  }
}

void BattlePassPopup::CloseClick() {
  // The pass id is still read after the hide, so hiding must not destroy this component at once.
  // ProcessPlay may reset an ended pass, which is why the popup goes first.
  HideInternal();
  BattlePassManager::Instance().ProcessPlay(_battlePassId);
}

void BattlePassPopup::PremiumClick() {
  // This popup stays open underneath, and the purchase event subscribed in Init redraws it once
  // the track is bought.
  BattlePassPremiumPopup::Show(_battlePassId);
}
