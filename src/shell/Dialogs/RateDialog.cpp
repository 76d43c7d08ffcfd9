// The star popup, its template and its choices.
#include "shell/Dialogs/RateDialog.h"

#include "core/RateHelper.h"
#include "engine/Localization.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "engine/Widgets.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/ConfirmDialog.h"
#include "shell/Dialogs/PopupLayout.h"

namespace {

// Builds a five-star popup and acts on the number of stars chosen. OnStarClick lights the stars,
// keeps the count and swaps the later button for the rate button; OnRateClick then uses the count
// to choose between a review request and a mail to support. A star press has to come before a
// rating, which ShowInternal arranges by hiding the rate button at each show. Show keeps the popup
// in the process state for Instance.
constexpr float kStarSide = 130;
constexpr float kStarStep = 150;

struct RateDialogStatics {
  engine::Handle<RateDialog> instance;
};

}  // namespace

void RateDialog::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    PopupLayout::Panel panel = PopupLayout::CreatePanel(root, 900, "rate_popup_title", "rate_popup_message");
    panel.message.rectTransform().Place({0.5F, 1}, {0, -230}, {780, 120});
    // Must exist before the loop, which reads the empty star's sprite name from it and captures it
    // in the handlers.
    auto& dialog = root.AddComponent<RateDialog>();
    for (int i = 0; i < 5; ++i) {
      engine::Button& star =
          engine::Widgets::CreateButton(panel.panel, "Star" + std::to_string(i + 1), "",
                                        {.sprite = dialog.defaultImage, .color = engine::palette::kWhite});
      // Centres the row on the panel: the stars lie at -300, -150, 0, 150 and 300, with 20 between
      // neighbours.
      engine::RectTransform::Of(star.gameObject())
          .Place({0.5F, 0.5F}, {(i - 2) * kStarStep, -10}, {kStarSide, kStarSide});
      // `i` is captured by value, so each star keeps its own number. Array positions run from 0 to
      // 4, ratings from 1 to 5.
      star.OnClick().Subscribe(dialog, [&dialog, i] { dialog.OnStarClick(i + 1); });
      dialog.starButtons[static_cast<std::size_t>(i)] = star.gameObject().GetComponent<engine::Image>();
    }
    engine::Button& rate =
        PopupLayout::AddButton(panel.panel, "Rate", "rate_popup_rate", 0, engine::palette::kGreen);
    rate.OnClick().Subscribe(dialog, [&dialog] { dialog.OnRateClick(); });
    dialog.rateButton = &rate.gameObject();
    engine::Button& later = PopupLayout::AddButton(panel.panel, "Later", "rate_popup_later", 0);
    later.OnClick().Subscribe(dialog, [&dialog] { dialog.OnOkClick(); });
    dialog.laterButton = &later.gameObject();
    PopupLayout::AddCloseButton(panel.panel).OnClick().Subscribe(dialog, [&dialog] { dialog.OnExitClick(); });
  });
}

void RateDialog::ShowIfNeed() {
  // The design's debug lines of both flags go to the silent Logger, so none is built.
  if (DataManager::NeedShowRateDialog() && !DataManager::UserRatedApp()) {
    // Cleared before showing, so the request is used up even when Show returns nullptr.
    DataManager::SetNeedShowRateDialog(false);
    Show();
  }
}

RateDialog* RateDialog::Show() {
  Register();
  RateDialog* dialog = BasePopup::ShowInternal<RateDialog>(kName);
  if (dialog == nullptr) {
    return nullptr;
  }
  engine::Process::Current().State<RateDialogStatics>().instance = dialog;
  dialog->ShowInternal();
  return dialog;
}

RateDialog* RateDialog::Instance() {
  return engine::Process::Current().State<RateDialogStatics>().instance.Get();
}

void RateDialog::ShowInternal() {
  BasePopup::ShowInternal();
  // Only later is offered until a star is pressed, so a rating cannot be sent without a choice.
  rateButton->SetActive(false);
  laterButton->SetActive(true);
}

void RateDialog::OnStarClick(int index) {
  for (std::size_t i = 0; i < starButtons.size(); ++i) {
    if (engine::Image* star = starButtons[i].Get()) {
      // A rating of 3 lights positions 0, 1 and 2 and empties 3 and 4, so a lower second choice
      // also puts stars out.
      star->SetSprite(static_cast<int>(i) < index ? activeImage : defaultImage);
    }
  }
  selectedStarIndex = index;
  rateButton->SetActive(true);
  laterButton->SetActive(false);
}

void RateDialog::OnRateClick() {
  // Set whichever way the rating goes, so ShowIfNeed does not ask again.
  DataManager::SetUserRatedApp(true);
  // With the limit at 3, ratings of 4 and 5 request the review, while 3 and below lead to the
  // confirm popup.
  if (selectedStarIndex > GOOD_RATE_INDEX) {
    RateHelper::RequestNativeReview();
  } else {
    ConfirmDialog::Show(
        engine::Localization::Translate("bad rate confirm popup title"),
        engine::Localization::Translate("bad rate confirm popup message"),
        [] {
          DataManager::SetUserRatedApp(true);
          RateHelper::WriteEmail();
        },
        nullptr);
  }
  HideInternal();
}

int RateDialog::LitStars() const {
  int lit = 0;
  for (const engine::Handle<engine::Image>& star : starButtons) {
    // Counts what is drawn, by sprite name, and not selectedStarIndex; a star that is gone counts
    // as unlit.
    if (star && star->SpriteName() == activeImage) {
      ++lit;
    }
  }
  return lit;
}

bool RateDialog::RateShown() const {
  // The handle is tested first, so a destroyed button reads as not shown.
  return rateButton && rateButton->ActiveSelf();
}

bool RateDialog::LaterShown() const {
  return laterButton && laterButton->ActiveSelf();
}
