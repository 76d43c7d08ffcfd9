// The click sounds of the plant popups' controls, each heard only when the shipped sound list names it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plant/PlantBagRewardPopup.h"
#include "plant/PlantChangePopup.h"
#include "plant/PlantDailyBoosterPopup.h"
#include "plant/PlantPopupsFixture.h"
#include "shell/RewardedVideo.h"

namespace {

using namespace plant;

// The click must come from the real list of sounds, so the list is written before Start lets the
// game load.
class PlantPopupSoundsTest : public planttest::PlantPopupsFixture {
 protected:
  PlantPopupSoundsTest() {
    WriteShippedSoundList();
    Start();
  }
  // The video provider is shared by the whole program, so it is taken back here and no later test
  // gets this test's script.
  ~PlantPopupSoundsTest() override { RewardedVideo::Use(nullptr); }
};

TEST_F(PlantPopupSoundsTest, TheBagRevealOnBothWaysAndABoostersCompletedVideoPlayTheClick) {
  // The scripted video is put in place before any popup opens, because the popups hand over their
  // handlers as they attach their buttons. The booster row then calls the first handler kept, and
  // at(0) throws if none was attached.
  auto video = std::make_shared<planttest::ScriptedVideo>();
  RewardedVideo::Use(video);
  struct Control {
    const char* name;
    std::function<void()> open;
    std::function<void()> press;
    // Hearing a click is not enough, since a control could play it and do nothing. This check asks
    // for the control's visible result.
    std::function<bool()> reached;  // the control did its own work too
  };
  const std::string selected = Data().GetPlantSelectData().Id;
  const Control controls[] = {
      {"bag reward skip, into the drawn plants",
       [&selected] {
         PlantBagRewardPopup::Show("bag_a", {{selected, 5, false}}, false);
       },
       [] { PlantBagRewardPopup::Instance()->SkipClick(); },
       [] { return PlantBagRewardPopup::Instance()->RewardContentFade().gameObject().ActiveSelf(); }},
      {"bag reward skip, into the change popup",
       [] {
         // Here the last argument is true, and the skip is expected to end in the change popup
         // instead of the drawn plants.
         PlantBagRewardPopup::Show("bag_b", {{"plant_1", 6, true}}, true);
       },
       [] { PlantBagRewardPopup::Instance()->SkipClick(); },
       [] { return PlantChangePopup::Instance() != nullptr; }},
      {"booster tile's completed video", [] { PlantDailyBoosterPopup::Show(); },
       [&video] { video->completions.at(0)(); },
       [] {
         return PlantDailyBoosterPopup::Instance()
             ->DailyBoosterViews()[0]
             ->MarkImage()
             .gameObject()
             .ActiveSelf();
       }},
  };
  for (const Control& control : controls) {
    SCOPED_TRACE(control.name);
    control.open();
    Settle();
    // The count is taken after the popup has opened and settled, so its opening sounds are left
    // out. What is heard from here on must be exactly one click.
    const std::size_t before = engine::Audio::SilentPlays().size();
    control.press();
    Settle();
    EXPECT_EQ(HeardSince(before), (std::vector<std::string>{"click"}));
    EXPECT_TRUE(control.reached());
  }
}

}  // namespace
