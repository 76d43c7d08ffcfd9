// The pass widget's layout, its drawing from the pass manager and its tap.
#include "BattlePass/BattlePassWidgetView.h"

#include <stdexcept>

#include "Analytics/AnalyticsEvents.h"
#include "BattlePass/BattlePassManager.h"
#include "BattlePass/BattlePassPopup.h"
#include "BattlePass/BattlePassTimer.h"
#include "core/Console.h"
#include "engine/Button.h"
#include "engine/Localization.h"
#include "engine/Widgets.h"

namespace {

namespace pal = engine::palette;

void DestroyChildren(engine::GameObject& slot) {
  for (engine::GameObject* child : slot.Children()) {
    engine::Destroy(*child);
  }
}

}  // namespace

BattlePassWidgetView& BattlePassWidgetView::Of(engine::GameObject& slot) {
  if (auto* widget = slot.GetComponent<BattlePassWidgetView>()) {
    return *widget;
  }
  auto& widget = slot.AddComponent<BattlePassWidgetView>();
  engine::RectTransform& body = engine::Widgets::CreateElement(slot, "Battle pass widget");
  body.Stretch();
  // The whole tile opens the pass.
  body.gameObject().AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
  body.gameObject().AddComponent<engine::Button>().OnClick().Subscribe(widget,
                                                                       [&widget] { widget.OpenClick(); });

  engine::RectTransform& icon = engine::Widgets::CreateElement(body.gameObject(), "Icon");
  icon.Place({0, 0.5F}, {0, 0}, {100, 100});
  widget._iconTransform = &icon.gameObject();
  // A new pass's icon sits larger, over the message that announces it.
  engine::RectTransform& iconNew = engine::Widgets::CreateElement(body.gameObject(), "Icon new");
  iconNew.Place({0, 0.5F}, {-10, 0}, {120, 120});
  widget._iconIsNewTransform = &iconNew.gameObject();
  engine::Image& mark = engine::Widgets::CreateImage(body.gameObject(), "Mark", "circle", pal::kRed);
  mark.rectTransform().Place({0, 1}, {76, 14}, {34, 34});
  mark.SetRaycastTarget(false);
  widget._markImage = &mark;

  engine::Slider& progress = engine::Widgets::CreateSlider(body.gameObject(), "Progress", 0, 1, 0);
  progress.rectTransform().Place({0, 0.5F}, {130, 12}, {360, 36});
  progress.SetInteractable(false);
  // A bar only: no handle, and taps on it open the pass like the rest of the tile.
  for (engine::GameObject* child : progress.gameObject().Children()) {
    child->SetActive(child->Name() != "Handle Area");
    if (auto* track = child->GetComponent<engine::Image>()) {
      track->SetRaycastTarget(false);
    }
  }
  widget._progressSlider = &progress;
  engine::Text& message = engine::Widgets::CreateText(
      body.gameObject(), "Message", engine::Localization::Translate(kNewTerm),
      {.fontSize = 40, .color = pal::kYellow, .alignment = engine::TextAnchor::MiddleLeft});
  message.rectTransform().Place({0, 0.5F}, {130, 0}, {560, 80});
  widget._messageText = &message;
  engine::Text& timerLabel = engine::Widgets::CreateText(
      body.gameObject(), "Timer", "", {.fontSize = 32, .alignment = engine::TextAnchor::MiddleRight});
  timerLabel.rectTransform().Place({1, 0.5F}, {-16, 12}, {200, 50});
  auto& timer = timerLabel.gameObject().AddComponent<TimerText>();
  timer.SetTimerLabel(&timerLabel);
  widget._timerText = &timer;
  return widget;
}

void BattlePassWidgetView::Init(std::string_view battlePassId) {
  _battlePassId = std::string(battlePassId);
  try {
    Draw();
  } catch (const std::out_of_range& missing) {
    Debugging::Console::LogError(
        "The battle pass \"" + _battlePassId +
        "\" has no stored state, table row or art; its widget stays hidden: " + missing.what());
    gameObject().SetActive(false);
    return;
  }
  BattlePassManager::Instance().OnBattlePassPlayed().Unsubscribe(*this);
  BattlePassManager::Instance().OnBattlePassPlayed().Subscribe(*this,
                                                               [this](const std::string& id, bool shown) {
                                                                 if (id != _battlePassId) {
                                                                   return;
                                                                 }
                                                                 if (!shown) {
                                                                   gameObject().SetActive(false);
                                                                   return;
                                                                 }
                                                                 Draw();
                                                               });
}

void BattlePassWidgetView::Draw() {
  BattlePassManager& passes = BattlePassManager::Instance();
  const BattlePass& pass = passes.GetBattlePass(_battlePassId);
  const BattlePassAssetAsyncOperationArgs& art = passes.GetBattlePassAsset(_battlePassId);
  const bool isNew = pass.IsNew();
  engine::GameObject& shown = isNew ? *_iconIsNewTransform : *_iconTransform;
  engine::GameObject& other = isNew ? *_iconTransform : *_iconIsNewTransform;
  DestroyChildren(shown);
  if (const plant::PlantObjectTemplate* icon = art.WidgetIconPrefabOperationHandle.Result) {
    if (engine::GameObject* copy = icon->Instantiate(&shown)) {
      engine::RectTransform::Of(*copy).Stretch();
    }
  }
  DestroyChildren(other);

  _progressSlider->gameObject().SetActive(!isNew);
  _progressSlider->SetValueWithoutNotify(passes.GetBattlePassLevelProgress(_battlePassId));
  _messageText->gameObject().SetActive(isNew);
  _timerText->gameObject().SetActive(!isNew && passes.IsBattlePassActive(_battlePassId));
  _markImage->gameObject().SetActive(passes.IsBattlePassHasAnyRewardUnlocked(_battlePassId));
}

void BattlePassWidgetView::Update() {
  if (!_battlePassId.empty() && _timerText->gameObject().ActiveSelf()) {
    _timerText->UpdateTimer(BattlePassTimerSeconds(_battlePassId));
  }
}

void BattlePassWidgetView::OpenClick() {
  BattlePassManager& passes = BattlePassManager::Instance();
  passes.SetBattlePassIsNew(_battlePassId, false);
  const int impressions = passes.GetBattlePass(_battlePassId).ImpressionsNumber() + 1;
  passes.SetBattlePassImpressionsNumber(_battlePassId, impressions);
  BattlePassPopup::Show(_battlePassId);
  AnalyticsEvents::SendBattlePassOpenOfferAnalytics(_battlePassId, impressions, 0, false);
}
