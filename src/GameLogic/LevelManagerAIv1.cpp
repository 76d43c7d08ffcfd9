// The manager whose board side comes from a small neural network.
#include "GameLogic/LevelManagerAIv1.h"

#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>
#include <string>

#include "Analytics/AnalyticsSources.h"
#include "Analytics/PlayedLevelsDataManager.h"
#include "GameLogic/LevelComposer.h"
#include "core/Console.h"
#include "engine/InferenceTensor.h"
#include "engine/Localization.h"
#include "lang/Convert.h"
#include "lang/Format.h"
#include "services/Crashlytics.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// The report of a failed recommendation, carrying the failure itself as its nested exception.
class NNRecommendationError : public std::runtime_error, public std::nested_exception {
 public:
  // The default constructor of std::nested_exception captures the exception being handled at that
  // moment, so this object has to be created inside a catch block; elsewhere it would carry no
  // cause.
  NNRecommendationError() : std::runtime_error(std::string(LevelManagerAIv1::NNErrorMessage)) {}
};

// The arguments of one GetRecommendation call. Test fills the fields by position, so reordering
// them would silently shift numbers into the wrong inputs.
struct ReferenceCase {
  const char* language;
  bool reset;
  int words, mistakes, maxMistakes, accepted, filled;
  float globalLevel, sinceLoad, avgLength;
  int inputTime, acceptedInputTime, levelTime;
  std::vector<int> sides;
};

// The results in the order of Test's cases, joined by commas without spaces. The comparison covers
// the whole string, so one differing side fails the check.
constexpr std::string_view kExpectedRecommendations = "8,6,7,9,5,6,8,5,4,8,8";

}  // namespace

// Works out the complete static result first and lets the model replace only the side; limits,
// grade and salt never depend on the recommendation.
std::shared_ptr<const LevelDescriptor> LevelManagerAIv1::GetLevelDescriptor(std::string_view packId) {
  const int globalLevel = PacksDataManager::GetLastAvailableGlobalLevelNumberOfPack(packId);
  const float difficulty = GetLocalDifficulty(globalLevel);
  const StaticLevelDescriptor& shape = GetStaticLevelDescriptor(difficulty);
  int side = shape.BoardDimen();
  if (globalLevel > LastLevelWithoutModel) {
    try {
      // The assignment takes place only after ChooseDimen has returned, so a throw while loading,
      // running or rounding leaves the static side in place and a level is still produced.
      side = ChooseDimen(shape.BoardDimen(), globalLevel);
    } catch (const std::exception&) {
      services::Crashlytics::RecordException(NNRecommendationError());
    }
  }
  return std::make_shared<const LevelDescriptor>(
      side, shape.WordSizeLimits(), GetDifficultyGradation(difficulty), GetWordListSeedSalt(globalLevel));
}

// A static 3 allows 3 to 4, 5 allows 4 to 6, 6 allows 5 to 8, 7 allows 5 to 9, and 9 allows 7 to 9
// because the upper 11 is cut.
std::pair<int, int> LevelManagerAIv1::Band(int staticDimen) {
  int lower = 0;
  int upper = 0;
  if (staticDimen < 6) {
    lower = std::max(staticDimen - 1, 3);
    upper = staticDimen + 1;
  } else if (staticDimen == 6) {
    lower = 5;
    upper = 8;
  } else {
    lower = staticDimen - 2;
    upper = staticDimen + 2;
  }
  // These limits keep lower ≤ upper even for a static side outside 3 to 9, as std::clamp in
  // ChooseDimen requires: a static 1 gives lower 3 and upper 2, which is raised to 3.
  return {std::min(lower, 9), std::max(std::min(upper, 9), 3)};
}

int LevelManagerAIv1::ChooseDimen(int newDimen, int globalLevel) {
  const auto [lower, upper] = Band(newDimen);
  const std::vector<const PlayedLevelData*> previous =
      PlayedLevelsDataManager::GetPreviousPlayedLevelDatas(globalLevel, 1);
  // This fallback lies inside its own band for static sides from 3 to 9, so the final clamp
  // returns it unchanged.
  int recommendation = newDimen;
  if (previous.empty()) {
    services::Crashlytics::Log(
        lang::Format("prevData == null while getting in recommendation. Global level: {0}", globalLevel));
  } else {
    const PlayedLevelData& record = *previous.front();
    // Language, time since scene load and previous sides are read at the moment of the call, not
    // from the record, so the same level can receive another recommendation when asked again
    // later.
    recommendation = GetRecommendation(
        engine::Localization::CurrentLanguageCode(), record.isWasActionTimeReset, record.wordCount,
        record.mistakesAmount, record.maxMistakeStrike, record.acceptedWordsCount,
        record.alreadyFilledAcceptedWords, static_cast<float>(globalLevel),
        AnalyticsSources::Current().SecondsSinceSceneLoad(), record.avgWordLength, record.levelWordsInputTime,
        record.acceptedWordsInputTime, record.levelTime, LevelComposer::PreviousGeneratedLevelsDimens());
  }
  return std::clamp(recommendation, lower, upper);
}

int LevelManagerAIv1::GetRecommendation(std::string_view currentLanguageCode, bool isWasActionTimeReset,
                                        int wordCount, int mistakesAmount, int maxMistakeStrike,
                                        int acceptedWordsCount, int alreadyFilledAcceptedWords,
                                        float globalLevel, float timeSinceLevelLoad, float avgWordLength,
                                        int inputTime, int acceptedInputTime, int levelTime,
                                        const std::vector<int>& previousGeneratedLevelsDimens) {
  // Guards against a short history: sides {7, 6} reach the model as 7, 6, 0, 0.
  auto side = [&](std::size_t index) {
    return index < previousGeneratedLevelsDimens.size()
               ? static_cast<float>(previousGeneratedLevelsDimens[index])
               : 0.0f;
  };
  using engine::InferenceTensor;
  // The time since load is cut to whole seconds, 17.9 becoming 17, while the average word length
  // keeps its fraction.
  engine::InferenceWorker::Inputs inputs{
      {"global_lvl", InferenceTensor(globalLevel)},
      {"lang", InferenceTensor(EncodeLanguage(currentLanguageCode))},
      {"is_reset", InferenceTensor(isWasActionTimeReset ? 1.0f : 0.0f)},
      {"time_since_start", InferenceTensor(static_cast<float>(static_cast<int>(timeSinceLevelLoad)))},
      {"input_time", InferenceTensor(static_cast<float>(inputTime))},
      {"accepted_input_time", InferenceTensor(static_cast<float>(acceptedInputTime))},
      {"level_time", InferenceTensor(static_cast<float>(levelTime))},
      {"word_count", InferenceTensor(static_cast<float>(wordCount))},
      {"avg_length", InferenceTensor(avgWordLength)},
      {"mistakes", InferenceTensor(static_cast<float>(mistakesAmount))},
      {"max_mistakes", InferenceTensor(static_cast<float>(maxMistakeStrike))},
      {"accepted_words", InferenceTensor(static_cast<float>(acceptedWordsCount))},
      {"filled_accepted_words", InferenceTensor(static_cast<float>(alreadyFilledAcceptedWords))},
      {"previous_first", InferenceTensor(side(0))},
      {"previous_second", InferenceTensor(side(1))},
      {"previous_third", InferenceTensor(side(2))},
      {"previous_fourth", InferenceTensor(side(3))},
  };
  // The first call may load the model here, so a loading failure surfaces before anything is
  // executed.
  engine::InferenceWorker& worker = Worker();
  worker.Execute(inputs);
  // Halves go to the even neighbour: 6.5 becomes 6 and 7.5 becomes 8.
  const int result = lang::Convert::ToInt32(static_cast<double>(worker.PeekOutputFirst()));
  // The inputs are released only after the output has been turned into a plain int.
  for (auto& [name, tensor] : inputs) {
    tensor.Dispose();
  }
  Debugging::Console::Log(lang::Format("GetRecommendation for lvl {0}: {1}", globalLevel, result));
  return result;
}

float LevelManagerAIv1::EncodeLanguage(std::string_view langCode) {
  static constexpr std::array<std::pair<std::string_view, float>, 5> codes{
      {{"ru", 1.0f}, {"pt-br", 2.0f}, {"en", 3.0f}, {"id", 4.0f}, {"de", 5.0f}}};
  for (const auto& [code, value] : codes) {
    if (code == langCode) {
      return value;
    }
  }
  return -1.0f;
}

void LevelManagerAIv1::InitModel() {
  std::shared_ptr<const engine::InferenceModel> model = engine::InferenceModel::Load(ModelResource);
  _worker = std::make_unique<engine::InferenceWorker>(model);
  // Stored last, so a throw from loading or from making the worker changes neither member. When
  // called again, the old model stays held until its worker has been replaced.
  _runtimeModel = std::move(model);
}

// A failed load leaves the worker empty, so the next call tries again instead of remembering the
// failure.
engine::InferenceWorker& LevelManagerAIv1::Worker() {
  if (!_worker) {
    InitModel();
  }
  return *_worker;
}

// Uses a manager of its own, so the check includes a fresh load of the model. Nothing is caught
// here: a model failure leaves the method before either message is logged.
void LevelManagerAIv1::Test() {
  // The last case is the only one with the reset flag set and with a language outside the code
  // table, so it covers the −1 encoding.
  static const std::array<ReferenceCase, 11> cases{{
      {"ru", false, 9, 0, 0, 11, 0, 17, 1369, 5.4444447f, 62, 106, 106, {6, 5, 6, 7}},
      {"ru", false, 4, 2, 2, 5, 1, 8, 542, 4, 18, 19, 41, {6, 4, 6, 3}},
      {"ru", false, 8, 4, 3, 18, 6, 66, 1304, 6.125f, 125, 290, 567, {8, 6, 8, 9}},
      {"ru", false, 14, 0, 0, 18, 1, 93, 990, 5.785714f, 94, 125, 131, {9, 8, 6, 6}},
      {"ru", false, 6, 5, 2, 10, 0, 16, 9, 6, 51, 74, 118, {5, 8, 7, 8}},
      {"ru", false, 6, 0, 0, 7, 0, 15, 1461, 6, 64, 76, 76, {5, 7, 6, 4}},
      {"ru", false, 15, 8, 2, 19, 0, 137, 3811, 5.4f, 181, 204, 395, {9, 6, 9, 7}},
      {"ru", false, 6, 4, 1, 16, 4, 15, 3879, 6, 41, 215, 370, {6, 8, 5, 6}},
      {"ru", false, 6, 0, 0, 6, 0, 5, 381, 4.1666665f, 49, 49, 49, {4, 3, 4, 5}},
      {"ru", false, 8, 2, 1, 9, 1, 109, 10706, 4.5f, 79, 85, 103, {8, 9, 8, 9}},
      {"frk", true, 25, 100, 100, 30, 15, 5000, 10000, 15, 50, 200, 1500, {10, 7, 6, 2}},
  }};
  LevelManagerAIv1 manager;
  std::string results;
  for (const ReferenceCase& c : cases) {
    const int recommendation = manager.GetRecommendation(
        c.language, c.reset, c.words, c.mistakes, c.maxMistakes, c.accepted, c.filled, c.globalLevel,
        c.sinceLoad, c.avgLength, c.inputTime, c.acceptedInputTime, c.levelTime, c.sides);
    results += (results.empty() ? "" : ",") + std::to_string(recommendation);
  }
  // Success is logged at error level too, so the level alone does not tell the outcome.
  Debugging::Console::LogError(results == kExpectedRecommendations ? "Success recommendations"
                                                                   : "Wrong recommendations");
  Debugging::Console::LogError("Recommendations: " + results);
}
