// Tests of the rate dialogs: the star pick, the store or the support mail, and offering the popup once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CoreAnalytics.h"
#include "engine/UrlOpener.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/ConfirmDialog.h"
#include "shell/Dialogs/PreRateDialog.h"
#include "shell/Dialogs/RateDialog.h"
#include "shell/Dialogs/ShellPopupFixture.h"
#include "support/SentEvents.h"

namespace shelltest {
namespace {

// Drives the star popup and the like popup by tapping their controls, then checks what each choice
// leaves behind: stored flags, recorded URLs, analytics calls and the confirm popup that may
// follow. A recording analytics object is installed before each test, so a store visit appears as
// a place name in a list. Stars are tapped only after the popup has settled. DataManager's flags
// last through a test, so tests that show a popup again set those flags back by hand where the
// next check depends on them.
class RatedFrom : public CoreAnalytics {
 public:
  void LogUserRatedApp(std::string_view place) override { places.emplace_back(place); }
  std::vector<std::string> places;
};

class RateDialogsTest : public ShellPopupFixture {
 protected:
  // The base constructor and the initializer of analytics_ both run before this body, so the
  // settings store is in place and Use gets a live recorder.
  RateDialogsTest() { CoreAnalytics::Use(analytics_); }

  RateDialog& ShowStars() {
    RateDialog* dialog = RateDialog::Show();
    EXPECT_NE(dialog, nullptr);
    Settle();
    return *dialog;
  }
  // The number in the child's name is also the one the popup reports: star 2 taps "Panel/Star2",
  // and LitStars and SelectedStarIndex then both give 2.
  void TapStar(RateDialog& dialog, int star) {
    Tap(Child(dialog.gameObject(), "Panel/Star" + std::to_string(star)));
  }

  std::shared_ptr<RatedFrom> analytics_ = std::make_shared<RatedFrom>();
};

TEST_F(RateDialogsTest, RateStaysHiddenUntilAStarIsPickedAndTheLastPickLightsItsStars) {
  RateDialog& dialog = ShowStars();
  EXPECT_EQ(ScreenHits("RatePopup"), 1);
  EXPECT_FALSE(dialog.RateShown());
  EXPECT_TRUE(dialog.LaterShown());
  EXPECT_EQ(dialog.LitStars(), 0);
  TapStar(dialog, 5);
  EXPECT_EQ(dialog.LitStars(), 5);
  // Picking lower the second time matters: a popup that only switched stars on would still show 5
  // here.
  TapStar(dialog, 2);
  EXPECT_EQ(dialog.LitStars(), 2);
  EXPECT_EQ(dialog.SelectedStarIndex(), 2);
  EXPECT_TRUE(dialog.RateShown());
  EXPECT_FALSE(dialog.LaterShown());
}

TEST_F(RateDialogsTest, MoreThanThreeStarsOpenTheStoreAndFewerOfferAMailToSupport) {
  struct Case {
    int stars;
    bool store;
  };
  // 3 and 4 sit on either side of the limit; 1 and 5 are the ends of the row.
  for (const Case& c : {Case{1, false}, Case{3, false}, Case{4, true}, Case{5, true}}) {
    SCOPED_TRACE(c.stars);
    // The URL list keeps growing over the cases, so each one compares with its own starting size:
    // the two mail cases leave 2 entries, and the case of 4 stars must end with 3.
    const std::size_t urlsBefore = engine::UrlOpener::RecordedUrls().size();
    analytics_->places.clear();
    // Clears what the previous case stored, so that the check for true below proves this case's
    // rating.
    DataManager::SetUserRatedApp(false);
    RateDialog& dialog = ShowStars();
    TapStar(dialog, c.stars);
    Tap(Child(dialog.gameObject(), "Panel/Rate"));
    Settle();
    EXPECT_TRUE(DataManager::UserRatedApp());
    // Held by reference because the mail case reads it again after the tap on Yes and must see the
    // added entry.
    const std::vector<std::string>& urls = engine::UrlOpener::RecordedUrls();
    if (c.store) {
      ASSERT_EQ(urls.size(), urlsBefore + 1);
      EXPECT_TRUE(urls.back().starts_with("https://"));
      EXPECT_EQ(analytics_->places, std::vector<std::string>{"rate dialog"});
      EXPECT_EQ(ConfirmDialog::Instance(), nullptr);
    } else {
      EXPECT_EQ(urls.size(), urlsBefore);
      EXPECT_TRUE(analytics_->places.empty());
      ConfirmDialog* offer = ConfirmDialog::Instance();
      ASSERT_NE(offer, nullptr);
      EXPECT_EQ(offer->Title().GetText(), "Sorry to hear that");
      Tap(Child(offer->gameObject(), "Panel/Yes"));
      Settle();
      ASSERT_EQ(urls.size(), urlsBefore + 1);
      EXPECT_TRUE(urls.back().starts_with("mailto:")) << urls.back();
    }
  }
}

TEST_F(RateDialogsTest, TheStarPopupIsOfferedOnceAndNeverAfterARating) {
  RateDialog::ShowIfNeed();
  EXPECT_NE(RateDialog::Instance(), nullptr);
  EXPECT_FALSE(DataManager::NeedShowRateDialog());
  RateDialog::Instance()->OnExitClick();
  Settle();
  RateDialog::ShowIfNeed();
  EXPECT_EQ(RateDialog::Instance(), nullptr);

  // Raising the flag again leaves the stored rating as the only reason for both popups to stay
  // away.
  DataManager::SetNeedShowRateDialog(true);
  DataManager::SetUserRatedApp(true);
  RateDialog::ShowIfNeed();
  PreRateDialog::ShowIfNeed();
  EXPECT_EQ(RateDialog::Instance(), nullptr);
  EXPECT_EQ(PreRateDialog::Instance(), nullptr);
  EXPECT_TRUE(DataManager::NeedShowRateDialog()) << "only the star popup clears the flag";
}

TEST_F(RateDialogsTest, ALikeOrADislikeIsStoredEvenWhenTheMailIsDeclined) {
  PreRateDialog::ShowIfNeed();
  ASSERT_NE(PreRateDialog::Instance(), nullptr);
  Settle();
  Tap(Child(PreRateDialog::Instance()->gameObject(), "Panel/Dislike"));
  Settle();
  // Read before the mail offer is answered and again after No: the tap on Dislike stores the
  // answer, and declining does not undo it.
  EXPECT_EQ(DataManager::UserLikeApp(), false);
  ASSERT_NE(ConfirmDialog::Instance(), nullptr);
  Tap(Child(ConfirmDialog::Instance()->gameObject(), "Panel/No"));
  Settle();
  EXPECT_EQ(DataManager::UserLikeApp(), false);
  EXPECT_TRUE(engine::UrlOpener::RecordedUrls().empty());

  PreRateDialog* again = PreRateDialog::Show();
  ASSERT_NE(again, nullptr);
  Settle();
  Tap(Child(again->gameObject(), "Panel/Like"));
  Settle();
  EXPECT_EQ(DataManager::UserLikeApp(), true);
  // One event for each answer, in the order given. The exact count also shows that declining the
  // mail sends none.
  const std::vector<std::string> likes = testing_support::SentEventPayloads("like_game");
  ASSERT_EQ(likes.size(), 2u);
  EXPECT_NE(likes[0].find("False"), std::string::npos) << likes[0];
  EXPECT_NE(likes[1].find("True"), std::string::npos) << likes[1];
}

}  // namespace
}  // namespace shelltest
