// The clip is data: the board, the hand's path and the moments of its steps come from the scene file, and
// the timeline built from them calls the board's steps as the recording plays.
#include "debug/VideoAds/AdClipScene.h"

#include <cmath>
#include <memory>

#include "core/Console.h"
#include "debug/VideoAds/VideoAdsGameCell.h"
#include "debug/VideoAds/VideoAdsGameView.h"
#include "debug/VideoAds/VideoAdsHand.h"
#include "debug/VideoAds/VideoAdsHandImage.h"
#include "engine/AnimationClip.h"
#include "engine/AnimationCurve.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Canvas.h"
#include "engine/ColorUtility.h"
#include "engine/Localization.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Widgets.h"
#include "game/CurrentWordGridMessage.h"
#include "game/WordColorFactory.h"
#include "lang/Utf.h"
#include "levels/Letter.h"

namespace {

// Builds a self-playing scene from a JSON record picked by the current language. Register stores a
// scene builder that loads the record; Parse turns it into Data or an error text; Build makes the
// hand, board, title, badge, button and music and hands them to the view. From then on two
// animator controllers drive it: the board's timeline moves the hand and calls the view's steps at
// their moments, while the hand's controller plays press and release. A missing or malformed
// record ends in a notice on the canvas and a logged error.
constexpr int kMaxSide = 8;
constexpr float kMaxSeconds = 600;
constexpr std::size_t kMaxKeys = 1000;
constexpr std::size_t kMaxTitle = 16;
constexpr float kCellSize = 176;
constexpr float kCellGap = 14;
constexpr float kTitleCellSize = 104;
constexpr float kTitleCellGap = 8;
// The board sits a little above the middle, leaving the lower part to the hand.
constexpr float kBoardRaise = 120;
constexpr float kHandPressSeconds = 0.15F;
constexpr float kHandPressedScale = 0.88F;

// Seconds and cell coordinates share this one range, so an x of -1 is refused like a time of 601.
// The range is tested on the double before narrowing to float, and value stays untouched on
// failure.
bool ReadNumber(const nlohmann::json& record, const char* name, float& value, std::string& error) {
  const auto found = record.find(name);
  if (found == record.end() || !found->is_number() || !std::isfinite(found->get<double>()) ||
      found->get<double>() < 0 || found->get<double>() > kMaxSeconds) {
    error = std::string("\"") + name + "\" is not a number from 0 to " +
            std::to_string(static_cast<int>(kMaxSeconds));
    return false;
  }
  value = found->get<float>();
  return true;
}

bool ReadText(const nlohmann::json& record, const char* name, std::string& value, std::string& error) {
  const auto found = record.find(name);
  if (found == record.end() || !found->is_string()) {
    error = std::string("\"") + name + "\" is not a text";
    return false;
  }
  value = found->get<std::string>();
  return true;
}

// Reading goes through ReadText, so a missing or non-text entry gets the text error and only an
// unreadable colour gets the colour one.
bool ReadColor(const nlohmann::json& record, const char* name, engine::Color& value, std::string& error) {
  std::string text;
  if (!ReadText(record, name, text, error)) {
    return false;
  }
  if (!engine::ColorUtility::TryParseHtmlString(text, value)) {
    error = std::string("\"") + name + "\" is not a colour";
    return false;
  }
  return true;
}

// A flag cannot fail a record: when it is missing or not a boolean, value keeps what the caller
// put there.
bool ReadFlag(const nlohmann::json& record, const char* name, bool& value) {
  const auto found = record.find(name);
  if (found != record.end() && found->is_boolean()) {
    value = found->get<bool>();
  }
  return true;
}

// The centre of a board cell in the board's own space; fractional cells lie between them.
engine::Vector2 CellCentre(const AdClipScene::Data& data, float x, float y) {
  // The pitch is 176 + 14 = 190. With 4 columns, x = 0 gives (0 - 1.5) * 190 = -285 and x = 1.5
  // gives 0, the middle. The y term is turned round because rows count downwards while the space
  // grows upwards.
  const float pitch = kCellSize + kCellGap;
  return {(x - static_cast<float>(data.columns - 1) / 2) * pitch,
          (static_cast<float>(data.rows - 1) / 2 - y) * pitch};
}

// Two resting states, Up and Down, are joined by two short clips that scale the picture and tell
// it when it counts as pressed. The clips run when the matching trigger is set and pass on to the
// resting state at their end.
std::shared_ptr<const engine::AnimatorController> HandController(engine::GameObject& image) {
  auto controller = std::make_shared<engine::AnimatorController>("AdClipHand");
  controller->AddTrigger("Need press").AddTrigger("Need unpress");
  // The clips hold handles rather than references, so a callback that runs after the picture is
  // gone finds nothing and does nothing.
  engine::Handle<engine::RectTransform> picture = &engine::RectTransform::Of(image);
  engine::Handle<VideoAdsHandImage> touch = image.GetComponent<VideoAdsHandImage>();
  auto scale = [picture](engine::GameObject&, float value) {
    if (engine::RectTransform* rect = picture.Get()) {
      rect->SetLocalScale(value);
    }
  };
  auto press = std::make_shared<engine::AnimationClip>("HandPress", kHandPressSeconds);
  // The picture shrinks from 1 to 0.88 in 0.15 s, and the touch counts from halfway, at 0.075 s.
  // The release below runs the same curve backwards but reports at its very start.
  press->Curve(engine::AnimationCurve::EaseInOut(0, 1, kHandPressSeconds, kHandPressedScale), scale)
      .Event(kHandPressSeconds / 2, [touch](engine::GameObject&) {
        if (VideoAdsHandImage* hand = touch.Get()) {
          hand->Press();
        }
      });
  auto unpress = std::make_shared<engine::AnimationClip>("HandUnpress", kHandPressSeconds);
  unpress->Curve(engine::AnimationCurve::EaseInOut(0, kHandPressedScale, kHandPressSeconds, 1), scale)
      .Event(0, [touch](engine::GameObject&) {
        if (VideoAdsHandImage* hand = touch.Get()) {
          hand->Unpress();
        }
      });
  controller->AddState("Up", 0);
  controller->AddState("Pressing", press);
  controller->AddState("Down", 0);
  controller->AddState("Unpressing", unpress);
  // Leaving from any state lets a press or release begin even while the other clip is still
  // playing.
  controller->AddAnyStateTransition("Pressing").WhenTrigger("Need press");
  controller->AddAnyStateTransition("Unpressing").WhenTrigger("Need unpress");
  controller->AddTransition("Pressing", "Down").AtExitTime(1);
  controller->AddTransition("Unpressing", "Up").AtExitTime(1);
  return controller;
}

// The events receive the animated object, and Build puts the board's animator on the same object
// as the view. Without a view there, the events pass without effect.
VideoAdsGameView* ViewOf(engine::GameObject& animated) {
  return animated.GetComponent<VideoAdsGameView>();
}

// The clip's own timeline: the hand's path and, at their moments, the board's steps.
std::shared_ptr<const engine::AnimatorController> BoardController(const AdClipScene::Data& data,
                                                                  engine::RectTransform& grid,
                                                                  engine::RectTransform& hand) {
  auto clip = std::make_shared<engine::AnimationClip>("AdClip", data.length);
  std::vector<engine::Keyframe> xs;
  std::vector<engine::Keyframe> ys;
  // One point of the path becomes two keyframes at the same time: time 2, x 1, y 3 puts 1 on the x
  // track and 3 on the y track.
  for (const AdClipScene::HandKey& key : data.hand) {
    xs.push_back({key.time, key.x});
    ys.push_back({key.time, key.y});
  }
  // The y track follows the x one in each sample, so it places the hand with both.
  auto x = std::make_shared<float>(0);
  // The y callback captures data by value and the rectangles as handles, because the clip goes on
  // playing after the scene builder has returned and its parsed record is gone.
  engine::Handle<engine::RectTransform> board = &grid;
  engine::Handle<engine::RectTransform> finger = &hand;
  clip->Curve(engine::AnimationCurve(xs), [x](engine::GameObject&, float value) { *x = value; })
      .Curve(engine::AnimationCurve(ys), [x, board, finger, data](engine::GameObject&, float value) {
        engine::RectTransform* gridRect = board.Get();
        engine::RectTransform* handRect = finger.Get();
        if (gridRect != nullptr && handRect != nullptr) {
          const engine::Vector2 local = CellCentre(data, *x, value);
          // The board's own coordinates are turned into a position by its scale and centre. With a
          // scale of 0.5 and a centre at x = 540, a local -380 lands on 350, so the hand stays on
          // its cells at any canvas size.
          const engine::Vector2 scale = gridRect->LossyScale();
          const engine::Vector2 centre = gridRect->Position();
          handRect->SetPosition({centre.x + local.x * scale.x, centre.y + local.y * scale.y});
        }
      });
  for (const AdClipScene::Press& press : data.presses) {
    clip->Event(press.press, [](engine::GameObject& animated) {
      if (VideoAdsGameView* view = ViewOf(animated)) {
        view->StartPressAnimation();
      }
    });
    clip->Event(press.unpress, [](engine::GameObject& animated) {
      if (VideoAdsGameView* view = ViewOf(animated)) {
        view->StartUnpressAnimation();
      }
    });
  }
  clip->Event(data.hideGridAt, [](engine::GameObject& animated) {
    if (VideoAdsGameView* view = ViewOf(animated)) {
      view->HideGridCells();
    }
  });
  clip->Event(data.titleAt, [](engine::GameObject& animated) {
    VideoAdsGameView* view = ViewOf(animated);
    if (view != nullptr && view->TitleCellsContainer() != nullptr) {
      view->TitleCellsContainer()->SetActive(true);
      view->AnimateTitleShow();
    }
  });
  auto controller = std::make_shared<engine::AnimatorController>("AdClip");
  // Building the scene does not start the clip. It rests in Idle until this trigger is set, plays
  // through once and stays in End, which has no way out.
  controller->AddTrigger("Need Start");
  controller->AddState("Idle", 0);
  controller->AddState("Clip", clip);
  controller->AddState("End", 0);
  controller->AddTransition("Idle", "Clip").WhenTrigger("Need Start");
  controller->AddTransition("Clip", "End").AtExitTime(1);
  return controller;
}

VideoAdsGameCell* AddCell(engine::GameObject& parent, std::string name, char16_t letter, int x, int y) {
  // The template is found by name, so RegisterTemplate must have run before; Register does that
  // first. When nothing is made, the callers skip the placing and the rest of the scene is still
  // built.
  engine::GameObject* object = engine::Templates::Instantiate(VideoAdsGameCell::kTemplateName, &parent);
  if (object == nullptr) {
    return nullptr;
  }
  object->SetName(std::move(name));
  auto* cell = object->GetComponent<VideoAdsGameCell>();
  cell->SetLetter(Letter(letter, LetterPosition{x, y}));
  cell->SetState(GameCellBase::State::Default);
  return cell;
}

// The same problem text goes to the log and onto the canvas, so a faulty scene file shows up on
// the device too.
void ShowNotice(engine::GameObject& root, const std::string& problem) {
  Debugging::Console::LogError("ad-clip: " + problem);
  engine::Widgets::CreateText(root, AdClipScene::kNoticeName,
                              "The advertising clip cannot be played:\n" + problem, {.fontSize = 44})
      .rectTransform()
      .Place({0.5F, 0.5F}, {0, 0}, {960, 600});
}

void Build(engine::GameObject& root, const AdClipScene::Data& data) {
  root.AddComponent<WordColorFactory>();
  // The hand first, so the cells find it when they are made; it is moved on top once the board stands.
  engine::RectTransform& hand = engine::Widgets::CreateElement(root, "Hand");
  hand.Place({0.5F, 0.5F}, {0, 0}, {0, 0});
  hand.gameObject().SetTag(VideoAdsHand::kTag);
  auto& artificial = hand.gameObject().AddComponent<VideoAdsHand>();
  engine::Image& picture = engine::Widgets::CreateImage(hand.gameObject(), "Image", "tutorial_hand");
  picture.SetRaycastTarget(false);
  // The finger's tip is the hand's point.
  picture.rectTransform().Place({0.5F, 0.5F}, {0, 0}, {168, 216});
  // On a picture of 168 by 216 this pivot lies about 77 from the left and 210 from the bottom.
  // Moving the hand therefore brings the fingertip, not the middle of the picture, to the cell.
  picture.rectTransform().SetPivot({0.46F, 0.97F});
  // This component must be on the picture before HandController runs, because that looks it up
  // once. Added later, the hand would still scale but no press or release would be reported.
  picture.gameObject().AddComponent<VideoAdsHandImage>();
  auto& handAnimator = hand.gameObject().AddComponent<engine::Animator>();
  // Only the picture is scaled here, while the board's timeline moves its parent, so the two
  // animations never write to the same transform.
  handAnimator.SetController(HandController(picture.gameObject()));
  artificial.SetHandPressAnimator(&handAnimator);

  engine::RectTransform& viewRect = engine::Widgets::CreateElement(root, AdClipScene::kViewName);
  viewRect.Stretch();
  engine::GameObject& viewObject = viewRect.gameObject();
  engine::RectTransform& grid = engine::Widgets::CreateElement(viewObject, AdClipScene::kGridName);
  const float pitch = kCellSize + kCellGap;
  // The size counts a full pitch per cell: 5 columns give 950, against 936 from the first cell's
  // edge to the last one's, which leaves half a gap on each side.
  grid.Place({0.5F, 0.5F}, {0, kBoardRaise},
             {pitch * static_cast<float>(data.columns), pitch * static_cast<float>(data.rows)});
  for (int y = 0; y < data.rows; ++y) {
    for (int x = 0; x < data.columns; ++x) {
      VideoAdsGameCell* cell =
          AddCell(grid.gameObject(), "Cell " + std::to_string(y) + " " + std::to_string(x),
                  data.board[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)], x, y);
      if (cell != nullptr) {
        engine::RectTransform::Of(cell->gameObject())
            .Place({0.5F, 0.5F}, CellCentre(data, static_cast<float>(x), static_cast<float>(y)),
                   {kCellSize, kCellSize});
      }
    }
  }
  engine::RectTransform& title = engine::Widgets::CreateElement(viewObject, VideoAdsGameView::kTitleCells);
  title.Place({0.5F, 0.5F}, {0, kBoardRaise}, {1000, kTitleCellSize});
  const float titlePitch = kTitleCellSize + kTitleCellGap;
  // With 5 letters and a pitch of 112 the row starts at -224 and ends at 224, centred on the
  // board's middle. Parse refuses an empty title, for which the size less one would wrap around to
  // a huge number.
  const float titleStart = -titlePitch * static_cast<float>(data.title.size() - 1) / 2;
  for (std::size_t i = 0; i < data.title.size(); ++i) {
    if (VideoAdsGameCell* cell = AddCell(title.gameObject(), "Title " + std::to_string(i), data.title[i],
                                         static_cast<int>(i), 0)) {
      engine::RectTransform::Of(cell->gameObject())
          .Place({0.5F, 0.5F}, {titleStart + titlePitch * static_cast<float>(i), 0},
                 {kTitleCellSize, kTitleCellSize});
    }
  }
  CurrentWordGridMessage& badge = CurrentWordGridMessage::Create(viewObject);
  // The badge sits above the top row whatever the board's height: with 5 rows its centre is 120 +
  // 475 + 110 = 705 above the middle.
  engine::RectTransform::Of(badge.gameObject())
      .Place({0.5F, 0.5F}, {0, kBoardRaise + pitch * static_cast<float>(data.rows) / 2 + 110}, {520, 110});
  engine::Button& playNow = engine::Widgets::CreateButton(viewObject, "Play Now", "PLAY NOW");
  playNow.rectTransform().Place({0.5F, 0.2F}, {0, 0}, {560, 150});

  auto& music = viewObject.AddComponent<engine::AudioSource>();
  // The record gives a bare name without folder or ending: "theme" would load sounds/theme.wav
  // from the files directory.
  music.SetClip(engine::AudioClip::Load(engine::Paths::FilesDir() / "sounds" / (data.music + ".wav")));
  music.SetLoop(true);
  music.SetPlayOnAwake(true);

  auto& view = viewObject.AddComponent<VideoAdsGameView>();
  // The view gets pointers to objects made above, so Setup has to follow the hand, the grid, the
  // button and the music source.
  view.Setup({.enableWordBadge = data.enableWordBadge,
              .enableMusic = data.enableMusic,
              .musicVolume = data.musicVolume,
              .hand = &artificial,
              .gridContainer = &grid.gameObject(),
              .titleBackgroundColor = data.titleBackgroundColor,
              .titleForegroundColor = data.titleForegroundColor,
              .playNowContainer = &playNow.gameObject(),
              .gameMusicAudioSource = &music,
              .cellClickSoundData = data.cellClickSound,
              .foundWordSoundData = data.foundWordSound,
              .titleApearenceSoundData = data.titleSound});
  viewObject.AddComponent<engine::Animator>().SetController(BoardController(data, grid, hand));
  hand.gameObject().SetSiblingIndex(root.ChildCount() - 1);
}

}  // namespace

// Checks the record field by field and stops at the first problem, leaving its description in
// error. A Data comes back only when all checks have passed, so Build can index the board and the
// title without testing them again.
std::optional<AdClipScene::Data> AdClipScene::Parse(const nlohmann::json& record, std::string& error) {
  if (!record.is_object()) {
    error = "the record is not an object";
    return std::nullopt;
  }
  Data data;
  const auto columns = record.find("columns");
  const auto rows = record.find("rows");
  // The tests run from left to right, so the values are read only once both are known to be whole
  // numbers. A size written as 5.0 is refused, since JSON reading makes it a floating-point
  // number.
  if (columns == record.end() || rows == record.end() || !columns->is_number_integer() ||
      !rows->is_number_integer() || columns->get<int>() < 1 || columns->get<int>() > kMaxSide ||
      rows->get<int>() < 1 || rows->get<int>() > kMaxSide) {
    error = "\"columns\" and \"rows\" are not whole numbers from 1 to " + std::to_string(kMaxSide);
    return std::nullopt;
  }
  data.columns = columns->get<int>();
  data.rows = rows->get<int>();
  const auto board = record.find("board");
  if (board == record.end() || !board->is_array() || board->size() != static_cast<std::size_t>(data.rows)) {
    error = "\"board\" does not hold one text per row";
    return std::nullopt;
  }
  for (const nlohmann::json& row : *board) {
    // A row that is not a text becomes an empty one and fails the length test below, as there is
    // at least one column. Letters are counted in UTF-16 units, so a character beyond the basic
    // plane counts as two.
    std::u16string letters = row.is_string() ? lang::Utf::ToUtf16(row.get<std::string>()) : u"";
    if (letters.size() != static_cast<std::size_t>(data.columns)) {
      error = "a row of \"board\" does not hold one letter per column";
      return std::nullopt;
    }
    data.board.push_back(std::move(letters));
  }
  std::string title;
  if (!ReadText(record, "title", title, error)) {
    return std::nullopt;
  }
  data.title = lang::Utf::ToUtf16(title);
  // The limit of 16 is counted in UTF-16 units too, after the conversion from UTF-8.
  if (data.title.empty() || data.title.size() > kMaxTitle) {
    error = "\"title\" is empty or longer than " + std::to_string(kMaxTitle) + " letters";
    return std::nullopt;
  }
  ReadFlag(record, "enableWordBadge", data.enableWordBadge);
  ReadFlag(record, "enableMusic", data.enableMusic);
  const auto sounds = record.find("sounds");
  if (sounds == record.end() || !sounds->is_object()) {
    error = "\"sounds\" is not an object";
    return std::nullopt;
  }
  // The chain stops at the first reader that fails, so error describes that field and no later one
  // overwrites it. The sound names come from the nested "sounds" object, the other values from the
  // record itself.
  if (!ReadNumber(record, "musicVolume", data.musicVolume, error) ||
      !ReadColor(record, "titleBackgroundColor", data.titleBackgroundColor, error) ||
      !ReadColor(record, "titleForegroundColor", data.titleForegroundColor, error) ||
      !ReadText(*sounds, "cellClick", data.cellClickSound, error) ||
      !ReadText(*sounds, "foundWord", data.foundWordSound, error) ||
      !ReadText(*sounds, "titleAppearance", data.titleSound, error) ||
      !ReadText(*sounds, "music", data.music, error) ||
      !ReadNumber(record, "hideGridAt", data.hideGridAt, error) ||
      !ReadNumber(record, "titleAt", data.titleAt, error) ||
      !ReadNumber(record, "length", data.length, error)) {
    return std::nullopt;
  }
  const auto hand = record.find("hand");
  const auto presses = record.find("presses");
  // The hand needs at least one point to stand on, while an empty list of presses is accepted.
  if (hand == record.end() || !hand->is_array() || hand->empty() || hand->size() > kMaxKeys ||
      presses == record.end() || !presses->is_array() || presses->size() > kMaxKeys) {
    error = "\"hand\" or \"presses\" is not a list of up to " + std::to_string(kMaxKeys) + " entries";
    return std::nullopt;
  }
  for (const nlohmann::json& key : *hand) {
    HandKey read;
    // Coordinates count cells from the top left: 0, 0 is the first cell, and 1.5 lies halfway
    // between the second and the third.
    if (!key.is_object() || !ReadNumber(key, "time", read.time, error) ||
        !ReadNumber(key, "x", read.x, error) || !ReadNumber(key, "y", read.y, error)) {
      error = "a point of \"hand\": " + error;
      return std::nullopt;
    }
    data.hand.push_back(read);
  }
  for (const nlohmann::json& entry : *presses) {
    Press read;
    // A release at the very moment of its press is accepted, one before it is not: a press at 2
    // with a release at 1.5 ends the reading.
    if (!entry.is_object() || !ReadNumber(entry, "press", read.press, error) ||
        !ReadNumber(entry, "unpress", read.unpress, error) || read.unpress < read.press) {
      error = "an entry of \"presses\" is not a press followed by its release";
      return std::nullopt;
    }
    data.presses.push_back(read);
  }
  // ReadNumber lets 0 through, which suits a moment in the clip but not its length.
  if (data.length <= 0) {
    error = "\"length\" is not above 0";
    return std::nullopt;
  }
  return data;
}

void AdClipScene::Register() {
  // The cell template has to be known before the scene is built, since AddCell makes its cells
  // from it. The scene itself is built only when the stored function runs.
  VideoAdsGameCell::RegisterTemplate();
  engine::SceneManager::Register(std::string(kSceneName), [](engine::Scene&) {
    engine::GameObject& root = engine::Widgets::CreateCanvas("Canvas").gameObject();
    engine::Widgets::CreateBackground(root);
    // A language code of "en" gives "AdClip/en". No other language is tried when that record is
    // absent; the notice names the file that was looked for.
    const std::string name = "AdClip/" + engine::Localization::CurrentLanguageCode();
    const std::shared_ptr<const nlohmann::json> record = engine::Resources::Load(name);
    if (record == nullptr) {
      ShowNotice(root, "the scene file " + name + ".json is missing or not JSON");
      return;
    }
    std::string error;
    const std::optional<Data> data = Parse(*record, error);
    // Nothing of the board exists yet at this point, so a refused record leaves just the
    // background and the notice, never a half-built scene.
    if (!data) {
      ShowNotice(root, name + ".json: " + error);
      return;
    }
    Build(root, *data);
  });
}
