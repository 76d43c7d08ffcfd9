// The preview panel of the screenshot probe: the averaged grid beside the full capture, toggled by testers.
#pragma once

#include <filesystem>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Texture2D.h"

class ScreenshotView : public engine::Component {
 public:
  // The first view created in this run; nullptr before.
  static ScreenshotView* Instance();
  // The panel, hidden, on its own canvas above the game: the grid beside the capture.
  static ScreenshotView& Build();

  engine::Handle<engine::GameObject> _content;
  engine::Handle<engine::Image> _pixelImage;
  engine::Handle<engine::Image> _originalImage;

  // Shows each texture whole in its image.
  void SetTextures(const engine::Texture2D& pixelTexture, const engine::Texture2D& originalTexture);
  // Shows the panel when hidden and hides it when shown.
  void ShowIfNeed();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Show(engine::Image* image, const engine::Texture2D& texture, const char* role);

  int shown_ = 0;
};
