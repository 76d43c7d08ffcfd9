// One tile of the pack list: a pack's number, progress and state with its play, reset and share controls, and
// the bend, shrink and fade it takes near the top and bottom edges of the scroll view.
#pragma once

#include <optional>
#include <string>

#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Vector2.h"
#include "shell/pack/PackData.h"

class PackTile : public engine::Component {
 public:
  enum class State { Locked = 0, Unlocked = 1, Completed = 2 };

  // The template's pieces; every one may be missing in a stripped template and is then skipped.
  struct Parts {
    engine::RectTransform* container = nullptr;  // carries the visuals that bend and shrink
    engine::CanvasGroup* canvasGroup = nullptr;  // the tile's alpha
    engine::Text* number = nullptr;
    engine::Text* progressText = nullptr;
    engine::Image* progressor = nullptr;  // a filled bar
    engine::GameObject* lockedUIObjectsContainer = nullptr;
    engine::GameObject* unlockedUIObjectsContainer = nullptr;
    engine::GameObject* completedUIObjectsContainer = nullptr;
    engine::GameObject* playButton = nullptr;  // pulses through its animator's "Pulse" state
  };

  void Setup(const Parts& parts);

  // Shows pack `packNumber` (0-based) on the tile: its state's object, number and progress.
  void ApplyPackInfo(int packNumber, const PackData& packData);

  // Plays an unlocked pack, or explains a locked one; OnPlayClickedEvent follows either way.
  void OnPlayClick();
  // Asks for confirmation, then puts the shown pack back to its first level and deletes its saved level.
  void OnResetClick();
  void OnShareClick();
  void OnShowSecretClick() {}

  // Draws the tile above the rest of the screen on its own canvas (the main-screen tutorial points at it).
  void PrioritizeCanvasSorting();
  void ResetCanvasSortingToDefault();
  void StartPlayButtonAnimation();
  void StopPlayButtonAnimation();

  // Bends, shrinks and fades the tile by where it stands in the scroll view; cheap when it did not move.
  void UpdateAnimation();

  // Raised after every play click.
  engine::Event<>& OnPlayClickedEvent() { return onPlayClickedEvent_; }
  // The shown pack's id; empty before the first ApplyPackInfo.
  std::string PackId() const { return packData_ ? packData_->Id() : std::string(); }
  // The tile's alpha is above 0.
  bool IsVisible() const;
  // The tile's pivot lies below the scroll view's bottom edge, so the view shows what is above it.
  bool IsBelowView() const;
  int PackNumber() const { return packNumber_; }
  State CurrentState() const { return state_; }
  // The shown pack as the tile holds it; empty before the first ApplyPackInfo.
  const std::optional<PackData>& ShownPack() const { return packData_; }
  // Degrees the container is turned about its horizontal axis near the top edge (drawn foreshortened).
  float ContainerTilt() const { return tilt_; }
  engine::RectTransform* Container() const { return container_.Get(); }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  // The scroll view among the tile's parents; a tile copied before it was parented finds it later.
  void FindScrollRect();
  void ApplyContainer(engine::Vector2 position, float scale, float tilt);
  void ApplyAlpha(float alpha);

  engine::Handle<engine::RectTransform> scrollRect_;
  engine::Handle<engine::RectTransform> container_;
  engine::Vector2 prevLocalPoint_;
  engine::Handle<engine::CanvasGroup> canvasGroup_;
  engine::Handle<engine::Text> number_;
  engine::Handle<engine::Text> progressText_;
  engine::Handle<engine::Image> progressor_;
  engine::Handle<engine::GameObject> lockedUIObjectsContainer_;
  engine::Handle<engine::GameObject> unlockedUIObjectsContainer_;
  engine::Handle<engine::GameObject> completedUIObjectsContainer_;
  engine::Handle<engine::GameObject> playButton_;
  engine::Event<> onPlayClickedEvent_;
  int packNumber_ = -1;
  std::optional<PackData> packData_;
  State state_ = State::Locked;
  float tilt_ = 0;
};
