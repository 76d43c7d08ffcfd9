// Tests of IdentityStartup.
#include <gtest/gtest.h>

#include <memory>

#include "app/Startup.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "lang/DateTime.h"

namespace {

// Two runs share one in-memory settings store, each in its own block so the first scenario is
// destroyed before the second begins. The second clock stands three days later, so keys still
// holding the first run's ticks show that a later start overwrites neither.
TEST(IdentityStartupTest, BootStoresTheFirstStartAndTheFirstOpenOnce) {
  auto store = engine::Settings::InMemory();
  engine::Settings::Use(store);
  const lang::DateTime first(2024, 4, 1, 9, 0, 0);
  {
    engine::Scenario scenario;
    scenario.Clock().SetUtcTicks(first.Ticks());
    app::RegisterStartup();
    scenario.Boot(app::kFirstScene);
  }
  {
    engine::Scenario scenario;
    scenario.Clock().SetUtcTicks(first.AddDays(3).Ticks());
    app::RegisterStartup();
    scenario.Boot(app::kFirstScene);
  }
  EXPECT_EQ(store->GetLong("FIRST_START_DATE_KEY"), first.Ticks());
  EXPECT_EQ(store->GetString("FirstOpenTicks"), std::to_string(first.Ticks()));
  engine::Settings::Use(nullptr);
}

}  // namespace
