// The shell's small popups as a player meets them: their texts, what each control does, the consent answer
// given exactly once, the locked notice's level, and what they report.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "core/RCManager.h"
#include "engine/Localization.h"
#include "engine/Popup.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/ConfirmDialog.h"
#include "shell/Dialogs/GDPRDialog.h"
#include "shell/Dialogs/LockedPopup.h"
#include "shell/Dialogs/MessageDialog.h"
#include "shell/Dialogs/NoConnectionPopup.h"
#include "shell/Dialogs/PopupFixture.h"
#include "shell/Dialogs/SimpleSecretDialog.h"
#include "shell/ShellAnalyticsSources.h"

namespace shelltest {
namespace {

using SmallPopupsTest = PopupFixture;

// Gives the three possible answers separate names, so that no answer at all (an empty optional)
// cannot be mistaken for a refusal: empty gives "none", a held false gives "false".
std::string Describe(std::optional<bool> answer) {
  return answer ? (*answer ? "true" : "false") : "none";
}

TEST_F(SmallPopupsTest, MessagePopupsShowTheirTextsAsGivenAndOkHidesThem) {
  MessageDialog* message = MessageDialog::Show("Title", "Some words");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(AndroidIosFirebaseAnalyticsManager::LastScreenName(), "MessagePopup");
  EXPECT_EQ(message->Title().GetText(), "Title");
  EXPECT_EQ(message->Message().GetText(), "Some words");
  Settle();
  Tap(Child(message->gameObject(), "Panel/Ok"));
  Settle();
  EXPECT_EQ(MessageDialog::Instance(), nullptr);
  EXPECT_TRUE(NoPopupShown());

  SimpleSecretDialog* secret = SimpleSecretDialog::Show("yes", "");
  ASSERT_NE(secret, nullptr);
  EXPECT_EQ(AndroidIosFirebaseAnalyticsManager::LastScreenName(), "SimpleSecretPopup");
  EXPECT_EQ(secret->Title().GetText(), "yes") << "given texts are not translated again";
  // An empty text is shown as empty here, while the consent popup keeps its template's title when
  // given one.
  EXPECT_EQ(secret->Message().GetText(), "");
  Settle();
  Tap(Child(secret->gameObject(), "Panel/Ok"));
  Settle();
  EXPECT_TRUE(NoPopupShown());
}

TEST_F(SmallPopupsTest, ConfirmationRunsTheChosenActionOnceAndAlwaysHides) {
  struct Case {
    const char* control;  // a control of the panel, or "back" for the back key
    std::vector<std::string> ran;
  };
  // Close and the back key hide the popup without running either action, so their lists stay
  // empty.
  const std::vector<Case> cases{
      {"Panel/Yes", {"positive"}}, {"Panel/No", {"negative"}}, {"Panel/Close", {}}, {"back", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    std::vector<std::string> ran;
    ConfirmDialog* dialog = ConfirmDialog::Show(
        "Reset?", "All progress goes", [&ran] { ran.push_back("positive"); },
        [&ran] { ran.push_back("negative"); });
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(AndroidIosFirebaseAnalyticsManager::LastScreenName(), "ConfirmDialog");
    EXPECT_EQ(dialog->Title().GetText(), "Reset?");
    EXPECT_EQ(dialog->Message().GetText(), "All progress goes");
    Settle();
    if (std::string(c.control) == "back") {
      Back();
    } else {
      const engine::GameObject& control = Child(dialog->gameObject(), c.control);
      // The two taps have no Settle between them, so the second arrives during the hide. A popup
      // that acted on both would leave {"positive", "positive"} and fail the comparison with the
      // single entry.
      Tap(control);
      Tap(control);  // a second tap while it hides
    }
    Settle();
    EXPECT_EQ(ran, c.ran);
    EXPECT_TRUE(NoPopupShown());
  }

  // Either action may be null; pressing its button must then still hide the popup.
  ConfirmDialog* withoutActions = ConfirmDialog::Show("", "", nullptr, nullptr);
  Settle();
  Tap(Child(withoutActions->gameObject(), "Panel/Yes"));
  Settle();
  EXPECT_TRUE(NoPopupShown()) << "a missing action only hides";
}

TEST_F(SmallPopupsTest, ConfirmationButtonsTranslateTheirLabelsOrFallBackToYesAndNo) {
  UseLanguage("ru");
  ConfirmDialog* fallback = ConfirmDialog::Show("", "", nullptr, nullptr);
  EXPECT_EQ(fallback->Yes().GetText(), "Да");
  EXPECT_EQ(fallback->No().GetText(), "Нет");
  // Labels are translation keys, unlike the title and message, which are shown as given: in
  // Russian "save" becomes "Сохранить". Left out, they fall back to the words for yes and no.
  ConfirmDialog* given = ConfirmDialog::Show("", "", nullptr, nullptr, "save", "Cancel");
  EXPECT_EQ(given->Yes().GetText(), "Сохранить");
  EXPECT_EQ(given->No().GetText(), "Отмена");
}

TEST_F(SmallPopupsTest, ConsentIsAnsweredExactlyOnceHoweverThePopupEnds) {
  struct Case {
    const char* how;
    std::string answer;
  };
  // Only the two buttons carry a decision. The other four endings must still report, once, with an
  // empty answer, so a caller waiting for the callback always gets it.
  const std::vector<Case> cases{{"Panel/Agree", "true"}, {"Panel/Disagree", "false"},
                                {"Panel/Close", "none"}, {"back", "none"},
                                {"hide", "none"},        {"destroyed", "none"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    std::vector<std::string> answers;
    GDPRDialog* dialog = GDPRDialog::Show(
        "", "", [&answers](std::optional<bool> answer) { answers.push_back(Describe(answer)); });
    ASSERT_NE(dialog, nullptr);
    Settle();
    EXPECT_FALSE(GDPRDialog::IsNotVisible());
    const std::string how = c.how;
    if (how == "back") {
      Back();
    } else if (how == "hide") {
      // Hides the popup from code, with no control pressed.
      dialog->HideInternal();
    } else if (how == "destroyed") {
      // Takes the object away without any hide, so the answer has to be given when the popup is
      // destroyed.
      engine::Destroy(&dialog->gameObject());
    } else {
      Tap(Child(dialog->gameObject(), how));
    }
    Settle();
    // The whole list is compared, which catches a missing call as well as a second one: Agree
    // followed by a report from the hide would give {"true", "none"}.
    EXPECT_EQ(answers, std::vector<std::string>{c.answer});
    EXPECT_TRUE(GDPRDialog::IsNotVisible());
    EXPECT_TRUE(NoPopupShown());
  }
}

TEST_F(SmallPopupsTest, ConsentKeepsTheTemplateTextsUnlessGivenOthers) {
  // Empty texts mean "keep the template's own" here, and the callback may be null.
  GDPRDialog* kept = GDPRDialog::Show("", "", nullptr);
  EXPECT_EQ(kept->Title().GetText(), engine::Localization::Translate("gdpr_popup_title"));
  EXPECT_EQ(AndroidIosFirebaseAnalyticsManager::LastScreenName(), "GDPRPopup");
  GDPRDialog* given = GDPRDialog::Show("Data", "We keep your scores", nullptr);
  EXPECT_EQ(given->Title().GetText(), "Data");
  EXPECT_EQ(given->Message().GetText(), "We keep your scores");
}

TEST_F(SmallPopupsTest, NoConnectionReportsItsContextWithoutAScreenHit) {
  AnalyticsSources::Use(std::make_shared<ShellAnalyticsSources>());
  // Shown first only to leave "MessagePopup" as the last screen name. If the connection popup sent
  // a screen hit, that name would change.
  MessageDialog::Show("", "");
  NoConnectionPopup::Show("Context: BeeButton");
  ASSERT_NE(NoConnectionPopup::Instance(), nullptr);
  EXPECT_EQ(AndroidIosFirebaseAnalyticsManager::LastScreenName(), "MessagePopup");
  // The full payload is compared, so the order of the keys and the absence of further fields are
  // part of the check. The session id is read from DataManager instead of being written out.
  EXPECT_EQ(Sent("error_internet_unavailable"),
            std::vector<std::string>{R"({"session_uuid":")" + DataManager::GameSessionID() +
                                     R"(","error_msg":"Context: BeeButton"})"});
  Settle();
  Tap(Child(NoConnectionPopup::Instance()->gameObject(), "Panel/Ok"));
  Settle();
  EXPECT_EQ(NoConnectionPopup::Instance(), nullptr);
}

TEST_F(SmallPopupsTest, LockedNoticeShowsTheModesViewAndTheLevelItOpensAt) {
  // Three different levels, so a notice that read another mode's setting would show the wrong
  // number.
  DataManager::SetBeeRaceStartLevel(20);
  DataManager::SetTournamentStartLevel(30);
  DataManager::SetPlantsStartLevel(10);
  const int calendar = RCManager::GetCachedInt(RCManager::CALENDAR_AVAILABLE_AFTER_LEVEL);
  struct Case {
    LockedPopupType type;
    int level;
  };
  // Bee race and tournament open at the stored level itself, while calendar and plants open after
  // it, so 10 for plants is shown as 11. Profile takes the smaller of bee race and tournament,
  // here 20 out of 20 and 30.
  const std::vector<Case> cases{{LockedPopupType::BeeRace, 20},
                                {LockedPopupType::Tournament, 30},
                                {LockedPopupType::Calendar, calendar + 1},
                                {LockedPopupType::Plant, 11},
                                {LockedPopupType::Profile, 20}};
  // Taken before any notice is shown; the same name after the loop proves that none of them
  // reported a screen.
  const std::string screen = AndroidIosFirebaseAnalyticsManager::LastScreenName();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    LockedPopup::Show(c.type);
    LockedPopup* popup = LockedPopup::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->MessageText().GetText(), "Opens at level " + std::to_string(c.level));
    // Every view is checked for every type: the matching one must be on and the other four off.
    // Nothing is hidden between passes, so a view left on from the previous type would fail.
    for (const Case& other : cases) {
      EXPECT_EQ(popup->View(other.type).ActiveSelf(), other.type == c.type);
    }
  }
  EXPECT_EQ(AndroidIosFirebaseAnalyticsManager::LastScreenName(), screen) << "no screen hit";

  // With bee race at 40 the tournament's 30 becomes the smaller, which shows that the profile
  // level compares the two and does not simply follow bee race.
  DataManager::SetBeeRaceStartLevel(40);
  LockedPopup::Show(LockedPopupType::Profile);
  EXPECT_EQ(LockedPopup::Instance()->MessageText().GetText(), "Opens at level 30")
      << "the smaller of the two";
}

TEST_F(SmallPopupsTest, TheCalendarLevelIsTheValueFirstSeenOnThisDevice) {
  // Stored on the device before the notice is shown, so the notice must use this 7 and show 7 + 1
  // = 8.
  engine::Settings::Current().SetInt(RCManager::CALENDAR_AVAILABLE_AFTER_LEVEL, 7);
  LockedPopup::Show(LockedPopupType::Calendar);
  EXPECT_EQ(LockedPopup::Instance()->MessageText().GetText(), "Opens at level 8") << "after level 7";
}

}  // namespace
}  // namespace shelltest
