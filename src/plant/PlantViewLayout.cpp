// The plant screen's layout: the video under the menu's header, the panel's stages below it, the collection,
// battle-pass and bee-race entries on the left, the bag, booster and offer widgets on the right, the play
// button and the three tutorials over everything.
#include <string>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Localization.h"
#include "engine/Palette.h"
#include "engine/RawImage.h"
#include "engine/Slider.h"
#include "engine/VideoPlayer.h"
#include "engine/Widgets.h"
#include "plant/PlantView.h"
#include "plant/PlantViewTemplates.h"
#include "plant/PlantsDataManager.h"
#include "shell/ImageScaleColor.h"
#include "shell/Oxygens.h"
#include "shell/PlayLevelNumberText.h"

namespace plant {
namespace {

namespace pal = engine::palette;
using engine::Widgets;

// Builds the plant screen's object tree in code and wires it to PlantView. Build creates the root,
// fills a Parts record with pointers to what the helpers make, and hands it to the view at the end
// through SetUp. The stage builders share one pattern: a fading root with a content child, a view
// component on the root, and buttons whose clicks call that view. Stages that replace each other
// sit in overlapping rectangles, so the views' own state decides what is seen. The tutorials come
// last, because they refer to rectangles built before them and reuse the same builders for their
// copies.
constexpr engine::Color kPanel = pal::kDarkCard;
// Slightly see-through, and used by the waiting and reward stages when their `modify` flag is set.
constexpr engine::Color kModifyPanel{0.13F, 0.25F, 0.22F, 0.92F};
constexpr engine::Color kTimerTrack{1, 1, 1, 0.15F};

// An empty term gives an empty text to be filled later and skips the translation lookup. Any other
// term is translated once, when the label is built.
engine::Text& Label(engine::GameObject& parent, const std::string& name, std::string_view term, float size,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
  return Widgets::CreateText(parent, name,
                             term.empty() ? std::string() : engine::Localization::Translate(term),
                             {.fontSize = size, .alignment = alignment});
}

// A fade over the whole object and a content child it shows or hides.
engine::GameObject& FadeRoot(engine::GameObject& view, CanvasGroupFade*& fade) {
  engine::RectTransform::Of(view).Stretch();
  auto& group = view.AddComponent<engine::CanvasGroup>();
  // The group and the fade sit on the outer object, while the content child is returned for
  // everything visible. The view can therefore switch the content off without disabling the
  // component that does the fading.
  fade = &view.AddComponent<CanvasGroupFade>();
  fade->SetGroup(&group);
  engine::RectTransform& content = Widgets::CreateElement(view, "Content");
  content.Stretch();
  return content.gameObject();
}

// Turns an image that is already placed into a button with itself as the target graphic. Call it
// once per object, since each call adds another Button.
engine::Button& Clickable(engine::Image& image) {
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  return button;
}

engine::Button& TextButton(engine::GameObject& parent, const std::string& name, std::string_view term,
                           engine::Color color, float fontSize = 50) {
  return Widgets::CreateButton(parent, name, engine::Localization::Translate(term),
                               {.color = color, .label = {.fontSize = fontSize}});
}

// Takes the first text found under the button and dereferences it unchecked, so the button must
// have a label. Call it before adding more texts to the same button, or the search may find
// another one.
engine::Text& ButtonLabel(engine::Button& button) {
  return *button.gameObject().GetComponentInChildren<engine::Text>(true);
}

PlantInteractStartView& BuildStartView(engine::GameObject& rect) {
  engine::GameObject& object = engine::GameObject::Create("PlantInteractStartView", &rect);
  CanvasGroupFade* fade = nullptr;
  engine::GameObject& content = FadeRoot(object, fade);
  auto& view = object.AddComponent<PlantInteractStartView>();
  engine::Button& start = TextButton(content, "Start", "Plants/plant_interact_start_button", pal::kGreen, 56);
  engine::RectTransform::Of(start.gameObject()).Stretch(60, 0, 60, 0);
  // The wider left inset keeps the caption off centre, towards the right, because the icon sits on
  // the left.
  ButtonLabel(start).rectTransform().Stretch(100, 0, 20, 0);
  PlantInteractStartView::Parts parts;
  // The two arrays are paired by index: sunbathing with plant_sun, watering with oxygen,
  // fertilizing with plant_music. A reorder in one needs the same in the other.
  engine::Image** images[] = {&parts.sunbathingImage, &parts.wateringImage, &parts.fertilizingImage};
  const char* sprites[] = {"plant_sun", "oxygen", "plant_music"};
  for (int i = 0; i < 3; ++i) {
    engine::Image& image = Widgets::CreateImage(start.gameObject(), sprites[i], sprites[i]);
    // All three icons get the same spot, so the view has to keep no more than one of them visible.
    image.rectTransform().Place({0, 0.5F}, {70, 6}, {90, 90});
    image.SetRaycastTarget(false);
    *images[i] = &image;
  }
  start.OnClick().Subscribe(view, [&view] { view.StartClick(); });
  view.SetUp(*fade, content, parts);
  return view;
}

// Reward preview or reward: an oxygen amount and the item's amount side by side.
struct RewardRow {
  engine::Image* oxygenImage = nullptr;
  engine::Text* oxygenText = nullptr;
  // The whole right half, icon and amount together, so that a view can hide the item and leave the
  // oxygen in place.
  engine::GameObject* itemContent = nullptr;
  engine::Image* itemImage = nullptr;
  engine::Text* itemText = nullptr;
};

// `top`: from the parent's top edge down to the row's.
RewardRow BuildRewardRow(engine::GameObject& parent, float top, float height) {
  RewardRow row;
  engine::RectTransform& area = Widgets::CreateElement(parent, "Reward");
  // `top` is positive and negated here: a row with top 150 and height 80 covers 150 to 230 below
  // the parent's top edge.
  area.Place({0.5F, 1}, {0, -top}, {560, height});
  engine::RectTransform& oxygen = Widgets::CreateElement(area.gameObject(), "Oxygen");
  // Each half centred on its quarter: with the pivot left at the anchor the two halves would overlap.
  oxygen.Place({0.25F, 0.5F}, {0, 0}, {260, height});
  // The quarters of the 560 wide row lie at 140 and 420, so the 260 wide halves cover 10 to 270
  // and 290 to 550, with a gap of 20 between them.
  oxygen.SetPivot({0.5F, 0.5F});
  row.oxygenImage = &Widgets::CreateImage(oxygen.gameObject(), "Icon", "oxygen");
  row.oxygenImage->rectTransform().Place({0, 0.5F}, {40, 0}, {height - 10, height - 10});
  row.oxygenText = &Label(oxygen.gameObject(), "Amount", "", 48, engine::TextAnchor::MiddleLeft);
  // The icon's left edge sits 40 in (a placed element's pivot is its anchor): the amount starts past it.
  const float amountLeft = 40 + (height - 10) + 10;
  // For a row 80 high the icon is 70 wide and ends at 110, so the amount starts at 120. For a row
  // 90 high these become 80, 120 and 130.
  row.oxygenText->rectTransform().Stretch(amountLeft, 0, 0, 0);
  engine::RectTransform& item = Widgets::CreateElement(area.gameObject(), "Item");
  item.Place({0.75F, 0.5F}, {0, 0}, {260, height});
  item.SetPivot({0.5F, 0.5F});
  row.itemContent = &item.gameObject();
  row.itemImage = &Widgets::CreateImage(item.gameObject(), "Icon", "coin");
  row.itemImage->rectTransform().Place({0, 0.5F}, {40, 0}, {height - 10, height - 10});
  row.itemText = &Label(item.gameObject(), "Amount", "", 48, engine::TextAnchor::MiddleLeft);
  row.itemText->rectTransform().Stretch(amountLeft, 0, 0, 0);
  return row;
}

// Here `y` is passed on unchanged as an offset from the parent's top edge, so it must be negative
// to go down, unlike the positive `top` of BuildRewardRow.
PlantTimerView& BuildTimer(engine::GameObject& parent, float y) {
  engine::Image& track = Widgets::CreatePanel(parent, "Timer", kTimerTrack, "pill");
  track.rectTransform().Place({0.5F, 1}, {0, y}, {560, 56});
  engine::Image& bar = Widgets::CreatePanel(track.gameObject(), "Bar", pal::kGreen);
  bar.rectTransform().Stretch(4, 4, 4, 4);
  // As a filled image the bar shows progress by its fill amount while its rectangle keeps its
  // size, 4 in from the track on every side.
  bar.SetType(engine::ImageType::Filled);
  bar.SetFillMethod(engine::FillMethod::Horizontal);
  bar.SetRaycastTarget(false);
  engine::Text& text = Label(track.gameObject(), "Time", "", 38);
  text.rectTransform().Stretch();
  // The label is given to TimerText first; PlantTimerView then gets that text and the bar, so one
  // component serves both.
  auto& timerText = track.gameObject().AddComponent<TimerText>();
  timerText.SetTimerLabel(&text);
  auto& timer = track.gameObject().AddComponent<PlantTimerView>();
  timer.SetUp(bar, timerText);
  return timer;
}

// The skip for a rewarded video in place of the coin button, with its time and status lines.
void BuildRewardedVideoSkip(PlantInteractWaitingView& view, engine::GameObject& panel,
                            engine::GameObject& complete, PlantInteractWaitingView::Parts& parts) {
  engine::Button& video =
      Widgets::CreateButton(panel, "RewardedVideo", "", {.color = pal::kViolet, .label = {.fontSize = 40}});
  // Same anchor, offset and height as the coin button, so the two cover each other and must not be
  // shown together.
  engine::RectTransform::Of(video.gameObject()).Place({0.5F, 0}, {0, 14}, {520, 96});
  // Looked up before the time and status lines are added, while the caption is still the button's
  // only text.
  parts.rewardedCompleteInteractText = &ButtonLabel(video);
  // The left inset of 74 clears the play mark, which ends at 70, and the bottom inset of 42 leaves
  // room for the time or status line.
  parts.rewardedCompleteInteractText->rectTransform().Stretch(74, 42, 14, 2);
  // The price alone would read as a payment: the play mark says a video skips it.
  engine::Image& mark = Widgets::CreateImage(video.gameObject(), "VideoMark", "circle");
  mark.SetColor(pal::kWhite);
  mark.SetRaycastTarget(false);
  mark.rectTransform().Place({0, 0.5F}, {14, 4}, {56, 56});
  engine::Text& play = Label(mark.gameObject(), "Play", "", 30);
  play.SetText("▶");
  play.SetColor(pal::kViolet);
  play.rectTransform().Stretch(6, 0, 0, 0);
  parts.rewardedVideoTimeText = &Label(video.gameObject(), "Time", "", 28);
  parts.rewardedVideoTimeText->rectTransform().Place({0.5F, 0}, {0, 8}, {480, 36});
  parts.rewardedVideoStatusText =
      &Label(video.gameObject(), "Status", PlantInteractWaitingView::kRewardedVideoStatusTerm, 28);
  // The status line has the same rectangle as the time line, so it starts hidden and only one of
  // them should be on at a time.
  parts.rewardedVideoStatusText->rectTransform().Place({0.5F, 0}, {0, 8}, {480, 36});
  parts.rewardedVideoStatusText->gameObject().SetActive(false);
  parts.rewardedVideoButton = &video.gameObject().AddComponent<RewardedVideoButton>();
  RewardedVideoButton::ViewData videoData;
  videoData.placement = "plant_interact_skip";
  videoData.button = &video;
  parts.rewardedVideoButton->Setup(videoData);
  // The component is looked up again at each click and the click does nothing if it is gone.
  video.OnClick().Subscribe(view, [&video] {
    if (auto* button = video.GetComponent<RewardedVideoButton>()) {
      button->OnRewardedVideoWatchPressed();
    }
  });
  parts.rewardedVideoContent = &video.gameObject();
  // The video button starts hidden. The view is told below that it has this option and that the
  // coin button is the content to turn off when the video takes its place.
  parts.rewardedVideoContent->SetActive(false);
  parts.useRewardedVideo = true;
  parts.disabledForRewardedVideoContent = {&complete};
}

// Sets only `modify` and leaves the rest of the look at its defaults; the public builder is there
// for callers that want their own close button or the rewarded video.
PlantInteractWaitingView& BuildWaitingView(engine::GameObject& rect, bool modify) {
  return BuildPlantInteractWaitingView(rect, {.modify = modify});
}

// Both variants have the same parts and the same click handling; `modify` changes only the
// object's name, the panel colour and the height of the reward row.
PlantInteractRewardView& BuildRewardView(engine::GameObject& rect, bool modify) {
  engine::GameObject& object =
      engine::GameObject::Create(modify ? "PlantInteractRewardModifyView" : "PlantInteractRewardView", &rect);
  CanvasGroupFade* fade = nullptr;
  engine::GameObject& content = FadeRoot(object, fade);
  auto& view = object.AddComponent<PlantInteractRewardView>();
  engine::Image& panel = Widgets::CreatePanel(content, "Panel", modify ? kModifyPanel : kPanel);
  panel.rectTransform().Stretch();
  Label(panel.gameObject(), "Title", "Plants/plant_interact_reward_title", 50)
      .rectTransform()
      .Place({0.5F, 1}, {0, -24}, {560, 70});
  // The title ends 94 below the panel's top, so the row starts 10 under it in the ordinary variant
  // and 16 under it in the modify one.
  const RewardRow reward = BuildRewardRow(panel.gameObject(), modify ? 110 : 104, 90);
  engine::Button& take =
      TextButton(panel.gameObject(), "Take", "Plants/plant_interact_take_reward", pal::kGreen);
  engine::RectTransform::Of(take.gameObject()).Place({0.5F, 0}, {0, 20}, {440, 110});
  take.OnClick().Subscribe(view, [&view] { view.SelectClick(); });
  // The oxygen and item images are handed over because PlantView credits the reward from their
  // positions on the screen.
  view.SetUp(*fade, content,
             {.oxygenImage = reward.oxygenImage,
              .oxygensRewardText = reward.oxygenText,
              .resourcesRewardContent = reward.itemContent,
              .resourcesImage = reward.itemImage,
              .resourcesRewardText = reward.itemText});
  return view;
}

PlantProgressSliderView& BuildSliderView(engine::GameObject& rect) {
  engine::GameObject& object = engine::GameObject::Create("PlantProgressSliderView", &rect);
  CanvasGroupFade* fade = nullptr;
  engine::GameObject& content = FadeRoot(object, fade);
  auto& view = object.AddComponent<PlantProgressSliderView>();
  engine::Slider& slider = Widgets::CreateProgressBar(content, "Slider");
  engine::RectTransform::Of(slider.gameObject()).Place({0.5F, 0.5F}, {50, 0}, {520, 56});
  engine::Image& circle = Widgets::CreateImage(content, "Circle", "circle");
  // The bar covers -210 to 310 around the centre and the circle -310 to -190, so the pair is
  // centred as a whole. The circle overlaps the bar's left end by 20 and is created after it to be
  // drawn on top.
  circle.rectTransform().Place({0.5F, 0.5F}, {-250, 0}, {120, 120});
  engine::Text& level = Label(circle.gameObject(), "Level", "", 56);
  level.SetColor(pal::kLetterOnColor);
  level.rectTransform().Stretch();
  view.SetUp(*fade, content, {.circleImage = &circle, .levelText = &level, .slider = &slider});
  return view;
}

// Uses the same side margins as the start button, and its stage rectangle has the same anchors, so
// one button takes the other's exact place.
PlantUpgradeView& BuildUpgradeView(engine::GameObject& rect) {
  engine::GameObject& object = engine::GameObject::Create("PlantUpgradeView", &rect);
  CanvasGroupFade* fade = nullptr;
  engine::GameObject& content = FadeRoot(object, fade);
  auto& view = object.AddComponent<PlantUpgradeView>();
  engine::Button& upgrade = TextButton(content, "Upgrade", "Plants/plant_upgrade_button", pal::kOrange, 56);
  engine::RectTransform::Of(upgrade.gameObject()).Stretch(60, 0, 60, 0);
  upgrade.OnClick().Subscribe(view, [&view] { view.UpgradeClick(); });
  // This view needs nothing beyond the fade and its content, so there is no Parts record to fill.
  view.SetUpFade(*fade, content);
  return view;
}

// Builds the round countdown that stands in for a collapsed waiting stage. Three discs lie on top
// of one another: the clickable base, the ring that fills as a progress bar, and an inner disc
// that hides the ring's middle.
PlantInteractWaitingWidgetView& BuildWidget(engine::GameObject& area) {
  engine::Image& circle = Widgets::CreateImage(area, "PlantInteractWaitingWidgetView", "circle");
  circle.SetColor(kPanel);
  circle.rectTransform().Place({0.5F, 0}, {0, 140}, {220, 220});
  auto& view = circle.gameObject().AddComponent<PlantInteractWaitingWidgetView>();
  engine::Image& ring = Widgets::CreateImage(circle.gameObject(), "Ring", "circle");
  ring.SetColor(pal::kGreen);
  ring.SetType(engine::ImageType::Filled);
  ring.SetFillMethod(engine::FillMethod::Radial360);
  ring.SetFillOrigin(2);
  ring.SetRaycastTarget(false);
  // Insets of 6 and 22 on a disc of 220 give a ring of 208 and an inner disc of 176, so a band 16
  // wide stays visible.
  ring.rectTransform().Stretch(6, 6, 6, 6);
  engine::Image& inner = Widgets::CreateImage(circle.gameObject(), "Inner", "circle");
  inner.SetColor(kPanel);
  inner.SetRaycastTarget(false);
  inner.rectTransform().Stretch(22, 22, 22, 22);
  engine::Image& type = Widgets::CreateImage(circle.gameObject(), "Type", "plant_sun");
  type.SetRaycastTarget(false);
  type.rectTransform().Place({0.5F, 0.5F}, {0, 44}, {64, 64});
  // Two lines inside the inner disc; a number keeps to its unit, so each line is one part of the countdown.
  engine::Text& time = Label(circle.gameObject(), "Time", "", 26);
  // The icon covers 12 to 76 above the centre and the time 10 above to 54 below, which keeps them
  // apart inside the inner disc's radius of 88.
  time.rectTransform().Place({0.5F, 0.5F}, {0, -22}, {130, 64});
  auto& timerText = circle.gameObject().AddComponent<TimerText>();
  timerText.SetTimerLabel(&time);
  auto& timer = circle.gameObject().AddComponent<PlantTimerView>();
  // The same timer component as in the waiting stage, with the ring in the role of the bar.
  timer.SetUp(ring, timerText);
  engine::Image& mark = Widgets::CreateImage(circle.gameObject(), "Mark", "badge");
  mark.SetColor(pal::kBadge);
  mark.SetRaycastTarget(false);
  mark.rectTransform().Place({1, 1}, {-30, -30}, {56, 56});
  // The base disc takes the tap; the ring, inner disc, icon and mark over it ignore raycasts so
  // they don't get in its way.
  Clickable(circle).OnClick().Subscribe(view, [&view] { view.SelectClick(); });
  view.SetUp({.markObject = &mark.gameObject(),
              .interactTypeImage = &type,
              .timerBarImage = &ring,
              .plantTimerView = &timer});
  // Starts off, as nothing is collapsed yet. CollapseWaiting turns it on, and starting, expanding
  // or completing an interaction turns it off.
  circle.gameObject().SetActive(false);
  return view;
}

// The anchors are fractions of the area and the size delta is zero, so the rectangle follows the
// area's size. With 0.29 and 0.43 in an area 1000 high it covers 290 to 430 from the bottom,
// always over the middle 60% of the width.
engine::RectTransform& PanelRect(engine::GameObject& area, const std::string& name, float low, float high) {
  engine::RectTransform& rect = Widgets::CreateElement(area, name);
  rect.SetAnchors({0.2F, low}, {0.8F, high});
  rect.SetSizeDelta({0, 0});
  return rect;
}

// Only draws the tile; the caller makes it a button with Clickable. The anchor is also the pivot,
// so {1, 1} with {-20, -20} puts the tile's top right corner 20 in from the area's.
engine::Image& SideButton(engine::GameObject& area, const std::string& name, engine::Vector2 anchor,
                          engine::Vector2 position, engine::Vector2 size) {
  engine::Image& face = Widgets::CreatePanel(area, name, kPanel, "tile");
  face.rectTransform().Place(anchor, position, size);
  return face;
}

// The copies a tutorial shows of the start button, the waiting stage and the bag: the same builders, each
// copy initialised as the live one is.
engine::GameObject& CopyStart(engine::GameObject& parent) {
  PlantInteractStartView& copy = BuildStartView(parent);
  PlantsDataManager& data = PlantsDataManager::Instance();
  // Depends on a selected plant, whose interaction type decides how the copy looks.
  copy.Init(data.GetPlant(data.GetPlantSelectData().Id).InteractType, true, false);
  return copy.gameObject();
}

engine::GameObject& CopyWaiting(engine::GameObject& parent) {
  // Always the ordinary look, whichever variant is live. The view's own object is returned because
  // PulseWaitingButton looks for the view component on it.
  PlantInteractWaitingView& copy = BuildWaitingView(parent, false);
  const std::string plantId = PlantsDataManager::Instance().GetPlantSelectData().Id;
  copy.Init(plantId, true, false, false);
  // The copy gets its timer by this separate call, after Init has set it up for the same plant.
  copy.InitTimerUI(plantId);
  return copy.gameObject();
}

}  // namespace

// Builds the waiting stage for this screen and for others. The look chooses the variant, whether a
// rewarded video can replace the coin button, and whether the caller brings its own close button.
PlantInteractWaitingView& BuildPlantInteractWaitingView(engine::GameObject& rect,
                                                        const PlantInteractWaitingLook& look) {
  const bool modify = look.modify;
  engine::GameObject& object = engine::GameObject::Create(
      modify ? "PlantInteractWaitingModifyView" : "PlantInteractWaitingView", &rect);
  CanvasGroupFade* fade = nullptr;
  engine::GameObject& content = FadeRoot(object, fade);
  auto& view = object.AddComponent<PlantInteractWaitingView>();
  engine::Image& panel = Widgets::CreatePanel(content, "Panel", modify ? kModifyPanel : kPanel);
  panel.rectTransform().Stretch();
  PlantInteractWaitingView::Parts parts;
  parts.interactTypeText = &Label(panel.gameObject(), "Type", "", 44);
  parts.interactTypeText->rectTransform().Place({0.5F, 1}, {0, -18}, {560, 60});
  // The variants swap the timer and the reward row under the type line, which ends at 78. The
  // ordinary one has the timer at 86 to 142 and the row at 150 to 230; the modify one has the row
  // at 84 to 164 and the timer at 176 to 232. Change both offsets together.
  parts.plantTimerView = &BuildTimer(panel.gameObject(), modify ? -176 : -86);
  const RewardRow reward = BuildRewardRow(panel.gameObject(), modify ? 84 : 150, 80);
  parts.oxygensRewardText = reward.oxygenText;
  parts.resourcesRewardContent = reward.itemContent;
  parts.resourcesImage = reward.itemImage;
  parts.resourcesRewardText = reward.itemText;

  engine::Button& complete =
      Widgets::CreateButton(panel.gameObject(), "Complete", "",
                            {.color = pal::kYellow, .label = {.fontSize = 40, .color = pal::kLetterOnColor}});
  // Wide enough for the longest free form ("Завершить", coin, "бесплатно") on one line.
  engine::RectTransform::Of(complete.gameObject()).Place({0.5F, 0}, {0, 14}, {600, 96});
  // Added but not started here. PulseWaitingButton finds it on the tutorial's copy and gives it
  // its scale, colour and duration.
  complete.gameObject().AddComponent<ImageScaleColor>();
  // The same button is kept twice: as an object to switch on or off, and as a Button through which
  // the pulse is reached.
  parts.completeInteractButton = &complete.gameObject();
  parts.completeInteractAnimationButton = &complete;
  parts.completeInteractText = &ButtonLabel(complete);
  complete.OnClick().Subscribe(view, [&view] { view.CompleteClick(); });
  // Needs the coin button to exist already, because that is the object the video button replaces.
  if (look.useRewardedVideo) {
    BuildRewardedVideoSkip(view, panel.gameObject(), complete.gameObject(), parts);
  }

  engine::Button* close = look.closeButton;
  // A close button from the caller is used as it is, and no second one is drawn. Otherwise a small
  // minus pill is made in the panel's corner.
  if (close == nullptr) {
    engine::Image& collapse = Widgets::CreatePanel(panel.gameObject(), "Close", pal::kChip, "pill");
    collapse.rectTransform().Place({1, 1}, {-14, -14}, {70, 70});
    Label(collapse.gameObject(), "Minus", "", 56).SetText("−");
    close = &Clickable(collapse);
  }
  // Subscribed after the choice, so both kinds of button end in the same CloseClick.
  close->OnClick().Subscribe(view, [&view] { view.CloseClick(); });
  parts.closeButton = &close->gameObject();
  view.SetUp(*fade, content, parts);
  return view;
}

// Creates the whole screen under `parent` and returns its view. `gameText` is the one part not
// built here; only its pointer is stored.
PlantView& PlantView::Build(engine::GameObject& parent, engine::Text* gameText) {
  engine::RectTransform& root = Widgets::CreateElement(parent, "PlantView");
  root.Stretch();
  auto& group = root.gameObject().AddComponent<engine::CanvasGroup>();
  Parts parts;
  parts.canvasGroupFade = &root.gameObject().AddComponent<CanvasGroupFade>();
  parts.canvasGroupFade->SetGroup(&group);
  parts.gameText = gameText;
  auto& view = root.gameObject().AddComponent<PlantView>();
  // Runs before any stage is built, so the view is known from here on while its parts arrive only
  // with SetUp at the end.
  Publish(view);

  engine::Image& oxygenPill = Widgets::CreatePanel(root.gameObject(), "Oxygens", pal::kCounter, "pill");
  // Wide enough for four digits beside the icon.
  oxygenPill.rectTransform().Place({0, 1}, {20, -600}, {300, 90});
  engine::Image& oxygenIcon = Widgets::CreateImage(oxygenPill.gameObject(), "Oxygen", "oxygen");
  oxygenIcon.rectTransform().Place({0, 0.5F}, {50, 0}, {72, 72});
  engine::Text& oxygenAmount =
      Label(oxygenPill.gameObject(), "Amount", "", 50, engine::TextAnchor::MiddleRight);
  // The icon ends at 122, so an inset of 130 starts the amount just past it; 140 of the pill's 300
  // remain for the digits.
  oxygenAmount.rectTransform().Stretch(130, 0, 30, 0);
  oxygenPill.gameObject().AddComponent<Oxygens>().Setup(&oxygenAmount, &oxygenIcon.rectTransform(), false);

  engine::RectTransform& area = Widgets::CreateElement(root.gameObject(), "PlantArea");
  // Leaves 560 free at the bottom, which clears the play button ending at 320, and 590 at the top
  // for the header.
  area.Stretch(0, 560, 0, 590);
  engine::RectTransform& video = Widgets::CreateElement(area.gameObject(), "Video");
  // The video takes the area from 0.47 up and the tallest stages end at 0.47, so the picture and
  // the panels meet without overlapping.
  video.SetAnchors({0.22F, 0.47F}, {0.78F, 1});
  video.SetSizeDelta({0, 0});
  auto& picture = video.gameObject().AddComponent<engine::RawImage>();
  picture.SetRaycastTarget(false);
  parts.customVideoPlayer = &video.gameObject().AddComponent<CustomVideoPlayer>();
  // Two players share a single picture, and CustomVideoPlayer decides which of them feeds it.
  parts.customVideoPlayer->SetUp(
      engine::GameObject::Create("PlayerA", &video.gameObject()).AddComponent<engine::VideoPlayer>(),
      engine::GameObject::Create("PlayerB", &video.gameObject()).AddComponent<engine::VideoPlayer>(),
      picture);
  engine::Text& loading = Label(video.gameObject(), "LoadingView", "Plants/plant_video_loading", 46);
  loading.rectTransform().Stretch();
  parts.loadingView = &loading.gameObject();
  engine::Text& offline =
      Label(video.gameObject(), "ConnectionRequiredView", "Plants/plant_video_connection_required", 46);
  offline.rectTransform().Stretch();
  // The loading and connection messages both fill the video's rectangle, so this one starts hidden
  // and loading is what shows first.
  offline.gameObject().SetActive(false);
  parts.connectionRequiredView = &offline.gameObject();

  // The start, slider and upgrade rectangles are all centred on 0.36 of the height, so they swap
  // in place. The waiting and reward ones are taller and cover the same band, so only one stage
  // should be open at a time.
  parts.plantInteractStartRect = &PanelRect(area.gameObject(), "PlantInteractStartRect", 0.29F, 0.43F);
  parts.plantInteractWaitingRect = &PanelRect(area.gameObject(), "PlantInteractWaitingRect", 0.0F, 0.47F);
  parts.plantInteractRewardRect = &PanelRect(area.gameObject(), "PlantInteractRewardRect", 0.02F, 0.47F);
  parts.plantProgressSliderRect = &PanelRect(area.gameObject(), "PlantProgressSliderRect", 0.30F, 0.42F);
  parts.plantUpgradeRect = &PanelRect(area.gameObject(), "PlantUpgradeRect", 0.29F, 0.43F);
  parts.plantInteractStartView = &BuildStartView(parts.plantInteractStartRect->gameObject());
  // Both variants are built up front in the same rectangle, and the plant's level later decides
  // which one is opened. The reward stage below works the same way.
  parts.plantInteractWaitingView = &BuildWaitingView(parts.plantInteractWaitingRect->gameObject(), false);
  parts.plantInteractWaitingModifyView =
      &BuildWaitingView(parts.plantInteractWaitingRect->gameObject(), true);
  parts.plantInteractRewardView = &BuildRewardView(parts.plantInteractRewardRect->gameObject(), false);
  parts.plantInteractRewardModifyView = &BuildRewardView(parts.plantInteractRewardRect->gameObject(), true);
  parts.plantProgressSliderView = &BuildSliderView(parts.plantProgressSliderRect->gameObject());
  parts.plantUpgradeView = &BuildUpgradeView(parts.plantUpgradeRect->gameObject());
  // Placed in the area itself and not in the waiting rectangle, as it is shown when the waiting
  // stage is hidden.
  parts.plantInteractWaitingWidgetView = &BuildWidget(area.gameObject());

  engine::RectTransform& left = Widgets::CreateElement(area.gameObject(), "LeftContent");
  // The area begins 590 below the root's top, so this starts at 700, just under the oxygen pill
  // that ends at 690.
  left.Place({0, 1}, {20, -110}, {190, 240});
  parts.leftContent = &left.gameObject();
  engine::Image& bee = Widgets::CreateImage(area.gameObject(), "BeeRaceContent", "mode_bee");
  // Starts at 360, 10 below the left content's end at 350, and shares its centre line at 115.
  bee.rectTransform().Place({0, 1}, {55, -360}, {120, 120});
  parts.beeRaceContent = &bee.gameObject();

  engine::Image& collection = SideButton(area.gameObject(), "Collection", {0, 0}, {20, 10}, {190, 200});
  parts.collectionButton = &collection;
  Widgets::CreateImage(collection.gameObject(), "Icon", "plant_collection")
      .rectTransform()
      .Place({0.5F, 1}, {0, -20}, {100, 100});
  Label(collection.gameObject(), "Label", "Plants/plant_collection_button", 27)
      .rectTransform()
      .Place({0.5F, 0}, {0, 20}, {180, 40});
  engine::Image& lock = Widgets::CreateImage(collection.gameObject(), "Locked", "mode_lock");
  // Lets a tap on the lock through to the tile, which stays clickable while locked; the view's
  // CollectionClick gets the tap in both cases.
  lock.SetRaycastTarget(false);
  lock.rectTransform().Place({1, 1}, {-20, -20}, {60, 60});
  parts.collectionLockedImage = &lock.gameObject();
  Clickable(collection).OnClick().Subscribe(view, [&view] { view.CollectionClick(); });

  engine::Image& bag = SideButton(area.gameObject(), "PlantBag", {1, 1}, {-20, -20}, {190, 240});
  parts.plantBagImage = &Widgets::CreateImage(bag.gameObject(), "Bag", "");
  parts.plantBagImage->SetRaycastTarget(false);
  // Bag pictures of other proportions are fitted into the 140 square without being stretched.
  parts.plantBagImage->SetPreserveAspect(true);
  parts.plantBagImage->rectTransform().Place({0.5F, 1}, {0, -20}, {140, 140});
  engine::Text& bagTime = Label(bag.gameObject(), "Timer", "", 27);
  // Keeps the countdown on a single line in its narrow slot.
  bagTime.SetWrap(false);
  bagTime.rectTransform().Place({0.5F, 0}, {0, 20}, {180, 44});
  parts.plantBagTimerText = &bagTime.gameObject().AddComponent<TimerText>();
  parts.plantBagTimerText->SetTimerLabel(&bagTime);
  parts.plantBagPriceText = &Label(bag.gameObject(), "Price", "", 34);
  // The price has the same slot as the countdown, so the view should show one or the other.
  parts.plantBagPriceText->rectTransform().Place({0.5F, 0}, {0, 20}, {180, 44});
  Clickable(bag).OnClick().Subscribe(view, [&view] { view.BagClick(); });

  // Starts at 280, 20 below the bag tile, which ends at 260.
  engine::Image& booster = SideButton(area.gameObject(), "DailyBooster", {1, 1}, {-20, -280}, {190, 200});
  engine::RectTransform& active = Widgets::CreateElement(booster.gameObject(), "Active");
  active.Stretch();
  // Active and inactive contents both fill the tile and the view swaps them. The button sits on
  // the tile itself, so it works in either state.
  parts.dailyBoosterActiveContent = &active.gameObject();
  parts.dailyBoosterImage = &Widgets::CreateImage(active.gameObject(), "Booster", "plant_booster");
  parts.dailyBoosterImage->SetRaycastTarget(false);
  // Moved left of the centre to make room for the bonus text beside it.
  parts.dailyBoosterImage->rectTransform().Place({0.5F, 1}, {-35, -25}, {90, 90});
  parts.dailyBoosterCurrencyText = &Label(active.gameObject(), "Bonus", "", 34);
  parts.dailyBoosterCurrencyText->rectTransform().Place({0.5F, 1}, {50, -45}, {90, 50});
  engine::Text& boosterTime = Label(active.gameObject(), "Timer", "", 27);
  boosterTime.SetWrap(false);
  boosterTime.rectTransform().Place({0.5F, 0}, {0, 20}, {180, 44});
  parts.dailyBoosterTimerText = &boosterTime.gameObject().AddComponent<TimerText>();
  parts.dailyBoosterTimerText->SetTimerLabel(&boosterTime);
  engine::RectTransform& inactive = Widgets::CreateElement(booster.gameObject(), "Inactive");
  inactive.Stretch();
  parts.dailyBoosterInactiveContent = &inactive.gameObject();
  Widgets::CreateImage(inactive.gameObject(), "Icon", "plant_booster")
      .rectTransform()
      .Place({0.5F, 1}, {0, -20}, {100, 100});
  Label(inactive.gameObject(), "Label", "Plants/plant_booster_button", 27)
      .rectTransform()
      .Place({0.5F, 0}, {0, 20}, {180, 40});
  Clickable(booster).OnClick().Subscribe(view, [&view] { view.DailyBoosterClick(); });

  engine::RectTransform& offerRect = Widgets::CreateElement(area.gameObject(), "PlantCardOfferRect");
  offerRect.Place({1, 0}, {-20, 10}, {190, 200});
  // The outer rectangle goes to the view, so the tile and the offer inside it can be shown or
  // hidden as one.
  parts.plantCardOfferRect = &offerRect.gameObject();
  engine::Image& offer =
      SideButton(offerRect.gameObject(), "PlantCardOffer", {0.5F, 0.5F}, {0, 0}, {190, 200});
  parts.plantCardOfferView = &PlantCardOfferView::Create(offer.gameObject());
  engine::RectTransform::Of(parts.plantCardOfferView->gameObject()).Stretch(10, 10, 10, 10);
  // The offer's picture covers most of the tile, so it must let taps through to the tile's button.
  parts.plantCardOfferView->OfferImage().SetRaycastTarget(false);
  Clickable(offer).OnClick().Subscribe(view, [&view] { view.OfferClick(); });

  // Over the menu's own play button, which the menu disables in plant mode.
  engine::Button& play =
      Widgets::CreateButton(root.gameObject(), "Play", "", {.color = pal::kGreen, .label = {.fontSize = 64}});
  engine::RectTransform::Of(play.gameObject()).Place({0.5F, 0}, {0, 150}, {640, 170});
  // The button is created with an empty caption; the component on its label supplies the text.
  ButtonLabel(play).gameObject().AddComponent<PlayLevelNumberText>();
  play.OnClick().Subscribe(view, [&view] { view.PlayClick(); });

  // Each tutorial pairs a live rectangle with a function that builds the copy shown for it. They
  // are created after the rest of the root's children, which places them on top.
  parts.interactStartTutorial = &PlantSingleClickTutorial::Create(
      root.gameObject(), {.name = "PlantInteractStartTutorial",
                          .settingsKey = "PlantInteractStartTutorialShown",
                          .messageTerm = "Plants/plant_tutorial_interact_start",
                          .buttonReference = parts.plantInteractStartRect,
                          .references = {{parts.plantInteractStartRect, CopyStart}},
                          .messageY = 1300});
  // Keep CopyWaiting as the first reference, since PulseWaitingButton takes the first copy and
  // expects the waiting view on it.
  parts.interactWaitingTutorial = &PlantSingleClickTutorial::Create(
      root.gameObject(), {.name = "PlantInteractWaitingTutorial",
                          .settingsKey = "PlantInteractWaitingTutorialShown",
                          .messageTerm = "Plants/plant_tutorial_interact_waiting",
                          .buttonReference = parts.plantInteractWaitingRect,
                          .references = {{parts.plantInteractWaitingRect, CopyWaiting}},
                          .messageY = 1300});
  parts.bagTutorial = &PlantSingleClickTutorial::Create(
      root.gameObject(),
      {.name = "PlantBagTutorial",
       .settingsKey = "PlantBagTutorialShown",
       .messageTerm = "Plants/plant_tutorial_bag",
       .buttonReference = &bag.rectTransform(),
       .references = {{&bag.rectTransform(),
                       [](engine::GameObject& parent) -> engine::GameObject& {
                         // A plain copy made of the tile and the bag's picture, without timer,
                         // price or button.
                         engine::Image& copy = Widgets::CreatePanel(parent, "PlantBag", kPanel, "tile");
                         if (PlantView* live = PlantView::Instance()) {
                           // The sprite name is read from the live image, so the copy shows the
                           // same bag. With no live view only the bare tile is made.
                           Widgets::CreateImage(copy.gameObject(), "Bag",
                                                live->Objects().plantBagImage->SpriteName())
                               .rectTransform()
                               .Stretch(25, 60, 25, 20);
                         }
                         return copy.gameObject();
                       }}},
       .messageY = 620});
  // Can only be set now, because the tutorial is created after the waiting views. Both variants
  // get the same one, as either may be open.
  parts.plantInteractWaitingView->SetTutorial(parts.interactWaitingTutorial);
  parts.plantInteractWaitingModifyView->SetTutorial(parts.interactWaitingTutorial);
  // Must stay last: `parts` is a local record, and only by now is every pointer in it filled.
  view.SetUp(parts);
  return view;
}

}  // namespace plant
