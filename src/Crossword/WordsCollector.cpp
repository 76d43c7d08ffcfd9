// The collector's counting, reward cycles and message clouds.
#include "Crossword/WordsCollector.h"

#include <algorithm>
#include <cmath>

#include "Crossword/CrosswordDataManager.h"
#include "Crossword/GameDialogWords.h"
#include "Crossword/WordsLogic.h"
#include "core/Console.h"
#include "core/RCManager.h"
#include "engine/Localization.h"
#include "engine/Process.h"
#include "engine/RectTransform.h"
#include "engine/Waits.h"
#include "lang/Format.h"
#include "lang/Utf.h"
#include "shell/ResourceAnimator.h"

namespace {

// Counts accepted extra words toward a target, pays coins when it is reached and starts the next
// cycle, and separately shows one message cloud at a time with a single waiting slot. The count
// and the number of cycles live in CrosswordDataManager, and the target is worked out from them
// again at each use. Static calls go through the instance that Awake registers.
// ResetAllWordsCollection has to fill the word list before CheckInputWord can accept anything.
struct WordsCollectorStatics {
  WordsCollector* instance = nullptr;
};

WordsCollectorStatics& Statics() {
  return engine::Process::Current().State<WordsCollectorStatics>();
}

}  // namespace

WordsCollector* WordsCollector::Instance() {
  return Statics().instance;
}

void WordsCollector::Setup(const Parts& parts) {
  _wordsCountText = parts.wordsCountText;
  _rewardCoinsButton = parts.rewardCoinsButton;
  _longMessageAnimator = parts.longMessageAnimator;
  _longMessageText = parts.longMessageText;
  _shortMessageAnimator = parts.shortMessageAnimator;
  _shortMessageText = parts.shortMessageText;
  if (ConstraintClips* clips = _longMessageAnimator.Get()) {
    // Measured on the long cloud only, yet HideRoutine waits this long for either cloud. Without
    // that animator the default stays.
    _hideAnimationLength = clips->ClipLength("HideHintCloud");
  }
  if (engine::Button* button = _rewardCoinsButton.Get()) {
    button->OnClick().Subscribe(*this, [this] { ShowCollectorMessage(); });
  }
}

void WordsCollector::Awake() {
  Statics().instance = this;
}

void WordsCollector::OnDestroy() {
  // A newer collector may already have registered itself; the old one's end must not unregister
  // it.
  if (Statics().instance == this) {
    Statics().instance = nullptr;
  }
}

void WordsCollector::OnEnable() {
  if (ConstraintClips* clips = _longMessageAnimator.Get()) {
    clips->SetBool("hint", false);
    clips->SetTrigger("forcehide");
  }
}

void WordsCollector::Start() {
  const int reward = RCManager::GetInt(RCManager::COLLECTOR_REWARD_COUNT, 0);
  if (reward < 0) {
    Debugging::Console::LogWarning("The remote collector reward " + std::to_string(reward) +
                                   " is below 0; a completed target pays nothing");
  }
  _rewardCoinsCount = std::max(0, reward);
  RenewWordsCounter(false, 0);
}

int WordsCollector::Target() {
  const int minimum = RCManager::GetInt(RCManager::COLLECTOR_WORDS_MIN_COUNT, 0);
  const int step = RCManager::GetInt(RCManager::COLLECTOR_WORDS_STEP, 0);
  const int maximum = RCManager::GetInt(RCManager::COLLECTOR_WORDS_MAX_COUNT, 0);
  // Worked out in 64 bits so that a large step times many cycles cannot overflow. With minimum 10,
  // step 5, maximum 20 and 3 cycles, 25 is cut to 20.
  const long long target =
      std::min(static_cast<long long>(minimum) +
                   static_cast<long long>(step) * CrosswordDataManager::WordsCollectorIterations(),
               static_cast<long long>(maximum));
  // A target of 0 would pay again at once in the release's second completion check.
  return static_cast<int>(std::clamp<long long>(target, 1, 1'000'000));
}

std::string WordsCollector::CounterText() const {
  const engine::Text* text = _wordsCountText.Get();
  return text != nullptr ? text->GetText() : std::string();
}

void WordsCollector::RenewWordsCounter(bool manualMode, int manualCount) {
  // Also refreshes the stored target, so a caller that needs the old one must copy it first.
  _collectedWordsTarget = Target();
  if (engine::Text* text = _wordsCountText.Get()) {
    // Manual mode only displays the given number; the saved count is not touched.
    text->SetText(lang::Format("{0} / {1}", manualMode ? manualCount : CrosswordDataManager::CollectedWords(),
                               _collectedWordsTarget));
  }
}

bool WordsCollector::CheckInputWord(const std::string& word) {
  WordsCollector* collector = Instance();
  if (collector == nullptr || word.empty()) {
    return false;
  }
  const std::vector<std::string>& all = collector->_allWords;
  const std::vector<std::string>& used = GameDialogWords::UsedWords();
  // The match is exact and the dictionary is loaded in lower case, so a word in capitals is not
  // found.
  if (std::find(all.begin(), all.end(), word) == all.end() ||
      std::find(used.begin(), used.end(), word) != used.end()) {
    return false;
  }
  collector->CollectWord(word);
  return true;
}

void WordsCollector::CollectWord(const std::string& word) {
  // Marked as used before anything is counted, so the same word cannot count twice.
  GameDialogWords::AddWordToUsedWords(word);
  _collectedWordsTarget = Target();
  const int count = CrosswordDataManager::CollectedWords();
  if (count >= _collectedWordsTarget) {
    // A count left above a target that shrank completes with this word, once.
    CompleteCycle();
    return;
  }
  CrosswordDataManager::SetCollectedWords(count + 1);
  RenewWordsCounter(false, 0);
  // With a target of 10, the word after 9 saves and shows 10 before the cycle completes.
  if (count + 1 == _collectedWordsTarget) {
    CompleteCycle();
  }
}

void WordsCollector::CompleteCycle() {
  // Kept for the countdown, because the first RenewWordsCounter in Release replaces the stored
  // target with the next cycle's.
  const int oldTarget = _collectedWordsTarget;
  CrosswordDataManager::SetWordsCollectorIterations(CrosswordDataManager::WordsCollectorIterations() + 1);
  if (_rewardCoinsCount > 0) {
    ResourceAnimator::ChangeQuantityAnimated(ResourceItem::Coin, _rewardCoinsCount,
                                             engine::RectTransform::Of(gameObject()).Position(),
                                             _rewardCoinsReason, 0.1F, 2.5F);
  }
  StartCoroutine(Release(oldTarget));
}

engine::Routine WordsCollector::Release(int oldTarget) {
  if (engine::Button* button = _rewardCoinsButton.Get()) {
    button->SetInteractable(false);
  }
  // Reset before the first wait, so a countdown cut short does not leave a full count behind, and
  // words found while it runs already count toward the new cycle.
  CrosswordDataManager::SetCollectedWords(0);
  // Purely visual: an old target of 25 gives 26 steps of 0.02 seconds, about half a second.
  for (int i = oldTarget; i >= 0; --i) {
    RenewWordsCounter(true, i);
    co_await engine::WaitForSeconds(0.02);
  }
  // Returns from the countdown to the saved count, which may have grown meanwhile.
  RenewWordsCounter(false, 0);
  if (engine::Button* button = _rewardCoinsButton.Get()) {
    button->SetInteractable(true);
  }
}

void WordsCollector::ShowCollectorMessage() {
  ShowMessageInternal(
      engine::Localization::Format("words_collector", _rewardCoinsCount, _collectedWordsTarget), 3);
}

void WordsCollector::ShowMessage(const std::string& message, float delay) {
  if (WordsCollector* collector = Instance()) {
    collector->ShowMessageInternal(message, delay);
  }
}

void WordsCollector::ShowMessageInternal(const std::string& message, float delay) {
  // Otherwise the earlier message's timer would hide the new one too soon.
  CancelInvoke("HideMessage");
  // Repeating the message on show restarts its time; a different one has to wait for the hide.
  if (!_isMessageShowing || message == _currentMessage) {
    _currentMessage = message;
    // Counted in UTF-16 units, since a Cyrillic letter takes two bytes in UTF-8 and would count
    // double. With the limit of 25, 24 units still use the short cloud.
    const bool shortCloud =
        static_cast<int>(lang::Utf::ToUtf16(message).size()) < _longMessageMinLettersCount;
    engine::Text* text = shortCloud ? _shortMessageText.Get() : _longMessageText.Get();
    ConstraintClips* clips = shortCloud ? _shortMessageAnimator.Get() : _longMessageAnimator.Get();
    if (text != nullptr) {
      text->SetText(message);
    }
    if (clips != nullptr) {
      clips->SetBool("hint", true);
    }
    _isMessageShowing = true;
    Invoke("HideMessage", delay, [this] { HideMessage(); });
    return;
  }
  // There is one slot, so a later message replaces one still waiting.
  _nextMessage = std::make_pair(message, delay);
  HideMessage();
}

void WordsCollector::OnCloudTapped() {
  if (_isMessageShowing) {
    CancelInvoke("HideMessage");
    HideMessage();
  }
}

void WordsCollector::HideMessage() {
  StartCoroutine(HideRoutine());
}

engine::Routine WordsCollector::HideRoutine() {
  // Which cloud is up is not recorded, so both are told to hide.
  for (ConstraintClips* clips : {_longMessageAnimator.Get(), _shortMessageAnimator.Get()}) {
    if (clips != nullptr) {
      clips->SetBool("hint", false);
    }
  }
  // A clip of 0.3 seconds gives a wait of 0.5; rounding to whole milliseconds removes the float's
  // stray digits.
  co_await engine::WaitForSeconds(std::round((_hideAnimationLength + 0.2) * 1000) / 1000);
  // Cleared only after the wait, so a different message arriving during the hide goes to the slot
  // instead of a closing cloud.
  _isMessageShowing = false;
  if (_nextMessage) {
    // Copied out before the slot is emptied, as the reset destroys the stored pair.
    const auto [message, delay] = *_nextMessage;
    _nextMessage.reset();
    ShowMessageInternal(message, delay);
  }
}

void WordsCollector::ResetAllWordsCollection(const std::string& letters) {
  if (WordsCollector* collector = Instance()) {
    // Copies the list, because the cached one is thrown away when language data is loaded again.
    collector->_allWords = WordsLogic::getPartsOfWord(letters);
  }
}
