// The service layer's debug pages.
#include "debug/DebugWindows/SDKDebugMenuPagesManager.h"

#include "debug/DebugWindows/DebugWindowSwitchButton.h"
#include "engine/Process.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace DebugWindows {
namespace {

// Keeps the debug pages and shows one of them at a time. AddDebugWindow makes a hidden page and a
// switch button that holds the page's index in _menuObjects, and a click on that button comes back
// through OpenWindow. The current manager is kept in per-process state, set in Awake and cleared
// in OnDestroy.
struct PagesStatics {
  SDKDebugMenuPagesManager* instance = nullptr;
};

PagesStatics& Statics() {
  return engine::Process::Current().State<PagesStatics>();
}

}  // namespace

SDKDebugMenuPagesManager* SDKDebugMenuPagesManager::Instance() {
  return Statics().instance;
}

void SDKDebugMenuPagesManager::Awake() {
  Statics().instance = this;
}

void SDKDebugMenuPagesManager::OnDestroy() {
  // A newer manager may have taken the slot in its own Awake; it must not be cleared by the older
  // one.
  if (Statics().instance == this) {
    Statics().instance = nullptr;
  }
}

void SDKDebugMenuPagesManager::AddDebugWindow(const Template& page, const std::string& pageName) {
  engine::GameObject* pages = sdkMenuParent.Get();
  engine::GameObject* switches = windowSwitcher.Get();
  if (pages == nullptr || switches == nullptr || !debugWindowButton) {
    return;
  }
  engine::GameObject& made = page(gameObject());
  made.SetParent(pages);
  engine::RectTransform::Of(made).SetSizeDelta({0, 0});
  made.SetActive(false);
  _menuObjects.emplace_back(made);
  engine::GameObject& button = debugWindowButton(*switches);
  if (DebugWindowSwitchButton* switcher = button.GetComponent<DebugWindowSwitchButton>()) {
    // The page was stored just above, so its index is the size less one: the third page gets 2.
    // Entries are not removed, which keeps the indices held by the buttons valid.
    switcher->SetLinks(made, *this, static_cast<int>(_menuObjects.size()) - 1);
  }
  if (engine::Text* label = button.GetComponentInChildren<engine::Text>(true)) {
    label->SetText(pageName);
  }
}

void SDKDebugMenuPagesManager::OpenWindow(int id) {
  for (const engine::Handle<engine::GameObject>& page : _menuObjects) {
    if (engine::GameObject* live = page.Get()) {
      live->SetActive(false);
    }
  }
  // An index out of range, such as -1, leaves all pages hidden.
  if (id >= 0 && id < PageCount()) {
    if (engine::GameObject* live = _menuObjects[static_cast<std::size_t>(id)].Get()) {
      live->SetActive(true);
    }
  }
}

}  // namespace DebugWindows
