// The pack-completion popup: its template, its page changes and its page split.
#include "game/CompletePackDialog.h"

#include "core/QV/Utilities/ShareManager.h"
#include "engine/AnimationClip.h"
#include "engine/AnimatorController.h"
#include "engine/AudioSource.h"
#include "engine/CanvasGroup.h"
#include "engine/Localization.h"
#include "engine/Paths.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "engine/Widgets.h"
#include "lang/Utf.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/PopupLayout.h"
#include "shell/MainDialog.h"
#include "shell/pack/PacksDataManager.h"

namespace {

namespace pal = engine::palette;

// Pages a pack's description through an animated popup. Show registers the template, creates the
// popup and hands the pages to ShowPack, which puts up the first one and fires the show trigger.
// An arrow click only starts a change: the animator fades the text out, calls ShowPart to swap it,
// fades it in again and calls ChangePartComplete, which accepts clicks once more. The menu and
// share buttons stay hidden until the last page is reached, unless there are no pages at all.
constexpr int kMaxDots = 8;
// Seconds for the fade-out and again for the fade-in, so a page change takes about half a second.
constexpr float kHalfChange = 0.25F;

struct CompletePackStatics {
  engine::Handle<CompletePackDialog> instance;
};

// Counts UTF-16 units instead of bytes, so a Cyrillic letter counts as one although it takes two
// bytes in UTF-8.
std::size_t Units(std::string_view text) {
  return lang::Utf::ToUtf16(text).size();
}

}  // namespace

// With partLength 10 and minLength 4, "one two three four" gives "one two" and "three four": 3 + 3
// is below 10, 7 + 5 is not, and 5 + 4 is again. The joining blank is counted in the page's length
// but not in the test, so the second page has exactly 10 units. Both limits must not be negative,
// since they are cast to an unsigned type.
std::vector<std::string> CompletePackDialog::SplitMessageToParts(std::string_view text, int partLength,
                                                                 int minLength) {
  std::vector<std::string> parts;
  std::string current;
  std::size_t currentUnits = 0;
  std::size_t from = 0;
  while (from < text.size()) {
    // Without another blank, find returns npos; the clamp to the text's size makes the rest the
    // last word, and from then passes the end and stops the loop.
    const std::size_t blank = std::min(text.find(' ', from), text.size());
    const std::string_view word = text.substr(from, blank - from);
    from = blank + 1;
    if (word.empty()) {
      continue;
    }
    const std::size_t wordUnits = Units(word);
    if (current.empty() || currentUnits + wordUnits < static_cast<std::size_t>(partLength)) {
      current += (current.empty() ? "" : " ") + std::string(word);
      currentUnits += (currentUnits == 0 ? 0 : 1) + wordUnits;
    } else {
      parts.push_back(std::move(current));
      current = std::string(word);
      currentUnits = wordUnits;
    }
  }
  if (!current.empty()) {
    // A short tail is joined even if that takes the page before past partLength: with limits 180
    // and 30, a page of 175 units and a tail of 20 become one of 196. A tail that is the only page
    // stays, however short.
    if (!parts.empty() && currentUnits < static_cast<std::size_t>(minLength)) {
      parts.back() += " " + current;
    } else {
      parts.push_back(std::move(current));
    }
  }
  return parts;
}

// Builds the graph once, on first use, and shares it among all popups. For that reason the clips
// and callbacks look the dialog up on the animated object and must not capture a particular one.
std::shared_ptr<const engine::AnimatorController> CompletePackDialog::Controller() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    const auto fade = [](const std::string& name, float length, std::vector<engine::Keyframe> keys) {
      auto clip = std::make_shared<engine::AnimationClip>(name, length);
      clip->Curve(engine::AnimationCurve(std::move(keys)), [](engine::GameObject& animated, float alpha) {
        auto* dialog = animated.GetComponent<CompletePackDialog>();
        if (dialog != nullptr && dialog->message) {
          if (auto* group = dialog->message->gameObject().GetComponent<engine::CanvasGroup>()) {
            group->SetAlpha(alpha);
          }
        }
      });
      return clip;
    };
    const auto dialogOf = [](engine::Animator& animator) {
      return animator.gameObject().GetComponent<CompletePackDialog>();
    };
    auto made = std::make_shared<engine::AnimatorController>("Complete pack");
    made->AddTrigger("ShowDialog")
        .AddTrigger("ShowNextPart")
        .AddTrigger("ShowPrevPart")
        .AddTrigger("HideDialog");
    // Idle has no transition of its own; it is left only through the any-state triggers.
    made->AddState("Idle", 0.0F);
    made->AddState("Appear", fade("Appear", 0.4F, {{0, 0}, {0.4F, 1}}))
        .OnEnter([dialogOf](engine::Animator& a) {
          if (auto* dialog = dialogOf(a)) {
            dialog->PlayFactSound();
          }
        });
    made->AddState("Shown", 0.0F);
    // The text is swapped on leaving the fade-out, when its alpha has come down to 0, so the
    // change itself is not seen. HidePrevPart does the same with a step of -1.
    made->AddState("HideNextPart", fade("HideNextPart", kHalfChange, {{0, 1}, {kHalfChange, 0}}))
        .OnExit([dialogOf](engine::Animator& a) {
          if (auto* dialog = dialogOf(a)) {
            dialog->ShowPart(1);
          }
        });
    made->AddState("HidePrevPart", fade("HidePrevPart", kHalfChange, {{0, 1}, {kHalfChange, 0}}))
        .OnExit([dialogOf](engine::Animator& a) {
          if (auto* dialog = dialogOf(a)) {
            dialog->ShowPart(-1);
          }
        });
    // Both directions meet here. The sound starts with the new page, and the change counts as
    // finished only when this fade-in is left.
    made->AddState("RevealPart", fade("RevealPart", kHalfChange, {{0, 0}, {kHalfChange, 1}}))
        .OnEnter([dialogOf](engine::Animator& a) {
          if (auto* dialog = dialogOf(a)) {
            dialog->PlayFactSound();
          }
        })
        .OnExit([dialogOf](engine::Animator& a) {
          if (auto* dialog = dialogOf(a)) {
            dialog->ChangePartComplete();
          }
        });
    made->AddState("Hide", fade("Hide", 0.3F, {{0, 1}, {0.3F, 0}}));
    made->AddAnyStateTransition("Appear").WhenTrigger("ShowDialog");
    made->AddTransition("Appear", "Shown").AtExitTime(1);
    // Page triggers lead out of Shown only. The arrows stay disabled for kInitialButtonsDelay, 5
    // seconds, well past the 0.4 seconds of Appear, so the first click finds the graph in Shown.
    made->AddTransition("Shown", "HideNextPart").WhenTrigger("ShowNextPart");
    made->AddTransition("Shown", "HidePrevPart").WhenTrigger("ShowPrevPart");
    made->AddTransition("HideNextPart", "RevealPart").AtExitTime(1);
    made->AddTransition("HidePrevPart", "RevealPart").AtExitTime(1);
    made->AddTransition("RevealPart", "Shown").AtExitTime(1);
    made->AddAnyStateTransition("Hide").WhenTrigger("HideDialog");
    return made;
  }();
  return controller;
}

void CompletePackDialog::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    PopupLayout::Panel panel = PopupLayout::CreatePanel(root, 1200, "complete_pack_title", {});
    auto& dialog = root.AddComponent<CompletePackDialog>();
    dialog.title = &panel.title;
    dialog.message = &panel.message;
    // The fade clips look for this group on the message's object; without it the pages would
    // change with no fade.
    panel.message.gameObject().AddComponent<engine::CanvasGroup>();
    panel.message.rectTransform().Place({0.5F, 0.5F}, {0, 60}, {780, 640});

    engine::RectTransform& dots = engine::Widgets::CreateElement(panel.panel, "Pages");
    dots.Place({0.5F, 0}, {0, 300}, {600, 40});
    std::vector<engine::GameObject*> dotObjects;
    for (int i = 0; i < kMaxDots; ++i) {
      engine::Image& dot =
          engine::Widgets::CreateImage(dots.gameObject(), "Dot" + std::to_string(i), "circle");
      // Centres the row on its parent: (0 - 3.5) * 50 puts the first dot at -175 and (7 - 3.5) *
      // 50 the last at 175.
      dot.rectTransform().Place({0.5F, 0.5F}, {(static_cast<float>(i) - (kMaxDots - 1) / 2.0F) * 50, 0},
                                {28, 28});
      dotObjects.push_back(&dot.gameObject());
    }
    auto& pages = dots.gameObject().AddComponent<PaginationContainer>();
    pages.SetDots(dotObjects);
    dialog.paginationContainer = &pages;

    engine::Button& prev = PopupLayout::AddButton(panel.panel, "Prev", {}, -345, pal::kChip);
    PopupLayout::LabelOf(prev).SetText("◀");
    prev.OnClick().Subscribe(dialog, [&dialog] { dialog.OnPrevClick(); });
    dialog.prevButton = &prev;
    engine::Button& next = PopupLayout::AddButton(panel.panel, "Next", {}, 345, pal::kChip);
    PopupLayout::LabelOf(next).SetText("▶");
    next.OnClick().Subscribe(dialog, [&dialog] { dialog.OnNextClick(); });
    dialog.nextButton = &next;
    // The arrows narrow to the panel's edges, so "Поделиться" keeps a readable size between them.
    engine::RectTransform::Of(prev.gameObject()).SetSize({150, 140});
    engine::RectTransform::Of(next.gameObject()).SetSize({150, 140});
    engine::Button& menu = PopupLayout::AddButton(panel.panel, "Menu", "end_game_home", -130);
    // Widths and offsets belong together: the left arrow spans -420 to -270 and this button -250
    // to -10, which leaves gaps of 20 units. The right half mirrors this, so a wider button needs
    // new offsets.
    engine::RectTransform::Of(menu.gameObject()).SetSize({240, 140});
    menu.OnClick().Subscribe(dialog, [&dialog] { dialog.OnHomeClick(); });
    dialog.menuButton = &menu.gameObject();
    engine::Button& share =
        PopupLayout::AddButton(panel.panel, "Share", "complete_pack_share", 130, pal::kGreen);
    engine::RectTransform::Of(share.gameObject()).SetSize({240, 140});
    share.OnClick().Subscribe(dialog, [&dialog] { dialog.OnShareClick(); });
    dialog.shareButton = &share.gameObject();

    root.AddComponent<engine::Animator>().SetController(Controller());
    dialog.animator = root.GetComponent<engine::Animator>();
    // PlayFactSound finds this source by its type and stays silent without one.
    root.AddComponent<engine::AudioSource>();
    dialog.factAppearenceSoundData =
        engine::AudioClip::Load(engine::Paths::FilesDir() / "sounds" / "popup_show.wav");
  });
}

CompletePackDialog* CompletePackDialog::Show(std::string_view packId,
                                             std::vector<std::string> descriptionParts) {
  Register();
  CompletePackDialog* dialog = BasePopup::ShowInternal<CompletePackDialog>(kName);
  if (dialog == nullptr) {
    return nullptr;
  }
  engine::Process::Current().State<CompletePackStatics>().instance = dialog;
  dialog->ShowPack(packId, std::move(descriptionParts));
  return dialog;
}

CompletePackDialog* CompletePackDialog::Instance() {
  return engine::Process::Current().State<CompletePackStatics>().instance.Get();
}

// Expects a popup built by the template, since the handles are used without a check. Both arrows
// start disabled, and the delayed CheckInitialButtonsState opens them according to the number of
// pages.
void CompletePackDialog::ShowPack(std::string_view packId, std::vector<std::string> parts) {
  _packId = std::string(packId);
  descriptionParts = std::move(parts);
  // An odd pack index passes true and an even one false: 3 gives true, 4 false. An index of -1
  // passes false as well, because -1 % 2 is -1 in C++.
  DataManager::SetNeedShowRateDialog(PacksDataManager::GetPackIndex(_packId) % 2 == 1);
  paginationContainer->SetNumberOfDots(static_cast<int>(descriptionParts.size()));
  paginationContainer->SetCurrent(0);
  message->SetText(descriptionParts.empty() ? std::string() : descriptionParts.front());
  // With nothing to page, the way out shows at once.
  menuButton->SetActive(descriptionParts.empty());
  shareButton->SetActive(descriptionParts.empty());
  prevButton->SetInteractable(false);
  nextButton->SetInteractable(false);
  animator->SetTrigger("ShowDialog");
  Invoke("CheckInitialButtonsState", kInitialButtonsDelay, [this] { CheckInitialButtonsState(); });
  BaseView::ShowInternal();
}

void CompletePackDialog::CheckInitialButtonsState() {
  UpdateButtonsState();
  // With several pages, the next arrow grows to 115 % as a hint on the first one. StartChange
  // brings it back to normal size at the first page change.
  if (descriptionParts.size() > 1 && paginationContainer->IsFirstShowing()) {
    engine::RectTransform::Of(nextButton->gameObject()).SetLocalScale({1.15F, 1.15F});
  }
}

// Derives the arrows from the current dot: with three pages, index 1 enables both and index 2 only
// the previous one. The menu and share buttons are switched on here but not off, so they remain
// when the player pages back from the end.
void CompletePackDialog::UpdateButtonsState() {
  const bool pages = !descriptionParts.empty();
  prevButton->SetInteractable(pages && !paginationContainer->IsFirstShowing());
  nextButton->SetInteractable(pages && !paginationContainer->IsLastShowing());
  if (!pages || paginationContainer->IsLastShowing()) {
    engine::RectTransform::Of(nextButton->gameObject()).SetLocalScale({1, 1});
    menuButton->SetActive(true);
    shareButton->SetActive(true);
  }
}

void CompletePackDialog::OnNextClick() {
  // StartChange leaves the arrows interactable, so the flag is what turns away a second click
  // while a change is running.
  if (!_changePartAnimationInProgress && nextButton->Interactable() &&
      !paginationContainer->IsLastShowing()) {
    StartChange(true);
  }
}

void CompletePackDialog::OnPrevClick() {
  if (!_changePartAnimationInProgress && prevButton->Interactable() &&
      !paginationContainer->IsFirstShowing()) {
    StartChange(false);
  }
}

void CompletePackDialog::StartChange(bool forward) {
  _changePartAnimationInProgress = true;
  engine::RectTransform::Of(nextButton->gameObject()).SetLocalScale({1, 1});
  animator->SetTrigger(forward ? "ShowNextPart" : "ShowPrevPart");
}

// The animator calls this between the two fades. The dot and the text move together, and a step
// outside the pages leaves both as they were.
void CompletePackDialog::ShowPart(int step) {
  const int index = paginationContainer->Current() + step;
  if (index < 0 || index >= static_cast<int>(descriptionParts.size())) {
    return;
  }
  paginationContainer->SetCurrent(index);
  message->SetText(descriptionParts[static_cast<std::size_t>(index)]);
}

void CompletePackDialog::ChangePartComplete() {
  // ShowPart has already moved the dot by now, so the buttons are worked out for the new page.
  _changePartAnimationInProgress = false;
  UpdateButtonsState();
}

void CompletePackDialog::OnBackPressed() {
  if (MenuShown()) {
    OnHomeClick();
  }
}

void CompletePackDialog::OnHomeClick() {
  animator->SetTrigger("HideDialog");
  MainDialog::Show(false);
  HideInternal();
}

void CompletePackDialog::OnShareClick() {
  QV::Utilities::ShareManager::Share(_packId);
}

void CompletePackDialog::PlayFactSound() {
  if (auto* source = GetComponent<engine::AudioSource>()) {
    source->PlayOneShot(factAppearenceSoundData);
  }
}

std::string CompletePackDialog::ShownText() const {
  return message ? message->GetText() : std::string();
}

// A result of 0 can mean the first page or a missing pagination container.
int CompletePackDialog::CurrentPart() const {
  return paginationContainer ? paginationContainer->Current() : 0;
}
