// The main scene's objects: the menu, the game screen, their navigation and the music.
#include "app/MainScene.h"

#include <memory>
#include <string>

#include "Ads/RewardView.h"
#include "BeeMeta/BeeMetaManager.h"
#include "Crossword/CrosswordScreen.h"
#include "Crossword/GameDialogWords.h"
#include "Crossword/WordsLogic.h"
#include "TournamentMeta/TournamentMetaManager.h"
#include "app/AdsWiring.h"
#include "core/Loader.h"
#include "core/QVSettings.h"
#include "core/ScreenshotManager.h"
#include "core/ScreenshotView.h"
#include "debug/DebugWindows/DebugWindow.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/NavigationGraph.h"
#include "engine/Paths.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/View.h"
#include "engine/Widgets.h"
#include "game/CalendarDialog.h"
#include "game/CalendarScreen.h"
#include "game/Completed/LevelManager.h"
#include "game/DailyGameManager.h"
#include "game/DailyGameView.h"
#include "game/GameDialog.h"
#include "game/GameScreen.h"
#include "plant/PlantView.h"
#include "shell/CanvasScalerSafeArea.h"
#include "shell/DialogUtil/BaseDialog.h"
#include "shell/Dialogs/MessageDialog.h"
#include "shell/GameMusicHandler.h"
#include "shell/MainDialog.h"
#include "shell/MainScreen.h"
#include "shell/ResourceAnimator.h"
#include "shell/StaticBackground.h"
#include "shell/TouchBlocker.h"

namespace app {
namespace {

// Opens on the main menu at the scene's first frame, once every screen has woken and published itself, and
// tells the player when this run's progress cannot be kept: as soon as this scene is the active one, so that
// the popup belongs to it and outlives the loading scene.
class MainMenuOpener final : public engine::Component {
 protected:
  void Start() override {
    // The game screen is built visible; the graph shows it when its node is entered.
    engine::View::HideView("Screens", GameDialog::kName, true);
    engine::View::HideView("Screens", GameDialogWords::kName, true);
    MainDialog::Show(false);
  }
  void Update() override {
    if (&engine::SceneManager::ActiveScene() != gameObject().GetScene()) {
      return;
    }
    if (!engine::Settings::Current().UnusableFile().empty()) {
      MessageDialog::Show(engine::Localization::Translate("progress_not_saved_title"),
                          engine::Localization::Translate("progress_not_saved_message"));
    }
    engine::Destroy(gameObject());
  }
};

// Loads the circle-crossword words of the interface language when the scene starts, so that they are there
// before a circle level is made; a language change builds the scene, and so this, again.
class CircleWordsLoader final : public engine::Component {
 protected:
  void Start() override { GetComponent<WordsLogic>()->LoadCurrentLangData(this); }
};

void AddNavigation() {
  auto& graph =
      engine::GameObject::Create("Navigation")
          .AddComponent<engine::NavigationGraph>(std::string(DialogUtil::BaseDialog::ControllerName));
  graph.AddNode(std::string(MainDialog::kName), {{"Screens", std::string(MainDialog::kName)}});
  graph.AddNode(std::string(GameDialog::kName), {{"Screens", std::string(GameDialog::kName)}});
  graph.AddNode(std::string(CalendarDialog::kName), {{"Screens", std::string(CalendarDialog::kName)}});
  graph.AddNode(std::string(GameDialogWords::kName), {{"Screens", std::string(GameDialogWords::kName)}});
}

// The calm loop that plays under the menu and the game for as long as the scene lives, at the stored music
// volume.
void AddMusic() {
  engine::GameObject& music = engine::GameObject::Create("Music");
  auto& source = music.AddComponent<engine::AudioSource>();
  source.SetClip(engine::AudioClip::Load(engine::Paths::FilesDir() / "sounds" / "music.wav"));
  source.SetLoop(true);
  source.SetPlayOnAwake(true);
  music.AddComponent<GameMusicHandler>();
}

// The plant view covers the whole menu over its other parts (its own play button lies over the menu's, which
// plant mode disables); the menu shows it instead of the pack list from the plant start level on.
void BuildPlantView(MainDialog& menu) {
  engine::GameObject* slot = menu.PlantViewObject();
  if (slot == nullptr) {
    return;
  }
  engine::RectTransform& area = engine::RectTransform::Of(*slot);
  area.Stretch();
  area.SetAsLastSibling();
  plant::PlantView::Build(*slot, menu.TitleText());
}

}  // namespace

void MainScene::Register() {
  engine::SceneManager::Register(QVSettings::DefaultMainSceneName, [](engine::Scene&) {
    engine::GameObject::Create("Loader").AddComponent<Loader>();
    Build();
  });
}

void MainScene::Build() {
  // The timed events count levels from the first one played, whichever screen comes first; the remote values
  // they read once have been waited for by now.
  BeeMetaManager::Initialize();
  TournamentMetaManager::Initialize();
  GameScreen::RegisterTemplates();
  TouchBlocker::Create();

  engine::Canvas& canvas = engine::Widgets::CreateCanvas("Canvas");
  auto& safeArea = canvas.gameObject().AddComponent<CanvasScalerSafeArea>();
  safeArea.SetConsiderAdBannerCalculatingSafeArea(true);
  safeArea.SetConsiderAdBannerOnlyWhenVisible(true);
  StaticBackground::Build(canvas.gameObject());
  MainDialog& menu = MainScreen::Build(canvas.gameObject());
  DailyGameView& daily = DailyGameView::Build(menu.gameObject());
  engine::RectTransform::Of(daily.gameObject())
      .Place({0.5F, 0}, {0, MainScreen::kDailyCardBottom},
             {1000, MainScreen::kDailyCardTop - MainScreen::kDailyCardBottom - 10});
  BuildPlantView(menu);
  engine::GameObject& game = GameScreen::Build(canvas.gameObject()).gameObject();
  game.AddComponent<BannerRoom>();
  GameScreen::PlaceInHintRow(engine::RectTransform::Of(RewardView::Build(game).gameObject()), 2);
  CalendarScreen::Build(canvas.gameObject()).gameObject().AddComponent<BannerRoom>();
  CrosswordScreen::Build(canvas.gameObject()).gameObject().AddComponent<BannerRoom>();
  AddNavigation();
  ResourceAnimator::Create(engine::Widgets::CreateCanvas("Flights", 10));

  // The menu is the front screen while its view is shown: the mode buttons re-check their rules then.
  if (auto* view = menu.GetComponent<engine::View>()) {
    view->OnShowStarted().Subscribe(menu, [] { MainDialog::OnFocusChanged(true); });
    view->OnHideStarted().Subscribe(menu, [] { MainDialog::OnFocusChanged(false); });
  }
  engine::GameObject::Create("MainMenuOpener").AddComponent<MainMenuOpener>();
  engine::GameObject::Create("ScreenshotManager").AddComponent<ScreenshotManager>();
  engine::GameObject::Create("LevelManager").AddComponent<Completed::LevelManager>();
  engine::GameObject::Create("DailyGameManager").AddComponent<DailyGameManager>();
  engine::GameObject& words = engine::GameObject::Create("WordsLogic");
  words.AddComponent<WordsLogic>();
  words.AddComponent<CircleWordsLoader>();
  ScreenshotView::Build();
  DebugWindows::DebugWindow::Build();
  AddMusic();
}

}  // namespace app
