// One bee marker on the end-of-level road: a participant's avatar, name, levels and medal.
#pragma once

#include <array>
#include <string>

#include "BeeMeta/BeePlayerData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

// Keeps handles to the widgets of one marker so that its content can be replaced without
// rebuilding it. Create fills the handles and sprite names, SetInfo pushes a record into the
// widgets, and the accessors give read access to the result. The accessors dereference their
// handles directly, so they need a marker made by Create whose widgets still exist.
class BeePlayer : public engine::Component {
 public:
  static constexpr float kSize = 150;

  // A marker under `parent`; valid while the parent lives.
  static BeePlayer& Create(engine::GameObject& parent, std::string name);

  void SetInfo(const BeePlayerData& data);

  engine::RectTransform& RTransform() const { return engine::RectTransform::Of(gameObject()); }
  const engine::Text& NameText() const { return *_nameText; }
  const engine::Text& LevelsText() const { return *_levelsText; }
  const engine::Image& Medal() const { return *_medalImage; }
  const engine::Image& LevelCloud() const { return *_levelCloudImage; }
  const engine::Image& Symbol() const { return *_symbolImage; }

 private:
  engine::Handle<engine::Image> _symbolImage;
  engine::Handle<engine::Image> _backgroundImage;
  engine::Handle<engine::Text> _nameText;
  engine::Handle<engine::Text> _levelsText;
  engine::Handle<engine::Image> _medalImage;
  engine::Handle<engine::Image> _levelCloudImage;
  // Indexed by the 0-based place, which SetInfo clamps to 0 through 4; a change of size has to
  // change that clamp too.
  std::array<std::string, 5> _medalSprites;
  std::string _playerCloudSprite;
  std::string _opponentCloudSprite;
};
