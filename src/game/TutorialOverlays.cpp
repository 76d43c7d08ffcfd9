// The overlays' objects and their animation state machines.
#include "game/TutorialOverlays.h"

#include <memory>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/Palette.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Widgets.h"
#include "game/TutorialStateBehaviours.h"
#include "shell/ObjectTransformator.h"

namespace {

namespace pal = engine::palette;

// Builds four tutorial overlays under a screen, each a root with a tutorial component and an
// animator, and a container that starts switched off. Each builder follows the same path:
// CreateOverlay makes the objects, the tutorial gets its pointers, the animator its controller,
// and the backdrop's tap is passed to the tutorial. In the controllers, triggers start and close a
// run, exit times end the timed states, and callbacks report when a state is entered or left.
// States and triggers are matched by their strings, so a rename has to reach every place that uses
// one.
constexpr float kAppearSeconds = 0.35F;
constexpr float kHandMoveSeconds = 0.6F;
constexpr engine::Vector2 kHandSize{140, 180};

// The overlay's root (the tutorial's object, with its animator) and its hidden container: a dimmed backdrop
// that takes every tap, and a caption.
struct Overlay {
  // References to objects already placed in the screen's tree, so an Overlay can be returned and
  // dropped without affecting them.
  engine::GameObject& root;
  engine::GameObject& container;
  engine::Button& tap;
};

Overlay CreateOverlay(engine::GameObject& screen, const std::string& name, const char* captionTerm) {
  engine::RectTransform& root = engine::Widgets::CreateElement(screen, name);
  root.Stretch();
  engine::RectTransform& container = engine::Widgets::CreateElement(root.gameObject(), "Container");
  container.Stretch();
  engine::RectTransform& backdrop = engine::Widgets::CreateElement(container.gameObject(), "Backdrop");
  backdrop.Stretch();
  backdrop.gameObject().AddComponent<engine::Image>().SetColor(pal::Rgb(0x000000, 0.72F));
  // The button shares the backdrop's object, which is stretched over the container, so a tap
  // anywhere on the overlay counts.
  engine::Button& tap = backdrop.gameObject().AddComponent<engine::Button>();
  engine::Text& caption = engine::Widgets::CreateText(
      container.gameObject(), "Caption", engine::Localization::Translate(captionTerm), {.fontSize = 52});
  // Above the board on every screen shape: read across the dimmed letter tiles, a caption is hard to read.
  caption.rectTransform().Place({0.5F, 0.5F}, {0, 620}, {940, 300});
  // The caption, the hand and the board panel give up touches so that a tap on them still reaches
  // the backdrop's button.
  caption.SetRaycastTarget(false);
  // Only the container is switched off. The root stays active, and the tutorial and animator are
  // added there.
  container.gameObject().SetActive(false);
  return {root.gameObject(), container.gameObject(), tap};
}

engine::Image& CreateHand(engine::GameObject& parent) {
  engine::Image& hand = engine::Widgets::CreateImage(parent, "Hand", "tutorial_hand");
  hand.rectTransform().SetSizeDelta(kHandSize);
  // The fingertip is the point the hand shows.
  hand.rectTransform().SetPivot({0.46F, 0.97F});
  hand.SetRaycastTarget(false);
  return hand;
}

std::shared_ptr<engine::AnimatorController> FirstController(float handSeconds) {
  auto controller = std::make_shared<engine::AnimatorController>("FirstTutorial");
  controller->AddTrigger("start tutorial hand animation").AddTrigger("disappearence");
  // Hidden has no transition of its own; only the any-state one below leads out of it.
  controller->AddState("Hidden", 1.0F);
  controller->AddState("Hand", handSeconds).OnEnter([](engine::Animator& animator) {
    // The tutorial is looked up on the animator's object, so both must sit on the same one, as
    // BuildFirst arranges. Nothing is captured, and the controller holds no pointer to the
    // tutorial.
    if (auto* tutorial = animator.gameObject().GetComponent<FirstTutorial>()) {
      tutorial->OnHandAnimationStarted();
    }
  });
  // Complete has no exit time, so the machine waits here until "disappearence" is triggered.
  controller->AddState("Complete", 1.0F).OnEnter(&FirstTutorialStateBehaviour::OnStateEnter);
  controller->AddState("Disappearence", kAppearSeconds).OnExit(&FirstTutorialExitStateBehaviour::OnStateExit);
  controller->AddState("Closed", 1.0F);
  // Starting from any state lets the same trigger play the hand again, from Closed as well as from
  // Hidden.
  controller->AddAnyStateTransition("Hand").WhenTrigger("start tutorial hand animation");
  controller->AddTransition("Hand", "Complete").AtExitTime(1);
  controller->AddTransition("Complete", "Disappearence").WhenTrigger("disappearence");
  // Leaving Disappearence is what runs its exit callback, so this transition is needed for the end
  // of the closing to be reported.
  controller->AddTransition("Disappearence", "Closed").AtExitTime(1);
  return controller;
}

// A run goes through Appearence for 0.35 s and HandToLetter for 0.6 s, then rests in AtLetter from
// 0.95 s until "go to second step". HandToWord takes another 0.6 s and AtWord rests until the
// closing trigger. The exit callbacks of the two hand states run as each movement ends, before the
// rest begins.
std::shared_ptr<engine::AnimatorController> BonusController() {
  auto controller = std::make_shared<engine::AnimatorController>("BonusTutorial");
  controller->AddTrigger("start appearence animation")
      .AddTrigger("go to second step")
      .AddTrigger("start disappearence animation");
  controller->AddState("Hidden", 1.0F);
  controller->AddState("Appearence", kAppearSeconds);
  controller->AddState("HandToLetter", kHandMoveSeconds)
      .OnExit(&BonusTutorialHandAnimationToLetterBonusAnimationBehaviour::OnStateExit);
  controller->AddState("AtLetter", 1.0F);
  controller->AddState("HandToWord", kHandMoveSeconds)
      .OnExit(&BonusTutorialHandAnimationToWordBonusAnimationBehaviour::OnStateExit);
  controller->AddState("AtWord", 1.0F);
  controller->AddState("Disappearence", kAppearSeconds).OnExit(&BonusTutorialAnimationBehaviour::OnStateExit);
  controller->AddState("Closed", 1.0F);
  controller->AddAnyStateTransition("Appearence").WhenTrigger("start appearence animation");
  controller->AddTransition("Appearence", "HandToLetter").AtExitTime(1);
  controller->AddTransition("HandToLetter", "AtLetter").AtExitTime(1);
  controller->AddTransition("AtLetter", "HandToWord").WhenTrigger("go to second step");
  controller->AddTransition("HandToWord", "AtWord").AtExitTime(1);
  controller->AddTransition("AtWord", "Disappearence").WhenTrigger("start disappearence animation");
  controller->AddTransition("Disappearence", "Closed").AtExitTime(1);
  return controller;
}

// Appear, wait for the tap, disappear: the extra-coins and pack-word tutorials.
std::shared_ptr<engine::AnimatorController> TapController(const char* name,
                                                          engine::AnimatorState::Callback complete,
                                                          engine::AnimatorState::Callback exit) {
  auto controller = std::make_shared<engine::AnimatorController>(name);
  controller->AddTrigger("appearence").AddTrigger("disappearence");
  controller->AddState("Hidden", 1.0F);
  controller->AddState("Appearence", kAppearSeconds);
  // Entered once the 0.35 s of Appearence are over. The closing trigger leads on only from here,
  // so the complete callback has run before an overlay can close.
  controller->AddState("Complete", 1.0F).OnEnter(std::move(complete));
  controller->AddState("Disappearence", kAppearSeconds).OnExit(std::move(exit));
  controller->AddState("Closed", 1.0F);
  controller->AddAnyStateTransition("Appearence").WhenTrigger("appearence");
  controller->AddTransition("Appearence", "Complete").AtExitTime(1);
  controller->AddTransition("Complete", "Disappearence").WhenTrigger("disappearence");
  controller->AddTransition("Disappearence", "Closed").AtExitTime(1);
  return controller;
}

FirstTutorial& BuildFirst(engine::GameObject& screen, GameGrid* levelGrid) {
  Overlay overlay = CreateOverlay(screen, "First tutorial", "tutorial_first_caption");
  auto& tutorial = overlay.root.AddComponent<FirstTutorial>();
  engine::Image& board = engine::Widgets::CreatePanel(overlay.container, "Board", pal::kBoard);
  board.SetRaycastTarget(false);
  board.rectTransform().Place({0.5F, 0.5F}, {0, -40}, {660, 660});
  auto& layout = board.gameObject().AddComponent<engine::GridLayoutGroup>();
  layout.SetPadding(28);
  layout.SetSpacing({12, 12});
  layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
  auto& grid = board.gameObject().AddComponent<GameGrid>();
  // Three cells across at this largest size take 3 * 190 + 2 * 12 + 2 * 28 = 650 of the board's
  // 660 units.
  grid.maxCellWidth = 190;
  grid.maxCellHeight = 190;
  // The demonstration board shows; it never reads the pointer.
  grid.SetEnabled(false);
  tutorial.tutorialGameGrid = &grid;
  tutorial.levelGrid = levelGrid;
  // Created after the board, so as a later sibling the hand is drawn over it.
  tutorial.hand = &CreateHand(overlay.container).rectTransform();
  tutorial.tutorialContainer = &overlay.container;
  auto& animator = overlay.root.AddComponent<engine::Animator>();
  // The Hand state lasts ten steps, so changing kStepSeconds also moves the moment Complete is
  // entered.
  animator.SetController(FirstController(FirstTutorial::kStepSeconds * 10));
  tutorial.tutorialAnimationController = &animator;
  // The capture refers to the component itself and not to the local reference, so it stays valid
  // after this function returns, for as long as the component lives.
  overlay.tap.OnClick().Subscribe(tutorial, [&tutorial] { tutorial.OnClick(); });
  return tutorial;
}

BonusTutorial& BuildBonus(engine::GameObject& screen) {
  Overlay overlay = CreateOverlay(screen, "Bonus tutorial", "tutorial_bonus_caption");
  auto& tutorial = overlay.root.AddComponent<BonusTutorial>();
  // Made before the hand, so whatever is put under it later is drawn beneath the hand.
  engine::RectTransform& copies = engine::Widgets::CreateElement(overlay.container, "Copies");
  copies.Stretch();
  tutorial.copies = &copies.gameObject();
  engine::Image& hand = CreateHand(overlay.container);
  hand.rectTransform().Place({0.5F, 0.5F}, {0, -300}, kHandSize);
  tutorial.handImage = &hand.gameObject().AddComponent<ObjectTransformator>();
  tutorial.container = &overlay.container;
  auto& animator = overlay.root.AddComponent<engine::Animator>();
  animator.SetController(BonusController());
  tutorial.tutorialAnimationController = &animator;
  overlay.tap.OnClick().Subscribe(tutorial, [&tutorial] { tutorial.OnClickTutorial(); });
  return tutorial;
}

FoundAccidentallyAppearedWordTutorial& BuildExtraCoins(engine::GameObject& screen) {
  Overlay overlay = CreateOverlay(screen, "Extra coins tutorial", "tutorial_extra_coins_caption");
  auto& tutorial = overlay.root.AddComponent<FoundAccidentallyAppearedWordTutorial>();
  tutorial.container = &overlay.container;
  auto& animator = overlay.root.AddComponent<engine::Animator>();
  // Apart from the name, the two callbacks are all that sets this machine apart from the pack-word
  // one.
  animator.SetController(TapController("ExtraCoinsTutorial",
                                       &ExtraCoinsReceivedTutorialCompleteStateBehaviour::OnStateEnter,
                                       &ExtraCoinsReceivedTutorialExitStateBehaviour::OnStateExit));
  tutorial.tutorialAnimationController = &animator;
  overlay.tap.OnClick().Subscribe(tutorial, [&tutorial] { tutorial.OnClickTutorial(); });
  return tutorial;
}

// Has the same structure as BuildExtraCoins, without a board or hand. A change to the course of
// states belongs in TapController, where both tutorials get it.
PackWordTutorial& BuildPackWord(engine::GameObject& screen) {
  Overlay overlay = CreateOverlay(screen, "Pack word tutorial", "tutorial_pack_word_caption");
  auto& tutorial = overlay.root.AddComponent<PackWordTutorial>();
  tutorial.container = &overlay.container;
  auto& animator = overlay.root.AddComponent<engine::Animator>();
  animator.SetController(TapController("PackWordTutorial",
                                       &PackWordTutorialCompleteStateBehaviour::OnStateEnter,
                                       &PackWordTutorialExitStateBehaviour::OnStateExit));
  tutorial.tutorialAnimationController = &animator;
  overlay.tap.OnClick().Subscribe(tutorial, [&tutorial] { tutorial.OnClickTutorial(); });
  return tutorial;
}

}  // namespace

// The four roots become siblings in the order of these calls, so a later overlay is drawn over an
// earlier one if both are open. Each call builds a new set, and the returned pointers refer to
// components in the screen's tree.
TutorialOverlays TutorialOverlays::Build(engine::GameObject& screen, GameGrid* levelGrid) {
  TutorialOverlays overlays;
  overlays.tutorial = &BuildFirst(screen, levelGrid);
  overlays.bonusTutorial = &BuildBonus(screen);
  overlays.extraCoinsTutorial = &BuildExtraCoins(screen);
  overlays.packWordTutorial = &BuildPackWord(screen);
  return overlays;
}
