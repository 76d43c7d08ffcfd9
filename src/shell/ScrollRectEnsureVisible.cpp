// Moving a scroll view's content toward an item.
#include "shell/ScrollRectEnsureVisible.h"

#include <cmath>

#include "core/Console.h"
#include "engine/Tween.h"
#include "engine/Waits.h"

// Works out how far the content must shift to bring a target into the mask's window, then jumps or
// tweens it there. Awake picks up the content and the default window, and MoveToItem starts a
// coroutine that measures only after its wait.
void ScrollRectEnsureVisible::Awake() {
  auto* scroll = GetComponent<engine::ScrollRect>();
  scrollRect_ = scroll;
  if (scroll == nullptr) {
    Debugging::Console::LogError("ScrollRectEnsureVisible on '" + gameObject().Name() +
                                 "' needs a ScrollRect on its object");
    return;
  }
  content_ = scroll->Content();
  // A window set before Awake is kept.
  if (!maskTransform_) {
    maskTransform_ = scroll->Viewport();
  }
}

void ScrollRectEnsureVisible::MoveToItem(engine::RectTransform& target) {
  StartCoroutine(MoveAtEndOfFrame(target));
}

engine::Routine ScrollRectEnsureVisible::MoveAtEndOfFrame(engine::Handle<engine::RectTransform> target) {
  co_await engine::WaitForEndOfFrame();
  engine::RectTransform* mask = maskTransform_.Get();
  engine::RectTransform* content = content_.Get();
  // Checked after the wait, because the target may have been destroyed meanwhile.
  if (mask == nullptr || content == nullptr || !target) {
    co_return;
  }
  const engine::Vector2 centre = mask->Position() + mask->GetRect().Center();
  const engine::Vector2 item = target->Position();
  const float dx = centre.x - item.x;
  const float dy = centre.y - item.y;
  // Compares squared distance, so anything nearer than 0.01 counts as centred.
  if (dx * dx + dy * dy < 1e-4F) {
    co_return;
  }
  // Half the window's width in canvas units.
  const float half = (mask->TransformPoint({mask->GetRect().width, 0}) - mask->TransformPoint({0, 0})).x / 2;
  float shift = 0;
  // With half 100, padding 10 and an item 150 left of the centre, the shift is 60, which leaves
  // the item 10 inside the left edge. An item already within the width gets no shift.
  if (dx > 0 && dx >= half) {
    shift = dx - half + scrollToPadding_;
  } else if (dx <= 0 && half <= std::fabs(dx)) {
    shift = dx + half - scrollToPadding_;
  }
  const engine::Vector2 from = content->Position();
  const engine::Vector2 to{lockX_ ? from.x : from.x + shift, lockY_ ? from.y : from.y + dy};
  if (to == from) {
    co_return;
  }
  if (snap_) {
    content->SetPosition(to);
  } else {
    engine::Tweens::Move(*content, to, animTime_);
  }
}
