// The main menu's and the level end's decoration: one firefly per level solved in the last unlocked pack
// wandering over a sphere, coloured to suit the background picture.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Color32.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"

class FirefliesSphere : public engine::Component {
 public:
  static constexpr std::string_view kFireflyTemplate = "Firefly";
  // Stored texts: the picture of the last colour choice, that colour, and the colours chosen last.
  static constexpr std::string_view kLastBackgroundSpriteKey = "LastBackgroundSprite";
  static constexpr std::string_view kLastBackgroundSpriteColorKey = "LastBackgroundSpriteColor";
  static constexpr std::string_view kLastSphereColorsKey = "LastSphereColors";
  // The colours to choose from, as six hexadecimal digits, in palette order.
  static constexpr std::array<std::string_view, 13> kPalette{"FF8E26", "2EACF3", "00B733", "00FFDE", "1EAAF9",
                                                             "FF6341", "67ED29", "FC88F7", "CB38FF", "9951FF",
                                                             "26FF70", "FF518C", "C6F6FF"};
  // Colours left out of a new choice: the ones chosen last.
  static constexpr std::size_t kRememberedColors = 2;

  // Builds the sphere centred in `parent`, with its glow, its firefly container and the firefly template.
  // Valid while the parent lives.
  static FirefliesSphere& Build(engine::GameObject& parent);
  // Registers the firefly template; once per run.
  static void RegisterTemplate();

  void Setup(engine::RectTransform* firefliesContainer, std::vector<engine::Image*> coloredImages,
             std::shared_ptr<const engine::AudioClip> releaseSound);

  // Colours the sphere for the background picture: the stored colour while the picture stays the same,
  // else the palette colour its pixels vote for, leaving out the two chosen last.
  void SetSuitableColor(engine::Image* image);
  // Replaces every firefly by `count` new ones (none for 0 or less) at random points of the sphere.
  void SetFireflies(int count);
  // The pack-completed farewell: the glow hides for a while and every firefly flies away.
  void ReleaseFireflies();

  // The hue distance around the colour circle, 0 to 0.5, of the colours' HSV hues.
  static float HueDistance(engine::Color32 a, engine::Color32 b);
  // The palette colour (as hex) that the pixels vote for among the candidates; the pixels, in order, are
  // those counted. With no pixel the last candidate wins. Empty without candidates.
  static std::optional<std::string> Vote(const std::vector<std::string>& candidates,
                                         const std::vector<engine::Color32>& pixels);
  // The colours chosen last, most recent first.
  static const std::vector<std::string>& LastColors();

  int FirefliesCount() const { return firefliesCount_; }
  engine::RectTransform* FirefliesContainer() const { return firefliesContainer_.Get(); }
  // The colour the coloured images took last; empty before the first choice.
  std::optional<engine::Color32> CurrentColor() const { return currentColor_; }

 private:
  // The used pixels of the picture: the opaque ones of rows 16 to 35 from the bottom of a 40 × 40 copy.
  static std::vector<engine::Color32> SamplePixels(const engine::Image& image);
  void ApplyColor(engine::Color32 color);

  std::vector<engine::Handle<engine::Image>> coloredImages_;
  engine::Handle<engine::RectTransform> firefliesContainer_;
  std::shared_ptr<const engine::AudioClip> firefliesReleaseSoundData_;
  int firefliesCount_ = 0;
  std::optional<engine::Color32> currentColor_;
};
