// Tests of Inference.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PathsTestFolder.h"
#include "engine/InferenceModel.h"
#include "engine/InferenceWorker.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

// Two inputs, a ReLU layer of two units and a linear output:
// h0 = relu(1 + 2·a' − b'), h1 = relu(−3 + a' + b'), out = 0.5 + h0 − 2·h1, where a' = (a − 1) × 2 and b' =
// b.
constexpr std::string_view kSmallModel = R"({
  "format": "ffn-1",
  "inputs": [{"name": "a", "offset": 1, "scale": 2}, {"name": "b"}],
  "layers": [
    {"activation": "relu", "weights": [[2, -1], [1, 1]], "bias": [1, -3]},
    {"activation": "linear", "weights": [[1, -2]], "bias": [0.5]}
  ]
})";

// Gives every test its own data directory with an empty resource cache, so a model loaded by one
// test can't answer a load in another. Tests write the model text through WriteModel, load it
// under the name "Model/test", and run it through a worker or read the failure text.
class InferenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Paths::SetDataDir(folder_.Path());
    Resources::ClearCache();
  }
  void TearDown() override {
    Resources::ClearCache();
    // TearDown runs before folder_ is destroyed, so the global data path stops naming the folder
    // while it still exists.
    Paths::SetDataDir({});
  }
  // The fixed path has to match the name the tests load: "Model/test" is looked up as
  // resources/Model/test.json under the data directory.
  void WriteModel(std::string_view text) { folder_.Write("resources/Model/test.json", text); }
  // The load failure's message, or "" when the model loaded.
  std::string LoadFailure() {
    LogCapture quiet;
    // Callers rewrite the same file between calls. Without this, a load could be answered from
    // what an earlier one left under the same name.
    Resources::ClearCache();
    try {
      InferenceModel::Load("Model/test");
    } catch (const InferenceError& e) {
      return e.what();
    }
    return "";
  }

  testing::TestFolder folder_;
};

// Also passes an input the model doesn't list, so each use checks that extra names are ignored.
float Evaluate(InferenceWorker& worker, float a, float b) {
  worker.Execute({{"a", InferenceTensor(a)}, {"b", InferenceTensor(b)}, {"unused", InferenceTensor(9)}});
  return worker.PeekOutputFirst();
}

TEST_F(InferenceTest, ScalesTheInputsAndRunsTheLayersWithTheirActivations) {
  WriteModel(kSmallModel);
  // One worker serves all the cases, so a run that kept values from the one before would give
  // wrong sums.
  InferenceWorker worker(InferenceModel::Load("Model/test"));
  struct Case {
    float a, b, expected;
  };
  for (const Case& c : {Case{1, 0, 1.5f},     // h0 = 1, h1 = 0
                        Case{2, 4, -4.5f},    // a' = 2: h0 = 1, h1 = 3
                        Case{1, 5, -3.5f},    // h0 = relu(−4) = 0, h1 = 2
                        Case{0, 0, 0.5f}}) {  // a' = −2: both units clipped
    EXPECT_FLOAT_EQ(Evaluate(worker, c.a, c.b), c.expected) << c.a << ", " << c.b;
  }
}

TEST_F(InferenceTest, AMissingOrReleasedInputFailsAndLeavesNoOutput) {
  WriteModel(kSmallModel);
  InferenceWorker worker(InferenceModel::Load("Model/test"));
  EXPECT_THROW(worker.PeekOutputFirst(), InferenceError) << "no run yet";

  try {
    // Caught by hand because the exact message matters; EXPECT_THROW would check only the type.
    // FAIL covers a run that wrongly succeeds.
    worker.Execute({{"a", InferenceTensor(1)}});
    FAIL() << "b is missing";
  } catch (const InferenceError& e) {
    EXPECT_STREQ(e.what(), "The input \"b\" is missing");
  }

  InferenceWorker::Inputs inputs{{"a", InferenceTensor(1)}, {"b", InferenceTensor(0)}};
  // This run must succeed first: it leaves an output that the failing run below could wrongly
  // keep.
  worker.Execute(inputs);
  EXPECT_FLOAT_EQ(worker.PeekOutputFirst(), 1.5f);
  // The entry stays in the map with its tensor released, which is a different case from the
  // missing name above.
  inputs.at("b").Dispose();
  EXPECT_THROW(worker.Execute(inputs), InferenceError);
  EXPECT_THROW(worker.PeekOutputFirst(), InferenceError) << "a failed run leaves no stale output";
}

TEST_F(InferenceTest, AMissingOrMalformedModelIsALoadFailureNamingTheFault) {
  // Nothing has been written yet, so this is the case of the absent file and must come before the
  // loop.
  EXPECT_EQ(LoadFailure(), "The model \"Model/test\" could not be read");

  struct Case {
    const char* text;
    const char* fault;
  };
  // The second and third texts also have empty layers, yet expect the format or the inputs to be
  // named, which pins the order of the checks. In the weights case, one input meets a row of two
  // weights, hence "needs 1 weights".
  for (const Case& c : {
           Case{R"({"format": "ffn-1", "inputs": [{"name": "a"}], "layers": [)", "could not be read"},
           Case{R"({"format": "other", "inputs": [{"name": "a"}], "layers": []})", "is not of the format"},
           Case{R"({"format": "ffn-1", "inputs": [], "layers": []})", "non-empty array \"inputs\""},
           Case{R"({"format": "ffn-1", "inputs": [{"name": "a"}, {"name": "a"}],
                    "layers": [{"activation": "linear", "weights": [[1, 1]], "bias": [0]}]})",
                "listed twice"},
           Case{R"({"format": "ffn-1", "inputs": [{"name": "a"}],
                    "layers": [{"activation": "tanh", "weights": [[1]], "bias": [0]}]})",
                "unknown activation \"tanh\""},
           Case{R"({"format": "ffn-1", "inputs": [{"name": "a"}],
                    "layers": [{"activation": "relu", "weights": [[1, 2]], "bias": [0]}]})",
                "layers[0].weights[0] needs 1 weights"},
           Case{R"({"format": "ffn-1", "inputs": [{"name": "a"}],
                    "layers": [{"activation": "relu", "weights": [[1]], "bias": [0, 1]}]})",
                "2 biases for 1 outputs"},
           Case{R"({"format": "ffn-1", "inputs": [{"name": "a", "scale": "x"}],
                    "layers": [{"activation": "relu", "weights": [[1]], "bias": [0]}]})",
                "inputs[0].scale is not a number"},
       }) {
    WriteModel(c.text);
    const std::string failure = LoadFailure();
    // LoadFailure returns "" for a model that loads, and no fault is found in that, so an accepted
    // bad model fails here too.
    EXPECT_NE(failure.find(c.fault), std::string::npos) << c.text << "\n gave: " << failure;
  }
}

TEST_F(InferenceTest, TheShippedModelLoadsAndGivesOneFiniteValue) {
  // Replaces the folder set in SetUp, for this test only: TearDown resets the path.
  Paths::SetDataDir(TAMBERLYN_SOURCE_DATA_DIR);
  std::shared_ptr<const InferenceModel> model = InferenceModel::Load("Model/model_v1");
  ASSERT_EQ(model->Inputs().size(), 17u);
  EXPECT_EQ(model->OutputCount(), 1);
  InferenceWorker::Inputs inputs;
  // The inputs are built from the model's own list, so none can be missing whatever their names
  // are.
  for (const InferenceModel::Input& input : model->Inputs()) {
    inputs.emplace(input.name, InferenceTensor(1));
  }
  InferenceWorker worker(model);
  worker.Execute(inputs);
  // Only rules out NaN and infinity; the value itself isn't pinned, so other weights with the same
  // inputs and output count can still pass.
  EXPECT_TRUE(std::isfinite(worker.PeekOutputFirst()));
}

}  // namespace
}  // namespace engine
