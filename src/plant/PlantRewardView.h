// One drawn plant in the bag reward: its looping picture in its rarity's colour and the experience it got.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/RawImage.h"
#include "engine/Text.h"
#include "engine/VideoPlayer.h"

namespace plant {

class PlantRewardView : public engine::Component {
 public:
  // A new view under `parent`, 320 × 420.
  static PlantRewardView& Create(engine::GameObject& parent);

  void Init(const std::string& plantId, int experience);

  const std::string& PlantId() const { return plantId_; }
  engine::RawImage& PlantImage() const { return *_plantImage; }
  engine::VideoPlayer& VideoPlayer() const { return *_videoPlayer; }
  engine::Image& RarityImage() const { return *_rarityImage; }
  engine::Text& ExperienceText() const { return *_experienceText; }

 private:
  engine::Handle<engine::RawImage> _plantImage;
  engine::Handle<engine::VideoPlayer> _videoPlayer;
  engine::Handle<engine::Image> _rarityImage;
  engine::Handle<engine::Text> _experienceText;
  std::string plantId_;
};

}  // namespace plant
