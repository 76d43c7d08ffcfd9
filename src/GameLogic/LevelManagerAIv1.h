// The manager whose board side comes from a small neural network: the model reads the previous level's play
// record and the last four sides and recommends a side, kept within a band around the static side.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "GameLogic/LevelManager1.h"
#include "engine/InferenceModel.h"
#include "engine/InferenceWorker.h"

class LevelManagerAIv1 : public LevelManager1 {
 public:
  static constexpr std::string_view ID = "lm_ai_v1";
  static constexpr std::string_view ModelResource = "Model/model_v1";
  static constexpr std::string_view NNErrorMessage = "Error while processing NN recommendation";
  // Levels up to this global index keep the static side without asking the model.
  static constexpr int LastLevelWithoutModel = 4;

  // The first family's descriptor with the side chosen by ChooseDimen from the sixth level on; a failure of
  // the model is reported to crash reporting and leaves the static side.
  std::shared_ptr<const LevelDescriptor> GetLevelDescriptor(std::string_view packId) override;
  // Nothing: the model reads the player's play.
  std::shared_ptr<const LevelDescriptor> GetLevelDescriptorAhead(int) override { return nullptr; }
  std::string_view LevelManagerId() const override { return ID; }

  // The model's recommendation for global level g from the previous level's stored record, clamped to the
  // band around newDimen; newDimen itself (with a crash-reporting log line) when there is no such record.
  // Failures of the model propagate.
  int ChooseDimen(int newDimen, int globalLevel);
  // Runs the model on the seventeen inputs and rounds its output half to even; the sides are newest first
  // and missing ones count as 0. InferenceError when the model cannot be loaded or run, std::overflow_error
  // for an output outside the 32-bit range.
  int GetRecommendation(std::string_view currentLanguageCode, bool isWasActionTimeReset, int wordCount,
                        int mistakesAmount, int maxMistakeStrike, int acceptedWordsCount,
                        int alreadyFilledAcceptedWords, float globalLevel, float timeSinceLevelLoad,
                        float avgWordLength, int inputTime, int acceptedInputTime, int levelTime,
                        const std::vector<int>& previousGeneratedLevelsDimens);
  // The model's code of a language: "ru" 1, "pt-br" 2, "en" 3, "id" 4, "de" 5, anything else (the
  // interface's "pt-BR" too) −1.
  static float EncodeLanguage(std::string_view langCode);
  // Loads the model resource and makes its worker; InferenceError, leaving both absent, when it cannot.
  void InitModel();
  // The worker, loading the model first when absent; valid as long as this manager.
  engine::InferenceWorker& Worker();
  // The lowest and highest side ChooseDimen allows around a static side.
  static std::pair<int, int> Band(int staticDimen);

  // Self-check of the shipped model on eleven reference cases: the engine error "Success recommendations"
  // or "Wrong recommendations", then "Recommendations: " and the results joined by ",".
  static void Test();

 private:
  std::shared_ptr<const engine::InferenceModel> _runtimeModel;
  std::unique_ptr<engine::InferenceWorker> _worker;
};
