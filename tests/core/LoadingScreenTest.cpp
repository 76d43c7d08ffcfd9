// The loading screen as the player sees it: its caption in the interface language and its progress drawn as
// a wedge that grows from the top.
#include <gtest/gtest.h>

#include <string>

#include "core/LoadingTemplates.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/RectTransform.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/Text.h"

namespace {

// Opens the loading screen from its template and reads the finished objects back: the caption's
// text and place, and the settings and growth of the progress image. Each test runs on settings
// held in memory, which are put in before the templates are registered and taken out again at the
// end. Open makes a screen and steps one frame, and Child then looks up its parts by path.
class LoadingScreenTest : public ::testing::Test {
 protected:
  LoadingScreenTest() {
    engine::Settings::Use(engine::Settings::InMemory());
    LoadingTemplates::Register();
  }
  ~LoadingScreenTest() override { engine::Settings::Use(nullptr); }

  engine::GameObject& Open() {
    engine::GameObject* screen = engine::Templates::Instantiate(LoadingTemplates::LoadingKVX);
    EXPECT_NE(screen, nullptr);
    scenario_.Step(1);
    return *screen;
  }
  // The search goes by the parent's name and not by the object itself, so two open screens of the
  // same name could not be told apart.
  static engine::GameObject& Child(const engine::GameObject& parent, const std::string& path) {
    engine::GameObject* child = engine::GameObject::Find(parent.Name() + "/" + path);
    EXPECT_NE(child, nullptr) << path;
    return *child;
  }

  engine::Scenario scenario_;
};

TEST_F(LoadingScreenTest, TheCaptionIsTheLoadingTermOfTheInterfaceLanguage) {
  for (const char* code : {"en", "ru", "de"}) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(engine::Localization::SetCurrentLanguageCode(code));
    engine::GameObject& screen = Open();
    const std::string caption = Child(screen, "Loading").GetComponent<engine::Text>()->GetText();
    EXPECT_EQ(caption, engine::Localization::Translate("Loading circle"));
    // Guards the comparison above, which would also hold if both the caption and the translation
    // were empty.
    EXPECT_FALSE(caption.empty());
    // The caption's line sits wholly above the progress ring.
    const auto line = engine::RectTransform::Of(Child(screen, "Loading")).GetWorldCorners();
    const auto ring = engine::RectTransform::Of(Child(screen, "Progress")).GetWorldCorners();
    // Corner 0 is at the bottom and corner 1 at the top, so this compares the caption's lower edge
    // with the ring's upper edge.
    EXPECT_GT(line[0].y, ring[1].y);
    engine::Destroy(screen);
    // Lets the destruction take effect before the next language opens a screen that Child would
    // find under the same path.
    scenario_.Step(1);
  }
  // The language is still the loop's last one, German, so a German term that merely repeated the
  // Russian one would fail here.
  EXPECT_NE(engine::Localization::Translate("Loading circle"), "ЗАГРУЗКА") << "German is not Russian";
}

TEST_F(LoadingScreenTest, TheProgressIsAWedgeGrowingClockwiseFromTheTop) {
  engine::GameObject& screen = Open();
  const engine::Image& fill = *Child(screen, "Progress/Fill").GetComponent<engine::Image>();
  EXPECT_EQ(fill.Type(), engine::ImageType::Filled);
  EXPECT_EQ(fill.GetFillMethod(), engine::FillMethod::Radial360);
  EXPECT_EQ(fill.FillOrigin(), 2) << "from the top";
  EXPECT_TRUE(fill.FillClockwise());
  const float early = fill.FillAmount();
  scenario_.RunFor(2);
  // Only growth is asked for, not an exact amount; the upper bound makes sure that two seconds do
  // not fill the wedge.
  EXPECT_GT(fill.FillAmount(), early);
  EXPECT_LT(fill.FillAmount(), 1.0F);
}

}  // namespace
