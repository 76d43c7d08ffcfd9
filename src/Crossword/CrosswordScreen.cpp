// The circle screen's layout and wiring.
#include "Crossword/CrosswordScreen.h"

#include <string>
#include <vector>

#include "Crossword/AnimatedLetter.h"
#include "Crossword/CircleLetter.h"
#include "Crossword/ConstraintClips.h"
#include "Crossword/CrosswordBuilder.h"
#include "Crossword/EnteringWordsTimeObserver.h"
#include "Crossword/GameDialogWords.h"
#include "Crossword/HintButton.h"
#include "Crossword/HintRocket.h"
#include "Crossword/Hints.h"
#include "Crossword/IngameTutorial.h"
#include "Crossword/KvxcBonusTutorial.h"
#include "Crossword/KvxcFlowerController.h"
#include "Crossword/LetterCage.h"
#include "Crossword/LetterEnterSystem.h"
#include "Crossword/RectConstraint.h"
#include "Crossword/WordsCollector.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Localization.h"
#include "engine/View.h"
#include "engine/Widgets.h"
#include "shell/CanvasPrioritizer.h"
#include "shell/Coins.h"

namespace {

namespace pal = engine::palette;

// The bands of the screen (canvas units from the bottom): the circle's centre and radius, the typed word
// above it, and the board up to the header.
constexpr engine::Vector2 kCircleCentre{540, 560};
// The disc is placed at twice this size. With the centre at y 560 it spans 260 to 860, which
// leaves the typed word at 960 clear of its upper edge.
constexpr float kCircleRadius = 300;
// Distance from the circle's centre to a slot's tip. With the holder inset of 70, a letter's
// centre lies 255 - 70 = 185 from the middle, and its 120-unit holder ends at 245, inside the
// disc's radius of 300.
constexpr float kSlotHeight = 255;
constexpr float kHolderInset = 70;
constexpr float kTypedWordY = 960;
constexpr float kBoardBottom = 1040;
// Used as an inset from the top edge, while kBoardBottom is one from the bottom edge, so the
// board's height follows the canvas.
constexpr float kBoardTop = 250;
constexpr float kBoardMargin = 50;
constexpr float kVeilLength = 0.3F;
constexpr float kBoardShowLength = 0.4F;

// Labels give up raycasts so that a touch on the text reaches the button or letter picture behind
// it.
engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text, float size,
                    engine::Color color = pal::kWhite) {
  engine::Text& label = engine::Widgets::CreateText(parent, name, text, {.fontSize = size, .color = color});
  label.SetRaycastTarget(false);
  return label;
}

// Builds the menu button, the coin pill and the two level captions. The captions share one spot,
// so only one should carry text at a time. Both start empty and go back through the out
// parameters, for the dialog's Setup at the end of Build.
void AddHeader(engine::GameObject& screen, GameDialogWords& dialog, engine::Text*& number,
               engine::Text*& brief) {
  engine::Image& back = engine::Widgets::CreatePanel(screen, "Pause", pal::kHeaderChip);
  back.rectTransform().Place({0, 1}, {40, -70}, {120, 120});
  engine::Widgets::CreateImage(back.gameObject(), "Arrow", "back").SetRaycastTarget(false);
  // The handler holds the dialog by reference. That works because the dialog is a component of the
  // screen object, an ancestor of this button.
  back.gameObject().AddComponent<engine::Button>().OnClick().Subscribe(dialog,
                                                                       [&dialog] { dialog.OnMenuClicked(); });
  Coins::CreatePill(screen).rectTransform().Place({1, 1}, {-40, -80}, {300, 100});
  number = &Label(screen, "Level number", "", 56);
  number->SetWrap(false);
  number->rectTransform().Place({0.5F, 1}, {0, -70}, {500, 120});
  brief = &Label(screen, "Level number short", "", 56);
  brief->SetWrap(false);
  brief->rectTransform().Place({0.5F, 1}, {0, -70}, {300, 120});
}

// One slot of the circle: turned about the centre, its holder at the rim, the light and the letter in it.
CircleLetter& AddSlot(engine::GameObject& slots, engine::GameObject& rays, int index) {
  // The parent has zero size, so a centre anchor and a bottom pivot put the slot's foot exactly on
  // the circle's centre. Turning the slot then carries its tip around the rim.
  engine::RectTransform& slot = engine::Widgets::CreateElement(slots, "Slot " + std::to_string(index));
  slot.SetAnchors({0.5F, 0.5F});
  slot.SetPivot({0.5F, 0});
  slot.SetSizeDelta({10, kSlotHeight});
  auto& constraint = slot.gameObject().AddComponent<RectConstraint>();
  auto& clips = slot.gameObject().AddComponent<ConstraintClips>();
  // The clip's callback keeps a handle, not a reference, so it can test whether the constraint
  // still exists before writing the weight.
  engine::Handle<RectConstraint> shuffle = &constraint;
  clips.AddClip("shuffle", "shuffle", CircleLetter::kShuffleLength, [shuffle](float w) {
    if (shuffle) {
      shuffle->Weight = w;
    }
  });
  // Centred a fixed way below the slot's tip, so the letter turns upright about its own centre.
  engine::RectTransform& holder = engine::Widgets::CreateElement(slot.gameObject(), "Holder");
  // Hung from the slot's tip, so the holder follows the slot's turn at a constant distance from
  // the centre.
  holder.SetAnchors({0.5F, 1});
  holder.SetAnchoredPosition({0, -kHolderInset});
  holder.SetSizeDelta({120, 120});
  engine::Image& light = engine::Widgets::CreateImage(holder.gameObject(), "Under light", "circle");
  light.SetRaycastTarget(false);
  // Nearly transparent, yet the only picture of the slot that keeps its raycasts: the light, the
  // text and the ray all give theirs up. It is therefore what a finger hits, and CircleLetter is
  // added to this same object.
  engine::Image& hit =
      engine::Widgets::CreateImage(holder.gameObject(), "Letter", "circle", {1, 1, 1, 0.01F});
  hit.rectTransform().Stretch();
  engine::Text& text = Label(hit.gameObject(), "Text", "", 96, {0, 0, 0, 1});
  text.rectTransform().Stretch();
  text.SetWrap(false);
  // The ray hangs under the shared rays element, not under its slot, so turning the slot does not
  // turn the ray with it.
  engine::Image& ray =
      engine::Widgets::CreatePanel(rays, "Ray " + std::to_string(index), pal::kGreen, "pill");
  ray.SetRaycastTarget(false);
  // A left-middle pivot and zero width let the ray grow from its starting point in one direction
  // when its width is set, and turn about that point.
  ray.rectTransform().SetPivot({0, 0.5F});
  ray.rectTransform().SetSizeDelta({0, 34});
  ray.gameObject().SetActive(false);
  auto& letter = hit.gameObject().AddComponent<CircleLetter>();
  // The members are matched by position, so this list must keep the order of the struct that
  // CircleLetter::Setup takes.
  letter.Setup({&text, &light, &hit, &constraint, &clips, &ray.rectTransform()});
  return letter;
}

// A round button of the circle's sides with a caption under it.
engine::Button& RoundButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                            engine::Color color, engine::Vector2 position) {
  // The centred pivot below makes the given position the button's middle. At x 970 the 170-unit
  // button spans 885 to 1055, clear of the circle's right edge at 540 + 300 = 840.
  engine::Button& button = engine::Widgets::CreateButton(
      parent, name, caption, {.sprite = "circle", .color = color, .label = {.fontSize = 34}});
  engine::RectTransform::Of(button.gameObject()).Place({0, 0}, position, {170, 170});
  engine::RectTransform::Of(button.gameObject()).SetPivot({0.5F, 0.5F});
  return button;
}

// A hint button: the use face with the owned count, the buy face with the coin price.
HintButton& AddHintButton(engine::GameObject& parent, Hints& hints, const std::string& name,
                          std::string_view term, ResourceItem item, engine::Color color,
                          engine::Vector2 position, engine::GameObject*& root, engine::Button*& useButton) {
  // The holder is as large as one face, and both faces sit at its middle (85, 85), so they cover
  // the same spot and swapping them moves nothing on the screen.
  engine::RectTransform& holder = engine::Widgets::CreateElement(parent, name);
  holder.Place({0, 0}, position, {170, 170});
  holder.SetPivot({0.5F, 0.5F});
  // The holder is handed out, not a face, so whoever shows, hides or lifts the hint treats both
  // faces as one.
  root = &holder.gameObject();
  const std::string caption = engine::Localization::Translate(term);
  engine::Button& use = RoundButton(holder.gameObject(), "Use", caption, color, {85, 85});
  // Build attaches the hint's action to the use face through this pointer. The buy face gets no
  // handler here; HintButton receives its object together with the hints.
  useButton = &use;
  engine::Image& badge = engine::Widgets::CreatePanel(use.gameObject(), "Quantity", pal::kBadge, "circle");
  badge.rectTransform().Place({1, 1}, {10, 10}, {70, 70});
  badge.SetRaycastTarget(false);
  engine::Text& quantity = Label(badge.gameObject(), "Amount", "", 36);
  quantity.rectTransform().Stretch();
  engine::Button& buy = RoundButton(holder.gameObject(), "Buy", caption, color, {85, 85});
  engine::Image& price = engine::Widgets::CreatePanel(buy.gameObject(), "Price", pal::kCounter, "pill");
  price.rectTransform().Place({0.5F, 0}, {0, -30}, {150, 56});
  price.SetRaycastTarget(false);
  engine::Image& coin = engine::Widgets::CreateImage(price.gameObject(), "Coin", "coin");
  coin.rectTransform().Place({0, 0.5F}, {28, 0}, {40, 40});
  coin.SetRaycastTarget(false);
  engine::Text& amount = Label(price.gameObject(), "Amount", "", 32);
  // The wide left inset leaves the coin's side of the pill free: of its 150 units, 150 - 50 - 6 =
  // 94 remain for the number.
  amount.rectTransform().Stretch(50, 0, 6, 0);
  auto& button = holder.gameObject().AddComponent<HintButton>();
  button.Setup({item, &buy.gameObject(), &hints, &use.gameObject(), &quantity, &amount});
  return button;
}

// A speech cloud whose "hint" parameter fades it in and out.
ConstraintClips& AddCloud(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                          engine::Vector2 size, engine::Text*& text) {
  // The text goes back through the out parameter and the clips through the return value, because
  // WordsCollector needs both to fill a cloud and show it.
  engine::Image& cloud = engine::Widgets::CreatePanel(parent, name, {1, 1, 1, 0.95F}, "pill");
  cloud.rectTransform().Place({0, 0}, position, size);
  cloud.rectTransform().SetPivot({0.5F, 0.5F});
  cloud.SetRaycastTarget(false);
  auto& group = cloud.gameObject().AddComponent<engine::CanvasGroup>();
  group.SetAlpha(0);
  // The clip below changes only the alpha, so even a fully shown cloud lets touches through to
  // what lies under it.
  group.SetBlocksRaycasts(false);
  text = &Label(cloud.gameObject(), "Text", "", 40, {0.15F, 0.15F, 0.25F, 1});
  text->rectTransform().Stretch(24, 6, 24, 6);
  auto& clips = cloud.gameObject().AddComponent<ConstraintClips>();
  engine::Handle<engine::CanvasGroup> fade = &group;
  // The first name is the parameter that code sets, the second the clip's own name. The weight is
  // used directly as alpha, so 0 hides the cloud and 1 shows it whole.
  clips.AddClip("hint", "HideHintCloud", WordsCollector::kHideLength, [fade](float w) {
    if (fade) {
      fade->SetAlpha(w);
    }
  });
  return clips;
}

}  // namespace

// Build calls this before it creates anything, so the templates are known by the time a component
// asks for one.
void CrosswordScreen::RegisterTemplates() {
  AnimatedLetter::RegisterTemplate();
  LetterCage::RegisterTemplate();
  KvxcFlowerController::RegisterTemplates();
}

// Builds the tree from back to front, since later siblings are drawn over earlier ones. Components
// are added as their objects appear, but most Setup calls come only when the parts they point to
// exist, and the dialog's is last as it takes nearly all the others. Moving a Setup call upwards
// would hand over null pointers or parts not yet declared.
GameDialogWords& CrosswordScreen::Build(engine::GameObject& root) {
  RegisterTemplates();
  engine::RectTransform& screen = engine::Widgets::CreateElement(root, "GameCrossword");
  screen.Stretch();
  screen.gameObject().AddComponent<engine::View>("Screens", std::string(GameDialogWords::kName),
                                                 engine::VisibilityState::Visible);
  engine::Widgets::CreateBackground(screen.gameObject());
  auto& dialog = screen.gameObject().AddComponent<GameDialogWords>();
  // The same category string as the View above; the two name one screen and have to be changed
  // together.
  dialog.SetCategory("Screens");
  auto& builder = screen.gameObject().AddComponent<CrosswordBuilder>();
  // Placed on the screen object so that its Update runs and lets the typing stopwatches expire.
  // Their values live in process state, not in this component.
  screen.gameObject().AddComponent<EnteringWordsTimeObserver>();
  engine::Text* number = nullptr;
  engine::Text* brief = nullptr;
  AddHeader(screen.gameObject(), dialog, number, brief);

  // The board and the circle come in together under the screen's "show".
  engine::RectTransform& play = engine::Widgets::CreateElement(screen.gameObject(), "Play");
  play.Stretch();
  // Only what hangs under Play fades with this group. The header, the clouds, the veil and the
  // tutorials are children of the screen itself and keep their own visibility.
  auto& playGroup = play.gameObject().AddComponent<engine::CanvasGroup>();
  playGroup.SetAlpha(0);
  // The clips sit on the screen's object although they fade Play, and the dialog receives them in
  // its Setup as the animator.
  auto& animator = screen.gameObject().AddComponent<ConstraintClips>();
  engine::Handle<engine::CanvasGroup> playFade = &playGroup;
  animator.AddClip("show", "show", kBoardShowLength, [playFade](float w) {
    if (playFade) {
      playFade->SetAlpha(w);
    }
  });

  engine::Image& panel = engine::Widgets::CreatePanel(play.gameObject(), "Words panel", pal::kBoard);
  // Left, bottom, right and top insets: 25, 1020, 25 and 230. The panel is drawn slightly larger
  // than the board it frames.
  panel.rectTransform().Stretch(kBoardMargin / 2, kBoardBottom - 20, kBoardMargin / 2, kBoardTop - 20);
  panel.SetRaycastTarget(false);
  engine::RectTransform& board = engine::Widgets::CreateElement(panel.gameObject(), "Words board");
  // The second inset brings the board back to the constants: 25 + 25 = 50 at the sides, 1020 + 20
  // = 1040 at the bottom and 230 + 20 = 250 at the top. The 20 here and the one above must change
  // together.
  board.Stretch(kBoardMargin / 2, 20, kBoardMargin / 2, 20);

  engine::Image& disc = engine::Widgets::CreateImage(play.gameObject(), "Circle", "circle", {1, 1, 1, 0.92F});
  disc.rectTransform().Place({0, 0}, kCircleCentre, {2 * kCircleRadius, 2 * kCircleRadius});
  disc.rectTransform().SetPivot({0.5F, 0.5F});
  disc.SetRaycastTarget(false);
  engine::RectTransform& centre = engine::Widgets::CreateElement(disc.gameObject(), "Letters centre");
  // With no size, all anchors of this element fall on one point, so slots and rays measure from
  // the circle's exact centre.
  centre.SetSizeDelta({0, 0});
  // Created before the slots, so the rays are drawn beneath the letters they join.
  engine::RectTransform& rays = engine::Widgets::CreateElement(centre.gameObject(), "Rays");
  rays.SetSizeDelta({0, 0});
  std::vector<CircleLetter*> slots;
  // The index gives a slot its name and its place in the vector, so the entry system receives the
  // slots in the order they were made.
  for (int i = 0; i < GameDialogWords::kCircleSlots; ++i) {
    slots.push_back(&AddSlot(centre.gameObject(), rays.gameObject(), i));
  }
  // Put on the disc, the parent of the letters and rays, so the first-level tutorial can raise the
  // whole circle as one piece.
  auto& circlePrioritizer = disc.gameObject().AddComponent<CanvasPrioritizer>();

  engine::Image& field = engine::Widgets::CreatePanel(play.gameObject(), "Typed word", pal::kGreen, "pill");
  // Spans y 905 to 1015, which fits between the circle's top at 860 and the panel's lower edge at
  // 1020.
  field.rectTransform().Place({0, 0}, {540, kTypedWordY}, {130, 110});
  field.rectTransform().SetPivot({0.5F, 0.5F});
  field.SetRaycastTarget(false);
  auto& fieldGroup = field.gameObject().AddComponent<engine::CanvasGroup>();
  fieldGroup.SetAlpha(0);
  auto& fieldClips = field.gameObject().AddComponent<ConstraintClips>();
  engine::Handle<engine::CanvasGroup> fieldFade = &fieldGroup;
  // The clip drives the group's alpha only; the field's rect and image go to the entry system
  // separately in its Setup.
  fieldClips.AddClip("isVisible", "isVisible", 0.15F, [fieldFade](float w) {
    if (fieldFade) {
      fieldFade->SetAlpha(w);
    }
  });

  // The word entry and the hints share the screen's object, as the hints find the entry beside them.
  auto& entry = screen.gameObject().AddComponent<LetterEnterSystem>();
  auto& hints = screen.gameObject().AddComponent<Hints>();
  // AddHintButton fills these six pointers. The roots are used again by the hints and by the
  // tutorial cards further down, so the buttons have to be made first.
  engine::GameObject* lamp = nullptr;
  engine::GameObject* key = nullptr;
  engine::GameObject* rocket = nullptr;
  engine::Button* lampUse = nullptr;
  engine::Button* keyUse = nullptr;
  engine::Button* rocketUse = nullptr;
  AddHintButton(play.gameObject(), hints, "Lamp", "crossword_lamp", ResourceItem::Letter, pal::kYellow,
                {970, 760}, lamp, lampUse);
  AddHintButton(play.gameObject(), hints, "Key", "crossword_key", ResourceItem::SpecifiedLetter, pal::kBlue,
                {970, 560}, key, keyUse);
  AddHintButton(play.gameObject(), hints, "Rocket", "crossword_rocket", ResourceItem::Rocket, pal::kRed,
                {970, 360}, rocket, rocketUse);
  // The handlers hold the hints by reference, which is sound as long as the component stays on the
  // screen object above these buttons.
  lampUse->OnClick().Subscribe(hints, [&hints] { hints.UseRandomLetterHint(false); });
  keyUse->OnClick().Subscribe(hints, [&hints] { hints.UseSpecifiedLetterHint(false); });
  rocketUse->OnClick().Subscribe(hints, [&hints] { hints.UseRocketLettersHint(false); });
  engine::Button& ultimate = RoundButton(play.gameObject(), "Ultimate hint", "", pal::kViolet, {970, 170});
  ultimate.OnClick().Subscribe(hints, [&hints] { hints.UltimateHint(); });
  // Hidden after its handler is attached, so activating the object is enough to make it work.
  // Hints receives that object in its Setup.
  ultimate.gameObject().SetActive(false);
  engine::Button& shuffle =
      RoundButton(play.gameObject(), "Shuffle", engine::Localization::Translate("crossword_shuffle"),
                  pal::kOrange, {110, 360});
  shuffle.OnClick().Subscribe(entry, [&entry] { entry.ShuffleLetterCircle(); });
  engine::Image& shuffleIcon = engine::Widgets::CreateImage(shuffle.gameObject(), "Icon", "shuffle");
  shuffleIcon.rectTransform().Place({0.5F, 0.5F}, {0, 22}, {84, 84});
  shuffleIcon.SetRaycastTarget(false);
  // Makes room for the icon. The caption is left a band from 14 to 60 units above the button's
  // bottom, while the 84-unit icon, raised by 22, spans 65 to 149. The search includes inactive
  // objects and the whole step is skipped if there is no text.
  if (engine::Text* caption = shuffle.gameObject().GetComponentInChildren<engine::Text>(true)) {
    caption->SetFontSize(26);
    caption->rectTransform().Stretch(10, 14, 10, 110);
  }
  engine::Button& collectorButton = RoundButton(play.gameObject(), "Collector", "", pal::kViolet, {110, 760});
  engine::Text& count = Label(collectorButton.gameObject(), "Count", "0 / 10", 38);
  count.rectTransform().Stretch();

  // A full-screen layer made after Play, so letters in flight pass over the board and the circle.
  engine::RectTransform& flying = engine::Widgets::CreateElement(screen.gameObject(), "Flying letters");
  flying.Stretch();
  engine::Text* shortText = nullptr;
  engine::Text* longText = nullptr;
  // The short cloud spans y 845 to 955, starting just where the collector's button ends (760 + 85
  // = 845). The long one spans 850 to 1020 and so ends exactly at the panel's lower edge.
  ConstraintClips& shortCloud =
      AddCloud(screen.gameObject(), "Short cloud", {400, 900}, {560, 110}, shortText);
  // High enough to clear the collector's button, under the board's panel.
  ConstraintClips& longCloud = AddCloud(screen.gameObject(), "Long cloud", {540, 935}, {980, 170}, longText);
  auto& collector = collectorButton.gameObject().AddComponent<WordsCollector>();
  // The long cloud and its text come before the short pair. Both pairs have the same types, so the
  // compiler would not notice them swapped.
  collector.Setup({&count, &collectorButton, &longCloud, longText, &shortCloud, shortText});

  // The veil dims everything but what the key, the ultimate hint and the tutorials lift over it.
  engine::Image& veil = engine::Widgets::CreatePanel(screen.gameObject(), "Veil", {0, 0, 0, 0.6F}, "tile");
  // Negative insets push the veil 20 units past every edge, so no bright rim shows at the border.
  veil.rectTransform().Stretch(-20, -20, -20, -20);
  auto& veilCanvas = veil.gameObject().AddComponent<engine::Canvas>();
  veilCanvas.SetOverrideSorting(true);
  // The sorting orders work as a set: the veil at 5 covers the ordinary screen, while the rockets
  // and the first-level tutorial at 7 stay above it. Changing one means checking the others.
  veilCanvas.SetSortingOrder(5);
  auto& veilGroup = veil.gameObject().AddComponent<engine::CanvasGroup>();
  veilGroup.SetAlpha(0);
  veilGroup.SetBlocksRaycasts(false);
  auto& veilClips = veil.gameObject().AddComponent<ConstraintClips>();
  engine::Handle<engine::CanvasGroup> veilFade = &veilGroup;
  veilClips.AddClip("show", "show", kVeilLength, [veilFade](float w) {
    if (veilFade) {
      veilFade->SetAlpha(w);
      // Touches are blocked from the first step of the fade, not from its end: at w = 0.1 the veil
      // is faint but already stops them, and on the way out it holds them until w is 0 again.
      veilFade->SetBlocksRaycasts(w > 0);
    }
  });

  // The rockets have a canvas of their own above the veil, so they stay bright while the rest is
  // dimmed.
  engine::RectTransform& rocketsLayer = engine::Widgets::CreateElement(screen.gameObject(), "Rockets");
  rocketsLayer.Stretch();
  auto& rocketsCanvas = rocketsLayer.gameObject().AddComponent<engine::Canvas>();
  rocketsCanvas.SetOverrideSorting(true);
  rocketsCanvas.SetSortingOrder(7);
  std::vector<HintRocket*> rockets;
  for (int i = 0; i < Hints::kRockets; ++i) {
    engine::RectTransform& body =
        engine::Widgets::CreateElement(rocketsLayer.gameObject(), "Rocket " + std::to_string(i));
    // The rockets start at the centre of the Rocket hint's button, so this position has to follow
    // that button if it moves.
    body.Place({0, 0}, {970, 360}, {70, 70});
    body.SetPivot({0.5F, 0.5F});
    engine::Image& picture = engine::Widgets::CreateImage(body.gameObject(), "Picture", "rocket");
    picture.rectTransform().Stretch();
    picture.SetRaycastTarget(false);
    // The constraint and the clips are not passed to HintRocket; they are simply left beside it on
    // the same object.
    auto& constraint = body.gameObject().AddComponent<RectConstraint>();
    constraint.SetRocketOffsetRange(220);
    body.gameObject().AddComponent<ConstraintClips>();
    rockets.push_back(&body.gameObject().AddComponent<HintRocket>());
  }
  // The roots go in as rocket, lamp, key, which is not the order they were created in. All three
  // are plain GameObject pointers, so a mix-up would compile and act on the wrong button.
  hints.Setup({rockets, &veilClips, rocket, lamp, key, keyUse, &panel.gameObject(), &ultimate.gameObject()});

  // The first-level tutorial: its text over the board, its rays and finger over the circle.
  engine::RectTransform& tutorialRoot = engine::Widgets::CreateElement(screen.gameObject(), "Word tutorial");
  tutorialRoot.Stretch();
  auto& tutorialCanvas = tutorialRoot.gameObject().AddComponent<engine::Canvas>();
  tutorialCanvas.SetOverrideSorting(true);
  tutorialCanvas.SetSortingOrder(7);
  auto& tutorialGroup = tutorialRoot.gameObject().AddComponent<engine::CanvasGroup>();
  tutorialGroup.SetAlpha(0);
  // The tutorial lies over the circle, so it must let touches through for the player to trace the
  // word beneath it.
  tutorialGroup.SetBlocksRaycasts(false);
  engine::Text& tutorialText = Label(tutorialRoot.gameObject(), "Text", "", 50);
  // Shares its height with the typed word's field, both centred on kTypedWordY.
  tutorialText.rectTransform().Place({0, 0}, {540, kTypedWordY}, {980, 110});
  tutorialText.rectTransform().SetPivot({0.5F, 0.5F});
  engine::RectTransform& tutorialRays = engine::Widgets::CreateElement(tutorialRoot.gameObject(), "Rays");
  tutorialRays.Stretch();
  engine::Image& finger = engine::Widgets::CreateImage(tutorialRoot.gameObject(), "Finger", "tutorial_hand");
  finger.rectTransform().SetSize({130, 130});
  // The hand is positioned by a point 30% from its left and 90% up, or (39, 117) in the 130-unit
  // picture, so that point and not the middle follows the constraint.
  finger.rectTransform().SetPivot({0.3F, 0.9F});
  finger.SetRaycastTarget(false);
  // A group of its own lets the finger fade while the tutorial's text stays as it is.
  auto& fingerGroup = finger.gameObject().AddComponent<engine::CanvasGroup>();
  fingerGroup.SetAlpha(0);
  auto& fingerConstraint = finger.gameObject().AddComponent<RectConstraint>();
  auto& tutorialClips = tutorialRoot.gameObject().AddComponent<ConstraintClips>();
  engine::Handle<engine::CanvasGroup> tutorialFade = &tutorialGroup;
  engine::Handle<engine::CanvasGroup> fingerFade = &fingerGroup;
  engine::Handle<RectConstraint> fingerMove = &fingerConstraint;
  // This parameter works the other way round from the other fades: its weight hides. At w = 0.25
  // the alpha is 0.75, and at w = 1 the tutorial is gone.
  tutorialClips.AddClip("hided", "Show", IngameTutorial::kShowLength, [tutorialFade](float w) {
    if (tutorialFade) {
      tutorialFade->SetAlpha(1 - w);
    }
  });
  // Starts the tutorial in its hidden state. With the parameter false, the clip's resting weight
  // of 0 would stand for full visibility.
  tutorialClips.SetBool("hided", true);
  tutorialClips.AddClip("showfinger", "ShowFinger", IngameTutorial::kShowFingerLength, [fingerFade](float w) {
    if (fingerFade) {
      fingerFade->SetAlpha(w);
    }
  });
  // Has a length but changes nothing itself; the finger's alpha is written by "showfinger" alone.
  tutorialClips.AddClip("hidefinger", "HideFinger", IngameTutorial::kHideFingerLength, {});
  // Its weight goes straight into the finger's constraint, so running the clip is what moves the
  // hand.
  tutorialClips.AddClip("animate", "AnimateConstraintTutorial", IngameTutorial::kAnimateConstraintLength,
                        [fingerMove](float w) {
                          if (fingerMove) {
                            fingerMove->Weight = w;
                          }
                        });
  auto& tutorial = tutorialRoot.gameObject().AddComponent<IngameTutorial>();
  tutorial.Setup({&tutorialClips, &fingerConstraint, &tutorialRays, &circlePrioritizer, &tutorialText});

  // The hint tutorials' panel, over everything.
  engine::RectTransform& bonusRoot = engine::Widgets::CreateElement(screen.gameObject(), "Hint tutorials");
  bonusRoot.Stretch();
  auto& bonusCanvas = bonusRoot.gameObject().AddComponent<engine::Canvas>();
  bonusCanvas.SetOverrideSorting(true);
  bonusCanvas.SetSortingOrder(5);
  // No clip drives this group; it is handed to the tutorial component, which therefore controls
  // the panel's alpha itself.
  auto& bonusGroup = bonusRoot.gameObject().AddComponent<engine::CanvasGroup>();
  bonusGroup.SetAlpha(0);
  engine::Image& dim = engine::Widgets::CreatePanel(bonusRoot.gameObject(), "Dim", {0, 0, 0, 0.6F}, "tile");
  dim.rectTransform().Stretch(-20, -20, -20, -20);
  auto& bonus = bonusRoot.gameObject().AddComponent<KvxcBonusTutorial>();
  // Builds one hidden card with its message and close button and returns the container for Setup.
  // All cards take the same place, so no two should be active together. The lambda captures locals
  // by reference and must not outlive Build.
  const auto container = [&](const std::string& name, std::string_view term, engine::GameObject* button) {
    engine::Image& card = engine::Widgets::CreatePanel(bonusRoot.gameObject(), name, {1, 1, 1, 0.97F});
    card.rectTransform().Place({0.5F, 0.5F}, {0, 380}, {900, 420});
    engine::Text& message = Label(card.gameObject(), "Message", engine::Localization::Translate(term), 44,
                                  {0.15F, 0.15F, 0.25F, 1});
    message.rectTransform().Stretch(40, 130, 40, 30);
    // Both the message and its card start inactive, so showing a tutorial means activating the two
    // of them.
    message.gameObject().SetActive(false);
    engine::Button& ok =
        engine::Widgets::CreateButton(card.gameObject(), "Close", "OK", {.color = pal::kGreen});
    engine::RectTransform::Of(ok.gameObject()).Place({0.5F, 0}, {0, 30}, {300, 100});
    ok.OnClick().Subscribe(bonus, [&bonus] { bonus.OnBackPressed(); });
    auto& panelContainer = card.gameObject().AddComponent<TutorialContainer>();
    panelContainer._messageTextJuicer = &message;
    // A prioritizer is added to the hint's root, so the real button can be lifted over the dimmed
    // screen instead of a copy. A null button gives a card with no target.
    if (button != nullptr) {
      panelContainer.targets.emplace_back(&button->AddComponent<CanvasPrioritizer>());
    }
    card.gameObject().SetActive(false);
    return &panelContainer;
  };
  // C++ does not fix the order in which these three calls run, so nothing may depend on the order
  // of the cards under their parent.
  bonus.Setup(container("Lamp tutorial", "crossword_lamp_tutorial", lamp),
              container("Key tutorial", "crossword_key_tutorial", key),
              container("Rocket tutorial", "crossword_rocket_tutorial", rocket), &bonusGroup);
  // Switched off only once the cards are built and handed over; the panel's dim would otherwise
  // lie over the screen and take its touches.
  bonusRoot.gameObject().SetActive(false);

  // Waits until here because the last member is the collector's button, made well after the entry
  // system itself.
  entry.Setup({&centre, slots, &flying, &field.rectTransform(), &fieldClips, &field,
               &engine::RectTransform::Of(collectorButton.gameObject())});
  // The dialog comes last, when the parts it directs have all been set up. The returned reference
  // is to a component owned by the screen object, so the caller must not delete it.
  dialog.Setup({&builder, &entry, &board, &collector, &tutorial, &bonus, number, brief, &hints, &animator});
  return dialog;
}
