// Every popup the program can show is readable over whatever lies beneath it: either an opaque panel over
// a dimmed backdrop that covers the screen, or an opaque picture over the whole screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/PopupDatabase.h"
#include "engine/RectTransform.h"
#include "engine/Scenario.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "game/BonusShopDialog.h"
#include "game/CompletePackDialog.h"
#include "game/EndGameDialog.h"
#include "game/PauseDialog.h"
#include "game/ResultGameDialog.h"
#include "game/WordBonusShopDialog.h"
#include "shell/Dialogs/ConfirmDialog.h"
#include "shell/Dialogs/GDPRDialog.h"
#include "shell/Dialogs/LanguageSettingsDialog.h"
#include "shell/Dialogs/LockedPopup.h"
#include "shell/Dialogs/MessageDialog.h"
#include "shell/Dialogs/NoConnectionPopup.h"
#include "shell/Dialogs/PreRateDialog.h"
#include "shell/Dialogs/ProfileDialog.h"
#include "shell/Dialogs/RateDialog.h"
#include "shell/Dialogs/SettingsDialog.h"
#include "shell/Dialogs/ShopDialog.h"
#include "shell/Dialogs/SimpleSecretDialog.h"
#include "shell/pack/ResetPackProgressConfirmDialog.h"
#include "support/WorldRects.h"

namespace {

// Anchors on the parent's corners with no size difference make the element follow its parent at
// any screen size. One that merely has the same size at the moment, with other anchors, does not
// pass.
bool CoversItsParent(engine::GameObject& object) {
  const engine::RectTransform& rect = engine::RectTransform::Of(object);
  return rect.AnchorMin() == engine::Vector2{0, 0} && rect.AnchorMax() == engine::Vector2{1, 1} &&
         rect.SizeDelta() == engine::Vector2{0, 0};
}

// Accepts null so that it can take the result of ChildNamed directly: a missing child and a child
// without a picture both give null.
const engine::Image* ImageOf(const engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<engine::Image>() : nullptr;
}

// Looks at direct children, not deeper ones, and returns the first match or null.
const engine::GameObject* ChildNamed(const engine::GameObject& parent, const std::string& name) {
  for (const engine::GameObject* child : parent.Children()) {
    if (child->Name() == name) {
      return child;
    }
  }
  return nullptr;
}

// Fills the PopupDatabase whose names the tests below walk through. A popup that is not registered
// here is not checked by those loops, so a new one has to be added to this list.
void RegisterPopups() {
  BonusShopDialog::Register();
  CompletePackDialog::Register();
  EndGameDialog::Register();
  ResultGameDialog::Register();
  WordBonusShopDialog::Register();
  PauseDialog::Register();
  ConfirmDialog::Register();
  GDPRDialog::Register();
  LanguageSettingsDialog::Register();
  LockedPopup::Register();
  MessageDialog::Register();
  NoConnectionPopup::Register();
  ProfileDialog::Register();
  SettingsDialog::Register();
  ShopDialog::Register();
  SimpleSecretDialog::Register();
  ResetPackProgressConfirmDialog::Register();
  RateDialog::Register();
  PreRateDialog::Register();
}

TEST(PopupLookTest, EveryPopupHasAnOpaquePanelOverADimmedBackdropOrCoversTheScreen) {
  engine::Scenario scenario;
  RegisterPopups();
  // Guards against a loop over an empty or short list, which would pass without having checked
  // much.
  ASSERT_GE(engine::PopupDatabase::PopupNames().size(), 14U);

  for (const std::string& name : engine::PopupDatabase::PopupNames()) {
    SCOPED_TRACE(name);
    engine::GameObject* root = engine::Templates::Instantiate(engine::PopupDatabase::TemplateName(name));
    ASSERT_NE(root, nullptr);
    ASSERT_GT(root->ChildCount(), 0U);
    engine::GameObject* first = root->Children().front();
    const engine::Image* cover = ImageOf(first);
    ASSERT_NE(cover, nullptr) << "the first child lies under everything else and must be a picture";
    EXPECT_TRUE(CoversItsParent(*first)) << first->Name();
    // The presence of a child named "Panel" with a picture decides which rule applies. With one,
    // the first child is a backdrop whose alpha must lie strictly between 0.3 and 1, so 0.6 passes
    // and 0.3 does not. Without one, the first child must itself be opaque and have a sprite.
    if (const engine::Image* panel = ImageOf(ChildNamed(*root, "Panel"))) {
      EXPECT_GT(cover->Color().a, 0.3F) << "the backdrop dims the screen";
      EXPECT_LT(cover->Color().a, 1.0F) << "the backdrop lets the screen show through";
      EXPECT_EQ(panel->Color().a, 1.0F) << "the panel hides what lies beneath it";
    } else {
      EXPECT_EQ(cover->Color().a, 1.0F) << "a popup without a panel hides the whole screen";
      EXPECT_FALSE(cover->SpriteName().empty());
    }
    engine::Destroy(*root);
    // Lets a frame pass after the popup is destroyed, before the next one is built in the same
    // scenario.
    scenario.Step(1);
  }
}

// Every button's label, in every shipped language, fits its button: on one line, or wrapped within its
// height.
TEST(PopupLookTest, EveryButtonLabelFitsItsButtonInAllFiveLanguages) {
  engine::Scenario scenario;
  RegisterPopups();
  for (const char* language : {"ru", "en", "de", "id", "pt-BR"}) {
    // The language is set before the popups are built, so their labels are created in it. An
    // unknown code ends the test, since the checks would otherwise run on the wrong texts.
    ASSERT_TRUE(engine::Localization::SetCurrentLanguageCode(language));
    for (const std::string& name : engine::PopupDatabase::PopupNames()) {
      engine::GameObject* root = engine::Templates::Instantiate(engine::PopupDatabase::TemplateName(name));
      ASSERT_NE(root, nullptr);
      scenario.Step(1);
      // Passing true takes in inactive buttons and labels too, so texts that a popup shows just in
      // some states are measured as well.
      for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) {
        for (engine::Text* label : button->gameObject().GetComponentsInChildren<engine::Text>(true)) {
          // A copy is kept because the loop below puts single words into the label and has to
          // restore the full text afterwards.
          const std::string text = label->GetText();
          if (text.empty()) {
            continue;
          }
          SCOPED_TRACE(std::string(language) + " " + name + ": " + text);
          const engine::Vector2 room = label->rectTransform().Size();
          // A label that does not wrap stays on one line, so its width alone decides. The wrapping
          // case needs both checks below, the height of the whole text and the width of its
          // longest word.
          if (!label->Wrap()) {
            EXPECT_LE(label->PreferredWidth(), room.x);
            continue;
          }
          // A wrapping label may take several lines, but each word must fit the width.
          EXPECT_LE(label->PreferredHeight(), room.y);
          std::istringstream words(text);
          // Splits at whitespace and measures one word at a time: "Play again now" gives three
          // width checks. The height was measured before this, while the label still held the
          // whole text.
          for (std::string word; words >> word;) {
            label->SetText(word);
            EXPECT_LE(label->PreferredWidth(), room.x) << word;
          }
          // Restores the full text, so the label is left as it was found.
          label->SetText(text);
        }
      }
      engine::Destroy(*root);
      scenario.Step(1);
    }
  }
}

// The part of a text's rectangle its lines take, by its alignment (world units, y up).
engine::Rect InkOf(const engine::Text& text, engine::Rect rect) {
  // Limited to the rectangle, so a text that would be larger counts as filling it and not as
  // reaching beyond it.
  const float width = std::min(text.PreferredWidth(), rect.width);
  const float height = std::min(text.PreferredHeight(), rect.height);
  // The alignment is a number from 0 to 8, three columns by three rows. Value 5 gives column 1
  // (right) and row 0.5 (middle): a text of 80 by 20 in a rectangle of 200 by 60 at the origin
  // then lies at x 120, y 20. Value 0 puts it at x 0, y 40, the top left, because y grows upwards
  // and the row is subtracted from 1.
  const int anchor = static_cast<int>(text.Alignment());
  const float column = static_cast<float>(anchor % 3) / 2;
  const float row = static_cast<float>(anchor / 3) / 2;
  return {rect.x + (rect.width - width) * column, rect.y + (rect.height - height) * (1 - row), width, height};
}

// No text lies under a button beside it: a placed element's pivot is its anchor, which once moved offer names
// under their price buttons.
TEST(PopupLookTest, NoTextOverlapsAButtonBesideIt) {
  engine::Scenario scenario;
  RegisterPopups();
  for (const std::string& name : engine::PopupDatabase::PopupNames()) {
    engine::GameObject* root = engine::Templates::Instantiate(engine::PopupDatabase::TemplateName(name));
    ASSERT_NE(root, nullptr);
    scenario.Step(1);
    // Takes each element of the popup in turn as a parent and compares its direct children with
    // one another. A button's own label is its child, not its sibling, so it is not reported as
    // lying under the button.
    for (engine::RectTransform* parent : root->GetComponentsInChildren<engine::RectTransform>(true)) {
      const std::vector<engine::GameObject*> children = parent->gameObject().Children();
      for (engine::GameObject* text : children) {
        const engine::Text* label = text->GetComponent<engine::Text>();
        if (label == nullptr || label->GetText().empty()) {
          continue;
        }
        for (engine::GameObject* button : children) {
          // One object may carry both a text and a button, so it is not compared with itself. Both
          // must be switched on, as elements that are hidden may share a place.
          if (button != text && button->GetComponent<engine::Button>() != nullptr && button->ActiveSelf() &&
              text->ActiveSelf()) {
            // Uses the area the lines take, not the whole text rectangle: a short left-aligned
            // text in a wide rectangle may reach behind a button without being covered.
            EXPECT_FALSE(testing_support::Overlap(InkOf(*label, testing_support::WorldRect(*text)),
                                                  testing_support::WorldRect(*button)))
                << name << ": \"" << label->GetText() << "\" under " << button->Name();
          }
        }
      }
    }
    engine::Destroy(*root);
    scenario.Step(1);
  }
}

}  // namespace
