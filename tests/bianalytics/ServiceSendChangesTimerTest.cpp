// The change-flush service with scripted publishers: when its timer starts, flushes and stops, skipped
// ticks, failing sends and prepares, and a change announced on another thread.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/SavableChanges/ServiceSendChangesTimer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "bianalytics/RecordingLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/HandlerList.h"
#include "engine/Scenario.h"

namespace Orvalle::DataStorage {
namespace {

using bianalytics::testing::RecordingLogger;

// A publisher whose changes and sends the test drives: a send ends when the test completes it, unless
// `instant`.
class ScriptedPublisher : public IPublisherChanges {
 public:
  bool instant = true;
  bool failSend = false;
  bool failPrepare = false;
  // A change moves through three counters: "changed" until it is prepared, "sending" until a send
  // finishes, then "saved".
  int changed = 0;
  int prepared = 0;
  int sends = 0;
  int sending = 0;
  int saved = 0;
  std::optional<engine::TaskCompletionSource<void>> open;

  // Counts the change before announcing it, so a handler that asks HasChangesToSend() at once gets
  // true.
  void Change() {
    ++changed;
    added_.Invoke();
  }
  engine::Subscription SubscribeOnAddedChanges(std::function<void()> handler) override {
    return added_.Subscribe(std::move(handler));
  }
  void UnsubscribeOnAddedChanges(engine::Subscription& subscription) override { subscription.Unsubscribe(); }
  void PrepareChangesToSend() override {
    // Throws before any counter moves, so the changes stay pending and a later prepare picks them
    // up.
    if (failPrepare) {
      throw std::runtime_error("prepare");
    }
    ++prepared;
    sending += changed;
    changed = 0;
  }
  engine::Task<void> SendChanges() override {
    ++sends;
    // A failed send leaves the changes in "sending" and does not put them back into "changed".
    // HasChangesToSend() is then false, so a retry cannot depend on that answer alone.
    if (failSend) {
      return engine::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("send")));
    }
    if (instant) {
      Finish();
      return engine::Task<void>::CompletedTask();
    }
    open.emplace();
    return open->GetTask();
  }
  // Needs a send left open by SendChanges(), as it uses the stored completion source. The counters
  // are settled before the result is set, so code that resumes on it sees the final "saved".
  void Complete() {
    Finish();
    open->SetResult();
  }
  bool HasChangesToSend() override { return changed > 0; }

 private:
  void Finish() {
    saved += sending;
    sending = 0;
  }
  HandlerList<> added_;
};

class ServiceSendChangesTimerTest : public ::testing::Test {
 protected:
  // Steps of 0.1 s.
  void Seconds(double seconds) { scenario_.Step(static_cast<int>(seconds * 10 + 0.5), 0.1); }

  engine::Scenario scenario_;
  RecordingLogger log_;
  std::shared_ptr<ScriptedPublisher> publisher_ = std::make_shared<ScriptedPublisher>();
  // Built after the publisher and the log it takes. The cooldown of 2 s is the base of all the
  // waiting times below.
  ServiceSendChangesTimer service_{{publisher_}, log_.Logger(), 2.0f};
};

TEST_F(ServiceSendChangesTimerTest, WithoutChangesNothingIsEverFlushed) {
  Seconds(10);
  EXPECT_EQ(publisher_->prepared, 0);
}

TEST_F(ServiceSendChangesTimerTest, OneChangeIsFlushedOneCooldownLaterAndThenTheTimerStops) {
  publisher_->Change();
  // At 1.9 s the cooldown is not over; 0.3 s more brings the total to 2.2 s, just past it. The 10
  // s afterwards would hold several more ticks if the timer still ran.
  Seconds(1.9);
  EXPECT_EQ(publisher_->sends, 0);
  Seconds(0.3);
  EXPECT_EQ(publisher_->sends, 1);
  EXPECT_EQ(publisher_->saved, 1);
  Seconds(10);
  EXPECT_EQ(publisher_->sends, 1);
}

TEST_F(ServiceSendChangesTimerTest, AChangeDuringALongSendWaitsForTheNextTickAndTicksDuringItAreSkipped) {
  publisher_->instant = false;
  publisher_->Change();
  Seconds(2.2);
  ASSERT_EQ(publisher_->sends, 1);
  publisher_->Change();
  // Five seconds span at least two ticks, and neither may start a second send while the first is
  // open. The change made meanwhile goes out on the first tick after Complete().
  Seconds(5);
  EXPECT_EQ(publisher_->sends, 1);
  publisher_->Complete();
  EXPECT_EQ(publisher_->saved, 1);
  Seconds(2.2);
  ASSERT_EQ(publisher_->sends, 2);
  publisher_->Complete();
  EXPECT_EQ(publisher_->saved, 2);
  Seconds(10);
  EXPECT_EQ(publisher_->sends, 2);
}

TEST_F(ServiceSendChangesTimerTest, AFailingSendIsRetriedEveryTickUntilOneSucceeds) {
  publisher_->failSend = true;
  publisher_->Change();
  // 6.5 s holds the ticks at 2, 4 and 6 s, hence three sends. The failures are retried but not
  // logged, as the last check shows.
  Seconds(6.5);
  EXPECT_EQ(publisher_->sends, 3);
  publisher_->failSend = false;
  Seconds(2.2);
  EXPECT_EQ(publisher_->sends, 4);
  Seconds(10);
  EXPECT_EQ(publisher_->sends, 4);
  EXPECT_TRUE(log_.Failures().empty());
}

TEST_F(ServiceSendChangesTimerTest, AFailingPrepareIsLoggedAndTheTimerGoesOnRepeating) {
  publisher_->failPrepare = true;
  publisher_->Change();
  // Ticks at 2 and 4 s give two logged failures, and no send follows a failed prepare.
  Seconds(4.5);
  EXPECT_EQ(log_.Failures(), (std::vector<std::string>{"prepare", "prepare"}));
  EXPECT_EQ(publisher_->sends, 0);
  publisher_->failPrepare = false;
  Seconds(2.2);
  EXPECT_EQ(publisher_->saved, 1);
  // A direct call passes the prepare failure on to its caller, whereas a tick logs it.
  EXPECT_THROW(
      {
        publisher_->failPrepare = true;
        service_.SendChanges();
      },
      std::runtime_error);
}

TEST_F(ServiceSendChangesTimerTest, AChangeFromAnotherThreadStartsTheTimerOnTheMainThread) {
  // join() ends the thread before the clock moves, so the publisher's plain counters are never
  // touched by two threads at once.
  std::thread([this] { publisher_->Change(); }).join();
  Seconds(2.3);
  EXPECT_EQ(publisher_->saved, 1);
}

}  // namespace
}  // namespace Orvalle::DataStorage
