// The end-of-level popup's event buttons with the look the program gives them: every part inside the panel.
#include <gtest/gtest.h>

#include <string>

#include "BeeMeta/EventButtonFace.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/EndGameDialog.h"
#include "game/GameScreenFixture.h"

namespace {

engine::Rect WorldRect(engine::GameObject& object) {
  const auto corners = engine::RectTransform::Of(object).GetWorldCorners();
  return engine::Rect::MinMax(corners[0], corners[2]);
}

class EndGameFacesTest : public gametest::GameScreenFixture {};

TEST_F(EndGameFacesTest, TheEventButtonsCountdownsAndBadgesLieInsideThePanel) {
  endPopup.Unsubscribe();
  const std::string id = *PacksDataManager::GetPackId(0);
  EndGameDialog* popup = EndGameDialog::Show(id, 3, nullptr);
  ASSERT_NE(popup, nullptr);
  scenario.Step(2);
  engine::GameObject* panel = nullptr;
  for (engine::GameObject* child : popup->gameObject().Children()) {
    if (child->Name() == "Panel") {
      panel = child;
    }
  }
  ASSERT_NE(panel, nullptr);
  const engine::Rect inside = WorldRect(*panel);
  for (const char* name : {"Bee race", "Tournament"}) {
    engine::GameObject* face = nullptr;
    for (engine::GameObject* child : panel->Children()) {
      face = child->Name() == name ? child : face;
    }
    ASSERT_NE(face, nullptr) << name;
    EventButtonFace::Create(*face);
    for (engine::Image* part : face->GetComponentsInChildren<engine::Image>(true)) {
      const engine::Rect rect = WorldRect(part->gameObject());
      EXPECT_TRUE(rect.x >= inside.x && rect.x + rect.width <= inside.x + inside.width)
          << name << "/" << part->gameObject().Name();
    }
  }
}

// The compliment stands between the two event buttons on one line, however long it is in any language.
TEST_F(EndGameFacesTest, EveryComplimentFitsBetweenTheEventButtonsInAllFiveLanguages) {
  endPopup.Unsubscribe();
  EndGameDialog* popup = EndGameDialog::Show(*PacksDataManager::GetPackId(0), 3, nullptr);
  ASSERT_NE(popup, nullptr);
  // Past the popup's opening scale.
  scenario.RunFor(1);
  engine::GameObject* panel = nullptr;
  for (engine::GameObject* child : popup->gameObject().Children()) {
    panel = child->Name() == "Panel" ? child : panel;
  }
  ASSERT_NE(panel, nullptr);
  engine::Text* title = nullptr;
  engine::GameObject* bee = nullptr;
  engine::GameObject* tournament = nullptr;
  for (engine::GameObject* child : panel->Children()) {
    title = child->Name() == "Title" ? child->GetComponent<engine::Text>() : title;
    bee = child->Name() == "Bee race" ? child : bee;
    tournament = child->Name() == "Tournament" ? child : tournament;
  }
  ASSERT_TRUE(title != nullptr && bee != nullptr && tournament != nullptr);
  const float left = WorldRect(*bee).x + WorldRect(*bee).width;
  const float right = WorldRect(*tournament).x;
  for (const char* language : {"ru", "en", "de", "id", "pt-BR"}) {
    ASSERT_TRUE(engine::Localization::SetCurrentLanguageCode(language));
    for (const std::string& term :
         engine::Localization::TermsOfCategory(EndGameDialog::kComplimentsCategory)) {
      title->SetText(engine::Localization::Translate(term));
      scenario.Step();
      SCOPED_TRACE(std::string(language) + " " + title->GetText());
      const engine::Rect rect = WorldRect(title->gameObject());
      EXPECT_LE(title->PreferredWidth(), title->rectTransform().Size().x);
      EXPECT_LE(title->PreferredHeight(), title->rectTransform().Size().y) << "one line";
      EXPECT_GE(rect.x, left);
      EXPECT_LE(rect.x + rect.width, right);
    }
  }
}

}  // namespace
