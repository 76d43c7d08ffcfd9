// A main-scene component that sends a main scene opened without the loading sequence back through it.
#include "core/Loader.h"

#include "core/LoadingScene.h"
#include "core/StartupDependents.h"
#include "engine/SceneManager.h"

void Loader::Awake() {
  // After a completed pass, missing packs mean their load failed; going back would only loop.
  if (!LoadingScene::Initialized() && !StartupDependents::Current().PacksLoaded()) {
    engine::SceneManager::LoadScene(LoadingScene::LoadingSceneName(), engine::LoadSceneMode::Single);
  }
}
