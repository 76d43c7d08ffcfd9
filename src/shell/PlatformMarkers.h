// Marker components that switch scene objects on or off by platform, or only mark a point.
#pragma once

#include "engine/Component.h"

// Objects of the editor only never show in the game: deactivated when created.
class EditorOnly : public engine::Component {
 protected:
  void Awake() override;
};

// Objects of iOS only never show on this platform: deactivated when created.
class IosOnly : public engine::Component {
 protected:
  void Awake() override;
};

// Objects of this platform: kept as the scene has them.
class AndroidOnly : public engine::Component {};

// Objects of the web build: kept as the scene has them.
class WebOnly : public engine::Component {};

// A point of a copied button that the bonus tutorial moves its pointing hand to.
class PivotMarker : public engine::Component {};
