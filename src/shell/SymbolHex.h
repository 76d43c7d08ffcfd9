// The hexagon avatar view: a symbol picture over a background picture, both taken from the avatar set by
// index. It draws the player on the profile popup and the opponents of the race and tournament views.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"

class SymbolHex : public engine::Component {
 public:
  // A view `size` wide under `parent`, with its two images; valid while the object lives.
  static SymbolHex& Create(engine::GameObject& parent, std::string name, float size);

  int SymbolIndex() const { return symbolIndex_; }
  int BgIndex() const { return bgIndex_; }
  // Stores both indexes; redraws at once only with `forceRenew` (otherwise at the next enable or RenewHex).
  void SetPlayerIcon(int symbol, int bg, bool forceRenew);
  // Shows the pictures at the indexes. An index outside its list is a data fault: logged, and the list's
  // first picture is shown (none when the list is empty).
  void RenewHex();

  void SetImages(engine::Image* background, engine::Image* symbol);
  engine::Image* BackgroundImage() const { return _bg.Get(); }
  engine::Image* SymbolImage() const { return _symbol.Get(); }

 protected:
  // Builds the view's object and images and adds the T component.
  template <class T>
  static T& Build(engine::GameObject& parent, std::string name, float size);

  void OnEnable() override;

 private:
  engine::Handle<engine::Image> _symbol;
  engine::Handle<engine::Image> _bg;
  int symbolIndex_ = 0;
  int bgIndex_ = 0;
};

template <class T>
T& SymbolHex::Build(engine::GameObject& parent, std::string name, float size) {
  engine::GameObject& root = engine::GameObject::Create(std::move(name), &parent);
  engine::RectTransform::Of(root).SetSizeDelta({size, size});
  auto& background = engine::GameObject::Create("Background", &root).AddComponent<engine::Image>();
  background.rectTransform().Stretch(0, -size * 0.04F, 0, 0);
  auto& symbol = engine::GameObject::Create("Symbol", &root).AddComponent<engine::Image>();
  symbol.SetRaycastTarget(false);
  symbol.rectTransform().Stretch(size * 0.2F, size * 0.2F, size * 0.2F, size * 0.2F);
  T& view = root.AddComponent<T>();
  view.SetImages(&background, &symbol);
  return view;
}
