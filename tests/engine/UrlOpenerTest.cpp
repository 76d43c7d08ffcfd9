// Opening web addresses: only plain https:// addresses pass; runs record them unless the system browser is
// used, which receives the address as one argument, never through a shell.
#include "engine/UrlOpener.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "PathsTestFolder.h"
#include "RealTimeWait.h"
#include "engine/Log.h"
#include "engine/Scenario.h"

namespace {

using engine::UrlOpener;

// Tests the address filter first, then what opening an accepted address does in two modes. By
// default OpenURL adds the address to the list that RecordedUrls returns; after
// UseSystemBrowser(true) it starts the xdg-open found on the PATH and records nothing. The browser
// tests put a script of that name first on the PATH and compare the arguments it wrote with the
// address. PATH belongs to the whole process, so the fixture saves it and puts it back.
TEST(UrlOpenerTest, OnlyPlainHttpsAddressesAreAccepted) {
  struct Case {
    std::string url;
    bool accepted;
  };
  const Case cases[] = {
      {"https://example.org/privacy", true},
      {"https://example.org/p?a=1&b=%20x", true},
      {"HTTPS://example.org", false},
      {"http://example.org", false},
      {"https://", false},
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help https://example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\nrm", false},
      {"https://exämple.org", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UrlOpener::IsAcceptable(c.url), c.accepted) << c.url;
  }
}

TEST(UrlOpenerTest, ARunWithoutBrowserRecordsAcceptedAddressesAndRefusesOthersWithAnError) {
  engine::Scenario run;
  engine::LogCapture capture;
  EXPECT_FALSE(UrlOpener::UsesSystemBrowser());
  EXPECT_TRUE(UrlOpener::OpenURL("https://example.org/privacy"));
  EXPECT_FALSE(UrlOpener::OpenURL("http://example.org/\x1b[2J"));
  EXPECT_EQ(UrlOpener::RecordedUrls(), std::vector<std::string>{"https://example.org/privacy"});
  // The escape byte is logged as "?", so a refused address cannot send control sequences to a
  // terminal showing the log.
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Refused to open \"http://example.org/?[2J\""));
}

// A stand-in opener on the PATH that writes its arguments, one per line, to a file.
class SystemBrowserTest : public ::testing::Test {
 protected:
  SystemBrowserTest() {
    const char* path = std::getenv("PATH");
    // Empty and unset are different states of PATH, and the optional keeps them apart for the
    // destructor.
    oldPath_ = path != nullptr ? std::optional<std::string>(path) : std::nullopt;
    // The script renames its output once it is complete, so a test that waits for xdg-open.args to
    // exist cannot read half of it.
    const std::filesystem::path script =
        folder_.Write("bin/xdg-open",
                      "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$0.args.tmp\"\n"
                      "mv \"$0.args.tmp\" \"$0.args\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const std::string bin = (folder_.Path() / "bin").string();
    // The folder goes first to win over an installed xdg-open; the old entries stay because the
    // script needs mv.
    setenv("PATH", (oldPath_ ? bin + ":" + *oldPath_ : bin).c_str(), 1);
  }
  ~SystemBrowserTest() override {
    if (oldPath_) {
      setenv("PATH", oldPath_->c_str(), 1);
    } else {
      unsetenv("PATH");
    }
  }
  std::string Arguments() const {
    std::ifstream file(folder_.Path() / "bin/xdg-open.args");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  engine::testing::TestFolder folder_;
  std::optional<std::string> oldPath_;
  engine::Scenario run_;
};

TEST_F(SystemBrowserTest, TheOpenerGetsTheAddressAsItsOnlyArgumentWithoutAShell) {
  UrlOpener::UseSystemBrowser(true);
  const std::string url = "https://example.org/p;touch${IFS}pwned&a=$(id)|b`x`";
  ASSERT_TRUE(UrlOpener::OpenURL(url));
  // The opener is a process of its own and does not follow the frame clock, hence the wait in real
  // time.
  ASSERT_TRUE(engine::testing::StepUntilReal(
      run_, [this] { return std::filesystem::exists(folder_.Path() / "bin/xdg-open.args"); }));
  EXPECT_EQ(Arguments(), url + "\n");
  EXPECT_TRUE(UrlOpener::RecordedUrls().empty());
}

TEST_F(SystemBrowserTest, AMissingOpenerIsReportedAsAFailure) {
  std::filesystem::remove(folder_.Path() / "bin/xdg-open");
  // With this folder as the whole PATH, an xdg-open installed on the machine cannot be found
  // instead.
  setenv("PATH", (folder_.Path() / "bin").c_str(), 1);
  UrlOpener::UseSystemBrowser(true);
  engine::LogCapture capture;
  EXPECT_FALSE(UrlOpener::OpenURL("https://example.org"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "xdg-open could not start"));
}

}  // namespace
