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

// Empties the slot but keeps the slot object itself, because the widget holds handles to it.
void DestroyChildren(engine::GameObject& slot) {
  for (engine::GameObject* child : slot.Children()) {
    engine::Destroy(*child);
  }
}

}  // namespace

// Builds the element tree on the first call for a slot and returns that same widget afterwards, so
// shape matters only the first time. Content comes later: Init must follow to give the widget its
// pass.
BattlePassWidgetView& BattlePassWidgetView::Of(engine::GameObject& slot, Shape shape) {
  if (auto* widget = slot.GetComponent<BattlePassWidgetView>()) {
    return *widget;
  }
  const bool bar = shape == Shape::Bar;
  auto& widget = slot.AddComponent<BattlePassWidgetView>();
  engine::RectTransform& body = engine::Widgets::CreateElement(slot, "Battle pass widget");
  body.Stretch();
  // The whole tile opens the pass. A tile wears the dark card of the plant screen's side buttons it stands
  // among: a light one left its yellow label hard to read.
  engine::Image& face = body.gameObject().AddComponent<engine::Image>();
  // Zero alpha leaves the bar without a visible face of its own; only the tile gets a colour and a
  // sprite.
  face.SetColor(bar ? engine::Color{1, 1, 1, 0} : pal::kDarkCard);
  if (!bar) {
    face.SetSprite("tile");
  }
  body.gameObject().AddComponent<engine::Button>().OnClick().Subscribe(widget,
                                                                       [&widget] { widget.OpenClick(); });

  // The icon sits at the bar's left end, or atop the tile; a new pass's icon is larger.
  const engine::Vector2 anchor = bar ? engine::Vector2{0, 0.5F} : engine::Vector2{0.5F, 1};
  // Two separate slots exist because the plain and the new icon differ in size and offset; Draw
  // fills one of them and empties the other.
  engine::RectTransform& icon = engine::Widgets::CreateElement(body.gameObject(), "Icon");
  icon.Place(anchor, bar ? engine::Vector2{0, 0} : engine::Vector2{0, -6},
             bar ? engine::Vector2{100, 100} : engine::Vector2{60, 60});
  widget._iconTransform = &icon.gameObject();
  engine::RectTransform& iconNew = engine::Widgets::CreateElement(body.gameObject(), "Icon new");
  iconNew.Place(anchor, bar ? engine::Vector2{-10, 0} : engine::Vector2{0, -2},
                bar ? engine::Vector2{120, 120} : engine::Vector2{70, 70});
  widget._iconIsNewTransform = &iconNew.gameObject();
  engine::Image& mark = engine::Widgets::CreateImage(body.gameObject(), "Mark", "circle", pal::kRed);
  mark.rectTransform().Place(bar ? engine::Vector2{0, 1} : engine::Vector2{1, 1},
                             bar ? engine::Vector2{76, 14} : engine::Vector2{-10, -6}, {34, 34});
  mark.SetRaycastTarget(false);
  widget._markImage = &mark;

  engine::Slider& progress = engine::Widgets::CreateProgressBar(body.gameObject(), "Progress");
  if (bar) {
    progress.rectTransform().Place({0, 0.5F}, {130, 12}, {360, 36});
  } else {
    progress.rectTransform().Place({0.5F, 0}, {0, 34}, {150, 16});
  }
  // Taps on the bar open the pass like the rest of the tile.
  for (engine::GameObject* child : progress.gameObject().Children()) {
    if (auto* track = child->GetComponent<engine::Image>()) {
      track->SetRaycastTarget(false);
    }
  }
  widget._progressSlider = &progress;
  // May overlap the progress bar and the timer, as it does at x 130 in the bar and at the tile's
  // bottom edge, because Draw shows the message only for a new pass and the other two only for one
  // that is not new.
  engine::Text& message = engine::Widgets::CreateText(
      body.gameObject(), "Message", engine::Localization::Translate(kNewTerm),
      {.fontSize = bar ? 40.0F : 26.0F,
       .color = pal::kYellow,
       .alignment = bar ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter});
  if (bar) {
    message.rectTransform().Place({0, 0.5F}, {130, 0}, {560, 80});
  } else {
    message.rectTransform().Place({0.5F, 0}, {0, 4}, {180, 40});
  }
  widget._messageText = &message;
  engine::Text& timerLabel = engine::Widgets::CreateText(
      body.gameObject(), "Timer", "",
      {.fontSize = bar ? 32.0F : 24.0F,
       .alignment = bar ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleCenter,
       .wrap = false});
  if (bar) {
    timerLabel.rectTransform().Place({1, 0.5F}, {-16, 12}, {200, 50});
  } else {
    timerLabel.rectTransform().Place({0.5F, 0}, {0, 4}, {180, 28});
  }
  // The timer component sits on the label's own object, so switching that one object hides the
  // text and also tells Update to stop refreshing it.
  auto& timer = timerLabel.gameObject().AddComponent<TimerText>();
  timer.SetTimerLabel(&timerLabel);
  widget._timerText = &timer;
  return widget;
}

// Sets the id, draws, and subscribes only after the drawing has succeeded. A lookup that throws
// std::out_of_range is logged and hides the widget instead of breaking the host screen; other
// exceptions pass through to the caller.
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
  // Dropping the earlier subscription first lets Init run again on the same widget, for instance
  // with another pass, without one event causing two redraws.
  BattlePassManager::Instance().OnBattlePassPlayed().Unsubscribe(*this);
  BattlePassManager::Instance().OnBattlePassPlayed().Subscribe(*this,
                                                               [this](const std::string& id, bool shown) {
                                                                 // The event carries the id of the pass concerned, so
                                                                 // events of other passes are ignored. The comparison
                                                                 // uses the id held when the event arrives, so after
                                                                 // a new Init the handler follows the new pass.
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

// Picks one of two looks by IsNew: the larger icon with the message, or the ordinary icon with the
// progress and, while the pass is active, the time left. The state and the art are fetched before
// anything changes, so a throw from either lookup leaves the icons as they were.
void BattlePassWidgetView::Draw() {
  BattlePassManager& passes = BattlePassManager::Instance();
  const BattlePass& pass = passes.GetBattlePass(_battlePassId);
  const BattlePassAssetAsyncOperationArgs& art = passes.GetBattlePassAsset(_battlePassId);
  const bool isNew = pass.IsNew();
  engine::GameObject& shown = isNew ? *_iconIsNewTransform : *_iconTransform;
  engine::GameObject& other = isNew ? *_iconTransform : *_iconIsNewTransform;
  // Draw runs again on each event for this pass, so the old copy has to go first or icons would
  // pile up in the slot.
  DestroyChildren(shown);
  if (const plant::PlantObjectTemplate* icon = art.WidgetIconPrefabOperationHandle.Result) {
    if (engine::GameObject* copy = icon->Instantiate(&shown)) {
      engine::RectTransform::Of(*copy).Stretch();
    }
  }
  // Clears the icon left from the other look when the pass has changed between new and not new.
  DestroyChildren(other);

  _progressSlider->gameObject().SetActive(!isNew);
  _progressSlider->SetValueWithoutNotify(passes.GetBattlePassLevelProgress(_battlePassId));
  _messageText->gameObject().SetActive(isNew);
  _timerText->gameObject().SetActive(!isNew && passes.IsBattlePassActive(_battlePassId));
  // Independent of the new state: a new pass also shows the mark when it has a reward unlocked.
  _markImage->gameObject().SetActive(passes.IsBattlePassHasAnyRewardUnlocked(_battlePassId));
}

// Does nothing until Init has set an id, and skips the countdown while Draw keeps the label
// hidden. The seconds are asked from the manager each time, so no running count is kept here that
// could drift.
void BattlePassWidgetView::Update() {
  if (!_battlePassId.empty() && _timerText->gameObject().ActiveSelf()) {
    _timerText->UpdateTimer(BattlePassTimerSeconds(_battlePassId));
  }
}

// Records the opening before showing the popup: the pass stops being new and its impression count
// goes up, so the popup opens on the updated state.
void BattlePassWidgetView::OpenClick() {
  BattlePassManager& passes = BattlePassManager::Instance();
  passes.SetBattlePassIsNew(_battlePassId, false);
  // The count includes this opening: a stored 2 becomes 3, and the same 3 goes to analytics.
  const int impressions = passes.GetBattlePass(_battlePassId).ImpressionsNumber() + 1;
  passes.SetBattlePassImpressionsNumber(_battlePassId, impressions);
  BattlePassPopup::Show(_battlePassId);
  AnalyticsEvents::SendBattlePassOpenOfferAnalytics(_battlePassId, impressions, 0, false);
}
