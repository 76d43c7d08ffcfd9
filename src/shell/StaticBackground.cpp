// The background's pictures, its build and its change.
#include "shell/StaticBackground.h"

#include <memory>
#include <utility>

#include "core/Console.h"
#include "engine/AnimationClip.h"
#include "engine/AnimatorController.h"
#include "engine/Process.h"
#include "engine/RectTransform.h"
#include "engine/Widgets.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Shows the picture of the last unlocked pack on two stacked images and fades from one picture to
// the next. Change puts the new picture on the back image, lets the animator fade the front one
// out, then copies the picture to the front and makes it opaque again. Actualize sets both images
// without a fade. The current instance is kept in the process state, where Awake enters it and
// Instance reads it.
struct BackgroundStatics {
  engine::Handle<StaticBackground> instance;
};

// Seconds the front picture takes to fade out before it takes the new one.
constexpr float kChangeSeconds = 1;

// Built on the first call and shared by all backgrounds, so the clip holds no instance: it looks
// up the StaticBackground on whichever object is being animated.
std::shared_ptr<const engine::AnimatorController> BackgroundController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto fade = std::make_shared<engine::AnimationClip>("Changing", kChangeSeconds);
    // Alpha runs from 1 at the start to 0 after kChangeSeconds, slow at both ends.
    fade->Curve(engine::AnimationCurve::EaseInOut(0, 1, kChangeSeconds, 0),
                [](engine::GameObject& animated, float alpha) {
                  if (auto* background = animated.GetComponent<StaticBackground>()) {
                    if (engine::Image* front = background->activeBackground()) {
                      front->SetAlpha(alpha);
                    }
                  }
                });
    auto made = std::make_shared<engine::AnimatorController>("Static background");
    made->AddState("Idle", 0.0F);
    made->AddState("Changing", fade);
    return made;
  }();
  return controller;
}

engine::Image& FullScreenImage(engine::GameObject& parent, const char* name) {
  engine::Image& image = engine::Widgets::CreateImage(parent, name, "");
  image.rectTransform().Stretch();
  // The picture fills its parent, so it must not catch presses.
  image.SetRaycastTarget(false);
  return image;
}

}  // namespace

const std::vector<std::string>& StaticBackground::DefaultBackgrounds() {
  static const std::vector<std::string> pictures{"menu_background_1", "menu_background_2",
                                                 "menu_background_3", "menu_background_4",
                                                 "menu_background_5"};
  return pictures;
}

StaticBackground::StaticBackground(engine::Image* activeBackground, engine::Image* inactiveBackground,
                                   std::vector<std::string> backgrounds)
    : activeBackground_(activeBackground),
      inactiveBackground_(inactiveBackground),
      backgrounds_(std::move(backgrounds)) {}

StaticBackground& StaticBackground::Build(engine::GameObject& parent) {
  engine::GameObject& root = engine::GameObject::Create("Static background", &parent);
  engine::RectTransform::Of(root).Stretch();
  // First among its siblings, so the parent's other children are drawn over it.
  root.SetSiblingIndex(0);
  // Created before the front image and therefore drawn beneath it; in the other order the fade
  // would uncover nothing.
  engine::Image& back = FullScreenImage(root, "Inactive background");
  engine::Image& front = FullScreenImage(root, "Active background");
  // Added before the StaticBackground, whose Awake looks for the animator.
  root.AddComponent<engine::Animator>().SetController(BackgroundController());
  return root.AddComponent<StaticBackground>(&front, &back, DefaultBackgrounds());
}

StaticBackground* StaticBackground::Instance() {
  return engine::Process::Current().State<BackgroundStatics>().instance.Get();
}

void StaticBackground::Awake() {
  engine::Process::Current().State<BackgroundStatics>().instance = this;
  if (backgrounds_.empty()) {
    Debugging::Console::LogError("The background has no pictures; give it at least one");
  }
  Actualize();
  animator_ = GetComponent<engine::Animator>();
}

std::string StaticBackground::LastUnlockedPackPicture() const {
  if (backgrounds_.empty()) {
    return {};
  }
  // Pictures repeat when there are more packs than pictures: with five pictures, pack index 7
  // gives 7 % 5 = 2, the third one.
  return backgrounds_[static_cast<std::size_t>(PacksDataManager::LastUnlockedPackIndex()) %
                      backgrounds_.size()];
}

void StaticBackground::Actualize() {
  const std::string picture = LastUnlockedPackPicture();
  if (picture.empty()) {
    return;
  }
  for (engine::Image* image : {activeBackground(), inactiveBackground()}) {
    // An image that already has the picture is left untouched.
    if (image != nullptr && image->SpriteName() != picture) {
      image->SetSprite(picture);
    }
  }
}

void StaticBackground::Change(float delay) {
  const std::string picture = LastUnlockedPackPicture();
  engine::Image* back = inactiveBackground();
  if (picture.empty() || back == nullptr) {
    return;
  }
  // Set at once, even with a delay, because the opaque front image still covers it.
  back->SetSprite(picture);
  // A second change before the first one ends restarts the fade toward the newer picture.
  CancelInvoke("Changing");
  // The earlier finish must go too, or it would cut the new fade short.
  CancelInvoke("ChangeFinished");
  Invoke("Changing", delay, [this] {
    if (engine::Animator* animator = animator_.Get()) {
      animator->Play("Changing");
    }
  });
  // Timed to the end of the fade: with a delay of 2 the fade starts at 2 seconds and this runs at
  // 3.
  Invoke("ChangeFinished", delay + kChangeSeconds, [this] {
    engine::Image* front = activeBackground();
    engine::Image* source = inactiveBackground();
    if (front == nullptr || source == nullptr) {
      return;
    }
    // The front takes the new picture while still transparent; made opaque first, it would bring
    // the old one back.
    front->SetSprite(source->SpriteName());
    if (engine::Animator* animator = animator_.Get()) {
      // Leaves the fade state before alpha is reset, so the clip does not write its own alpha over
      // the 1.
      animator->Play("Idle");
    }
    front->SetAlpha(1);
  });
}
