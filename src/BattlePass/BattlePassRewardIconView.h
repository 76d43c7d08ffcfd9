// The image of a reward item's or a pass's icon copy, which the reward rows colour directly.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"

class BattlePassRewardIconView : public engine::Component {
 public:
  // The view of a template copy: the one it carries, else one added over the copy's own image.
  static BattlePassRewardIconView& Of(engine::GameObject& copy);

  engine::Image* Image() const { return _image.Get(); }
  void Init(engine::Color color);

 private:
  engine::Handle<engine::Image> _image;
};
