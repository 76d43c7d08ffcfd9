// A small feed-forward network read from a model resource.
#include "engine/InferenceModel.h"

#include <cmath>
#include <unordered_set>

#include "engine/Resources.h"

namespace engine {
namespace {

// Turns a JSON description into a network whose shape has been checked, throwing InferenceError
// when a check fails. Load fetches the resource, passes it to Parse and puts the resource's name
// in front of the fault. Parse reads the inputs first, because their count is the width the first
// layer must accept, and then each layer in order. The helpers carry a path such as
// "layers[0].bias" along for the error text. InferenceWorker indexes weights and biases without
// checks of its own, so it depends on the counts enforced here.
double FiniteNumber(const nlohmann::json& value, const std::string& where) {
  if (!value.is_number()) {
    throw InferenceError(where + " is not a number");
  }
  const double number = value.get<double>();
  if (!std::isfinite(number)) {
    throw InferenceError(where + " is not finite");
  }
  return number;
}

// An absent member, another type and an empty array fail alike, so callers can count on one
// element; this is what gives a parsed model at least one layer and one output. The result refers
// into `object` and lives no longer than it.
const nlohmann::json& ArrayMember(const nlohmann::json& object, const char* member,
                                  const std::string& where) {
  auto it = object.find(member);
  if (it == object.end() || !it->is_array() || it->empty()) {
    throw InferenceError(where + " needs a non-empty array \"" + member + "\"");
  }
  return *it;
}

InferenceModel::Input ParseInput(const nlohmann::json& entry, const std::string& where) {
  if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
    throw InferenceError(where + " needs a \"name\" text");
  }
  InferenceModel::Input input;
  input.name = entry["name"].get<std::string>();
  // Both numbers are optional; the defaults of 0 and 1 feed the value in unchanged.
  if (entry.contains("offset")) {
    input.offset = FiniteNumber(entry["offset"], where + ".offset");
  }
  if (entry.contains("scale")) {
    input.scale = FiniteNumber(entry["scale"], where + ".scale");
  }
  return input;
}

InferenceModel::Layer ParseLayer(const nlohmann::json& entry, int inputs, const std::string& where) {
  if (!entry.is_object()) {
    throw InferenceError(where + " is not an object");
  }
  InferenceModel::Layer layer;
  layer.inputs = inputs;
  // There is no default activation: an absent one reads as empty text and is rejected as unknown.
  const std::string activation = entry.value("activation", std::string());
  if (activation == "relu") {
    layer.activation = InferenceModel::Activation::Relu;
  } else if (activation == "linear") {
    layer.activation = InferenceModel::Activation::Linear;
  } else {
    throw InferenceError(where + " has the unknown activation \"" + activation + "\"");
  }
  const nlohmann::json& rows = ArrayMember(entry, "weights", where);
  const nlohmann::json& bias = ArrayMember(entry, "bias", where);
  layer.outputs = static_cast<int>(rows.size());
  if (bias.size() != rows.size()) {
    throw InferenceError(where + " has " + std::to_string(bias.size()) + " biases for " +
                         std::to_string(rows.size()) + " outputs");
  }
  layer.weights.reserve(rows.size() * static_cast<std::size_t>(inputs));
  for (std::size_t o = 0; o < rows.size(); ++o) {
    const std::string row = where + ".weights[" + std::to_string(o) + "]";
    // A row of another length would shift the weights of the rows after it in the flat list.
    if (!rows[o].is_array() || rows[o].size() != static_cast<std::size_t>(inputs)) {
      throw InferenceError(row + " needs " + std::to_string(inputs) + " weights");
    }
    for (std::size_t i = 0; i < rows[o].size(); ++i) {
      // Rows are stored one after another: with 3 inputs, the weight of input 2 for output 1 lands
      // at index 1 × 3 + 2 = 5.
      layer.weights.push_back(FiniteNumber(rows[o][i], row));
    }
    layer.bias.push_back(FiniteNumber(bias[o], where + ".bias"));
  }
  return layer;
}

}  // namespace

std::shared_ptr<const InferenceModel> InferenceModel::Load(std::string_view resourceName) {
  std::shared_ptr<const nlohmann::json> description = Resources::Load(resourceName);
  if (!description) {
    throw InferenceError("The model \"" + std::string(resourceName) + "\" could not be read");
  }
  try {
    return std::make_shared<const InferenceModel>(Parse(*description));
  } catch (const InferenceError& e) {
    throw InferenceError("The model \"" + std::string(resourceName) + "\" is malformed: " + e.what());
  }
}

InferenceModel InferenceModel::Parse(const nlohmann::json& description) {
  if (!description.is_object() || description.value("format", std::string()) != kFormat) {
    throw InferenceError("the description is not of the format \"" + std::string(kFormat) + "\"");
  }
  InferenceModel model;
  const nlohmann::json& inputs = ArrayMember(description, "inputs", "the model");
  std::unordered_set<std::string> names;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    Input input = ParseInput(inputs[i], "inputs[" + std::to_string(i) + "]");
    // Values are fed by name, so two inputs of one name could not be told apart.
    if (!names.insert(input.name).second) {
      throw InferenceError("the input \"" + input.name + "\" is listed twice");
    }
    model.inputs_.push_back(std::move(input));
  }
  const nlohmann::json& layers = ArrayMember(description, "layers", "the model");
  // The width each layer must accept: with 4 inputs and a first layer of 8 outputs, the first
  // layer's rows need 4 weights and the second's 8.
  int width = static_cast<int>(model.inputs_.size());
  for (std::size_t l = 0; l < layers.size(); ++l) {
    model.layers_.push_back(ParseLayer(layers[l], width, "layers[" + std::to_string(l) + "]"));
    width = model.layers_.back().outputs;
  }
  return model;
}

}  // namespace engine
