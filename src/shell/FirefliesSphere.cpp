// The fireflies sphere: its fireflies, its release and its colour choice.
#include "shell/FirefliesSphere.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/Console.h"
#include "core/ImageDecompressor.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/AudioSource.h"
#include "engine/CanvasGroup.h"
#include "engine/ParticleSystemRenderer.h"
#include "engine/Paths.h"
#include "engine/Process.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/SpritePixels.h"
#include "engine/Templates.h"
#include "engine/Texture2D.h"
#include "engine/Widgets.h"
#include "shell/ColorsManager.h"
#include "shell/Firefly.h"

namespace {

// The picture is voted on from a copy of this many pixels a side, rows 40 % to 90 % up from the bottom.
constexpr int kSampleSide = 40;
// 1600 * 4 / 10 = 640, the first pixel of row 16 of 40. The multiplication comes first, so the
// integer division loses nothing.
constexpr std::size_t kFirstUsedPixel = kSampleSide * kSampleSide * 4 / 10;
// 1600 * 9 / 10 = 1440, one past the last pixel of row 35, which leaves at most 800 voting pixels.
constexpr std::size_t kEndUsedPixel = kSampleSide * kSampleSide * 9 / 10;

// Per-process memory of the recent colours. The flag tells "not read yet" from "read, and there
// were none", so an empty store is not parsed again on each call.
struct SphereStatics {
  bool lastColorsRead = false;
  std::vector<std::string> lastColors;
};

// Accepts exactly six hex digits, with no leading sign. The cast matters because isxdigit is
// undefined for negative char values, which non-ASCII bytes can give.
bool IsColorText(std::string_view text) {
  return text.size() == 6 && std::all_of(text.begin(), text.end(),
                                         [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// The stored text, or `fallback` (with a log line) when the key holds a value of another kind.
std::string StoredText(std::string_view key, std::string_view fallback) {
  // A marker passed as the default: if the key exists and the marker still comes back, the value
  // could not be read as text. HasKey is asked first so that a key that was never stored gives the
  // fallback without a warning.
  static constexpr std::string_view kNotText = "\x1F";
  const engine::Settings& store = engine::Settings::Current();
  if (store.HasKey(key) && store.GetString(key, kNotText) == kNotText) {
    Debugging::Console::LogWarning("The stored " + std::string(key) + " is not a text; it reads as \"" +
                                   std::string(fallback) + "\"");
    return std::string(fallback);
  }
  return store.GetString(key, fallback);
}

// Dereferences the parse result unchecked, so the text has to be a valid colour: a palette entry
// or one that passed IsColorText.
engine::Color32 ParseColor(std::string_view text) {
  return *ColorsManager::HexToColor(text);
}

// The HSV hue as a fraction of the circle; 0 for greys.
float Hue(engine::Color32 color) {
  const float r = color.r / 255.0F;
  const float g = color.g / 255.0F;
  const float b = color.b / 255.0F;
  const float max = std::max({r, g, b});
  const float delta = max - std::min({r, g, b});
  // Equal channels have no hue, and going on would divide by zero.
  if (delta <= 0) {
    return 0;
  }
  float hue = 0;
  // The largest channel picks the third of the circle, offset by 0, 2 or 4 sixths. Pure blue gives
  // 4 + 0 = 4, then 4 / 6 = 0.667. Red 1, green 0, blue 0.5 gives -0.5 / 6 = -0.083, which the
  // return wraps to 0.917.
  if (max == r) {
    hue = (g - b) / delta;
  } else if (max == g) {
    hue = 2 + (b - r) / delta;
  } else {
    hue = 4 + (r - g) / delta;
  }
  hue /= 6;
  return hue < 0 ? hue + 1 : hue;
}

// Made on first use and shared by all spheres. The hiding clip fades the glow out in 0.3 s, keeps
// it dark until 2.4 s and brings it back at 3 s.
std::shared_ptr<const engine::AnimatorController> SphereController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto hide = std::make_shared<engine::AnimationClip>("HideForAWhile", 3.0F);
    hide->Curve(engine::AnimationCurve({{0, 1}, {0.3F, 0}, {2.4F, 0}, {3, 1}}),
                [](engine::GameObject& animated, float alpha) {
                  // Finds the CanvasGroup that Build puts on the "Glow" element; without one the
                  // clip changes nothing.
                  if (auto* glow = animated.GetComponentInChildren<engine::CanvasGroup>(true)) {
                    glow->SetAlpha(alpha);
                  }
                });
    auto made = std::make_shared<engine::AnimatorController>("Fireflies sphere");
    made->AddState("Idle", 0.0F);
    made->AddState("HideForAWhile", hide);
    return made;
  }();
  return controller;
}

// One looping pulse shared by all fireflies. The curve starts and ends at 0.55, so the loop shows
// no jump.
std::shared_ptr<const engine::AnimatorController> FireflyController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto idle = std::make_shared<engine::AnimationClip>("Idle", 1.6F, true);
    idle->Curve(engine::AnimationCurve({{0, 0.55F}, {0.8F, 1}, {1.6F, 0.55F}}),
                [](engine::GameObject& animated, float alpha) {
                  if (auto* glow = animated.GetComponentInChildren<engine::Image>()) {
                    glow->SetAlpha(alpha);
                  }
                });
    auto made = std::make_shared<engine::AnimatorController>("Firefly");
    made->AddState("Idle", idle);
    return made;
  }();
  return controller;
}

void BuildFirefly(engine::GameObject& root) {
  engine::RectTransform::Of(root).Place({0.5F, 0.5F}, {0, 0}, {56, 56});
  engine::RectTransform& tailRect = engine::Widgets::CreateElement(root, "Tail");
  tailRect.Stretch();
  auto& tail = tailRect.gameObject().AddComponent<engine::ParticleSystem>();
  // Emission depends on distance alone, so a resting firefly leaves no tail; at 0.06 per unit, a
  // move of 100 units emits about 6 particles.
  tail.SetRateOverTime(0);
  tail.SetRateOverDistance(0.06F);
  tail.SetStartLifetime(0.9F);
  tail.SetStartSpeed(6);
  tail.SetStartSize(16);
  tail.SetStartColor({1, 0.95F, 0.75F, 0.8F});
  tail.SetMaxParticles(60);
  engine::Gradient fade;
  // The colour keys stay white, so the start colour keeps its tint, while alpha falls from 1 at
  // birth to 0 at the end of life.
  fade.SetKeys({{{1, 1, 1, 1}, 0}, {{1, 1, 1, 1}, 1}}, {{1, 0}, {0, 1}});
  tail.SetColorOverLifetime(fade);
  tail.SetColorOverLifetimeEnabled(true);
  tailRect.gameObject().AddComponent<engine::ParticleSystemRenderer>().SetSprite("firefly");
  engine::Image& glow = engine::Widgets::CreateImage(root, "Glow", "firefly");
  glow.rectTransform().Stretch();
  glow.SetRaycastTarget(false);
  root.AddComponent<engine::Animator>().SetController(FireflyController());
  root.AddComponent<Firefly>();
}

}  // namespace

void FirefliesSphere::RegisterTemplate() {
  // Build and SetFireflies both call this, so a repeated call must not register the template
  // twice.
  if (!engine::Templates::Contains(kFireflyTemplate)) {
    engine::Templates::Register(std::string(kFireflyTemplate), BuildFirefly);
  }
}

// Assembles the whole sphere in code and wires it through Setup. Only the glow picture is passed
// as a coloured image, so the fireflies keep their own colour when the sphere is tinted.
FirefliesSphere& FirefliesSphere::Build(engine::GameObject& parent) {
  RegisterTemplate();
  engine::GameObject& root = engine::GameObject::Create("Fireflies sphere", &parent);
  engine::RectTransform::Of(root).Place({0.5F, 0.5F}, {0, 0}, {760, 760});
  engine::RectTransform& glowRect = engine::Widgets::CreateElement(root, "Glow");
  glowRect.Stretch(-120, -120, -120, -120);
  glowRect.gameObject().AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
  engine::Image& glow = engine::Widgets::CreateImage(glowRect.gameObject(), "Sphere glow", "sphere_glow");
  glow.rectTransform().Stretch();
  glow.SetRaycastTarget(false);
  engine::RectTransform& container = engine::Widgets::CreateElement(root, "Fireflies");
  container.Stretch();
  root.AddComponent<engine::Animator>().SetController(SphereController());
  root.AddComponent<engine::AudioSource>();
  auto& sphere = root.AddComponent<FirefliesSphere>();
  sphere.Setup(&container, {&glow},
               engine::AudioClip::Load(engine::Paths::FilesDir() / "sounds" / "fireflies_release.wav"));
  return sphere;
}

void FirefliesSphere::Setup(engine::RectTransform* firefliesContainer,
                            std::vector<engine::Image*> coloredImages,
                            std::shared_ptr<const engine::AudioClip> releaseSound) {
  firefliesContainer_ = firefliesContainer;
  // Turns the raw pointers into handles, so ApplyColor can skip an image that has since been
  // destroyed.
  coloredImages_.assign(coloredImages.begin(), coloredImages.end());
  firefliesReleaseSoundData_ = std::move(releaseSound);
}

// Parses the stored list on the first call and afterwards returns the process's copy, which
// SetSuitableColor also changes. The reference therefore follows later choices.
const std::vector<std::string>& FirefliesSphere::LastColors() {
  SphereStatics& statics = engine::Process::Current().State<SphereStatics>();
  if (!statics.lastColorsRead) {
    statics.lastColorsRead = true;
    const std::string stored = StoredText(kLastSphereColorsKey, {});
    std::size_t from = 0;
    // Cuts at each "|". For a text of 13 characters with the separator at 6, the pieces are 0 to 6
    // and 7 to 13, then from becomes 14 and the loop ends. Empty pieces are dropped silently, and
    // reading stops once kRememberedColors are found.
    while (from <= stored.size() && statics.lastColors.size() < kRememberedColors) {
      const std::size_t to = std::min(stored.find('|', from), stored.size());
      const std::string piece = stored.substr(from, to - from);
      if (IsColorText(piece)) {
        statics.lastColors.push_back(piece);
      } else if (!piece.empty()) {
        Debugging::Console::LogWarning("The remembered sphere colour \"" + piece +
                                       "\" is no colour; it is left out");
      }
      from = to + 1;
    }
  }
  return statics.lastColors;
}

// Hue is a circle, so the shorter way round counts: 0.95 and 0.05 differ by 0.9, which becomes
// 0.1. The result lies between 0 and 0.5.
float FirefliesSphere::HueDistance(engine::Color32 a, engine::Color32 b) {
  const float d = std::abs(Hue(a) - Hue(b));
  return d > 0.5F ? 1 - d : d;
}

// Chooses by elimination: each pixel backs the candidate nearest in hue, then the weakest
// candidate drops out and its pixels move to the nearest one left, until one remains. With backing
// of 5, 4 and 3, the 3 go over to the others, and if all join the second it wins 7 to 5. The
// result is empty only when there are no candidates.
std::optional<std::string> FirefliesSphere::Vote(const std::vector<std::string>& candidates,
                                                 const std::vector<engine::Color32>& pixels) {
  struct Candidate {
    std::string hex;
    engine::Color32 color;
    std::vector<engine::Color32> pixels;
  };
  std::vector<Candidate> left;
  for (const std::string& hex : candidates) {
    left.push_back({hex, ParseColor(hex), {}});
  }
  if (left.empty()) {
    return std::nullopt;
  }
  const auto join = [&left](engine::Color32 pixel) {
    Candidate* nearest = &left.front();
    float best = HueDistance(pixel, nearest->color);
    for (Candidate& candidate : left) {
      // The strict comparison leaves a pixel at equal distances with the earlier candidate.
      if (const float d = HueDistance(pixel, candidate.color); d < best) {
        best = d;
        nearest = &candidate;
      }
    }
    nearest->pixels.push_back(pixel);
  };
  for (engine::Color32 pixel : pixels) {
    join(pixel);
  }
  while (left.size() >= 2) {
    // On a tie the earliest candidate goes. With no pixels at all, each round removes the first,
    // so the last candidate wins.
    auto fewest = std::min_element(left.begin(), left.end(), [](const Candidate& a, const Candidate& b) {
      return a.pixels.size() < b.pixels.size();
    });
    // The pixels are moved out before the erase destroys their owner, and rejoin only after it, so
    // that they cannot pick the removed candidate again.
    std::vector<engine::Color32> orphans = std::move(fewest->pixels);
    left.erase(fewest);
    for (engine::Color32 pixel : orphans) {
      join(pixel);
    }
  }
  return left.front().hex;
}

// Returns an empty list when there is no sprite or its pixels cannot be read; Vote still picks a
// candidate then.
std::vector<engine::Color32> FirefliesSphere::SamplePixels(const engine::Image& image) {
  std::vector<engine::Color32> used;
  const engine::Sprite* sprite = image.Sprite();
  if (sprite == nullptr) {
    return used;
  }
  // The picture's own pixels, scaled down as the engine scales a texture region.
  const int width = static_cast<int>(sprite->Size().x);
  const int height = static_cast<int>(sprite->Size().y);
  const std::optional<engine::SpritePixelBlock> block = engine::ReadSpritePixels(*sprite, width, height);
  if (!block) {
    return used;
  }
  engine::Texture2D texture(block->width, block->height);
  texture.Pixels32() = block->pixels;
  const engine::Texture2D sample =
      ImageDecompressor::DecompressDownscaled(texture, 0, 0, width, height, kSampleSide, kSampleSide);
  const std::vector<engine::Color32>& pixels = sample.GetPixels32();
  for (std::size_t i = kFirstUsedPixel; i < kEndUsedPixel && i < pixels.size(); ++i) {
    // Only fully opaque pixels vote, so transparent areas and soft edges do not sway the choice.
    if (pixels[i].a == 255) {
      used.push_back(pixels[i]);
    }
  }
  return used;
}

// Reuses the stored colour when the picture is the one handled last, without a vote or a change to
// the history. For another picture it votes among the palette colours not used recently, then
// stores the choice and applies it.
void FirefliesSphere::SetSuitableColor(engine::Image* image) {
  if (image == nullptr) {
    Debugging::Console::LogError(
        "The fireflies sphere was given no background image to suit; it keeps its colour");
    return;
  }
  engine::Settings& store = engine::Settings::Current();
  const std::string picture = image->SpriteName();
  if (picture == StoredText(kLastBackgroundSpriteKey, {})) {
    std::string stored = StoredText(kLastBackgroundSpriteColorKey, kPalette[0]);
    if (!IsColorText(stored)) {
      Debugging::Console::LogWarning("The stored sphere colour \"" + stored + "\" is no colour; " +
                                     std::string(kPalette[0]) + " is used");
      stored = kPalette[0];
    }
    ApplyColor(ParseColor(stored));
    return;
  }
  // This call has to come before lastColors is changed below: it loads the stored history into the
  // process state, which would otherwise be overwritten by the new colour alone.
  const std::vector<std::string>& remembered = LastColors();
  std::vector<std::string> candidates;
  for (std::string_view hex : kPalette) {
    if (std::find(remembered.begin(), remembered.end(), hex) == remembered.end()) {
      candidates.emplace_back(hex);
    }
  }
  // Falls back to the first palette colour when every palette entry is among the remembered ones
  // and no candidate is left.
  const std::string chosen = Vote(candidates, SamplePixels(*image)).value_or(std::string(kPalette[0]));

  std::vector<std::string>& lastColors = engine::Process::Current().State<SphereStatics>().lastColors;
  // The newest colour goes to the front, so the resize drops the oldest. From here on the
  // remembered reference shows the new list too, but the candidates have already been taken from
  // it.
  lastColors.insert(lastColors.begin(), chosen);
  lastColors.resize(std::min(lastColors.size(), kRememberedColors));
  std::string joined;
  for (const std::string& hex : lastColors) {
    // Puts the separator before every colour but the first, the form LastColors splits again.
    joined += (joined.empty() ? "" : "|") + hex;
  }
  store.SetString(kLastSphereColorsKey, joined);
  // The picture and its colour are stored as a pair; the shortcut at the top relies on both
  // belonging to the same choice.
  store.SetString(kLastBackgroundSpriteKey, picture);
  store.SetString(kLastBackgroundSpriteColorKey, chosen);
  ApplyColor(ParseColor(chosen));
}

void FirefliesSphere::ApplyColor(engine::Color32 color) {
  currentColor_ = color;
  for (const engine::Handle<engine::Image>& handle : coloredImages_) {
    if (engine::Image* image = handle.Get()) {
      image->SetColor(color.ToColor());
    }
  }
}

// Replaces the current fireflies with new ones; a count of zero only clears them. Without a live
// container it does nothing and the recorded count stays.
void FirefliesSphere::SetFireflies(int count) {
  engine::RectTransform* container = firefliesContainer_.Get();
  if (container == nullptr) {
    return;
  }
  for (engine::GameObject* child : container->gameObject().Children()) {
    engine::Destroy(child);
  }
  RegisterTemplate();
  for (int i = 0; i < count; ++i) {
    engine::GameObject* object = engine::Templates::Instantiate(kFireflyTemplate, &container->gameObject());
    auto* firefly = object != nullptr ? object->GetComponent<Firefly>() : nullptr;
    // A failed instantiation ends the loop, since the same template would be used for the next
    // one.
    if (firefly == nullptr) {
      break;
    }
    // The container and a random direction on the unit sphere are set before the movement starts.
    firefly->SetContainer(container);
    firefly->SetSpherePosition(engine::Random::OnUnitSphere());
    firefly->StartMoving();
  }
  firefliesCount_ = count;
}

// Starts the glow's fade and the sound, then sends off the fireflies. Animator, audio source and
// sound are each optional: the fireflies leave even when these are absent.
void FirefliesSphere::ReleaseFireflies() {
  if (auto* animator = GetComponent<engine::Animator>()) {
    animator->Play("HideForAWhile");
  }
  if (auto* source = GetComponent<engine::AudioSource>(); source != nullptr && firefliesReleaseSoundData_) {
    source->PlayOneShot(firefliesReleaseSoundData_);
  }
  engine::RectTransform* container = firefliesContainer_.Get();
  if (container == nullptr) {
    return;
  }
  for (engine::GameObject* child : container->gameObject().Children()) {
    // A child that SetFireflies has just destroyed can still be listed, so those being destroyed
    // are passed over.
    if (auto* firefly = child->GetComponent<Firefly>(); firefly != nullptr && !child->IsDestroying()) {
      firefly->FlyAway();
    }
  }
}
