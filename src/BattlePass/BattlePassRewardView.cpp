// A reward row's template, its looks by claim state and its claim.
#include "BattlePass/BattlePassRewardView.h"

#include "BattlePass/BattlePassManager.h"
#include "BattlePass/BattlePassTables.h"
#include "engine/AudioSource.h"
#include "engine/LayoutElement.h"
#include "engine/Localization.h"
#include "engine/Paths.h"
#include "engine/Templates.h"
#include "engine/Widgets.h"
#include "shell/Extentions/RectTransformExtensions.h"

namespace {

namespace pal = engine::palette;

// The tint of a part still to be claimed; Draw swaps it for _rewardClaimedColor once the part is
// taken.
constexpr engine::Color kWhite{1, 1, 1, 1};

// A plain panel centred vertically in its parent and shifted by x from the middle. Raycasts are
// off so that decoration does not catch taps meant for the claim button.
engine::Image& Panel(engine::GameObject& parent, std::string name, engine::Color color, float x,
                     engine::Vector2 size) {
  engine::Image& panel = engine::Widgets::CreatePanel(parent, std::move(name), color);
  panel.rectTransform().Place({0.5F, 0.5F}, {x, 0}, size);
  panel.SetRaycastTarget(false);
  return panel;
}

// An icon slot and its amount on a dark chip, so that both stay readable in white and in the claimed tint.
struct RewardChip {
  engine::GameObject& content;
  engine::Text& text;
};

// Used for both the free and the premium part, so the two look alike. It hands back the empty icon
// slot, which Init fills later, and the amount text, which Draw writes.
RewardChip AddRewardChip(engine::GameObject& parent, float x) {
  engine::Image& chip = Panel(parent, "Chip", pal::kBackgroundTop, x, {204, 104});
  engine::RectTransform& content = engine::Widgets::CreateElement(chip.gameObject(), "Content");
  content.Place({0, 0.5F}, {12, 0}, {80, 80});
  engine::Text& text = engine::Widgets::CreateText(
      chip.gameObject(), "Amount", "", {.fontSize = 40, .alignment = engine::TextAnchor::MiddleLeft});
  text.rectTransform().Place({0, 0.5F}, {100, 0}, {100, 80});
  return {content.gameObject(), text};
}

// A copy of `prefab` filling `slot`, or nullptr when the template did not load.
engine::GameObject* CopyInto(const plant::PlantObjectTemplate* prefab, engine::GameObject& slot) {
  if (prefab == nullptr) {
    return nullptr;
  }
  engine::GameObject* copy = prefab->Instantiate(&slot);
  // Instantiate's result is tested as well, so callers need one null check for a missing template
  // and a failed copy alike.
  if (copy != nullptr) {
    engine::RectTransform::Of(*copy).Stretch();
  }
  return copy;
}

// Falls back to the origin when there is no icon or no image, so ClaimClick has a point to pass
// for both parts even if a template gave no copy.
engine::Vector2 WorldCenterOf(const engine::Handle<BattlePassRewardIconView>& view) {
  const BattlePassRewardIconView* icon = view.Get();
  const engine::Image* image = icon != nullptr ? icon->Image() : nullptr;
  return image != nullptr ? Extentions::RectTransformExtensions::WorldCenter(image->rectTransform())
                          : engine::Vector2{0, 0};
}

// A missing icon is skipped, which lets Draw tint both parts without knowing whether their copies
// were made.
void Tint(const engine::Handle<BattlePassRewardIconView>& view, engine::Color color) {
  if (BattlePassRewardIconView* icon = view.Get(); icon != nullptr && icon->Image() != nullptr) {
    icon->Image()->SetColor(color);
  }
}

}  // namespace

void BattlePassRewardView::Register() {
  // A repeated call finds the name already taken and registers nothing.
  if (!engine::Templates::Contains(kTemplateName)) {
    engine::Templates::Register(std::string(kTemplateName), [](engine::GameObject& root) { Build(root); });
  }
}

// Creates the fixed children and stores their handles, using no pass data. Init must follow before
// ReInit or a claim, because Draw dereferences config pointers that stay null until then.
BattlePassRewardView& BattlePassRewardView::Build(engine::GameObject& root) {
  engine::RectTransform& rect = engine::RectTransform::Of(root);
  rect.SetSizeDelta({kWidth, kHeight});
  root.AddComponent<engine::LayoutElement>().SetPreferred(kWidth, kHeight);
  auto& row = root.AddComponent<BattlePassRewardView>();
  row._rewardClaimedColor = pal::Rgb(0xFFFFFF, 0.5F);
  row._progressUnlockedColor = pal::kGreen;
  row._claimSound = engine::AudioClip::Load(engine::Paths::FilesDir() / "sounds" / "coin.wav");
  // ClaimClick looks this source up on the same object to play _claimSound.
  root.AddComponent<engine::AudioSource>();

  // The track runs through every row; its circle carries the badges the reward needs.
  engine::Image& track = Panel(root, "Track", pal::kChip, -360, {18, kHeight});
  row._progressImage = &track;
  engine::Image& circle = engine::Widgets::CreateImage(root, "Circle", "circle");
  circle.rectTransform().Place({0.5F, 0.5F}, {-360, 0}, {84, 84});
  circle.SetRaycastTarget(false);
  row._progressCircleImage = &circle;
  engine::RectTransform& icon = engine::Widgets::CreateElement(circle.gameObject(), "Icon");
  icon.Place({0.5F, 0.5F}, {0, 12}, {44, 44});
  row._iconContent = &icon.gameObject();
  engine::Text& required = engine::Widgets::CreateText(
      circle.gameObject(), "Required", "", {.fontSize = 28, .color = pal::kLetter, .wrap = false});
  required.rectTransform().Place({0.5F, 0.5F}, {0, -22}, {80, 34});
  row._requiredLevelsText = &required;

  // The widths are fitted by hand to kWidth 820, which spans -410 to 410 around the centre. This
  // panel covers 50 ± 360, or -310 to 410, ending at the row's right edge. The circle covers -360
  // ± 42, or -402 to -318, so 8 units remain between them. Moving either one means checking the
  // other.
  engine::Image& background = Panel(root, "Background", pal::kTile, 50, {720, kHeight - 16});
  row._backgroundImage = &background;
  const RewardChip free = AddRewardChip(background.gameObject(), -235);
  row._rewardContent = &free.content;
  row._rewardText = &free.text;

  // Sits between the two parts: in the background's coordinates the free chip ends at -133, the
  // button covers -105 to 65 and the premium panel starts at 116.
  engine::Button& claim = engine::Widgets::CreateButton(background.gameObject(), "Claim",
                                                        engine::Localization::Translate("battle_pass_claim"),
                                                        {.color = pal::kGreen, .label = {.fontSize = 36}});
  engine::RectTransform::Of(claim.gameObject()).Place({0.5F, 0.5F}, {-20, 0}, {170, 96});
  claim.OnClick().Subscribe(row, [&row] { row.ClaimClick(); });
  row._claimButton = &claim;
  // On the free part's corner, since the claim button may still be there for the premium part.
  engine::Image& claimed = engine::Widgets::CreateImage(background.gameObject(), "Claimed", "check");
  claimed.rectTransform().Place({0.5F, 0.5F}, {-140, 36}, {56, 56});
  claimed.SetRaycastTarget(false);
  row._claimedImage = &claimed;

  engine::Image& premium = Panel(background.gameObject(), "Premium", pal::kYellow, 230, {228, 124});
  row._rewardPremiumBackgroundImage = &premium;
  const RewardChip paid = AddRewardChip(premium.gameObject(), 0);
  row._rewardPremiumContent = &paid.content;
  row._rewardPremiumText = &paid.text;
  engine::Image& lock = engine::Widgets::CreateImage(premium.gameObject(), "Lock", "mode_lock");
  lock.rectTransform().Place({1, 1}, {18, 18}, {56, 56});
  lock.SetRaycastTarget(false);
  row._lockPremiumImage = &lock;
  return row;
}

// Takes a fresh snapshot from the manager, so that one Draw works on a single set of values. The
// two claim flags come from the reward's own record, unlocked is asked by reward id and premium by
// pass id.
BattlePassRewardView::State BattlePassRewardView::Read() const {
  BattlePassManager& passes = BattlePassManager::Instance();
  const BattlePassReward& reward = passes.GetBattlePassReward(_battlePassId, _battlePassRewardId);
  return {.unlocked = passes.IsBattlePassRewardUnlocked(_battlePassRewardId),
          .hasReward = reward.HasReward,
          .hasPremiumReward = reward.HasPremiumReward,
          .premium = passes.IsBattlePassPremiumActivated(_battlePassId)};
}

// Stores the ids first, since the table lookups and Read use them, then resolves the configs,
// makes the icons and draws. The tables must be loaded by now, because the pointer from Tables()
// is dereferenced. The row keeps addresses of table entries, not copies, so those entries must
// stay in place while the row is in use.
void BattlePassRewardView::Init(std::string_view passId, std::string_view rewardId) {
  _battlePassId = std::string(passId);
  _battlePassRewardId = std::string(rewardId);
  const plant::PlantsConfigManager& tables = *BattlePassTables::Tables();
  _battlePassRewardConfig = &tables.GetBattlePassRewardConfig(_battlePassRewardId);
  _battlePassColorsConfig = &tables.GetBattlePassColorsConfig(_battlePassId);
  // The free and the premium part may be of different types, so each gets its own resource entry
  // and icon template.
  _battlePassResourcesConfig = &tables.GetBattlePassResourcesConfig(_battlePassRewardConfig->RewardType());
  _battlePassResourcesPremiumConfig =
      &tables.GetBattlePassResourcesConfig(_battlePassRewardConfig->OfferRewardType());
  const State state = Read();

  // The track and circle are coloured here and not in Draw, so ReInit leaves them as they are.
  const engine::Color progress =
      state.unlocked ? _progressUnlockedColor : _battlePassColorsConfig->SliderColor;
  _progressImage->SetColor(progress);
  _progressCircleImage->SetColor(progress);

  const BattlePassAssetAsyncOperationArgs& art =
      BattlePassManager::Instance().GetBattlePassAsset(_battlePassId);
  // Each call adds fresh copies to the slots, which is why later redraws go through ReInit
  // instead.
  CopyInto(art.RewardIconPrefabOperationHandle.Result, *_iconContent);
  if (engine::GameObject* copy =
          CopyInto(_battlePassResourcesConfig->RewardResourcePrefab, *_rewardContent)) {
    _rewardIconView = &BattlePassRewardIconView::Of(*copy);
  }
  if (engine::GameObject* copy =
          CopyInto(_battlePassResourcesPremiumConfig->RewardResourcePrefab, *_rewardPremiumContent)) {
    _rewardPremiumIconView = &BattlePassRewardIconView::Of(*copy);
  }
  // Comes last because Draw tints the icon views stored just above.
  Draw(state);
}

void BattlePassRewardView::ReInit() {
  Draw(Read());
}

// Turns the four flags into colours and visibility without asking the manager, so Init and ReInit
// give the same looks for the same state.
void BattlePassRewardView::Draw(const State& state) {
  _backgroundImage->SetColor(state.hasReward ? _battlePassColorsConfig->RewardColor
                                             : _battlePassColorsConfig->RewardClaimedColor);
  // The button stays while at least one part can be taken. With the reward unlocked, the free part
  // claimed and the premium part open, it is hidden without premium and shown with it; in both
  // cases the check mark is on, since that follows the free part alone.
  _claimButton->gameObject().SetActive(state.unlocked &&
                                       (state.hasReward || (state.hasPremiumReward && state.premium)));
  _claimedImage->gameObject().SetActive(state.unlocked && !state.hasReward);

  // The badge icon and the required number share the circle and disappear together once the reward
  // is unlocked.
  _iconContent->SetActive(!state.unlocked);
  _requiredLevelsText->gameObject().SetActive(!state.unlocked);
  _requiredLevelsText->SetText(std::to_string(_battlePassRewardConfig->RequiredLevels));

  const engine::Color free = state.hasReward ? kWhite : _rewardClaimedColor;
  Tint(_rewardIconView, free);
  _rewardText->SetColor(free);
  _rewardText->SetText("x" + std::to_string(_battlePassRewardConfig->Reward));

  const engine::Color premium = state.hasPremiumReward ? kWhite : _rewardClaimedColor;
  Tint(_rewardPremiumIconView, premium);
  _rewardPremiumText->SetColor(premium);
  _rewardPremiumBackgroundImage->SetColor(_battlePassColorsConfig->RewardPremiumColor);
  // The lock follows the pass's premium activation, not the claim, so it also shows on rewards
  // that are not yet unlocked.
  _lockPremiumImage->gameObject().SetActive(!state.premium);
  _rewardPremiumText->SetText("x" + std::to_string(_battlePassRewardConfig->OfferReward));
}

// Hands the claim to the manager with the centres of both icons, then redraws. Premium is asked at
// the time of the click, not remembered from the last Draw, so an activation since then counts.
void BattlePassRewardView::ClaimClick() {
  BattlePassManager& passes = BattlePassManager::Instance();
  passes.ProcessRewardIfNeed(_battlePassId, _battlePassRewardId, WorldCenterOf(_rewardIconView),
                             WorldCenterOf(_rewardPremiumIconView),
                             passes.IsBattlePassPremiumActivated(_battlePassId));
  // Must follow the processing, since it reads the claim flags again to update the button, check
  // mark and tints.
  ReInit();
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) {
    source->PlayOneShot(_claimSound);
  }
}
