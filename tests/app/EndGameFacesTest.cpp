// The end-of-level popup's event buttons with the look the program gives them: every part inside the panel.
#include <gtest/gtest.h>

#include <string>

#include "BeeMeta/EventButtonFace.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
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

}  // namespace
