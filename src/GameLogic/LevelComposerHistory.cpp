// The composer's stored memory of recent levels: the last global level and the sides, newest first.
#include <algorithm>

#include "GameLogic/LevelComposer.h"
#include "core/Console.h"
#include "engine/Settings.h"
#include "lang/NumberText.h"

// Keeps two settings between runs: the last composed global level and a comma-separated list of
// sides. Nothing is cached here, so each call goes to the settings. Enqueueing reads the whole
// list, changes it and writes it back, which also clears entries that could not be parsed.
int LevelComposer::PreviousGeneratedGlobalLevelNumber() {
  return engine::Settings::Current().GetInt(PreviousGeneratedGlobalLevelNumberKey, -1);
}

void LevelComposer::SetPreviousGeneratedGlobalLevelNumber(int value) {
  engine::Settings::Current().SetInt(PreviousGeneratedGlobalLevelNumberKey, value);
}

std::vector<int> LevelComposer::PreviousGeneratedLevelsDimens() {
  const std::string text = engine::Settings::Current().GetString(PreviousGeneratedLevelsDimensKey);
  std::vector<int> dimens;
  std::size_t start = 0;
  while (start <= text.size()) {
    // Without a further comma find gives npos, which min caps at the text's end. For "5,6" the
    // entries end at 1 and 3, then start becomes 4 and the loop stops.
    const std::size_t end = std::min(text.find(',', start), text.size());
    const std::string_view entry = std::string_view(text).substr(start, end - start);
    if (!entry.empty()) {
      if (std::optional<int32_t> dimen = lang::NumberText::TryParseInt32(entry)) {
        dimens.push_back(*dimen);
      } else {
        Debugging::Console::LogWarning("PreviousGeneratedLevelsDimens: dropped the entry \"" +
                                       std::string(entry) + "\", which is no side");
      }
    }
    start = end + 1;
  }
  return dimens;
}

void LevelComposer::SetPreviousGeneratedLevelsDimens(const std::vector<int>& dimens) {
  std::string text;
  for (const int dimen : dimens) {
    text += (text.empty() ? "" : ",") + lang::NumberText::ToString(dimen);
  }
  engine::Settings::Current().SetString(PreviousGeneratedLevelsDimensKey, text);
}

void LevelComposer::EnqueueGeneratedDimen(int dimen) {
  std::vector<int> dimens = PreviousGeneratedLevelsDimens();
  dimens.insert(dimens.begin(), dimen);
  // One insertion adds one entry: 30 become 31 and the oldest, at the back, goes.
  if (dimens.size() > MaxRememberedDimens) {
    dimens.pop_back();
  }
  SetPreviousGeneratedLevelsDimens(dimens);
}
