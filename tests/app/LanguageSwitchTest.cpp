// A language change from the language popup in a running game: the loading sequence runs again in the same
// run, and the word store, the packs and every screen afterwards are in the new language, with the
// persistent objects still made once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Crossword/WordsLogic.h"
#include "FileParser/WordsDataManager.h"
#include "TermsTable.h"
#include "app/Startup.h"
#include "core/HostManager.h"
#include "core/LoadingCustomizer.h"
#include "core/MainThreadDispatcher.h"
#include "core/PerformanceManager.h"
#include "core/RCManager.h"
#include "core/Syncer.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/HttpRouteTable.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Scenario.h"
#include "engine/SceneManager.h"
#include "engine/ScriptedInput.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "services/FirebaseRemoteConfig.h"
#include "shell/Dialogs/LanguageSettingsDialog.h"
#include "shell/Dialogs/ProfileDialog.h"
#include "shell/Dialogs/SettingsDialog.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Callers compare the result with a list of one name, so their condition holds when that scene is
// loaded alone and fails while two scenes overlap during a swap.
std::vector<std::string> LoadedSceneNames() {
  std::vector<std::string> names;
  for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
    names.push_back(scene->Name());
  }
  return names;
}

// The texts shown now on every active text of the interface.
std::set<std::string> ShownTexts() {
  // A set, so a text shown twice counts once. Empty texts are left out because they would say
  // nothing about the language.
  std::set<std::string> texts;
  for (const engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
    if (!text->GetText().empty()) {
      texts.insert(text->GetText());
    }
  }
  return texts;
}

// The id is cut at its last underscore, so a code with a hyphen stays whole: "pt-BR_3" gives
// "pt-BR". An id without an underscore would land in the set uncut and fail the comparison. One
// entry in the result means that all packs share one language.
std::set<std::string> PackLanguages() {
  std::set<std::string> prefixes;
  for (const PackData& pack : PacksDataManager::Instance().Packs()) {
    prefixes.insert(pack.Id().substr(0, pack.Id().rfind('_')));
  }
  return prefixes;
}

// Looks for the letters as byte sequences, so a multi-byte character is found by a plain string
// search. Capital umlauts do not match, and one matching word is enough.
bool HasGermanLetter(const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    for (const char* letter : {"ä", "ö", "ü", "ß"}) {
      if (word.find(letter) != std::string::npos) {
        return true;
      }
    }
  }
  return false;
}

class LanguageSwitchTest : public ::testing::Test {
 protected:
  // Boots the program itself, so each test body starts with a run already under way in English.
  // The store, the transport, the clock source, the language and the remote values are all set
  // before Boot, because the loading sequence reads them as it goes.
  LanguageSwitchTest() {
    engine::Settings::Use(store_);
    engine::Http::UseTransport(routes_);
    // The server clock and the connectivity checks answer, as on a device online.
    routes_->Add("https://clock.example/getTime", {.body = "1735689600000"});
    for (std::string_view url : Syncer::PublicPingUrls) {
      routes_->Add(std::string(url), {.responseCode = 204, .body = ""});
    }
    std::int64_t ticks = 0;
    // The lambda keeps its own copy of the counter and adds 10000 ticks, 1 ms, at each read, so
    // the benchmark ends without real time passing.
    PerformanceManager::SetUtcTicksSource([ticks]() mutable { return ticks += 10000; });
    engine::Localization::SetCurrentLanguageCode("en");
    // The remote template points server calls at the host that has a route above. Changing one
    // address without the other would leave the clock unsynced, and the waits for TimeSynced would
    // fail.
    services::FirebaseRemoteConfig::Script({{services::FirebaseRemoteConfig::FetchOutcome::Success,
                                             {{"func_server_url_template", "https://clock.example/{0}"}}}});
    app::RegisterStartup();
    scenario_.Boot(app::kFirstScene);
  }
  // The body runs before the members are destroyed, so the global settings are already cleared
  // when the scenario and the store go.
  ~LanguageSwitchTest() override { engine::Settings::Use(nullptr); }

  bool RunUntilMainScene() {
    return scenario_.RunUntil([] { return LoadedSceneNames() == std::vector<std::string>{"MainScene"}; },
                              600);
  }
  void Tap(engine::GameObject& object) {
    const auto corners = engine::RectTransform::Of(object).GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so half their sum is the middle: (10, 20) and (30,
    // 60) give a tap at (20, 40).
    engine::ScriptedInput::Tap((corners[0] + corners[2]) * 0.5F);
    scenario_.Step();
  }
  // Picks `code` on the language popup and applies it, as a player does; true once the game is back.
  bool SwitchThroughPopup(const std::string& code) {
    LanguageSettingsDialog* dialog = LanguageSettingsDialog::Show();
    if (dialog == nullptr) {
      return false;
    }
    scenario_.RunFor(1);
    Tap(Row(*dialog, code));
    Tap(Row(*dialog, "Apply"));
    // The loading scene has to be awaited first. Right after Apply the main scene is still the one
    // loaded, so RunUntilMainScene alone would be true at once, before anything was reloaded.
    return scenario_.RunUntil([] { return LoadedSceneNames() == std::vector<std::string>{"LoadingScene"}; },
                              3) &&
           RunUntilMainScene();
  }
  // Searches exactly two levels, the children of a child named "Panel". A missing row records a
  // failure and returns the dialog's own object, so the caller still has a valid reference and the
  // test runs on to report more.
  static engine::GameObject& Row(LanguageSettingsDialog& dialog, const std::string& name) {
    for (engine::GameObject* panel : dialog.gameObject().Children()) {
      for (engine::GameObject* child : panel->Children()) {
        if (panel->Name() == "Panel" && child->Name() == name) {
          return *child;
        }
      }
    }
    ADD_FAILURE() << "no " << name << " on the language popup";
    return dialog.gameObject();
  }

  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
  // Everything the run logs, from its start (a test's own capture takes the lines while it lives).
  engine::LogCapture runLog_;
  // Declared after runLog_, so the capture exists before the scenario is built and is destroyed
  // after it.
  engine::Scenario scenario_;
  std::shared_ptr<engine::HttpRouteTable> routes_ = std::make_shared<engine::HttpRouteTable>();
};

// Measures a minute of requests in English, switches the language, measures again, and then checks
// words, packs, persistent objects and shown texts against the state before.
TEST_F(LanguageSwitchTest, GermanFromTheLanguagePopupReloadsTheWordsPacksAndScreensInGerman) {
  ASSERT_TRUE(RunUntilMainScene());
  ASSERT_EQ(PackLanguages(), std::set<std::string>{"en"});
  ASSERT_TRUE(scenario_.RunUntil([] { return WordsLogic::LoadedForCurrentLanguage(); }, 30));
  EXPECT_EQ(WordsLogic::LoadedLangCode(), "en");
  const std::vector<std::string> englishWords = WordsDataManager::Instance().GetWordsByLength(5);
  // Without this check, finding a German letter after the switch would prove nothing.
  ASSERT_FALSE(HasGermanLetter(englishWords));

  // The requests of a minute of play once the clock is synced (connectivity checks and the like), to compare
  // with a minute after the reload.
  ASSERT_TRUE(scenario_.RunUntil([] { return Syncer::TimeSynced(); }, 60 * 120));
  scenario_.RunFor(5);
  // The request list grows for the whole run, so each minute is measured as the difference between
  // two sizes.
  std::size_t before = routes_->Requests().size();
  scenario_.RunFor(60);
  const std::size_t minuteBefore = routes_->Requests().size() - before;

  // Opened just before the switch, so the log checks further down judge the second pass and not
  // the first.
  engine::LogCapture capture;
  LanguageSettingsDialog* dialog = LanguageSettingsDialog::Show();
  ASSERT_NE(dialog, nullptr);
  scenario_.RunFor(1);
  Tap(Row(*dialog, "de"));
  Tap(Row(*dialog, "Apply"));
  ASSERT_TRUE(
      scenario_.RunUntil([] { return LoadedSceneNames() == std::vector<std::string>{"LoadingScene"}; }, 3));
  ASSERT_TRUE(RunUntilMainScene());
  // The same five seconds of settling as before the first measurement, so the two minutes are
  // comparable.
  scenario_.RunFor(5);
  ASSERT_TRUE(Syncer::TimeSynced());
  before = routes_->Requests().size();
  scenario_.RunFor(60);
  // Two silent minutes would also be equal, so the first one must have seen requests.
  EXPECT_GT(minuteBefore, 0u);
  EXPECT_EQ(routes_->Requests().size() - before, minuteBefore) << "no repeating call runs twice over";
  EXPECT_FALSE(capture.Contains("loading_time")) << "the first pass's slow-loading reports ended with it";

  EXPECT_EQ(engine::Localization::CurrentLanguageCode(), "de");
  EXPECT_EQ(LoadingCustomizer::LoadedLangCode(), "de");
  EXPECT_EQ(PackLanguages(), std::set<std::string>{"de"});
  ASSERT_TRUE(WordsDataManager::Instance().ContainsWordsForAmount(5));
  const std::vector<std::string> germanWords = WordsDataManager::Instance().GetWordsByLength(5);
  EXPECT_TRUE(HasGermanLetter(germanWords));
  // The circle-crossword words follow the language with the main scene's own object.
  ASSERT_TRUE(scenario_.RunUntil([] { return WordsLogic::LoadedForCurrentLanguage(); }, 30));
  EXPECT_EQ(WordsLogic::LoadedLangCode(), "de");
  EXPECT_TRUE(HasGermanLetter(WordsLogic::mOnlyParts()));
  std::size_t shared = 0;
  for (const std::string& word : englishWords) {
    shared += std::count(germanWords.begin(), germanWords.end(), word);
  }
  // Less than half may be shared: of 100 English words 49 pass and 50 fail. An empty English list
  // fails too, as 0 is not less than 0.
  EXPECT_LT(shared * 2, englishWords.size()) << "the English game words were replaced (loan words aside)";

  // Made once for the run, however often the loading sequence runs.
  EXPECT_EQ(engine::FindObjectsOfType<HostManager>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<Syncer>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<RCManager>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<MainThreadDispatcher>().size(), 1u);
  EXPECT_FALSE(capture.Contains(engine::LogLevel::Exception, ""));
  EXPECT_FALSE(capture.Contains(engine::LogLevel::Error, ""))
      << "the second pass runs as cleanly as the first";

  // Every screen shown now speaks German: no text whose English differs from its German is left.
  SettingsDialog* settings = SettingsDialog::Show();
  ASSERT_NE(settings, nullptr);
  scenario_.RunFor(1);
  EXPECT_EQ(settings->LanguageLabel()->GetText(), "Deutsch");
  const apptest::TermsTable table = apptest::TermsTable::Shipped();
  const std::map<std::string, std::string> english = table.Column("en");
  const std::map<std::string, std::string> german = table.Column("de");
  const std::set<std::string> shown = ShownTexts();
  // Terms that read the same in both languages are skipped, since they cannot tell which one is
  // shown. Texts are compared whole, so an English term inside a longer text is not noticed here.
  for (const auto& [term, text] : english) {
    if (text != german.at(term)) {
      EXPECT_EQ(shown.count(text), 0u) << "\"" << text << "\" (" << term << ") is still shown in English";
    }
  }
  // The loop above would also pass on a screen without texts; this asks for one that must be there
  // in German.
  EXPECT_EQ(shown.count(german.at("Settings")), 1u);
}

// All five switches happen in one run, each compared with the language before it, and the last
// returns to the English that the run began with.
TEST_F(LanguageSwitchTest, EachLanguageInTurnReplacesThePreviousOnesWordsPacksAndTexts) {
  ASSERT_TRUE(RunUntilMainScene());
  const apptest::TermsTable table = apptest::TermsTable::Shipped();
  std::string previous = "en";
  for (const char* code : {"ru", "de", "id", "pt-BR", "en"}) {
    SCOPED_TRACE(code);
    // Held by value, because the switch replaces the store's words and the comparison needs the
    // old ones.
    const std::vector<std::string> previousWords = WordsDataManager::Instance().GetWordsByLength(5);
    ASSERT_TRUE(SwitchThroughPopup(code));
    scenario_.RunFor(1);
    EXPECT_EQ(engine::Localization::CurrentLanguageCode(), code);
    EXPECT_EQ(PackLanguages(), std::set<std::string>{code});
    const std::vector<std::string>& words = WordsDataManager::Instance().GetWordsByLength(5);
    std::size_t shared = 0;
    for (const std::string& word : previousWords) {
      shared += std::count(words.begin(), words.end(), word);
    }
    EXPECT_LT(shared * 2, previousWords.size());

    SettingsDialog* settings = SettingsDialog::Show();
    ASSERT_NE(settings, nullptr);
    scenario_.RunFor(1);
    const std::map<std::string, std::string> now = table.Column(code);
    EXPECT_EQ(settings->LanguageLabel()->GetText(),
              SettingsDialog::LanguageLabelText(now.at("LanguageName")));
    const std::map<std::string, std::string> before = table.Column(previous);
    const std::set<std::string> shown = ShownTexts();
    for (const auto& [term, text] : before) {
      if (text != now.at(term)) {
        EXPECT_EQ(shown.count(text), 0u)
            << "\"" << text << "\" (" << term << ") is still shown in " << previous;
      }
    }
    // Settings is closed before the profile popup opens, and that one is closed before the next
    // round opens the language popup.
    settings->OnOkPressed();
    scenario_.RunFor(1);
    // The profile and its icon choice are opened for the terms they look up: a term missing from
    // the table would show in the run's log, which is checked after the loop.
    ProfileDialog* profile = ProfileDialog::Show(true);
    ASSERT_NE(profile, nullptr);
    scenario_.RunFor(1);
    profile->OnIconChoosePressed();
    profile->OnClosePressed();
    scenario_.RunFor(1);
    previous = code;
  }
  EXPECT_FALSE(runLog_.Contains(engine::LogLevel::Warning, "is missing from"))
      << "every screen shown found its terms in the table";
}

}  // namespace
