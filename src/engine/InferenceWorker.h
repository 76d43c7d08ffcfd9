// Runs one loaded model on the CPU: feeds named one-value inputs through its layers and keeps the output of
// the last run.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/InferenceModel.h"
#include "engine/InferenceTensor.h"

namespace engine {

class InferenceWorker {
 public:
  using Inputs = std::map<std::string, InferenceTensor, std::less<>>;

  // A worker for the model, which it shares; the model must not be null.
  explicit InferenceWorker(std::shared_ptr<const InferenceModel> model);

  // Runs the network on the inputs, which must hold every input the model names (others are ignored);
  // InferenceError for a missing or released one. The output of an earlier run is replaced.
  void Execute(const Inputs& inputs);
  // The first value of the last run's output; InferenceError before any run.
  float PeekOutputFirst() const;

 private:
  std::shared_ptr<const InferenceModel> model_;
  std::vector<double> current_;
  std::vector<double> next_;
  bool hasOutput_ = false;
};

}  // namespace engine
