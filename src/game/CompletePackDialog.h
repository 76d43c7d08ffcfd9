// The pack-completion popup: the pack's story paged in parts, then the way home and the pack's share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "shell/DialogUtil/BasePopup.h"
#include "shell/PaginationContainer.h"

class CompletePackDialog : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "CompletePackPopup";
  static constexpr int PartLength = 180;
  static constexpr int MinLength = 30;
  static constexpr double kInitialButtonsDelay = 5;

  // Registers the popup's template; once per run.
  static void Register();
  // Shows the popup for `packId` paging `descriptionParts`; without parts the menu and share buttons show at
  // once. nullptr when the popup cannot be made.
  static CompletePackDialog* Show(std::string_view packId, std::vector<std::string> descriptionParts = {});
  // The popup shown last, or nullptr.
  static CompletePackDialog* Instance();
  // Pages of `text` cut at blanks (a run of blanks is one): words join a page while its length plus the next
  // word's stays below `partLength` (UTF-16 units); a word that does not fit starts the next page, an
  // overlong one is a page of its own, and a last page shorter than `minLength` joins the one before.
  static std::vector<std::string> SplitMessageToParts(std::string_view text, int partLength, int minLength);

  std::string Name() const override { return std::string(kName); }
  // Home while the menu button shows; nothing before.
  void OnBackPressed() override;
  void OnNextClick();
  void OnPrevClick();
  void OnHomeClick();
  void OnShareClick();
  // Called by the page-change animation: the page `step` away from the current dot, then the change's end.
  void ShowPart(int step);
  void ChangePartComplete();
  void CheckInitialButtonsState();

  const std::string& PackId() const { return _packId; }
  std::string ShownText() const;
  int CurrentPart() const;
  bool MenuShown() const { return menuButton && menuButton->ActiveSelf(); }
  bool ShareShown() const { return shareButton && shareButton->ActiveSelf(); }
  bool PrevInteractable() const { return prevButton && prevButton->Interactable(); }
  bool NextInteractable() const { return nextButton && nextButton->Interactable(); }
  bool ChangeInProgress() const { return _changePartAnimationInProgress; }

 private:
  // The show sequence for `packId` and its pages.
  void ShowPack(std::string_view packId, std::vector<std::string> parts);
  void UpdateButtonsState();
  void StartChange(bool forward);
  void PlayFactSound();
  static std::shared_ptr<const engine::AnimatorController> Controller();

  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> message;
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::GameObject> menuButton;
  engine::Handle<engine::GameObject> shareButton;
  engine::Handle<engine::Button> prevButton;
  engine::Handle<engine::Button> nextButton;
  engine::Handle<PaginationContainer> paginationContainer;
  std::shared_ptr<const engine::AudioClip> factAppearenceSoundData;
  std::string _packId;
  std::vector<std::string> descriptionParts;
  bool _changePartAnimationInProgress = false;
};
