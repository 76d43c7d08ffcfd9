// What a metasim command drives: the run of the game's logic without its screens, the steps given on the
// command line, and the output line of each state.
#pragma once

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Routine.h"
#include "engine/Scenario.h"

class MetaSimRun {
 public:
  explicit MetaSimRun(engine::Scenario& run) : run_(run) {}

  // Moves the device's and so the server's clock on, without running frames.
  void Advance(double hours);
  // Runs an engine's frame-stepped routine to its end; false when it did not end within a few frames.
  bool RunToEnd(engine::Routine routine);
  // Runs frames until `done` holds; false when it did not within a few frames.
  bool RunUntil(const std::function<bool()>& done);
  // One line of output.
  static void Print(const nlohmann::ordered_json& state) { std::cout << state.dump() << "\n"; }

 private:
  engine::Scenario& run_;
};

// A step of a command: its name and, for "advance", "solve" and "open-bag", its number.
struct MetaSimStep {
  std::string name;
  double amount = 0;
};

// Each runs its steps in order; 0 on success, 1 when a step fails (with a line on standard error).
int RunRace(MetaSimRun& run, const std::vector<MetaSimStep>& steps);
int RunTournament(MetaSimRun& run, const std::vector<MetaSimStep>& steps);
int RunBattlePass(MetaSimRun& run, const std::vector<MetaSimStep>& steps);
int RunPlants(MetaSimRun& run, const std::vector<MetaSimStep>& steps);
