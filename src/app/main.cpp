// The game's entry point: reads the command line, sets up the folders and stores, and runs the frame loop.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Crossword/GameDialogWords.h"
#include "app/DeveloperPopups.h"
#include "app/PromoBannerScene.h"
#include "app/Startup.h"
#include "core/QVSettings.h"
#include "debug/VideoAds/AdClipScene.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/DebugPanelView.h"
#include "engine/FrameHooks.h"
#include "engine/Input.h"
#include "engine/InterfaceSample.h"
#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/Paths.h"
#include "engine/Presenter.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SdlInput.h"
#include "engine/SdlPresenter.h"
#include "engine/Settings.h"
#include "engine/StartupHooks.h"
#include "engine/UrlOpener.h"
#include "engine/UserDirLock.h"
#include "game/CalendarDialog.h"
#include "game/GameDialog.h"
#include "lang/NumberText.h"
#include "services/AndroidBridge.h"
#include "services/AppMetrica.h"
#include "services/AppsFlyer.h"
#include "services/FirebaseRemoteConfig.h"
#include "services/InstallReferrer.h"
#include "services/PlayGames.h"
#include "services/ServiceCallLog.h"
#include "services/local/LocalEndpoints.h"
#include "services/local/LocalServiceHost.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// The window, and the offscreen surface of headless screenshots: a phone held upright.
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;

constexpr const char* kUsage =
    "Usage: tamberlyn [options]\n"
    "\n"
    "  --headless        run without a window or audio device\n"
    "  --frames N        stop after N frames (default: run until quit)\n"
    "  --scene NAME      open that registered scene instead of the first one (developer samples:\n"
    "                    interface-sample, promo-banner, ad-clip)\n"
    "  --open-level ID   start as usual, then open the game screen on the level of that pack\n"
    "  --open-crossword regular|calendar\n"
    "                    start as usual, then open the circle-crossword screen on the last unlocked\n"
    "                    pack (calendar: the selected day)\n"
    "  --popup NAME      start as usual, then open that popup over the menu (developer look; the\n"
    "                    names are listed when NAME is unknown)\n"
    "  --screenshot FILE write the last frame as a PNG when the run ends\n"
    "  --data-dir DIR    the read-only game data folder (default: the installed or source data/)\n"
    "  --user-dir DIR    the player's data folder (default: $XDG_DATA_HOME/tamberlyn,\n"
    "                    else ~/.local/share/tamberlyn)\n"
    "  --help            show this help and exit\n"
    "  --version         show the version and exit\n";

struct Options {
  bool headless = false;
  int frames = 0;
  std::string scene;
  std::string openLevel;
  std::string openCrossword;
  std::string popup;
  std::filesystem::path screenshot;
  std::filesystem::path dataDir;
  std::filesystem::path userDir;
  bool help = false;
  bool version = false;
};

// The options, or empty after printing what is wrong.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&](std::string_view name) -> std::optional<std::string_view> {
      if (i + 1 >= argc) {
        std::cerr << "tamberlyn: " << name << " needs a value\n";
        return std::nullopt;
      }
      // An empty folder or pack would silently stand for the default one.
      if (argv[i + 1][0] == '\0') {
        std::cerr << "tamberlyn: " << name << " needs a value, not an empty text\n";
        return std::nullopt;
      }
      return std::string_view(argv[++i]);
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--frames") {
      auto text = value(arg);
      if (!text) {
        return std::nullopt;
      }
      auto frames = lang::NumberText::TryParseInt32(*text);
      if (!frames || *frames <= 0) {
        std::cerr << "tamberlyn: --frames takes a whole number above 0, not \"" << *text << "\"\n";
        return std::nullopt;
      }
      options.frames = *frames;
    } else if (arg == "--scene" || arg == "--screenshot") {
      auto text = value(arg);
      if (!text) {
        return std::nullopt;
      }
      if (arg == "--scene") {
        options.scene = std::string(*text);
      } else {
        options.screenshot = std::filesystem::path(*text);
      }
    } else if (arg == "--open-level") {
      auto id = value(arg);
      if (!id) {
        return std::nullopt;
      }
      options.openLevel = std::string(*id);
    } else if (arg == "--open-crossword") {
      auto mode = value(arg);
      if (!mode) {
        return std::nullopt;
      }
      if (*mode != "regular" && *mode != "calendar") {
        std::cerr << "tamberlyn: --open-crossword takes regular or calendar, not \"" << *mode << "\"\n";
        return std::nullopt;
      }
      options.openCrossword = std::string(*mode);
    } else if (arg == "--popup") {
      auto name = value(arg);
      if (!name) {
        return std::nullopt;
      }
      const std::vector<std::string> names = app::DeveloperPopupNames();
      if (std::find(names.begin(), names.end(), *name) == names.end()) {
        std::cerr << "tamberlyn: no popup is named \"" << *name << "\"; --popup takes one of:";
        for (const std::string& known : names) {
          std::cerr << ' ' << known;
        }
        std::cerr << "\n";
        return std::nullopt;
      }
      options.popup = std::string(*name);
    } else if (arg == "--data-dir" || arg == "--user-dir") {
      auto dir = value(arg);
      if (!dir) {
        return std::nullopt;
      }
      (arg == "--data-dir" ? options.dataDir : options.userDir) = std::filesystem::path(*dir);
    } else {
      std::cerr << "tamberlyn: unknown option \"" << arg << "\"; see tamberlyn --help\n";
      return std::nullopt;
    }
  }
  return options;
}

// Frames the main scene is given to put up its own first screen, which the opened level then covers.
constexpr int kMainSceneSettleFrames = 10;

// Opens the game screen on `packId` once the main scene has built it and has settled; a pack that does not
// exist ends the run with `exitCode` 2.
engine::Subscription OpenLevelWhenReady(std::string packId, int& exitCode) {
  auto settled = std::make_shared<int>(0);
  return engine::FrameHooks::Add(engine::FrameStage::Present, [packId, settled, &exitCode] {
    const engine::Scene* main = engine::SceneManager::GetSceneByName(QVSettings::DefaultMainSceneName);
    if (*settled < 0 || main == nullptr || !main->IsLoaded() || GameDialog::Instance() == nullptr) {
      return;
    }
    if (++*settled < kMainSceneSettleFrames) {
      return;
    }
    *settled = -1;
    if (PacksDataManager::GetPack(packId) == nullptr) {
      const std::vector<PackData>& packs = PacksDataManager::Instance().Packs();
      std::cerr << "tamberlyn: no pack is named \"" << packId << "\"";
      if (!packs.empty()) {
        std::cerr << "; the packs of this language run from " << packs.front().Id() << " to "
                  << packs.back().Id();
      }
      std::cerr << "\n";
      exitCode = 2;
      engine::Application::Quit();
      return;
    }
    GameDialog::Show(GameState::Regular, packId, true);
  });
}

// Opens the circle-crossword screen once the main scene has built it and has settled: a regular level on
// the last unlocked pack, or the calendar's selected day.
engine::Subscription OpenCrosswordWhenReady(bool calendar) {
  auto settled = std::make_shared<int>(0);
  return engine::FrameHooks::Add(engine::FrameStage::Present, [calendar, settled] {
    const engine::Scene* main = engine::SceneManager::GetSceneByName(QVSettings::DefaultMainSceneName);
    if (*settled < 0 || main == nullptr || !main->IsLoaded() || GameDialogWords::Instance() == nullptr) {
      return;
    }
    if (++*settled < kMainSceneSettleFrames) {
      return;
    }
    *settled = -1;
    GameDialogWords::Show(
        calendar ? GameState::Calendar : GameState::Regular,
        calendar ? CalendarDialog::GetCalendarSelectedDatePackID() : PacksDataManager::LastUnlockedPackId(),
        false);
  });
}

// Opens the popup `name` over the menu once the main scene has built it and has settled.
engine::Subscription ShowPopupWhenReady(std::string name) {
  auto settled = std::make_shared<int>(0);
  return engine::FrameHooks::Add(engine::FrameStage::Present, [name, settled] {
    const engine::Scene* main = engine::SceneManager::GetSceneByName(QVSettings::DefaultMainSceneName);
    if (*settled < 0 || main == nullptr || !main->IsLoaded() || GameDialog::Instance() == nullptr) {
      return;
    }
    if (++*settled < kMainSceneSettleFrames) {
      return;
    }
    *settled = -1;
    app::ShowDeveloperPopup(name);
  });
}

volatile std::sig_atomic_t quitSignal = 0;

void OnQuitSignal(int) {
  quitSignal = 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    return 2;
  }
  if (options->help) {
    std::cout << kUsage;
    return 0;
  }
  if (options->version) {
    std::cout << "tamberlyn " << engine::Application::Version() << '\n';
    return 0;
  }

  if (!options->dataDir.empty()) {
    if (!std::filesystem::is_directory(options->dataDir)) {
      std::cerr << "tamberlyn: the data folder " << options->dataDir << " does not exist\n";
      return 2;
    }
    engine::Paths::SetDataDir(options->dataDir);
  }
  engine::Paths::SetUserDir(options->userDir);
  const std::filesystem::path userDir = engine::Paths::UserDir();
  const std::unique_ptr<engine::UserDirLock> userDirLock = engine::UserDirLock::Acquire(userDir);
  if (!userDirLock) {
    std::cerr << "tamberlyn: another running game uses the player's folder " << userDir
              << " (or its lock file cannot be made); close it first\n";
    return 2;
  }
  engine::Log::SetFile(userDir / "engine.log");
  engine::Settings::Use(engine::Settings::Open(userDir / engine::Settings::kFileName));
  services::ServiceCallLog::Instance().SetFile(userDir / "service_calls.jsonl");
  services::AppMetrica::KeepDeviceIdIn(userDir);
  // Headless runs draw only for a screenshot; a window that cannot open leaves the run headless.
  std::shared_ptr<engine::PresenterBackend> presenter;
  bool windowInput = false;
  if (!options->headless) {
    presenter = engine::SdlPresenter::OpenWindow("tamberlyn", kWindowWidth, kWindowHeight);
    if (presenter) {
      engine::Input::UseBackend(std::make_shared<engine::SdlInput>());
      windowInput = true;
      // A player at a window hears the game; headless runs stay silent.
      engine::Audio::OpenDevice();
      // A player at a window can follow links; headless runs only record them.
      engine::UrlOpener::UseSystemBrowser(true);
      // What the share chooser would hand on can be pasted elsewhere.
      services::AndroidBridge::UseClipboard(true);
    }
  }
  if (!presenter && !options->screenshot.empty()) {
    presenter = engine::SdlPresenter::OpenOffscreen(kWindowWidth, kWindowHeight);
  }
  engine::Presenter::Use(presenter);
  engine::DebugPanelView::Install();

  std::signal(SIGINT, OnQuitSignal);
  std::signal(SIGTERM, OnQuitSignal);
  engine::Subscription quitOnSignal = engine::FrameHooks::Add(engine::FrameStage::SampleInput, [] {
    if (quitSignal != 0) {
      engine::Application::Quit();
    }
  });

  // Remote values come from the user folder's optional remote_config.json; without it the defaults stand.
  services::FirebaseRemoteConfig::UseLocal();
  // The store's game service signs in locally and keeps its daily times in the user folder.
  services::PlayGames::UseLocal();
  // Install attribution answers from the user folder's optional conversion_data.json and
  // install_referrer.txt; without them the service stays silent and the store has no referrer.
  services::AppsFlyer::UseLocal();
  services::InstallReferrerClient::UseLocal();
  // Without a configured custom settings address, the game's HTTP services are those of the local host.
  services::LocalServiceHost localHost;
  if (QVSettings::InstanceOrDefaults().CustomSettingsServerAddress.empty() && localHost.Start()) {
    services::LocalEndpoints::SetBaseUrl(localHost.BaseUrl());
  }

  app::RegisterStartup();
  engine::InterfaceSample::Register();
  app::PromoBannerScene::Register();
  AdClipScene::Register();
  int exitCode = 0;
  engine::Subscription openLevel;
  if (!options->openLevel.empty()) {
    openLevel = OpenLevelWhenReady(options->openLevel, exitCode);
  }
  engine::Subscription openCrossword;
  if (!options->openCrossword.empty()) {
    openCrossword = OpenCrosswordWhenReady(options->openCrossword == "calendar");
  }
  engine::Subscription showPopup;
  if (!options->popup.empty()) {
    showPopup = ShowPopupWhenReady(options->popup);
  }
  const std::string firstScene = options->scene.empty() ? app::kFirstScene : options->scene;
  if (!engine::SceneManager::IsRegistered(firstScene)) {
    std::cerr << "tamberlyn: no scene is named \"" << firstScene << "\"\n";
    return 2;
  }
  engine::StartupHooks::Run(firstScene);
  engine::MainLoopOptions loop;
  loop.maxFrames = options->frames;
  if (windowInput) {
    loop.waitForInput = &engine::SdlInput::WaitForEvent;
    loop.wake = &engine::SdlInput::Wake;
  }
  engine::MainLoop::Run(loop);
  if (!options->screenshot.empty() && (!presenter || !presenter->SaveScreenshot(options->screenshot))) {
    std::cerr << "tamberlyn: the screenshot " << options->screenshot << " could not be written\n";
    return 1;
  }
  return exitCode;
}
