// The bee race on the end-of-level screen: its button and its road, shown by the race's state.
#pragma once

#include "BeeMeta/BeeButton.h"
#include "BeeMeta/BeeMeta.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class BeeMetaIntermediate : public engine::Component {
 public:
  // Holds `beeButton` (an inactive face with its button) and `road`.
  void Setup(BeeButton& beeButton, BeeMeta& road);

  void ShowMetaIfNeeded();
  void OnMetaPressed();
  // The race was decided while the screen shows.
  void EndGame();

  BeeButton& Button() const { return *_beeButton; }
  BeeMeta& Road() const { return *_beeMeta; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void Activate();
  void ShowButton();

  engine::Handle<BeeMeta> _beeMeta;
  engine::Handle<BeeButton> _beeButton;
};
