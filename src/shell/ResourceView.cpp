// Counters that count each change once, follow their owner and fade when hidden.
#include "shell/ResourceView.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "shell/ResourceAnimator.h"

// Drives a counter's label, subscriptions and transparency from its enable, disable and the show
// and hide of the view above it. OnEnable finds that view and hooks its events,
// SubscribeDataChanges registers for the animator's notices, and each accepted notice goes through
// UpdateQuantity to the label. Transparency is set on a CanvasGroup that is added on first need,
// at once by SetAlpha or over time by Fade. Setup must come before enabling, because OnEnable
// already reads the hidden flag.
void ResourceView::Setup(engine::Text* label, engine::RectTransform* centerPoint, bool hidden) {
  resourceText_ = label;
  resourceCenterPoint_ = centerPoint;
  isHidden_ = hidden;
  if (isHidden_) {
    SetAlpha(0);
  }
}

void ResourceView::Awake() {
  if (isHidden_) {
    SetAlpha(0);
  }
}

void ResourceView::SetAlpha(float alpha) {
  engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
  if (group == nullptr) {
    group = &gameObject().AddComponent<engine::CanvasGroup>();
  }
  group->SetAlpha(alpha);
}

void ResourceView::OnEnable() {
  if (!IsIndependent()) {
    // Without a screen or popup above it the counter stays inert.
    engine::GameObject* parent = gameObject().Parent();
    // The search starts at the parent, so a view on the counter's own object is not taken as its
    // owner.
    engine::View* owner = parent != nullptr ? parent->GetComponentInParent<engine::View>() : nullptr;
    if (owner == nullptr) {
      return;
    }
    owner_ = owner;
    owner->OnShowStarted().Subscribe(*this, [this] {
      UpdateView();
      SubscribeDataChanges();
    });
    owner->OnHideStarted().Subscribe(*this, [this] { UnsubscribeDataChanges(); });
  }
  // This call is virtual: an item counter such as Stars first loads its stored number here.
  SubscribeDataChanges();
  if (isHidden_) {
    SetAlpha(0);
  }
}

void ResourceView::OnDisable() {
  if (engine::View* owner = owner_.Get()) {
    owner->OnShowStarted().Unsubscribe(*this);
    owner->OnHideStarted().Unsubscribe(*this);
  }
  CancelInvoke("Hide");
  if (isHidden_) {
    fade_.Kill();
    SetAlpha(0);
  }
}

void ResourceView::SubscribeDataChanges() {
  engine::Event<ResourceItem, int, lang::DateTime>& notices = ResourceAnimator::OnResourceQuantityChanged();
  // Removing the old handler first keeps one registration when enabling and the owner's show both
  // come here; with two, a change of +5 would add 10.
  notices.Unsubscribe(*this);
  // Ends with this counter, so a destroyed counter never receives a notice.
  notices.Subscribe(*this, [this](ResourceItem item, int change, lang::DateTime timeStamp) {
    OnResourceQuantityChanged(item, change, timeStamp);
  });
}

void ResourceView::UnsubscribeDataChanges() {
  ResourceAnimator::OnResourceQuantityChanged().Unsubscribe(*this);
  if (engine::View* owner = owner_.Get()) {
    owner->OnHideStarted().Unsubscribe(*this);
  }
}

void ResourceView::Init(ResourceItem item, int quantity) {
  resourceItem_ = item;
  timeStamp_ = engine::Time::Now();
  UpdateQuantity(quantity);
}

void ResourceView::UpdateQuantity(int quantity) {
  quantity_ = quantity;
  if (engine::Text* label = resourceText_.Get()) {
    label->SetText(std::to_string(quantity_));
  }
}

void ResourceView::OnResourceQuantityChanged(ResourceItem item, int change, lang::DateTime timeStamp) {
  // The comparison is strict: a notice stamped exactly at Init's time counts as already contained
  // in the number.
  if (item == resourceItem_ && (timeStamp_ < timeStamp || IsIndependent())) {
    UpdateQuantity(quantity_ + change);
  }
}

bool ResourceView::IsVisible() const {
  const engine::View* owner = owner_.Get();
  return owner != nullptr && (owner->Visibility() == engine::VisibilityState::Visible ||
                              owner->Visibility() == engine::VisibilityState::Showing);
}

void ResourceView::Fade(float to) {
  // The running fade is stopped first, so two tweens do not pull the same alpha in different
  // directions.
  fade_.Kill();
  engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
  if (group == nullptr) {
    group = &gameObject().AddComponent<engine::CanvasGroup>();
  }
  fade_ = engine::Tweens::Fade(*group, to, kFadeSeconds).SetEase(engine::Ease::Linear);
}

void ResourceView::Show(float showedTime) {
  Fade(1);
  // The time runs from the start of the fade in: with 2 seconds the counter is opaque at 0.4,
  // starts to fade at 2 and is transparent at 2.4.
  Invoke("Hide", showedTime, [this] { Hide(); });
}

void ResourceView::Hide() {
  Fade(0);
}
