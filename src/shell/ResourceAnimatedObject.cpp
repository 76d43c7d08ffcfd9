// Flying icons: the image by item and a flight along eased progress curves.
#include "shell/ResourceAnimatedObject.h"

#include "engine/Palette.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "engine/Widgets.h"
#include "shell/ResourceAnimator.h"

// Supplies the icon that flies between two points. The template holds five hidden images that are
// switched by item, so one template serves them all. Animate picks the image, hands the target and
// the arrival callback to the base class, then drives the base's two progress values from 0 to 1
// with a tween that ends in Finish. The start callback, the transition and the tween are given the
// same delay, which keeps them in step. RegisterTemplate has to run before an icon can be
// instantiated by name.
void ResourceAnimatedObject::RegisterTemplate() {
  if (engine::Templates::Contains(kTemplateName)) {
    return;
  }
  engine::Templates::Register(std::string(kTemplateName), [](engine::GameObject& root) {
    engine::RectTransform::Of(root).SetSizeDelta({80, 80});
    auto image = [&root](const char* name, const char* sprite, engine::Color color) {
      engine::Image& picture = engine::Widgets::CreateImage(root, name, sprite, color);
      // Keeps the flying icon from catching taps meant for what lies under it.
      picture.SetRaycastTarget(false);
      picture.rectTransform().Stretch();
      picture.gameObject().SetActive(false);
      return &picture.gameObject();
    };
    auto& icon = root.AddComponent<ResourceAnimatedObject>();
    icon.SetImages(
        image("Coin", "coin", engine::palette::kWhite), image("Oxygen", "circle", engine::palette::kBlue),
        image("Star", "star", engine::palette::kWhite), image("Word", "circle", engine::palette::kGreen),
        image("Letter", "circle", engine::palette::kOrange));
  });
}

void ResourceAnimatedObject::SetImages(engine::GameObject* coin, engine::GameObject* oxygen,
                                       engine::GameObject* star, engine::GameObject* word,
                                       engine::GameObject* letter) {
  coinGo_ = coin;
  oxygenGo_ = oxygen;
  starGo_ = star;
  wordGo_ = word;
  letterGo_ = letter;
}

void ResourceAnimatedObject::Animate(float delay, ResourceItem item, engine::Vector2 target,
                                     std::function<void()> onStart, std::function<void()> onFinished) {
  if (onStart) {
    Invoke("OnStarted", delay, std::move(onStart));
  }
  const auto show = [](const engine::Handle<engine::GameObject>& image, bool on) {
    if (engine::GameObject* object = image.Get()) {
      object->SetActive(on);
    }
  };
  // PiggyCoin shares the coin image and LevelStar the star; an item with no image, such as Rocket,
  // hides all five and flies unseen.
  show(coinGo_, item == ResourceItem::Coin || item == ResourceItem::PiggyCoin);
  show(oxygenGo_, item == ResourceItem::Oxygen);
  show(starGo_, item == ResourceItem::Star || item == ResourceItem::LevelStar);
  show(wordGo_, item == ResourceItem::Word);
  show(letterGo_, item == ResourceItem::Letter);
  // The flight's curves: across quickly, up with a little lift, both ending together.
  StartTransition(target, std::move(onFinished), delay, true);
  engine::Tweens::Float(this, 0, 1, ResourceAnimator::TRANSITION_TIME,
                        [this](float progress) {
                          animationProgressX = progress;
                          animationProgressY = progress;
                        })
      .SetDelay(delay)
      .SetEase(engine::Ease::InOutQuad)
      .OnComplete([this] { Finish(); });
}
