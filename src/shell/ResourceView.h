// A resource counter: its own running number of one item, initialised from the store with a time stamp and
// moved by the animator's change notices that are newer than it, so a change never counts twice. It follows
// the screen or popup it sits in, and a hidden counter stays transparent until a flight shows it.
#pragma once

#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "engine/View.h"
#include "lang/DateTime.h"
#include "shell/ResourceItem.h"

class ResourceView : public engine::Component {
 public:
  static constexpr double kFadeSeconds = 0.4;

  // Independent counters (the animator's fallback) apply every notice of their item, however old.
  virtual bool IsIndependent() const { return false; }
  // Registers the notice handler once (an item counter initialises itself first).
  virtual void SubscribeDataChanges();
  // Refreshes from the store; nothing in the base.
  virtual void UpdateView() {}
  // The item becomes the counter's, the time stamp the local now, the number `quantity`.
  virtual void Init(ResourceItem item, int quantity);

  void UnsubscribeDataChanges();
  void UpdateQuantity(int quantity);
  // Applies a notice of the counter's item newer than its time stamp (any age when independent).
  void OnResourceQuantityChanged(ResourceItem item, int change, lang::DateTime timeStamp);
  // The screen or popup above the counter is visible or showing.
  bool IsVisible() const;
  // Fades in, and out again after `showedTime` seconds.
  void Show(float showedTime);
  void Hide();

  bool IsHidden() const { return isHidden_; }
  engine::RectTransform* ResourceCenterPoint() const { return resourceCenterPoint_.Get(); }
  int Quantity() const { return quantity_; }
  lang::DateTime TimeStamp() const { return timeStamp_; }
  ResourceItem Item() const { return resourceItem_; }

  // Wiring of the counter's look; call before it is enabled.
  void Setup(engine::Text* label, engine::RectTransform* centerPoint, bool hidden);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fade(float to);
  void SetAlpha(float alpha);

  engine::Handle<engine::Text> resourceText_;
  engine::Handle<engine::RectTransform> resourceCenterPoint_;
  engine::Handle<engine::View> owner_;
  bool isHidden_ = false;
  lang::DateTime timeStamp_;
  ResourceItem resourceItem_ = ResourceItem::None;
  int quantity_ = 0;
  engine::Tween fade_;
};
