// Tests of the service layer's debug window: the log viewer's rows, colours and shared text, the page
// registry and the copy button.
#include "debug/DebugWindows/UILoggerManger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/CopyToClipboard.h"
#include "debug/DebugWindows/DebugWindow.h"
#include "debug/DebugWindows/DebugWindowController.h"
#include "debug/DebugWindows/LogMessageHolder.h"
#include "debug/DebugWindows/SDKDebugMenuPagesManager.h"
#include "engine/DebugPanel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/Widgets.h"
#include "services/ServiceCallLog.h"

namespace {

using DebugWindows::LogMessageHolder;
using DebugWindows::UILoggerManger;

// Each test starts from a freshly built debug window over in-memory settings. Log lines reach the
// viewer either directly through AddMessage or through engine::Log, and the results are read from
// the rows, the shared text and the recorded service calls. What follows the frame clock, such as
// engine lines, the opener button and the copy status, is checked after the scenario has stepped.
// The page and copy tests find their objects in the same built window.
class LogViewerTest : public ::testing::Test {
 protected:
  // The settings are swapped before the window is built, so anything the build reads or stores
  // stays in memory. Build also comes before Instance, which is expected to return the viewer it
  // made.
  LogViewerTest() {
    engine::Settings::Use(engine::Settings::InMemory());
    DebugWindows::DebugWindow::Build();
    viewer_ = UILoggerManger::Instance();
  }
  // The destructor body runs before the members are destroyed, so the settings are handed back
  // while scenario_ still exists.
  ~LogViewerTest() override { engine::Settings::Use(nullptr); }

  // Searches afresh on each call, so rows added since the last call are included. The tests rely
  // on arrival order: rows[0] is the first message added.
  std::vector<LogMessageHolder*> Rows() { return engine::FindObjectsOfType<LogMessageHolder>(true); }

  // Declared first, so it exists before the constructor body builds the window and is destroyed
  // after the log capture.
  engine::Scenario scenario_;
  engine::LogCapture quiet_;
  UILoggerManger* viewer_ = nullptr;
};

TEST_F(LogViewerTest, ARepeatedLineGetsTwoRowsButOneSharedEntry) {
  ASSERT_NE(viewer_, nullptr);
  viewer_->AddMessage("low fuel", std::string("at main"), engine::LogType::Warning);
  viewer_->AddMessage("low fuel", std::string("at main"), engine::LogType::Warning);
  viewer_->AddMessage("no trace", std::nullopt, engine::LogType::Assert);
  // An empty trace and an absent one are both covered, because both must print the same empty
  // trace line.
  viewer_->AddMessage("empty trace", std::string(), engine::LogType::Exception);
  EXPECT_EQ(Rows().size(), 4u);
  // An entry is the type, the message, a "__" line, the trace and a blank line. The two equal
  // warnings give one entry although they have two rows. Without a trace its line is empty, hence
  // three line breaks after "__".
  EXPECT_EQ(viewer_->SharedText(),
            "Warning\nlow fuel\n__\nat main\n\n"
            "Assert\nno trace\n__\n\n\n"
            "Exception\nempty trace\n__\n\n\n");
  viewer_->ShareLog();
  const std::vector<services::ServiceCall> shared =
      services::ServiceCallLog::Instance().CallsOf("android", "ShareChooser");
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(std::get<std::string>(*shared[0].Argument("title")), "Logs");
}

TEST_F(LogViewerTest, RowsAreColouredByTypeAndAClickShowsTheLineWithItsTrace) {
  struct Case {
    engine::LogType type;
    engine::Color color;
  };
  // The yellow of a warning is 235/255 green and 4/255 blue written as floats. Assert shares the
  // white of a plain log line, while Error and Exception share red.
  for (const Case& c :
       {Case{engine::LogType::Error, {1, 0, 0, 1}}, Case{engine::LogType::Exception, {1, 0, 0, 1}},
        Case{engine::LogType::Warning, {1, 0.92156863F, 0.015686275F, 1}},
        Case{engine::LogType::Assert, {1, 1, 1, 1}}, Case{engine::LogType::Log, {1, 1, 1, 1}}}) {
    EXPECT_EQ(LogMessageHolder::LogTypeColor(c.type), c.color) << engine::LogTypeName(c.type);
  }
  viewer_->AddMessage("traced", std::string("frame 1"), engine::LogType::Assert);
  viewer_->AddMessage("untraced", std::nullopt, engine::LogType::Log);
  std::vector<LogMessageHolder*> rows = Rows();
  // Stops the test before rows[0] and rows[1] are indexed if a row is missing.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->_logTextField->Color(), (engine::Color{1, 1, 1, 1}));
  // The click copies the row's text into the viewer's detail field as message, line break, trace.
  rows[0]->OnClickMessage();
  EXPECT_EQ(viewer_->logPlace->GetText(), "traced\nframe 1");
  // A line without a trace shows the stack of its arrival, but keeps no trace of its own.
  EXPECT_FALSE(rows[1]->Trace().empty());
  EXPECT_FALSE(rows[1]->Message()._logTrace.has_value());
}

TEST_F(LogViewerTest, EngineLinesArriveAtTheNextFrameAndIllFormedBytesAreReplaced) {
  // The byte 0xff can never occur in UTF-8. The space after it also ends the hex escape in the
  // literal.
  engine::Log::Error("broken \xff text");
  // Nothing is shown yet: a line logged through the engine waits for the next step, unlike a
  // direct AddMessage.
  EXPECT_TRUE(Rows().empty());
  scenario_.Step();
  std::vector<LogMessageHolder*> rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  // The one bad byte becomes EF BF BD, the UTF-8 form of the replacement character U+FFFD, and the
  // text around it is kept.
  EXPECT_EQ(rows[0]->_logTextField->GetText(), "broken \xef\xbf\xbd text");
  EXPECT_EQ(rows[0]->_logTextField->Color(), (engine::Color{1, 0, 0, 1}));
}

TEST_F(LogViewerTest, PagesAreOpenedByIndexAndTheOpenerFollowsTheGate) {
  DebugWindows::SDKDebugMenuPagesManager* pages = DebugWindows::SDKDebugMenuPagesManager::Instance();
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->PageCount(), 0);
  // The factory must create the page under the parent it is given, since the test later finds the
  // pages as children of sdkMenuParent.
  const auto page = [](engine::GameObject& parent) -> engine::GameObject& {
    return engine::Widgets::CreateElement(parent, "Page").gameObject();
  };
  pages->AddDebugWindow(page, "Ads");
  pages->AddDebugWindow(page, "Push");
  std::vector<std::string> labels;
  for (engine::GameObject* button : pages->windowSwitcher->Children()) {
    labels.push_back(button->GetComponentInChildren<engine::Text>(true)->GetText());
  }
  // The buttons keep the order of registration, which is also the order of the indexes that
  // OpenWindow takes.
  EXPECT_EQ(labels, (std::vector<std::string>{"Ads", "Push"}));
  std::vector<engine::GameObject*> made;
  for (engine::GameObject* child : pages->sdkMenuParent->Children()) {
    made.push_back(child);
  }
  ASSERT_EQ(made.size(), 2u);
  EXPECT_FALSE(made[0]->ActiveSelf());
  // Indexes start at 0, so 1 opens "Push" and leaves "Ads" inactive.
  pages->OpenWindow(1);
  EXPECT_FALSE(made[0]->ActiveSelf());
  EXPECT_TRUE(made[1]->ActiveSelf());

  auto* controller = engine::FindObjectOfType<DebugWindows::DebugWindowController>();
  ASSERT_NE(controller, nullptr);
  scenario_.Step();
  EXPECT_FALSE(controller->openMenuObject->ActiveSelf());
  engine::DebugPanel::SetTriggerEnabled(true);
  scenario_.Step();
  EXPECT_TRUE(controller->openMenuObject->ActiveSelf());
  controller->OpenDebugWindow();
  EXPECT_TRUE(controller->mainMenu->ActiveSelf());
  // Closing the gate hides the opener and also shuts a menu that is already open, at the next
  // step.
  engine::DebugPanel::SetTriggerEnabled(false);
  scenario_.Step();
  EXPECT_FALSE(controller->mainMenu->ActiveSelf());
  EXPECT_FALSE(controller->openMenuObject->ActiveSelf());
}

TEST_F(LogViewerTest, TheCopyStatusStaysGreenForThreeSecondsAfterTheLastClick) {
  auto* copier = engine::FindObjectOfType<CopyToClipboard>(true);
  ASSERT_NE(copier, nullptr);
  // The gate must be open before the window is, because a step with the gate closed would shut the
  // menu again.
  engine::DebugPanel::SetTriggerEnabled(true);
  engine::FindObjectOfType<DebugWindows::DebugWindowController>()->OpenDebugWindow();
  scenario_.Step();
  EXPECT_EQ(copier->_infoText->GetText(), "[COPY TO CLIPBOARD]");
  EXPECT_EQ(copier->_infoText->Color(), (engine::Color{1, 0, 1, 1}));
  copier->CopyStringToClipboard();
  scenario_.RunFor(2);
  // The second click restarts the three seconds. The first would have run out at 3 s, but at 4 s
  // the status is still green. It ends at 5 s, so 1.2 s more, at 5.2 s, shows the idle label.
  copier->CopyStringToClipboard();
  scenario_.RunFor(2);
  EXPECT_EQ(copier->_infoText->GetText(), "[SUCSESS]");
  EXPECT_EQ(copier->_infoText->Color(), (engine::Color{0, 1, 0, 1}));
  scenario_.RunFor(1.2);
  EXPECT_EQ(copier->_infoText->GetText(), "[COPY TO CLIPBOARD]");
  const std::vector<services::ServiceCall> copied =
      services::ServiceCallLog::Instance().CallsOf("android", "Clipboard");
  // Both clicks copy, even though the second came while the status was still green.
  ASSERT_EQ(copied.size(), 2u);
  EXPECT_EQ(std::get<std::string>(*copied[0].Argument("text")), "unknown");
}

}  // namespace
