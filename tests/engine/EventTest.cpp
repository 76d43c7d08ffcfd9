// Events: subscriptions end with their token, their owner or the event, and firing tolerates changes.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenario.h"

namespace engine {
namespace {

// Serves as an owner for subscriptions and counts the calls its handlers get.
class Listener : public Component {
 public:
  int heard = 0;
};

TEST(EventTest, ATokenKeepsItsHandlerSubscribedWhileItLives) {
  Event<int> changed;
  std::vector<int> seen;
  {
    Subscription token = changed.Subscribe([&](int value) { seen.push_back(value); });
    changed.Invoke(1);
    // The move hands the subscription over without ending it: the handler still hears 2, and stops
    // when moved leaves the scope, before 3 is sent.
    Subscription moved = std::move(token);
    changed.Invoke(2);
    EXPECT_TRUE(moved.Active());
    EXPECT_FALSE(token.Active());
  }
  changed.Invoke(3);

  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_FALSE(changed.HasSubscribers());
}

TEST(EventTest, DestroyingTheOwnerStopsCallsAndFreesTheHandler) {
  Scenario run;
  Event<> ping;
  auto capturedState = std::make_shared<int>(0);
  // Once the shared pointer is moved into the handler, the handler holds the only strong
  // reference, so the weak pointer expires just when the handler itself is freed.
  std::weak_ptr<int> watch = capturedState;
  Listener& listener = GameObject::Create("Listener").AddComponent<Listener>();
  ping.Subscribe(listener, [&listener, state = std::move(capturedState)] { ++listener.heard; });
  ping.Invoke();
  EXPECT_EQ(listener.heard, 1);

  Destroy(listener.gameObject());
  // Destroy is carried out at the end of a frame, so a step is needed before the subscription
  // ends.
  run.Step();
  ping.Invoke();

  EXPECT_FALSE(ping.HasSubscribers());
  EXPECT_TRUE(watch.expired());
}

TEST(EventTest, AnEventThatGoesFirstLeavesItsTokensAndOwnersHarmless) {
  Scenario run;
  Listener& listener = GameObject::Create("Listener").AddComponent<Listener>();
  Subscription token;
  {
    Event<> shortLived;
    token = shortLived.Subscribe([] {});
    shortLived.Subscribe(listener, [] {});
  }
  EXPECT_FALSE(token.Active());
  // The event is already gone, so neither this call nor the owner's destruction below may reach
  // into it.
  token.Unsubscribe();
  Destroy(listener.gameObject());
  run.Step();
}

TEST(EventTest, UnsubscribeByOwnerEndsOnlyThatOwnersHandlers) {
  Scenario run;
  Event<> ping;
  Listener& a = GameObject::Create("A").AddComponent<Listener>();
  Listener& b = GameObject::Create("B").AddComponent<Listener>();
  ping.Subscribe(a, [&] { ++a.heard; });
  ping.Subscribe(a, [&] { ++a.heard; });
  ping.Subscribe(b, [&] { ++b.heard; });

  // Ends both handlers of a with one call; the one of b remains.
  ping.Unsubscribe(a);
  ping.Invoke();

  EXPECT_EQ(a.heard, 0);
  EXPECT_EQ(b.heard, 1);
  EXPECT_EQ(ping.SubscriberCount(), 1u);
}

TEST(EventTest, HandlersMaySubscribeAndUnsubscribeWhileTheEventFires) {
  Event<> fired;
  std::vector<std::string> calls;
  Subscription second;
  Subscription added;
  // In the first firing this handler ends second before its turn and subscribes added, which has
  // to wait for the next firing.
  Subscription first = fired.Subscribe([&] {
    calls.push_back("first");
    second.Unsubscribe();
    if (!added.Active()) {
      added = fired.Subscribe([&] { calls.push_back("added"); });
    }
  });
  second = fired.Subscribe([&] { calls.push_back("second"); });
  // Declared apart from its assignment so the handler can capture it by reference.
  Subscription self;
  self = fired.Subscribe([&] {
    calls.push_back("self");
    self.Unsubscribe();
  });

  fired.Invoke();
  fired.Invoke();

  EXPECT_EQ(calls, (std::vector<std::string>{"first", "self", "first", "added"}));
}

TEST(EventTest, InvokePropagatesAHandlersExceptionWhileTheLoggingFormGoesOn) {
  Event<> fired;
  int after = 0;
  // Subscribed first, so its exception stops Invoke before counting is reached; only the logging
  // form raises after to 1.
  Subscription failing = fired.Subscribe([] { throw std::runtime_error("handler failed"); });
  Subscription counting = fired.Subscribe([&] { ++after; });

  EXPECT_THROW(fired.Invoke(), std::runtime_error);
  LogCapture capture;
  fired.InvokeLoggingErrors();

  EXPECT_EQ(after, 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Exception, "handler failed"));
}

}  // namespace
}  // namespace engine
