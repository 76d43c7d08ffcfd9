// A prize of the tournament result popup: its coins as "+n" and the point the paid coins fly from.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Vector2.h"

class TournametrRewardObject : public engine::Component {
 public:
  // A prize picture `sprite` with its text under `parent`, hidden; valid while the parent lives.
  static TournametrRewardObject& Create(engine::GameObject& parent, std::string name, std::string sprite,
                                        float size);

  // Shows itself reading "+quantity" and gives its coin anchor's position.
  engine::Vector2 Show(int quantity);

  const engine::Text& QuantityText() const { return *_quantityText; }
  const engine::GameObject& ShownObject() const { return *_objectToShow; }

 private:
  engine::Handle<engine::Text> _quantityText;
  engine::Handle<engine::RectTransform> _coinAnchor;
  engine::Handle<engine::GameObject> _objectToShow;
};
