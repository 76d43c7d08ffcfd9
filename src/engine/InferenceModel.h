// A small feed-forward network read from a model resource: named one-value inputs scaled on entry, then dense
// layers with their activations. The format is our own JSON description (see Parse).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// A model that cannot be loaded or run: missing, malformed, or fed the wrong inputs.
class InferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class InferenceModel {
 public:
  enum class Activation { Linear, Relu };

  // One network input: the name it is fed under, and the affine map (value - offset) × scale it enters by.
  struct Input {
    std::string name;
    double offset = 0;
    double scale = 1;
  };

  // A dense layer: out[o] = activation(bias[o] + Σ weights[o × inputs + i] × in[i]).
  struct Layer {
    int inputs = 0;
    int outputs = 0;
    std::vector<double> weights;
    std::vector<double> bias;
    Activation activation = Activation::Linear;
  };

  // The model of the named JSON resource ("Model/model_v1"); InferenceError when it is missing or malformed.
  static std::shared_ptr<const InferenceModel> Load(std::string_view resourceName);
  // The model a description holds:
  //   {"format": "ffn-1",
  //    "inputs": [{"name": "global_lvl", "offset": 0, "scale": 0.01}, ...],
  //    "layers": [{"activation": "relu" | "linear", "weights": [[...one row per output...]], "bias": [...]}]}
  // InferenceError naming the first fault.
  static InferenceModel Parse(const nlohmann::json& description);

  const std::vector<Input>& Inputs() const { return inputs_; }
  const std::vector<Layer>& Layers() const { return layers_; }
  // The width of the output layer, at least 1.
  int OutputCount() const { return layers_.back().outputs; }

  static constexpr std::string_view kFormat = "ffn-1";

 private:
  std::vector<Input> inputs_;
  std::vector<Layer> layers_;
};

}  // namespace engine
