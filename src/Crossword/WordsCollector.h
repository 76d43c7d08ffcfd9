// The extra-words collector: dictionary words spelt from the circle's letters that are no level words count
// toward a target that pays coins and grows each cycle up to a ceiling; it also owns the screen's short and
// long message clouds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Crossword/ConstraintClips.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Text.h"

class WordsCollector : public engine::Component {
 public:
  // The clouds' hide clip, "HideHintCloud".
  static constexpr float kHideLength = 0.3F;

  struct Parts {
    engine::Text* wordsCountText = nullptr;
    engine::Button* rewardCoinsButton = nullptr;
    ConstraintClips* longMessageAnimator = nullptr;
    engine::Text* longMessageText = nullptr;
    ConstraintClips* shortMessageAnimator = nullptr;
    engine::Text* shortMessageText = nullptr;
  };

  // The collector on screen; nullptr without one.
  static WordsCollector* Instance();
  // Collects the word and answers true when it is one of this level's collector words, not empty and not
  // used yet; otherwise false and nothing changes.
  static bool CheckInputWord(const std::string& word);
  static void ShowMessage(const std::string& message, float delay);
  static void ResetAllWordsCollection(const std::string& letters);

  void Setup(const Parts& parts);
  // min(min + step × cycles, max), at least 1.
  static int Target();
  void ShowCollectorMessage();
  void OnCloudTapped();
  void RenewWordsCounter(bool manualMode, int manualCount);

  const std::vector<std::string>& AllWords() const { return _allWords; }
  int CollectedWordsTarget() const { return _collectedWordsTarget; }
  int RewardCoinsCount() const { return _rewardCoinsCount; }
  bool IsMessageShowing() const { return _isMessageShowing; }
  const std::string& CurrentMessage() const { return _currentMessage; }
  const std::optional<std::pair<std::string, float>>& NextMessage() const { return _nextMessage; }
  std::string CounterText() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void CollectWord(const std::string& word);
  void CompleteCycle();
  engine::Routine Release(int oldTarget);
  void ShowMessageInternal(const std::string& message, float delay);
  void HideMessage();
  engine::Routine HideRoutine();

  engine::Handle<engine::Text> _wordsCountText;
  engine::Handle<engine::Button> _rewardCoinsButton;
  engine::Handle<ConstraintClips> _longMessageAnimator;
  engine::Handle<engine::Text> _longMessageText;
  engine::Handle<ConstraintClips> _shortMessageAnimator;
  engine::Handle<engine::Text> _shortMessageText;
  int _longMessageMinLettersCount = 25;
  std::vector<std::string> _allWords;
  int _collectedWordsTarget = 25;
  int _rewardCoinsCount = 25;
  std::string _rewardCoinsReason = "words_collector_reward";
  bool _isMessageShowing = false;
  std::optional<std::pair<std::string, float>> _nextMessage;
  float _hideAnimationLength = 0.5F;
  std::string _currentMessage;
};
