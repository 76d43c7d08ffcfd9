// The queue of flights and its part player.
#include "shell/ResourceAnimator.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Palette.h"
#include "engine/Process.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/Widgets.h"
#include "shell/Coins.h"
#include "shell/DataManager.h"
#include "shell/Extentions/RectTransformExtensions.h"
#include "shell/IndependentResourceView.h"
#include "shell/LevelStars.h"
#include "shell/Oxygens.h"
#include "shell/PigCoin.h"
#include "shell/ResourceAnimatedObject.h"
#include "shell/ResourceView.h"
#include "shell/Stars.h"

namespace {
// Plays economy changes as flights of icons, one queued part after another. The static calls that
// change the store write it first, then append a part to the live animator's queue and start the
// player if it is idle. PlayNextPart takes a front part, splits its quantity over the icons and
// starts itself again until both queues are empty. Icons do not set the counters: they raise the
// shared change event, which UpdateViewImmediately raises as well. That event and the animator's
// handle live in process state, apart from any one animator.
constexpr float kQueryScatter = 2.5F;
constexpr float kExtraShowSeconds = 0.5F;

struct AnimatorState {
  engine::Event<ResourceItem, int, lang::DateTime> changed;
  engine::Handle<ResourceAnimator> instance;
  engine::Subscription immediate;
};

AnimatorState& State() {
  return engine::Process::Current().State<AnimatorState>();
}

// The stored value of the items the fallback counter can show, or nothing.
std::optional<int> Stored(ResourceItem item) {
  switch (item) {
    case ResourceItem::Coin:
      return DataManager::Coins();
    case ResourceItem::Oxygen:
      return DataManager::Oxygens();
    case ResourceItem::Star:
      return DataManager::StarsBank();
    case ResourceItem::LevelStar:
      return DataManager::LevelStars();
    case ResourceItem::PiggyCoin:
      return DataManager::PiggyCoins();
    default:
      return std::nullopt;
  }
}

engine::Vector2 CenterOf(const ResourceView& view) {
  const engine::RectTransform* point = view.ResourceCenterPoint();
  return Extentions::RectTransformExtensions::WorldCenter(
      point != nullptr ? *point : engine::RectTransform::Of(view.gameObject()));
}
}  // namespace

engine::Event<ResourceItem, int, lang::DateTime>& ResourceAnimator::OnResourceQuantityChanged() {
  return State().changed;
}

ResourceAnimator* ResourceAnimator::Instance() {
  return State().instance.Get();
}

ResourceAnimator& ResourceAnimator::Create(engine::Canvas& overlay) {
  engine::GameObject& object = engine::GameObject::Create("ResourceAnimator", &overlay.gameObject());
  engine::RectTransform::Of(object).Stretch();
  auto& animator = object.AddComponent<ResourceAnimator>();
  engine::Image& pill =
      engine::Widgets::CreatePanel(overlay.gameObject(), "Fallback", engine::palette::kCounter, "pill");
  pill.rectTransform().Place({0.5F, 1}, {0, -80}, {300, 100});
  engine::Text& amount = engine::Widgets::CreateText(pill.gameObject(), "Amount", "", {.fontSize = 54});
  amount.rectTransform().Stretch();
  auto& fallback = pill.gameObject().AddComponent<IndependentResourceView>();
  fallback.Setup(&amount, &pill.rectTransform(), true);
  animator.SetFallbackView(&fallback);
  return animator;
}

void ResourceAnimator::Awake() {
  AnimatorState& state = State();
  state.instance = this;
  // Registered once however many animators are made.
  state.immediate = DataManager::OnResourceQuantityChangedEvent().Subscribe(
      [](ResourceItem item, int change) { UpdateViewImmediately(item, change); });
}

void ResourceAnimator::UpdateViewImmediately(ResourceItem item, int change) {
  OnResourceQuantityChanged().InvokeLoggingErrors(item, change, engine::Time::Now());
}

// The store is given the whole change before the first icon leaves, so the flight is only its
// display. Without a live animator the write still happens, but nothing is queued and onFinish
// does not run.
void ResourceAnimator::ChangeQuantityAnimated(ResourceItem item, int change, engine::Vector2 fromPosition,
                                              std::string_view purpose, float delay, float spawnOffset,
                                              std::function<void()> onFinish) {
  DataManager::ChangeQuantity(item, change, purpose, true);
  AnimateResources(item, change, fromPosition, delay, spawnOffset, std::move(onFinish));
}

void ResourceAnimator::ChangeQuantityWithCustomAnimation(ResourceItem item, int change,
                                                         engine::Vector2 fromPosition,
                                                         engine::Vector2 toPosition, std::string_view purpose,
                                                         bool updateViewAnimated, float delay,
                                                         float spawnOffset) {
  DataManager::ChangeQuantity(item, change, purpose, updateViewAnimated);
  if (ResourceAnimator* animator = Instance()) {
    animator->_customAnimationQuery.emplace_back(item, fromPosition, toPosition, updateViewAnimated, change,
                                                 delay, spawnOffset, nullptr);
    animator->StartPlayerIfIdle();
  }
}

void ResourceAnimator::ChangeQuantityAnimatedQuery(ResourceItem item, int changePerStep,
                                                   const std::vector<engine::Vector2>& positions,
                                                   std::string_view purpose, float delay) {
  // Three positions at 5 per step make one write of 15 and three parts of 5, so the flights add up
  // to the write.
  DataManager::ChangeQuantity(item, changePerStep * static_cast<int>(positions.size()), purpose, true);
  for (const engine::Vector2& position : positions) {
    AnimateResources(item, changePerStep, position, delay, kQueryScatter);
  }
}

void ResourceAnimator::AnimateResources(ResourceItem item, int quantity, engine::Vector2 fromPosition,
                                        float delay, float spawnOffset, std::function<void()> onFinish) {
  if (ResourceAnimator* animator = Instance()) {
    animator->_animationQuery.emplace_back(item, fromPosition, quantity, delay, spawnOffset,
                                           std::move(onFinish));
    animator->StartPlayerIfIdle();
  }
}

void ResourceAnimator::AnimateResourcesCustom(ResourceItem item, int quantity, engine::Vector2 fromPosition,
                                              engine::Vector2 toPosition, bool updateViewAnimated,
                                              float delay, std::function<void()> onFinish) {
  if (ResourceAnimator* animator = Instance()) {
    animator->_customAnimationQuery.emplace_back(item, fromPosition, toPosition, updateViewAnimated, quantity,
                                                 delay, kQueryScatter, std::move(onFinish));
    animator->StartPlayerIfIdle();
  }
}

namespace {

// The item's own counter class shows it; items without one have no live counter.
bool IsCounterOf(ResourceItem item, ResourceView* view) {
  switch (item) {
    case ResourceItem::Coin:
      return dynamic_cast<Coins*>(view) != nullptr;
    case ResourceItem::Oxygen:
      return dynamic_cast<Oxygens*>(view) != nullptr;
    case ResourceItem::Star:
      return dynamic_cast<Stars*>(view) != nullptr;
    case ResourceItem::LevelStar:
      return dynamic_cast<LevelStars*>(view) != nullptr;
    case ResourceItem::PiggyCoin:
      return dynamic_cast<PigCoin*>(view) != nullptr;
    default:
      return false;
  }
}

}  // namespace

ResourceView* ResourceAnimator::GetActualResourceView(ResourceItem item) {
  ResourceView* latest = nullptr;
  for (ResourceView* view : engine::FindObjectsOfType<ResourceView>()) {
    // The strict comparison keeps the view found first when two time stamps are equal.
    if (IsCounterOf(item, view) && view->IsVisible() &&
        (latest == nullptr || latest->TimeStamp() < view->TimeStamp())) {
      latest = view;
    }
  }
  return latest;
}

void ResourceAnimator::StartPlayerIfIdle() {
  // PlayNextPart sets and clears the flag. A part queued while it is set is reached by the running
  // chain; a second chain would play the same front part again.
  if (!_isAnimating) {
    StartCoroutine(PlayNextPart());
  }
}

engine::GameObject* ResourceAnimator::MakeIcon(engine::Vector2 start, int n, float spawnOffset) {
  engine::GameObject* icon =
      engine::Templates::Instantiate(ResourceAnimatedObject::kTemplateName, &gameObject());
  if (icon == nullptr) {
    return nullptr;
  }
  // Spreads several icons by up to spawnOffset on each axis, so 2.5 gives a square 5 units wide
  // around the start; a single icon starts exactly there.
  if (n > 1) {
    start += engine::Vector2{spawnOffset * engine::Random::Range(-1.0F, 1.0F),
                             spawnOffset * engine::Random::Range(-1.0F, 1.0F)};
  }
  engine::RectTransform::Of(*icon).SetPosition(start);
  return icon;
}

// Plays one part, then starts a fresh run for the next. Waiting regular parts go before custom
// ones, even those queued earlier, and a part stays at the front of its queue until its last icon
// is due to leave.
engine::Routine ResourceAnimator::PlayNextPart() {
  const bool regular = !_animationQuery.empty();
  if (!regular && _customAnimationQuery.empty()) {
    _isAnimating = false;
    co_return;
  }
  _isAnimating = true;
  // Copied, since the queue entry is popped below while OnFinish is still to be called.
  const CustomAnimationPart part =
      regular ? CustomAnimationPart(_animationQuery.front().Item, _animationQuery.front().FromPosition, {},
                                    true, _animationQuery.front().Quantity, _animationQuery.front().Delay,
                                    _animationQuery.front().SpawnOffset, _animationQuery.front().OnFinish)
              : _customAnimationQuery.front();
  // Notices carry the time of the queued part, not of the landing; a regular part's is read from
  // the queue because the copy above is a newly built object.
  const lang::DateTime stamp = regular ? _animationQuery.front().TimeStamp : part.TimeStamp;
  // A change of -20 gives seven icons and one of 3 gives three; a quantity of 0 gives none, so no
  // notice is raised, yet the part is still popped and finished.
  const int n = std::min(std::abs(part.Quantity), kMaxIcons);
  const bool spend = part.Quantity < 0;
  ResourceView* target = nullptr;
  if (regular) {
    target = GetActualResourceView(part.Item);
    if (target == nullptr) {
      target = _resourceView.Get();
      const std::optional<int> stored = Stored(part.Item);
      if (target != nullptr && stored) {
        // A change written beforehand is already in the store, so the fallback starts from the
        // value before it: with 120 stored after +20 it starts at 100, leaving the 20 to the
        // notices.
        target->Init(part.Item, *stored - part.Quantity);
      }
    }
  }
  const engine::Vector2 counter = target != nullptr ? CenterOf(*target) : part.ToPosition;
  int remaining = part.Quantity;
  for (int k = 1; k <= n; ++k) {
    // Dividing what remains by the icons left makes the shares add up exactly: 20 over seven icons
    // gives 2, then 3 six times. Negative quantities split alike, as division truncates toward
    // zero.
    const int share = remaining / (n - k + 1);
    remaining -= share;
    // A regular spend flies from the counter to the given point and a gain the other way; custom
    // parts keep their two points whatever the sign.
    const engine::Vector2 from = !regular ? part.FromPosition : spend ? counter : part.FromPosition;
    const engine::Vector2 to = !regular ? part.ToPosition : spend ? part.FromPosition : counter;
    engine::GameObject* object = MakeIcon(from, n, part.SpawnOffset);
    auto* icon = object != nullptr ? object->GetComponent<ResourceAnimatedObject>() : nullptr;
    if (icon == nullptr) {
      continue;
    }
    const ResourceItem item = part.Item;
    const bool notifies = regular || part.UpdateView;
    auto notice = [item, share, stamp] {
      OnResourceQuantityChanged().InvokeLoggingErrors(item, share, stamp);
    };
    std::function<void()> onStart;
    // A regular spend is counted as each icon leaves the counter, a gain as it lands; the arrival
    // callback skips regular spends so that no share is counted twice.
    if (regular && spend) {
      onStart = notice;
    }
    // Icons made first leave last: three icons with a delay of 0.1 s wait 0.3, 0.2 and 0.1 s.
    icon->Animate(part.Delay * static_cast<float>(n - k + 1), item, to, onStart,
                  [object, notice, notifies, regular, spend] {
                    if (notifies && !(regular && spend)) {
                      notice();
                    }
                    engine::Destroy(object);
                  });
    // The first icon has the longest delay, so this time reaches past the last landing: seven
    // icons at 0.1 s give 0.7 + 0.8 + 0.5 = 2 s.
    if (k == 1 && target != nullptr && target->IsHidden()) {
      target->Show(part.Delay * static_cast<float>(n) + TRANSITION_TIME + kExtraShowSeconds);
    }
  }
  // Waits only until the last icon leaves, so the next part can start while this one's icons are
  // still in the air. The pop has to come before that start, as the next run reads the front
  // again.
  co_await engine::WaitForSeconds(part.Delay * static_cast<float>(n));
  if (regular) {
    _animationQuery.pop_front();
  } else {
    _customAnimationQuery.pop_front();
  }
  StartCoroutine(PlayNextPart());
  // Holds OnFinish back for one more flight time, so that the last icon can arrive. IsAnimating
  // may already be false by then.
  co_await engine::WaitForSeconds(TRANSITION_TIME);
  if (part.OnFinish) {
    part.OnFinish();
  }
}
