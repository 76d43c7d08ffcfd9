// The terms table: reading it by RFC 4180, translating in the current language, switching language, missing
// terms, malformed rows, categories and formats; and the table the game ships.
#include "engine/Localization.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "PathsTestFolder.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Process.h"
#include "engine/Resources.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"

namespace engine {
namespace {

// Writes small CSV tables into a test data folder and checks what Localization reads, translates
// and logs from them. The fixture points Paths at its folder and Settings at an in-memory store,
// and WriteTable resets the process so that a table read earlier doesn't stay in use. A test then
// picks a language, translates terms and looks at the captured log lines. The language choice
// lives in Settings, so it outlasts a process reset within a test. The last suite goes without the
// fixture and reads the real table.
constexpr std::string_view kTablePath = "resources/Localization/terms.csv";

// A data folder holding only a terms table, a fresh settings store and a new run.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Paths::SetDataDir(folder_.Path());
    Settings::Use(Settings::InMemory());
  }
  void TearDown() override {
    // The run ends first, while the store and folder it used are still in place.
    Process::Reset();
    Settings::Use(nullptr);
    Paths::SetDataDir({});
  }
  // Replaces the table and starts a new run; a language chosen before the call stays in the
  // settings store.
  void WriteTable(std::string_view text) {
    folder_.Write(kTablePath, text);
    Process::Reset();
  }

  // Destroyed only after TearDown has run, so Paths no longer points at the folder by then.
  testing::TestFolder folder_;
};

// Some rows are there for edge cases: the language name is blank for German, "empty" is blank
// throughout, and "ComplimentsExtra" begins with the name of another category.
constexpr std::string_view kTable =
    "Term,ru,en,de\n"
    "LanguageName,Русский,English,\n"
    "play,Играть,Play,Spielen\n"
    "Level N,Уровень {0},Level {0},Level {0}\n"
    "empty,,,\n"
    "Compliments/great,Отлично!,Great!,Großartig!\n"
    "Compliments/fine,Хорошо,Fine,Gut\n"
    "ComplimentsExtra/no,-,-,-\n"
    "Plants/leaf,Лист,Leaf,Blatt\n";

TEST_F(LocalizationTest, TranslatesInTheCurrentLanguageAndFollowsASwitch) {
  WriteTable(kTable);
  // Chosen explicitly, since the default would depend on the locale of the machine running the
  // test.
  ASSERT_TRUE(Localization::SetCurrentLanguageCode("ru"));
  EXPECT_EQ(Localization::CurrentLanguageCode(), "ru");
  EXPECT_EQ(Localization::Translate("play"), "Играть");
  EXPECT_EQ(Localization::CurrentLanguageName(), "Русский");

  ASSERT_TRUE(Localization::SetCurrentLanguageCode("de"));
  EXPECT_EQ(Localization::Translate("play"), "Spielen");
  EXPECT_EQ(Localization::Translate("empty"), "") << "an empty translation stays empty";
  EXPECT_EQ(Localization::LanguageCodes(), (std::vector<std::string>{"ru", "en", "de"}));
  EXPECT_EQ(Localization::CurrentLanguageName(), "de") << "without a name the code stands in";
}

TEST_F(LocalizationTest, TheChosenLanguageSurvivesANewRunAndAnUnknownOneIsRefused) {
  WriteTable(kTable);
  ASSERT_TRUE(Localization::SetCurrentLanguageCode("de"));
  {
    LogCapture capture;
    // A code without a column returns false and logs an error, and the earlier choice of German
    // stays, as the checks after the reset show.
    EXPECT_FALSE(Localization::SetCurrentLanguageCode("fr"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "fr"));
  }
  // Drops the state of the run but not the settings store, so "de" can only come back from there.
  Process::Reset();
  EXPECT_EQ(Localization::CurrentLanguageCode(), "de");
  EXPECT_EQ(Localization::Translate("play"), "Spielen");
}

TEST_F(LocalizationTest, WithoutAChoiceTheDeviceLanguageOrEnglishIsTaken) {
  WriteTable(kTable);
  struct Case {
    const char* locale;
    const char* expected;
  };
  const char* saved = std::getenv("LC_ALL");
  // Copied into a string because a later setenv may invalidate the pointer from getenv; nullopt
  // keeps an unset variable apart from an empty one.
  const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
  // Region and encoding are ignored, so "de_DE.UTF-8" gives "de". French has no column and "C"
  // names no language, so both end at English.
  for (const Case& c :
       {Case{"de_DE.UTF-8", "de"}, Case{"ru_RU", "ru"}, Case{"fr_FR.UTF-8", "en"}, Case{"C", "en"}}) {
    ::setenv("LC_ALL", c.locale, 1);
    // Makes the language be picked anew for each locale; no test step here stores a choice, which
    // would come before the device language.
    Process::Reset();
    EXPECT_EQ(Localization::CurrentLanguageCode(), c.expected) << c.locale;
  }
  // The environment belongs to the whole test process, so later tests must find it as it was.
  if (previous) {
    ::setenv("LC_ALL", previous->c_str(), 1);
  } else {
    ::unsetenv("LC_ALL");
  }
}

TEST_F(LocalizationTest, AMissingTermIsLoggedOncePerRunAndShownAsItself) {
  WriteTable(kTable);
  LogCapture capture;
  EXPECT_EQ(Localization::Translate("no such term"), "no such term");
  EXPECT_EQ(Localization::Translate("no such term"), "no such term");
  EXPECT_EQ(capture.Lines().size(), 1u);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"no such term\""));

  Process::Reset();
  Localization::Translate("no such term");
  // The capture spans both runs, so the total is one line from each.
  EXPECT_EQ(capture.Lines().size(), 2u) << "a new run reports it again";
}

TEST_F(LocalizationTest, AMissingTableLeavesEveryTermUntranslated) {
  // No table is written, so the fixture's folder has none; the reset drops one that an earlier
  // test may have loaded.
  Process::Reset();
  LogCapture capture;
  EXPECT_EQ(Localization::Translate("play"), "play");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "terms.csv"));
  EXPECT_EQ(Localization::CurrentLanguageCode(), "en");
}

TEST_F(LocalizationTest, QuotedFieldsKeepCommasQuotesAndLineBreaks) {
  // The first three bytes are a UTF-8 byte order mark, which must not become part of the header
  // "Term". Rows end in CRLF, a doubled quote inside quotes stands for one, and the bare line feed
  // inside quotes belongs to the field.
  WriteTable(
      "\xEF\xBB\xBFTerm,ru,en\r\n"
      "\"a, b\",\"x \"\"y\"\"\",\"line one\nline two\"\r\n"
      "plain,p,\"\"\r\n");
  ASSERT_TRUE(Localization::SetCurrentLanguageCode("ru"));
  EXPECT_EQ(Localization::Translate("a, b"), "x \"y\"");
  ASSERT_TRUE(Localization::SetCurrentLanguageCode("en"));
  EXPECT_EQ(Localization::Translate("a, b"), "line one\nline two");
  EXPECT_EQ(Localization::Translate("plain"), "");
}

TEST_F(LocalizationTest, MalformedRowsAreLoggedAndSkippedAndTheRestIsKept) {
  WriteTable(
      "Term,ru,en\n"
      "short,only one\n"
      "bad\"quote,a,b\n"
      "\"closed\"late,a,b\n"
      ",no term,x\n"
      "good,хорошо,good\n"
      "good,again,again\n"
      "open,\"never closed,x\n"
      "lost,потеряно,lost\n");
  // Has to exist before the first Localization call, which reads the table and logs the bad rows.
  LogCapture capture;
  ASSERT_TRUE(Localization::SetCurrentLanguageCode("ru"));
  EXPECT_EQ(Localization::Translate("good"), "хорошо") << "a duplicate row does not replace the first";
  for (const char* line : {"line 2:", "line 3:", "line 4:", "line 5:", "line 7:", "line 8:"}) {
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, line)) << line;
  }
  // The row is dropped whole: even the Russian field it does have isn't used.
  EXPECT_EQ(Localization::Translate("short"), "short");
  EXPECT_EQ(Localization::Translate("lost"), "lost") << "an open quote swallows the rest of the file";
}

TEST_F(LocalizationTest, ACategoryHoldsTheTermsNamedUnderItInTableOrder) {
  WriteTable(kTable);
  // The name must match up to the slash, so "ComplimentsExtra/no" is left out. Table order puts
  // "great" before "fine", which sorting would reverse.
  EXPECT_EQ(Localization::TermsOfCategory("Compliments"),
            (std::vector<std::string>{"Compliments/great", "Compliments/fine"}));
  EXPECT_EQ(Localization::TermsOfCategory("Plants"), std::vector<std::string>{"Plants/leaf"});
  EXPECT_TRUE(Localization::TermsOfCategory("Nothing").empty());
}

TEST_F(LocalizationTest, FormatFillsTheTranslationAndShowsABadOneUnformatted) {
  WriteTable("Term,en\nLevel N,Level {0}\nbroken,Level {1\n");
  EXPECT_EQ(Localization::Format("Level N", 12), "Level 12");
  LogCapture capture;
  // The unclosed brace makes the format invalid; the caller gets the raw translation and the log
  // gets the error.
  EXPECT_EQ(Localization::Format("broken", 12), "Level {1");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"broken\""));
}

// The table the game ships: every row reads, in every offered language.
TEST(LocalizationTableTest, TheShippedTableTranslatesEveryTermIntoEveryLanguage) {
  Settings::Use(Settings::InMemory());
  Scenario run;
  LogCapture capture;
  EXPECT_EQ(Localization::LanguageCodes(), (std::vector<std::string>{"ru", "en", "de", "id", "pt-BR"}));
  for (const std::string& code : Localization::LanguageCodes()) {
    ASSERT_TRUE(Localization::SetCurrentLanguageCode(code));
    // The name falls back to the code when its cell is empty, so a difference proves the cell is
    // filled.
    EXPECT_NE(Localization::CurrentLanguageName(), code);
    for (const char* term : {"kvx_game_title", "kvxc_game_title", "play", "yes", "no", "Loading circle"}) {
      EXPECT_FALSE(Localization::Translate(term).empty()) << term << " in " << code;
    }
    EXPECT_NE(Localization::Format("Level N", 7).find('7'), std::string::npos) << code;
    EXPECT_FALSE(Localization::TermsOfCategory("Compliments").empty());
  }
  // Catches what the non-empty checks can't: a missing term is returned as itself but logs a
  // warning. The message calls front() only on failure, when there is at least one line.
  EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front().text;
  Settings::Use(nullptr);
}

}  // namespace
}  // namespace engine
