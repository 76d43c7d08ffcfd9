// The loading scene's templates.
#include "core/LoadingTemplates.h"

#include <utility>

#include "core/BatteryExaminator.h"
#include "core/ChangesChecker.h"
#include "core/HostManager.h"
#include "core/LoadingCustomizer.h"
#include "core/LoadingScene.h"
#include "core/Syncer.h"
#include "engine/CanvasScaler.h"
#include "engine/EventSystem.h"
#include "engine/Templates.h"
#include "engine/Widgets.h"

namespace {

namespace pal = engine::palette;

// Registers three templates by name: two loading screens that share one builder, and a host
// object. The builder lays out the screen on the given root and hands pointers to the parts that
// change to the LoadingCustomizer it adds there. It does not build the host; it gives the
// customizer the host template's name instead. The host builder carries the caller's callback with
// it, so extra components are added when a host is made, not at registration.
void BuildLoadingScreen(engine::GameObject& root) {
  engine::RectTransform::Of(root);
  root.AddComponent<engine::CanvasScaler>().SetMatchMode(engine::ScreenMatchMode::Expand);
  root.AddComponent<engine::Canvas>().SetSortingOrder(100);
  LoadingCustomizer& customizer = root.AddComponent<LoadingCustomizer>();
  customizer.hostManager = LoadingTemplates::HostTemplate;
  engine::Widgets::CreateBackground(root);

  // Both editions' logos are built; the customizer shows the one of the running edition.
  engine::Text& logo = engine::Widgets::CreateText(root, "Logo KVX", "Tamberlyn", {.fontSize = 120});
  logo.rectTransform().Place({0.5F, 0.5F}, {0, 260}, {1000, 180});
  engine::Text& circleLogo =
      engine::Widgets::CreateText(root, "Logo KVXC", "Tamberlyn. Circle", {.fontSize = 110});
  // Both logos take the same rectangle, so they would overlap if they were shown together.
  circleLogo.rectTransform().Place({0.5F, 0.5F}, {0, 260}, {1000, 180});
  customizer._logoLocalizeKvx = &logo.gameObject();
  customizer._logoLocalizeKvxc = &circleLogo.gameObject();

  // The progress is a disc filled as a growing wedge from the top, seen through a ring.
  engine::Image& track = engine::Widgets::CreatePanel(root, "Progress", pal::kChip, "circle");
  track.rectTransform().Place({0.5F, 0.5F}, {0, -230}, {240, 240});
  // The disc and its parts are decoration, so they take no pointer hits.
  track.SetRaycastTarget(false);
  engine::Image& fill = engine::Widgets::CreatePanel(track.gameObject(), "Fill", pal::kYellow, "circle");
  fill.rectTransform().Stretch();
  fill.SetType(engine::ImageType::Filled);
  fill.SetFillMethod(engine::FillMethod::Radial360);
  fill.SetFillOrigin(2);
  // The wedge starts empty, in step with the "0 %" that the number shows at first.
  fill.SetFillAmount(0);
  fill.SetRaycastTarget(false);
  customizer._loadingProgressImage = &fill;
  // The hole comes after the fill under the same parent, so it is drawn over it. At 180 wide
  // inside a disc of 240 it leaves a ring of (240 - 180) / 2 = 30 visible.
  engine::Image& hole =
      engine::Widgets::CreatePanel(track.gameObject(), "Hole", pal::kBackgroundBottom, "circle");
  hole.rectTransform().Place({0.5F, 0.5F}, {0, 0}, {180, 180});
  hole.SetRaycastTarget(false);

  // The caption's text is the current language's, set when the screen starts.
  engine::Text& caption = engine::Widgets::CreateText(
      root, "Loading", "", {.fontSize = 48, .color = pal::kTextLight, .bold = false});
  caption.rectTransform().Place({0.5F, 0.5F}, {0, -60}, {760, 70});
  customizer._loadingText = &caption.gameObject();
  // As a child of the hole, the number covers the hole's area and is drawn above the disc.
  engine::Text& number = engine::Widgets::CreateText(hole.gameObject(), "Progress number", "0 %",
                                                     {.fontSize = 44, .color = pal::kTextLight});
  number.rectTransform().Stretch();
  customizer._loadingProgressNumber = &number;
}

}  // namespace

void LoadingTemplates::Register(std::function<void(engine::GameObject& host)> addHostParts) {
  engine::Templates::Register(LoadingKVX, BuildLoadingScreen);
  engine::Templates::Register(LoadingKVXC, BuildLoadingScreen);
  // The callback is moved into the builder and so lives as long as the registration does.
  engine::Templates::Register(
      HostTemplate, [addHostParts = std::move(addHostParts)](engine::GameObject& root) {
        root.AddComponent<HostManager>();
        root.AddComponent<Syncer>();
        root.AddComponent<BatteryExaminator>();
        root.AddComponent<ChangesChecker>();
        // The event system that stays while scenes come and go.
        engine::GameObject& events = engine::GameObject::Create("QVEventSystem", &root);
        // The tag is LoadingScene's own constant, so both sides name this object alike.
        events.SetTag(LoadingScene::EventSystemTag);
        events.AddComponent<engine::EventSystem>();
        // The default argument is an empty function, and calling one throws
        // std::bad_function_call.
        if (addHostParts) {
          addHostParts(root);
        }
      });
}
