// The loading flag holder: the last one created is the instance, and its flag is set once loading ends.
#include "core/FirebaseLoadingManager.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Scenario.h"

namespace {

TEST(FirebaseLoadingManagerTest, TheLastCreatedIsTheInstanceAndKeepsItsOwnFlag) {
  engine::Scenario scenario;
  EXPECT_EQ(FirebaseLoadingManager::Instance(), nullptr);
  auto& first = engine::GameObject::Create("First").AddComponent<FirebaseLoadingManager>();
  auto& second = engine::GameObject::Create("Second").AddComponent<FirebaseLoadingManager>();
  EXPECT_EQ(FirebaseLoadingManager::Instance(), &second);
  EXPECT_FALSE(second.IsGameLoaded());
  second.ApplicationLoadingComplete();
  EXPECT_TRUE(second.IsGameLoaded());
  EXPECT_FALSE(first.IsGameLoaded());
  engine::Destroy(second.gameObject());
  scenario.Step();
  EXPECT_EQ(FirebaseLoadingManager::Instance(), nullptr);
}

}  // namespace
