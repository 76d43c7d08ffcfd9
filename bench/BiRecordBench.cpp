// Cost of forming a BI event record and writing its text: the system part, two user properties and a
// six-member payload on a scripted device. Target: under 30 µs median.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bianalytics/Properties/PropertyBuilder.h"
#include "bianalytics/Properties/PropertyContainer.h"
#include "bianalytics/ScriptedDevice.h"
#include "bianalytics/Sending/FinalEventFormHandler.h"
#include "common/BiTextProperty.h"

namespace {

using namespace Orvalle::BiAnalytics;

// Builds the handler and payload once and times only ConvertToFinalEventJson, so reading the
// device's setup and creating properties are not in the figure. The handler gets two containers,
// "main_data" with the system properties and "state" with two fixed texts.
void BM_FormAndWriteARecord(benchmark::State& state) {
  bianalytics::testing::ScriptedDevice device;
  auto logger = device.Log().Logger();
  FinalEventFormHandler handler(
      {std::make_shared<PropertyContainer>(
           "main_data", PropertyBuilder(device.Settings(), device.Data(), logger).BuildSystemProperties(),
           logger),
       std::make_shared<PropertyContainer>(
           "state",
           PropertyList{std::make_shared<BiTextProperty>("player_level", "42"),
                        std::make_shared<BiTextProperty>("ab_group", "b")},
           logger)},
      logger);
  // The values mix strings, integers, a fraction and a boolean, so that writing more than one kind
  // of value is measured.
  BiDictionary payload;
  payload.Set("currency", "coins");
  payload.Set("amount", 150);
  payload.Set("balance", 1234.5);
  payload.Set("is_bonus", true);
  payload.Set("source", "level_end");
  payload.Set("level", 87);
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string json = handler.ConvertToFinalEventJson("currency_income", payload);
    bytes = json.size();
    benchmark::DoNotOptimize(json);
  }
  state.counters["record_bytes"] = static_cast<double>(bytes);
}
// The median is taken over five repetitions, and the single runs are left out of the report.
BENCHMARK(BM_FormAndWriteARecord)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
