// Runs one loaded model on the CPU.
#include "engine/InferenceWorker.h"

#include <algorithm>
#include <utility>

namespace engine {

// Runs the model's dense layers over two buffers that trade places after each layer. Execute must
// succeed before PeekOutputFirst, which reads the buffer the last layer filled.
InferenceWorker::InferenceWorker(std::shared_ptr<const InferenceModel> model) : model_(std::move(model)) {}

void InferenceWorker::Execute(const Inputs& inputs) {
  // Cleared first, so a run that throws leaves no output instead of half-filled inputs.
  hasOutput_ = false;
  const std::vector<InferenceModel::Input>& names = model_->Inputs();
  current_.resize(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto it = inputs.find(names[i].name);
    if (it == inputs.end()) {
      throw InferenceError("The input \"" + names[i].name + "\" is missing");
    }
    if (it->second.Disposed()) {
      throw InferenceError("The input \"" + names[i].name + "\" was released before the run");
    }
    // With offset 10 and scale 0.01, a value of 50 enters as 0.4.
    current_[i] = (static_cast<double>(it->second.Value()) - names[i].offset) * names[i].scale;
  }
  for (const InferenceModel::Layer& layer : model_->Layers()) {
    next_.assign(static_cast<std::size_t>(layer.outputs), 0.0);
    // Runs on through all rows without a reset, relying on the row order ParseLayer stores.
    const double* weight = layer.weights.data();
    for (int o = 0; o < layer.outputs; ++o) {
      double sum = layer.bias[static_cast<std::size_t>(o)];
      for (int i = 0; i < layer.inputs; ++i) {
        sum += *weight++ * current_[static_cast<std::size_t>(i)];
      }
      next_[static_cast<std::size_t>(o)] =
          layer.activation == InferenceModel::Activation::Relu ? std::max(sum, 0.0) : sum;
    }
    // This layer's outputs become the next one's inputs without a copy.
    std::swap(current_, next_);
  }
  hasOutput_ = true;
}

float InferenceWorker::PeekOutputFirst() const {
  if (!hasOutput_) {
    throw InferenceError("The worker has no output: run it first");
  }
  return static_cast<float>(current_.front());
}

}  // namespace engine
