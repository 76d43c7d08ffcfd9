// The end-of-level popup's event buttons with the look the program gives them, and the compliment between
// them.
#include <gtest/gtest.h>

#include <string>

#include "BeeMeta/EventButtonFace.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/EndGameDialog.h"
#include "game/GameScreenFixture.h"
#include "support/WorldRects.h"

namespace {

using testing_support::WorldRect;

// Only direct children are searched, the first match wins, and a missing name gives null, which
// the callers assert on.
engine::GameObject* ChildNamed(engine::GameObject& parent, const std::string& name) {
  for (engine::GameObject* child : parent.Children()) {
    if (child->Name() == name) {
      return child;
    }
  }
  return nullptr;
}

class EndGameFacesTest : public gametest::GameScreenFixture {
 protected:
  // The panel of the popup shown after the first pack's level, past its opening scale.
  engine::GameObject* ShowPanel() {
    endPopup.Unsubscribe();
    EndGameDialog* popup = EndGameDialog::Show(*PacksDataManager::GetPackId(0), 3, nullptr);
    // A null popup is handed on as a null panel, so the test stops at its own assertion instead of
    // dereferencing it here.
    if (popup == nullptr) {
      return nullptr;
    }
    // The rectangles are compared in world space, so measuring during the opening scale would give
    // sizes that are too small.
    scenario.RunFor(1);
    return ChildNamed(popup->gameObject(), "Panel");
  }
};

TEST_F(EndGameFacesTest, TheEventButtonsCountdownsAndBadgesLieInsideThePanel) {
  engine::GameObject* panel = ShowPanel();
  ASSERT_NE(panel, nullptr);
  const engine::Rect inside = WorldRect(*panel);
  for (const char* name : {"Bee race", "Tournament"}) {
    engine::GameObject* face = ChildNamed(*panel, name);
    ASSERT_NE(face, nullptr) << name;
    EventButtonFace::Create(*face);
    // Passing true includes inactive images, so a countdown or badge that is hidden at the moment
    // is measured too.
    for (engine::Image* part : face->GetComponentsInChildren<engine::Image>(true)) {
      const engine::Rect rect = WorldRect(part->gameObject());
      // Only the left and right edges are compared; how far a part reaches up or down is not
      // checked.
      EXPECT_TRUE(rect.x >= inside.x && rect.x + rect.width <= inside.x + inside.width)
          << name << "/" << part->gameObject().Name();
    }
  }
}

// The compliment stands between the two event buttons on one line, however long it is in any language.
TEST_F(EndGameFacesTest, EveryComplimentFitsBetweenTheEventButtonsInAllFiveLanguages) {
  engine::GameObject* panel = ShowPanel();
  ASSERT_NE(panel, nullptr);
  engine::GameObject* title = ChildNamed(*panel, "Title");
  engine::GameObject* bee = ChildNamed(*panel, "Bee race");
  engine::GameObject* tournament = ChildNamed(*panel, "Tournament");
  ASSERT_TRUE(title != nullptr && bee != nullptr && tournament != nullptr);
  engine::Text& text = *title->GetComponent<engine::Text>();
  // The free space runs from the right edge of the bee race button to the left edge of the
  // tournament button. It is measured once, as only the title's text changes below.
  const float left = WorldRect(*bee).x + WorldRect(*bee).width;
  const float right = WorldRect(*tournament).x;
  for (const char* language : {"ru", "en", "de", "id", "pt-BR"}) {
    // The switch is asserted because, if it failed, the loop would go on measuring the previous
    // language's texts.
    ASSERT_TRUE(engine::Localization::SetCurrentLanguageCode(language));
    for (const std::string& term :
         engine::Localization::TermsOfCategory(EndGameDialog::kComplimentsCategory)) {
      text.SetText(engine::Localization::Translate(term));
      // A frame passes so that the layout follows the new text before it is measured.
      scenario.Step();
      SCOPED_TRACE(std::string(language) + " " + text.GetText());
      const engine::Rect rect = WorldRect(*title);
      // The text has to fit its box in both directions, as a wrapped second line would show in the
      // height, and the box itself has to lie between the buttons.
      EXPECT_LE(text.PreferredWidth(), text.rectTransform().Size().x);
      EXPECT_LE(text.PreferredHeight(), text.rectTransform().Size().y) << "one line";
      EXPECT_GE(rect.x, left);
      EXPECT_LE(rect.x + rect.width, right);
    }
  }
}

}  // namespace
