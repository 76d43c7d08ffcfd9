// The confirmation popup sits on a canvas of its own, kept across scene loads, above the game's popups.
#include "services/StoreConfirmation.h"

#include <utility>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Process.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Widgets.h"

namespace services {
namespace {

namespace pal = engine::palette;

// Builds the popup from code, waits for one of its two buttons, and hands the choice to the
// callback given to Show. Show stores that callback in the component, wires the buttons to it and
// keeps a handle in the current Process's state for Current. Either click ends in Answer, which
// takes the popup down before it runs the callback.
constexpr int kOrder = 1000;
constexpr engine::Color kCurtain{0.07F, 0.08F, 0.12F, 0.85F};

struct ConfirmationState {
  engine::Handle<StoreConfirmation> shown;
};

ConfirmationState& State() {
  return engine::Process::Current().State<ConfirmationState>();
}

// The box height follows the font: size 64 gives 153.6 units, room for more than one line of text.
engine::Text& Line(engine::GameObject& parent, const char* name, std::string text, float y, float size) {
  engine::Text& line = engine::Widgets::CreateText(parent, name, std::move(text), {.fontSize = size});
  line.rectTransform().Place({0.5F, 0.5F}, {0, y}, {780, size * 2.4F});
  return line;
}

// The buttons are placed at x -200 and 200, 400 apart; at a width of 340 that leaves a gap of 60
// between them.
engine::Button& Choice(engine::GameObject& parent, const char* name, const char* label, float x,
                       engine::Color color) {
  engine::Button& button = engine::Widgets::CreateButton(parent, name, label, {.color = color});
  button.rectTransform().Place({0.5F, 0.5F}, {x, -230}, {340, 140});
  return button;
}

}  // namespace

void StoreConfirmation::Show(std::string_view productId, std::function<void(PurchaseResult)> answer) {
  engine::GameObject& object = engine::GameObject::Create("StoreConfirmation");
  engine::RectTransform::Of(object);
  object.AddComponent<engine::Canvas>().SetSortingOrder(kOrder);
  engine::DontDestroyOnLoad(object);
  engine::Image& curtain = engine::Widgets::CreatePanel(object, "Curtain", kCurtain, "");
  // The curtain fills the canvas and catches taps, so they do not reach the screens below.
  curtain.SetRaycastTarget(true);
  curtain.rectTransform().Stretch();
  engine::Image& panel = engine::Widgets::CreatePanel(curtain.gameObject(), "Panel", pal::kBackgroundBottom);
  panel.rectTransform().Place({0.5F, 0.5F}, {0, 0}, {900, 700});
  Line(panel.gameObject(), "Title", "Store", 230, 64);
  Line(panel.gameObject(), "Product", std::string(productId), 90, 52);
  Line(panel.gameObject(), "Message", std::string(kMessage), -40, 44);

  auto& confirmation = object.AddComponent<StoreConfirmation>();
  confirmation.answer_ = std::move(answer);
  Choice(panel.gameObject(), "Cancel", "Cancel", -200, pal::kOrange)
      .OnClick()
      .Subscribe(confirmation, [&confirmation] { confirmation.CancelClick(); });
  Choice(panel.gameObject(), "Confirm", "Buy", 200, pal::kGreen)
      .OnClick()
      .Subscribe(confirmation, [&confirmation] { confirmation.ConfirmClick(); });
  // An earlier popup's handle would be overwritten here without its answer being given; Store
  // prevents that by showing one popup at a time.
  State().shown = confirmation;
}

StoreConfirmation* StoreConfirmation::Current() {
  return State().shown.Get();
}

void StoreConfirmation::Answer(PurchaseResult result) {
  if (!answer_) {
    return;
  }
  // Taken first: a second tap in the same frame must not answer twice.
  std::function<void(PurchaseResult)> answer = std::move(answer_);
  // A moved-from std::function is not guaranteed to be empty, so the check above needs this
  // explicit reset.
  answer_ = nullptr;
  // Forgotten before the callback runs: if the callback shows a new popup, clearing afterwards
  // would lose the new handle.
  State().shown = {};
  engine::Destroy(gameObject());
  answer(result);
}

}  // namespace services
