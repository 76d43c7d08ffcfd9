// The composite save handler: routing a change to the first accepting handler, announcing it, logging what
// fails, and one send task over all handlers.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/HandlerDocumentSaveComposite.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "bianalytics/RecordingLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IDocumentStored.h"
#include "engine/Scenario.h"

namespace Orvalle::DataStorage {
namespace {

using bianalytics::testing::RecordingLogger;

// Exercises the composite with scripted handlers in place of ones that write files. A change
// enters through the composite, goes to a handler that accepts it and is then announced to
// listeners; each handler's counter shows who received it. Sending is driven by hand, since every
// scripted handler exposes the source of its send task. The document type is a bare stand-alone
// struct, as the handlers never look inside it.
struct Doc {
  std::string id;
};

// A handler whose answers are fixed by the test: whether it accepts changes is set at
// construction, and pending turns true with a change and false on prepare.
class ScriptedHandler : public IHandlerDocumentSave<Doc> {
 public:
  explicit ScriptedHandler(bool accepts) : accepts_(accepts) {}
  int changes = 0;
  bool pending = false;
  // The test completes or fails this source itself, so it decides when and how the handler's send
  // ends.
  engine::TaskCompletionSource<void> send;

  bool HasChangesToSend() override { return pending; }
  bool CanAddChange(const std::shared_ptr<Doc>&) override { return accepts_; }
  void AddDocumentChange(const std::shared_ptr<Doc>&, const std::string&, FieldValue) override {
    ++changes;
    pending = true;
  }
  void PrepareChangesToSend() override { pending = false; }
  engine::Task<void> SendChanges() override { return send.GetTask(); }

 private:
  bool accepts_;
};

using Handlers = HandlerDocumentSaveComposite<Doc>::Handlers;

TEST(HandlerDocumentSaveCompositeTest, GivesEachChangeToTheFirstAcceptingHandlerAndAnnouncesItOnce) {
  struct Case {
    std::vector<bool> accepts;
    std::vector<int> changes;
    int announced;
  };
  // Each row gives what the handlers accept, how many changes each receives and how often
  // listeners are told. With {true, true} the first takes the change and the second gets none,
  // hence {1, 0}. With no handler, or none accepting, the change is dropped without an
  // announcement or a logged failure.
  const Case cases[] = {
      {{}, {}, 0},
      {{true, true}, {1, 0}, 1},
      {{false, true}, {0, 1}, 1},
      {{false, false}, {0, 0}, 0},
  };
  for (const Case& c : cases) {
    auto handlers = std::make_shared<Handlers>();
    std::vector<std::shared_ptr<ScriptedHandler>> scripted;
    for (bool accepts : c.accepts) {
      scripted.push_back(std::make_shared<ScriptedHandler>(accepts));
      handlers->push_back(scripted.back());
    }
    RecordingLogger log;
    HandlerDocumentSaveComposite<Doc> composite(handlers, log.Logger());
    int announced = 0;
    auto token = composite.SubscribeOnAddedChanges([&] { ++announced; });
    composite.AddDocumentChange(std::make_shared<Doc>(), "k", "v");
    EXPECT_EQ(announced, c.announced);
    for (std::size_t i = 0; i < scripted.size(); ++i) {
      EXPECT_EQ(scripted[i]->changes, c.changes[i]) << i;
    }
    // Only a handler that received the change is pending, so the composite reports changes exactly
    // in the rows with an announcement.
    EXPECT_EQ(composite.HasChangesToSend(), c.announced > 0);
    EXPECT_TRUE(log.Failures().empty());
  }
  EXPECT_THROW(HandlerDocumentSaveComposite<Doc>(nullptr, nullptr), std::invalid_argument);
}

TEST(HandlerDocumentSaveCompositeTest, AThrowingListenerIsLoggedAfterTheChangeWasApplied) {
  auto handler = std::make_shared<ScriptedHandler>(true);
  RecordingLogger log;
  // The null entry shows that the composite skips empty places in its list and still reaches the
  // handler behind them.
  HandlerDocumentSaveComposite<Doc> composite(std::make_shared<Handlers>(Handlers{nullptr, handler}),
                                              log.Logger());
  // The listener throws on both changes. Two counted changes and two logged failures show that the
  // exception does not reach the caller, undo the change or end the subscription.
  auto token = composite.SubscribeOnAddedChanges([] { throw std::runtime_error("listener"); });
  composite.AddDocumentChange(std::make_shared<Doc>(), "k", "v");
  composite.AddDocumentChange(std::make_shared<Doc>(), "k", "w");
  EXPECT_EQ(handler->changes, 2);
  EXPECT_EQ(log.Failures(), (std::vector<std::string>{"listener", "listener"}));
}

TEST(HandlerDocumentSaveCompositeTest, SendEndsOnceEveryHandlersSendHasEndedWithTheirFailure) {
  engine::Scenario scenario;
  auto first = std::make_shared<ScriptedHandler>(true);
  auto second = std::make_shared<ScriptedHandler>(true);
  HandlerDocumentSaveComposite<Doc> composite(std::make_shared<Handlers>(Handlers{first, second}), nullptr);
  engine::Task<void> sending = composite.SendChanges();
  // The first send fails while the second is still open. The combined task must stay open for now,
  // since ending early would report the flush as over while a handler is still writing.
  first->send.SetException(std::make_exception_ptr(std::runtime_error("disk")));
  scenario.Step(2);
  EXPECT_FALSE(sending.IsCompleted());
  second->send.SetResult();
  scenario.Step(2);
  // The first handler's failure is kept until the second has ended and then becomes the result,
  // although the second succeeded.
  ASSERT_TRUE(sending.IsFaulted());
  EXPECT_THROW(sending.ThrowUnlessSucceeded(), std::runtime_error);

  // With no handlers there is nothing to wait for, so the task is complete at once.
  HandlerDocumentSaveComposite<Doc> empty(std::make_shared<Handlers>(), nullptr);
  EXPECT_TRUE(empty.SendChanges().IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Orvalle::DataStorage
