// A synced server clock whose connectivity checks succeed, answered from a route table.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/Syncer.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/HttpRouteTable.h"
#include "engine/Scenario.h"
#include "services/local/LocalEndpoints.h"

namespace testing_support {

// The server answers `serverMillis` (Unix milliseconds) as its time; runs frames until the Syncer is
// connected.
inline void ConnectServer(engine::Scenario& scenario, const std::shared_ptr<engine::HttpRouteTable>& routes,
                          std::int64_t serverMillis) {
  engine::Http::UseTransport(routes);
  services::LocalEndpoints::SetBaseUrl("http://127.0.0.1:8");
  engine::HttpRouteTable::Route time;
  time.responseCode = 200;
  time.body = std::to_string(serverMillis);
  routes->Add("http://127.0.0.1:8/getTime", time);
  for (int i = 1; i <= services::LocalEndpoints::kConnectivityCheckCount; ++i) {
    engine::HttpRouteTable::Route check;
    check.responseCode = 204;
    routes->Add("http://127.0.0.1:8/connectivity/" + std::to_string(i), check);
  }
  engine::GameObject::Create("Host").AddComponent<Syncer>().Initialize();
  ASSERT_TRUE(scenario.RunUntil([] { return Syncer::Connected(); }, 300));
}

}  // namespace testing_support
